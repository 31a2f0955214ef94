// The settings rules: each setting number's column, truth rule and conversion, read from a
// fake settings row (the rule is apart from the read, so no database is needed here).
#include "core/lib/ProgramAyarlari.h"

#include "platform/types/Exception.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QMap>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace ProgramAyarlari;

namespace {

// A settings row not opened yet.
struct SahteAyarSatiri : TestSupport::TSahteAyarlar {
    // Starting closed forces the first read to open the row, which AcilisSayisi then counts.
    SahteAyarSatiri() { AcikMi = false; }
};

// Installs a settings source for the length of a scope. The source is global and not owned here,
// so the row must be declared before this object: locals are destroyed in reverse order, and the
// global pointer is then cleared before the row goes away. The destructor sets null and does not
// restore an earlier source, so these scopes must not be nested.
struct KaynakKapsami {
    explicit KaynakKapsami(TAyarKaynagi* k) { AyarKaynagiAyarla(k); }
    ~KaynakKapsami() { AyarKaynagiAyarla(nullptr); }
};

// Starts from an empty Variant, so a setting that has no rule comes back empty. The number is
// narrowed to uint8_t, so only 0 to 255 can be asked for.
Variant Oku(int no) {
    Variant v;
    AyarDegeriOku(uint8_t(no), v);
    return v;
}

// The initial row as the new-firm routine writes it (data/kaynak/ayarlar_ilk.tsv).
QMap<QString, Variant> IlkSatir() {
    QMap<QString, Variant> r;
    QFile f(TestSupport::sourceDir() + QStringLiteral("/data/kaynak/ayarlar_ilk.tsv"));
    // ASSERT cannot be used in a function that returns a value. If the file does not open, the map
    // stays empty and the calling test stops on its own check.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    bool baslik = true;
    while (!in.atEnd()) {
        const QString satir = in.readLine();
        // Comment and blank lines are dropped before the header test, so they may also stand above
        // the header line.
        if (satir.startsWith(u'#') || satir.isEmpty()) continue;
        // The first line left is the column header and holds no value.
        if (baslik) {
            baslik = false;
            continue;
        }
        // The parts are column name, type and value. split keeps empty parts, so an empty value
        // still gives a p[2], but the second tab must be there or the index is out of range.
        const QStringList p = satir.split(u'\t');
        // The type word decides the Variant type, which the tests compare as well. Any word other
        // than the two numeric ones is kept as text. A number that Qt cannot parse becomes 0
        // without an error and shows up only as a wrong value later. If a column appears twice,
        // the last line wins.
        if (p[1] == QStringLiteral("para"))
            r.insert(p[0], Variant(Currency::fromDouble(p[2].toDouble())));
        else if (p[1] == QStringLiteral("tamsayi"))
            r.insert(p[0], Variant(p[2].toInt()));
        else
            r.insert(p[0], Variant(p[2]));
    }
    return r;
}

} // namespace

// The table must be dense: each number from 0 to EnBuyukAyarNo has an entry whose No equals its
// index, and an entry with a rule also names a column. A new setting that skips a number or leaves
// its column empty fails here.
TEST(AyarKurallari, EveryNumberHasItsRuleAndColumn) {
    int bos = 0;
    for (int no = 0; no <= EnBuyukAyarNo; ++no) {
        const TAyarTanimi* t = AyarTanimi(no);
        // ASSERT stops the test before a null entry would be dereferenced below.
        ASSERT_NE(t, nullptr) << no;
        EXPECT_EQ(t->No, no);
        if (t->Kural == TAyarKurali::Yok)
            ++bos;
        else
            EXPECT_STRNE(t->Alan, "") << no;
    }
    EXPECT_EQ(bos, 3);
    // The count above and these numbers together fix which entries have no rule: a fourth one
    // fails the count, and a swapped one fails here.
    for (int no : {8, 22, 110})
        EXPECT_EQ(AyarTanimi(no)->Kural, TAyarKurali::Yok);
    // A number past the end gives null, unlike 8, 22 and 110, which have an entry with the rule
    // Yok. Callers have to handle both.
    EXPECT_EQ(AyarTanimi(146), nullptr);
    // Settings that share a column.
    EXPECT_STREQ(AyarTanimi(134)->Alan, AyarTanimi(17)->Alan);
    EXPECT_STREQ(AyarTanimi(136)->Alan, "KDV_ORANI");
    // Setting 10 reads this same column but treats an empty value differently, so the rule belongs
    // to the setting number and not to the column.
    EXPECT_STREQ(AyarTanimi(137)->Alan, "ISLEM_MESAJI");
}

// One row per (setting, stored value): the three truth rules and the conversions.
struct KuralDurumu {
    int No;
    // Null and empty text are given as separate cases, since a database column can hold either and
    // the rules must answer for both.
    Variant Saklanan;
    // Both the type and the value must match: a flag has to come back as a boolean and not as its
    // text.
    Variant Beklenen;
};

// Calls the conversion directly with a stored value, so neither a settings source nor an opened
// row is involved.
TEST(AyarKurallari, RulesOnStoredValues) {
    const QString bos;
    // The truth rules differ in what they do with case and with empty values. The text rule takes
    // Evet, evet, Yes and T as true. The exact rule takes Evet but not evet. The third rule is
    // false for Hayır, while empty, null and even hayır are true. A caption made only of spaces is
    // replaced by its default, but " Renk " keeps its spaces, so trimming serves the test and not
    // the result. Setting 82 turns both 0 and null into 1, whereas 77 turns null into 0.
    const KuralDurumu durumlar[] = {
        // text rule
        {5, Variant(QStringLiteral("Evet")), Variant(true)},
        {5, Variant(QStringLiteral("evet")), Variant(true)},
        {5, Variant(QStringLiteral("Yes")), Variant(true)},
        {5, Variant(QStringLiteral("T")), Variant(true)},
        {5, Variant(QStringLiteral("Hayır")), Variant(false)},
        {5, Variant(bos), Variant(false)},
        {5, Variant::null(), Variant(false)},
        // text rule, empty counts as true (10) and the same column without it (137)
        {10, Variant(bos), Variant(true)},
        {10, Variant::null(), Variant(true)},
        {10, Variant(QStringLiteral("Hayır")), Variant(false)},
        {137, Variant(bos), Variant(false)},
        {14, Variant(bos), Variant(true)},
        // exact yes
        {39, Variant(QStringLiteral("evet")), Variant(false)},
        {39, Variant(QStringLiteral("Evet")), Variant(true)},
        {97, Variant(bos), Variant(false)},
        {97, Variant::null(), Variant(false)},
        // not no
        {95, Variant(bos), Variant(true)},
        {95, Variant::null(), Variant(true)},
        {95, Variant(QStringLiteral("Hayır")), Variant(false)},
        {95, Variant(QStringLiteral("hayır")), Variant(true)},
        // captions
        {1, Variant(QStringLiteral("   ")), Variant(QStringLiteral("İşlem Özel Kod (1)"))},
        {1, Variant(QStringLiteral(" Renk ")), Variant(QStringLiteral(" Renk "))},
        {1, Variant::null(), Variant(QStringLiteral("İşlem Özel Kod (1)"))},
        {116, Variant(bos), Variant(QStringLiteral("TL"))},
        {79, Variant(bos), Variant(QStringLiteral("Özel Kur 1"))},
        {130, Variant(QStringLiteral(" ")), Variant(VarsayilanEpostaMetni())},
        // lower case by Turkish rules
        {35, Variant(QStringLiteral("Liste")), Variant(QStringLiteral("liste"))},
        {35, Variant(QStringLiteral("IİI")), Variant(QStringLiteral("ıiı"))},
        {83, Variant::null(), Variant(bos)},
        // numbers
        {82, Variant(0), Variant(1)},
        {82, Variant::null(), Variant(1)},
        {82, Variant(4), Variant(4)},
        {77, Variant(2000), Variant(2000)},
        {77, Variant::null(), Variant(0)},
        {15, Variant(Currency::fromDouble(18)), Variant(Currency::fromDouble(18))},
        {15, Variant::null(), Variant(Currency())},
        // plain text and date
        {17, Variant(QStringLiteral("00")), Variant(QStringLiteral("00"))},
        {18, Variant::null(), Variant(bos)},
        {122, Variant::null(), Variant(TDateTime{0.0})},
        {122, Variant(TDateTime{45000.0}), Variant(TDateTime{45000.0})},
    };
    for (const KuralDurumu& d : durumlar) {
        const Variant v = AyarDegeriCevir(*AyarTanimi(d.No), d.Saklanan);
        // The type is compared apart from the value, so a result of the wrong type is reported as
        // such.
        EXPECT_EQ(v.type(), d.Beklenen.type())
            << "ayar " << d.No << " " << d.Saklanan.toString().toStdString();
        EXPECT_TRUE(v == d.Beklenen) << "ayar " << d.No << " '" << d.Saklanan.toString().toStdString()
                                     << "' -> '" << v.toString().toStdString() << "'";
    }
}

// Other tests compare setting 130 with this same function, so they would follow any change in the
// text. This is the one that fixes the wording.
TEST(AyarKurallari, EmailTextHasFiveLines) {
    // The lines are joined with CR LF. With a bare LF the split would give one single piece and
    // the size check would stop the test before the indexes are used.
    const QStringList satirlar = VarsayilanEpostaMetni().split(QStringLiteral("\r\n"));
    ASSERT_EQ(satirlar.size(), 5);
    EXPECT_EQ(satirlar[0], QStringLiteral("Sayın yetkili,"));
    // The %s and the quotes around it must stay in the text literally, as the place where the
    // document name can be filled in.
    EXPECT_EQ(satirlar[2], QStringLiteral("\"%s\" dokümanı ekte ilginize sunulmuştur."));
    EXPECT_EQ(satirlar[4], QStringLiteral("Saygılar.."));
}

TEST(AyarDegeriOku, OpensTheRowOnceAndReadsTheMappedColumn) {
    SahteAyarSatiri satir;
    // One empty value serves both reads below: setting 10 counts empty as true and 137 counts it
    // as false, although both use ISLEM_MESAJI.
    satir.Degerler.insert(QStringLiteral("ISLEM_MESAJI"), Variant(QString()));
    KaynakKapsami k(&satir);
    EXPECT_TRUE(Oku(10) == Variant(true));
    EXPECT_TRUE(Oku(137) == Variant(false));
    // The first read opens the row and the second finds it open, so one opening serves both
    // settings.
    EXPECT_EQ(satir.AcilisSayisi, 1);
}

TEST(AyarDegeriOku, NoSettingLeavesTheCallersValue) {
    SahteAyarSatiri satir;
    KaynakKapsami k(&satir);
    // The first three numbers have entries without a rule, the others lie past the end of the
    // table, and 255 is the largest value a uint8_t can carry. Both kinds have to leave the output
    // argument alone.
    for (int no : {8, 22, 110, 146, 200, 255}) {
        // A value set beforehand shows that nothing is written. Checking only an empty Variant
        // could not tell "left alone" from "cleared".
        Variant v(QStringLiteral("eski"));
        AyarDegeriOku(uint8_t(no), v);
        EXPECT_TRUE(v == Variant(QStringLiteral("eski"))) << no;
        // The opposite case: an empty Variant must stay empty, so no default such as false or an
        // empty text is put in.
        Variant bos;
        AyarDegeriOku(uint8_t(no), bos);
        EXPECT_TRUE(bos.isEmpty()) << no;
    }
}

TEST(AyarDegeriOku, WithoutSourceRaises) {
    // The source is global, so it is cleared here explicitly and the test does not depend on what
    // ran before it.
    AyarKaynagiAyarla(nullptr);
    Variant v;
    // Setting 5 has a rule and therefore needs the row. A number without a rule would not show
    // whether the missing source is noticed.
    EXPECT_THROW(AyarDegeriOku(5, v), Exception);
}

// Every setting read from the initial row gives the initial value the settings table names.
TEST(AyarDegeriOku, InitialRowGivesTheInitialValues) {
    struct Ilk {
        int No;
        Variant Beklenen;
    };
    // Covers each number from 0 to 145 except 8, 22 and 110, which have no rule and would read as
    // empty. A new setting needs a line here as well as in the table. Settings that share a column
    // must agree with its one stored value: 17 and 134 both give "00". 10 and 137 are both true,
    // which for 137 needs a stored yes, so their different handling of empty values does not show
    // in this list.
    const Ilk ilkler[] = {
        {0, Variant(false)},
        {1, Variant(QStringLiteral("İşlem Özel Kod (1)"))},
        {2, Variant(QStringLiteral("İşlem Özel Kod (2)"))},
        {3, Variant(QStringLiteral("İşlem Özel Kod (3)"))},
        {4, Variant(QStringLiteral("İşlem Özel Kod (4)"))},
        {5, Variant(true)},
        {6, Variant(false)},
        {7, Variant(false)},
        {9, Variant(true)},
        {10, Variant(true)},
        {11, Variant(false)},
        {12, Variant(false)},
        {13, Variant(true)},
        {14, Variant(true)},
        {15, Variant(Currency::fromDouble(20))},
        {16, Variant(Currency::fromDouble(7))},
        {17, Variant(QStringLiteral("00"))},
        {18, Variant(QStringLiteral(""))},
        {19, Variant(Currency::fromDouble(5000))},
        {20, Variant(true)},
        {21, Variant(false)},
        {23, Variant(1)},
        {24, Variant(true)},
        {25, Variant(true)},
        {26, Variant(false)},
        {27, Variant(QStringLiteral("Cari Özel Kod (1)"))},
        {28, Variant(QStringLiteral("Cari Özel Kod (2)"))},
        {29, Variant(QStringLiteral("Cari Özel Kod (3)"))},
        {30, Variant(QStringLiteral("Cari Özel Kod (4)"))},
        {31, Variant(QStringLiteral("Cari Özel Tarih (1)"))},
        {32, Variant(QStringLiteral("Cari Özel Tarih (2)"))},
        {33, Variant(QStringLiteral("Cari Özel Tutar (1)"))},
        {34, Variant(QStringLiteral("Cari Özel Tutar (2)"))},
        {35, Variant(QStringLiteral("liste"))},
        {36, Variant(QStringLiteral("liste"))},
        {37, Variant(QStringLiteral("liste"))},
        {38, Variant(QStringLiteral("liste"))},
        {39, Variant(false)},
        {40, Variant(false)},
        {41, Variant(false)},
        {42, Variant(false)},
        {43, Variant(true)},
        {44, Variant(false)},
        {45, Variant(false)},
        {46, Variant(QStringLiteral("Özel Kod (1)"))},
        {47, Variant(QStringLiteral("Özel Kod (2)"))},
        {48, Variant(QStringLiteral("Özel Kod (3)"))},
        {49, Variant(QStringLiteral("Özel Kod (4)"))},
        {50, Variant(QStringLiteral("Özel Kod (5)"))},
        {51, Variant(QStringLiteral("Özel Kod (6)"))},
        {52, Variant(QStringLiteral("Özel Tutar (1)"))},
        {53, Variant(QStringLiteral("Özel Tutar (2)"))},
        {54, Variant(QStringLiteral("Özel Tutar (3)"))},
        {55, Variant(QStringLiteral("Özel Tarih (1)"))},
        {56, Variant(QStringLiteral("Özel Tarih (2)"))},
        {57, Variant(QStringLiteral("Özel Tarih (3)"))},
        {58, Variant(true)},
        {59, Variant(false)},
        {60, Variant(QStringLiteral("Stok Özel Kod (1)"))},
        {61, Variant(QStringLiteral("Stok Özel Kod (2)"))},
        {62, Variant(QStringLiteral("Stok Özel Kod (3)"))},
        {63, Variant(QStringLiteral("Stok Özel Kod (4)"))},
        {64, Variant(QStringLiteral("Stok Özel Tarih (1)"))},
        {65, Variant(QStringLiteral("Stok Özel Tarih (2)"))},
        {66, Variant(QStringLiteral("Stok Özel Tutar (1)"))},
        {67, Variant(QStringLiteral("Stok Özel Tutar (2)"))},
        {68, Variant(false)},
        {69, Variant(QStringLiteral("Banka Özel Kod (1)"))},
        {70, Variant(QStringLiteral("Banka Özel Kod (2)"))},
        {71, Variant(QStringLiteral("Banka Özel Kod (3)"))},
        {72, Variant(QStringLiteral("Banka Özel Kod (4)"))},
        {73, Variant(QStringLiteral("Banka Özel Tarih (1)"))},
        {74, Variant(QStringLiteral("Banka Özel Tarih (2)"))},
        {75, Variant(QStringLiteral("Banka Özel Tutar (1)"))},
        {76, Variant(QStringLiteral("Banka Özel Tutar (2)"))},
        {77, Variant(2000)},
        {78, Variant(true)},
        {79, Variant(QStringLiteral("Özel Kur 1"))},
        {80, Variant(QStringLiteral("Özel Kur 2"))},
        {81, Variant(QStringLiteral("Özel Kur 3"))},
        {82, Variant(4)},
        {83, Variant(QStringLiteral(""))},
        {84, Variant(QStringLiteral(""))},
        {85, Variant(QStringLiteral(""))},
        {86, Variant(QStringLiteral(""))},
        {87, Variant(QStringLiteral(""))},
        {88, Variant(QStringLiteral(""))},
        {89, Variant(QStringLiteral("İşlem Özel Kod (5)"))},
        {90, Variant(QStringLiteral("İşlem Özel Kod (6)"))},
        {91, Variant(QStringLiteral("İşlem Özel Kod (7)"))},
        {92, Variant(QStringLiteral("İşlem Özel Kod (8)"))},
        {93, Variant(QStringLiteral("İşlem Özel Kod (9)"))},
        {94, Variant(QStringLiteral("İşlem Özel Kod (10)"))},
        {95, Variant(false)},
        {96, Variant(false)},
        {97, Variant(false)},
        {98, Variant(false)},
        {99, Variant(QStringLiteral("Takip Kodu"))},
        {100, Variant(false)},
        {101, Variant(QStringLiteral("Özel Tarih (1)"))},
        {102, Variant(QStringLiteral("Özel Tarih (2)"))},
        {103, Variant(QStringLiteral("Özel Tutar (1)"))},
        {104, Variant(QStringLiteral("Özel Tutar (2)"))},
        {105, Variant(false)},
        {106, Variant(true)},
        {107, Variant(true)},
        {108, Variant(false)},
        {109, Variant(QStringLiteral(""))},
        {111, Variant(QStringLiteral("Özel Tarih (3)"))},
        {112, Variant(QStringLiteral("Özel Tutar (3)"))},
        {113, Variant(Currency::fromDouble(8000))},
        {114, Variant(false)},
        {115, Variant(false)},
        {116, Variant(QStringLiteral("TL"))},
        {117, Variant(false)},
        {118, Variant(QStringLiteral(""))},
        {119, Variant(QStringLiteral(""))},
        {120, Variant(false)},
        {121, Variant(false)},
        {122, Variant(TDateTime{0.0})},
        {123, Variant(false)},
        {124, Variant(QStringLiteral(""))},
        {125, Variant(0)},
        {126, Variant(QStringLiteral(""))},
        {127, Variant(QStringLiteral(""))},
        {128, Variant(QStringLiteral(""))},
        {129, Variant(QStringLiteral(""))},
        {130, Variant(ProgramAyarlari::VarsayilanEpostaMetni())},
        {131, Variant(0)},
        {132, Variant(0)},
        {133, Variant(0)},
        {134, Variant(QStringLiteral("00"))},
        {135, Variant(QStringLiteral(""))},
        {136, Variant(Currency::fromDouble(20))},
        {137, Variant(true)},
        {138, Variant(QStringLiteral(""))},
        {139, Variant(QStringLiteral(""))},
        {140, Variant(QStringLiteral(""))},
        {141, Variant(QStringLiteral(""))},
        {142, Variant(QStringLiteral(""))},
        {143, Variant(false)},
        {144, Variant(false)},
        {145, Variant(QStringLiteral(""))},
    };
    SahteAyarSatiri satir;
    satir.Degerler = IlkSatir();
    // Without this stop, an unreadable file would still let many lines pass, because defaults such
    // as the captions appear for missing values too.
    ASSERT_FALSE(satir.Degerler.isEmpty());
    // Columns no setting reads are written too.
    for (const char* alan :
         {"FATURA_TIPI", "MUH_BAG_KODU", "KAYDET_YENI", "HIZLI_SATIR_EKLE", "ITHALATDOSYA", "IHRACATDOSYA"})
        EXPECT_TRUE(satir.Degerler.value(QString::fromLatin1(alan)) == Variant(QStringLiteral("Hayır")))
            << alan;
    // Only the presence of the column is checked, not what it holds.
    EXPECT_TRUE(satir.Degerler.contains(QStringLiteral("ENOTERSIFRE")));
    // Declared after satir, so the global source is cleared before the row is destroyed.
    KaynakKapsami k(&satir);
    for (const Ilk& i : ilkler) {
        // The row starts closed, so the first pass of the loop also opens it and the later ones
        // reuse it.
        const Variant v = Oku(i.No);
        // EXPECT lets the loop go on, so one run lists all the settings that differ, each with its
        // number.
        EXPECT_EQ(v.type(), i.Beklenen.type()) << "ayar " << i.No;
        EXPECT_TRUE(v == i.Beklenen) << "ayar " << i.No << ": '" << v.toString().toStdString()
                                     << "' beklenen '" << i.Beklenen.toString().toStdString() << "'";
    }
}
