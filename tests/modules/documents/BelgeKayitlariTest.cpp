// The header, line and paper records against their tables: every field through its column and back,
// the renames, the dates stored as Null, the derived amount and currency, money through float columns,
// a line refused without its header.
#include "modules/documents/BelgeYazici.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QHash>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// Text widths of the table's columns.
QHash<QString, int> Genislikler(fb::Database& Db, const QString& Tablo) {
    QHash<QString, int> r;
    // System names come padded, hence the TRIM. Columns without a character length, numbers and
    // dates among them, give 0, which Doldur takes as no limit. The table name is compared as it
    // is stored, so it has to be passed in capitals.
    for (const QString& s : Satirlar(Db, QStringLiteral("SELECT TRIM(rf.RDB$FIELD_NAME), "
                                                        "COALESCE(f.RDB$CHARACTER_LENGTH, 0) FROM "
                                                        "RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
                                                        "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE WHERE "
                                                        "rf.RDB$RELATION_NAME = '%1'")
                                             .arg(Tablo))) {
        const QStringList p = s.split(u'|');
        r[p[0]] = p[1].toInt();
    }
    return r;
}

// Gives every field a value of its own, made from its position, fitting its column.
template <class T>
void Doldur(T& Kayit, const std::vector<TKayitAlani<T>>& Alanlar, const QHash<QString, int>& Genislik) {
    // Counting from 1 keeps the numbers, dates and amounts made here away from zero, so a field
    // that was never stored cannot pass as equal to a cleared one.
    int i = 0;
    for (const auto& a : Alanlar) {
        ++i;
        // The visit turns the variant of member pointers into one concrete type, and only the
        // branch for that type is compiled. A field of a type the chain does not name would keep
        // the value it had.
        std::visit(
            [&](auto Uye) {
                using U = std::decay_t<decltype(Kayit.*Uye)>;
                U& v = Kayit.*Uye;
                // For the seventh field the chain gives the integer 7, the date 45007, the amount
                // 7.1234 (raw 71234) or the double 7.125. The amount uses all four decimals, so a
                // rounding on the way shows, and .125 is exact in binary.
                if constexpr (std::is_same_v<U, int> || std::is_same_v<U, uint16_t>)
                    v = U(i);
                else if constexpr (std::is_same_v<U, QString>) {
                    // The width is looked up by column name, since a renamed field has another
                    // name than its column. Cutting from the right keeps the digits: field 12
                    // becomes "12" in a two-character column and "2" in a one-character one.
                    const int g = Genislik.value(QString::fromUtf16(a.Sutun));
                    v = g > 0 ? QStringLiteral("ğ%1").arg(i).right(g)
                              : QStringLiteral("uzun metin %1 ış").arg(i);
                } else if constexpr (std::is_same_v<U, TDateTime>)
                    v = TDateTime(45000 + i);
                else if constexpr (std::is_same_v<U, Currency>)
                    v = Currency::fromRaw(i * 10000 + 1234);
                else if constexpr (std::is_same_v<U, double>)
                    v = i + 0.125;
                else if constexpr (std::is_same_v<U, bool>)
                    v = true;
            },
            a.Uye);
    }
}

// "FIELD=value" of every read field whose values differ.
template <class T> QStringList Farklar(const T& A, const T& B, const std::vector<TKayitAlani<T>>& Alanlar) {
    QStringList r;
    for (const auto& a : Alanlar) {
        // Fields with this rule are not expected back from a read, so a test that cares about them
        // has to check them by name.
        if (a.Kurallar & Okunmaz) continue;
        std::visit(
            [&](auto Uye) {
                // Collecting names rather than a count makes a failed comparison against the empty
                // string print which fields were lost.
                if (!(A.*Uye == B.*Uye)) r << QString::fromUtf16(a.Alan);
            },
            a.Uye);
    }
    return r;
}

// Gives each test a started write transaction of its own. Writers work inside fTr, while the
// checks read through Db() without it, so Bitir has to come before a check that looks for the
// written rows.
class BelgeKayitlari : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        fTr = std::make_unique<fb::Transaction>(&Db());
        // The parameters must be in place before the start, which is when they take effect.
        fTr->TRParams = fb::Transaction::WriteParams();
        fTr->StartTransaction();
    }
    void TearDown() override {
        // The transaction points at the database object, so it is released before the base fixture
        // is torn down.
        fTr.reset();
        TBelgeTesti::TearDown();
    }
    void Bitir() { fTr->Commit(); }
    std::unique_ptr<fb::Transaction> fTr;
};

// Full circle for the three kinds of record: fill, write, commit, read into a fresh record,
// compare. SQL on the tables then checks what a round trip cannot show, namely that the values lie
// in the intended columns.
TEST_F(BelgeKayitlari, EveryFieldGoesToItsColumnAndComesBack) {
    TIslemListesiKaydi b;
    Doldur(b, IslemListesiAlanlari(), Genislikler(Db(), QStringLiteral("ISLEMLISTE")));
    // The keys are set after Doldur, which would overwrite them with generated values. Header and
    // line need the same ISLEM_ID to belong together.
    b.ISLEM_ID = 7001;
    TIslemKaydi s;
    Doldur(s, IslemAlanlari(), Genislikler(Db(), QStringLiteral("ISLEMLER")));
    s.ISLEM_ID = 7001;
    TKambiyoKayitlari k;
    Doldur(k, KambiyoAlanlari(), Genislikler(Db(), QStringLiteral("KAMBIYO")));
    k.ID = 7001;
    {
        TBelgeYazici y(Db(), *fTr);
        // The header goes first: the writer refuses a line whose header it has not written, and
        // the line's ISLEMLISTE_ID refers to that header row.
        y.IslemListesiKaydiniYaz(b);
        y.IslemKaydiniYaz(s);
        y.KambiyoKaydiniEkle(k);
        Bitir();
    }
    TIslemListesiKaydi b2;
    ASSERT_TRUE(IslemListesiKaydiniOku(Db(), nullptr, 7001, b2));
    EXPECT_EQ(Farklar(b, b2, IslemListesiAlanlari()).join(u',').toStdString(), "");
    // Doldur gave the source record other values, but these two stay at their defaults after a
    // read.
    EXPECT_EQ(b2.ID, 0);
    EXPECT_FALSE(b2.ENTEGRE_EDILDI);
    const auto satirlar = IslemKayitlariniOku(Db(), nullptr, 7001);
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(Farklar(s, satirlar[0], IslemAlanlari()).join(u',').toStdString(), "");
    TKambiyoKayitlari k2;
    ASSERT_TRUE(KambiyoKaydiniOku(Db(), nullptr, 7001, k2));
    EXPECT_EQ(Farklar(k, k2, KambiyoAlanlari()).join(u',').toStdString(), "");
    EXPECT_EQ(k2.ID, 7001);
    // Renamed columns and the line's join to its header row.
    EXPECT_EQ(Deger(Db(), "SELECT EFATURA_TURU, TESLIM_TARIH - CAST('1899-12-30' AS DATE) FROM ISLEMLISTE "
                          "WHERE ISLEM_ID = 7001")
                  .toStdString(),
              QStringLiteral("%1|%2").arg(b.EFATURATURU).arg(int(b.TESLIM_TARIHI.value)).toStdString());
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM ISLEMLER l JOIN ISLEMLISTE h ON h.ID = l.ISLEMLISTE_ID WHERE "
                          "l.ISLEM_ID = 7001 AND h.ISLEM_ID = 7001")
                  .toStdString(),
              "1");
    // The table's text uses a decimal comma, so the expected rates are printed with four decimals
    // and their point replaced, for example 7.1234 as 7,1234.
    EXPECT_EQ(Deger(Db(),
                    "SELECT ISKONTO_ORAN, ISKONTO_ORAN_2, FIYAT_HESAP_YONTEMI, SATIR_DOVIZ FROM ISLEMLER "
                    "WHERE ISLEM_ID = 7001")
                  .toStdString(),
              QStringLiteral("%1|%2|%3|%4")
                  .arg(QString::number(s.ISKONTO_ORAN1.toDouble(), 'f', 4).replace(u'.', u','))
                  .arg(QString::number(s.ISKONTO_ORAN2.toDouble(), 'f', 4).replace(u'.', u','))
                  .arg(s.FIYAT_TIPI)
                  .arg(s.SATIR_DOVIZ_CINSI)
                  .toStdString());
}

TEST_F(BelgeKayitlari, HeaderDatesTextAndDerivedCurrency) {
    TIslemListesiKaydi a, b, c;
    IslemListesiKaydiTemizle(a);
    a.ISLEM_ID = 7101;
    a.TARIH = TDateTime(45352); // transaction date empty: takes the document date
    // Longer than the 100 characters the column keeps, and made of a letter that takes two bytes
    // in UTF-8, so a cut counted in bytes would give another length.
    a.ACIKLAMA = QString(150, u'ş');
    // With this flag at 1 the original amount is DOVIZ_TUTAR, 1250, and the currency name follows
    // from kind 4, replacing the "XX" set below.
    a.ORJINAL_DOVIZ = 1;
    a.DOVIZ_CINSI = 4;
    a.DOVIZ_TUTAR = Currency(1250);
    a.TUTAR = Currency(40000);
    a.DOVIZ_ADI = QStringLiteral("XX");
    IslemListesiKaydiTemizle(b);
    b.ISLEM_ID = 7102; // no dates at all
    // With the flag at 0 the currency kind 4 is ignored: the name becomes TL and the original
    // amount is TUTAR, 99.
    b.ORJINAL_DOVIZ = 0;
    b.DOVIZ_CINSI = 4;
    b.TUTAR = Currency(99);
    {
        TBelgeYazici y(Db(), *fTr);
        y.IslemListesiKaydiniYaz(a);
        // The writer reports the row of the header written last, so the first id has to be taken
        // before the second write.
        const int ilk = y.IslemListeID();
        y.IslemListesiKaydiniYaz(b);
        EXPECT_GT(ilk, 0);
        EXPECT_GT(y.IslemListeID(), ilk);
        Bitir();
    }
    EXPECT_EQ(a.ACIKLAMA.size(), 150); // the record keeps its text
    EXPECT_EQ(a.DOVIZ_ADI.toStdString(), "EUR");
    // The derived values are put into the caller's record as well as into the row.
    EXPECT_EQ(a.ORJINAL_TUTAR, Currency(1250));
    EXPECT_EQ(b.DOVIZ_ADI.toStdString(), "TL");
    EXPECT_EQ(b.ORJINAL_TUTAR, Currency(99));
    EXPECT_EQ(Deger(Db(), "SELECT CHAR_LENGTH(ACIKLAMA), TARIH_ISLEM - TARIH, VADE, ORJINAL_TUTAR, DOVIZ_ADI "
                          "FROM ISLEMLISTE WHERE ISLEM_ID = 7101")
                  .toStdString(),
              "100|0|<null>|1250|EUR");
    // Empty dates: Null where the column says so, the base day elsewhere.
    EXPECT_EQ(Deger(Db(), "SELECT TARIH, TARIH_ISLEM, IRSALIYE_TARIH, ORT_VADE, OZELTARIH3, TERMIN_TARIHI, "
                          "DURUM, HATIRLATMA FROM ISLEMLISTE WHERE ISLEM_ID = 7102")
                  .toStdString(),
              "<null>|<null>|<null>|<null>|<null>|30.12.1899|-1|F");
    ASSERT_TRUE(IslemListesiKaydiniOku(Db(), nullptr, 7102, c));
    EXPECT_TRUE(c.TARIH.isEmpty());
    // The column holds 30.12.1899, day zero of TDateTime, and that reads back as an empty date
    // just as Null does.
    EXPECT_TRUE(c.TERMIN_TARIHI.isEmpty());
    // No header: the cleared record.
    EXPECT_FALSE(IslemListesiKaydiniOku(Db(), nullptr, 7199, c));
    EXPECT_EQ(c.DURUM, -1);
    EXPECT_EQ(c.DOVIZ_ADI.toStdString(), "TL");
    EXPECT_TRUE(c.TARIH.isEmpty());
}

TEST_F(BelgeKayitlari, ReminderComesFromTheAgendaRowWhenItNamesAPreset) {
    // In the first pair 1440 minutes is one day, a preset, so it overrides the header's 'F' and
    // empty text. In the second, 45 minutes matches no preset and the header's own text stays.
    Calistir(Db(), {"INSERT INTO ISLEMLISTE (ISLEM_ID, HATIRLATMA, HATIRLATMA_ZAMANI) VALUES (7201, 'F', '')",
                    "INSERT INTO AJANDA (ISLEM_ID, REMINDERMINUTES) VALUES (7201, 1440)",
                    "INSERT INTO ISLEMLISTE (ISLEM_ID, HATIRLATMA, HATIRLATMA_ZAMANI) VALUES (7202, 'T', "
                    "'1 Saat Önce')",
                    "INSERT INTO AJANDA (ISLEM_ID, REMINDERMINUTES) VALUES (7202, 45)"});
    TIslemListesiKaydi k;
    ASSERT_TRUE(IslemListesiKaydiniOku(Db(), nullptr, 7201, k));
    EXPECT_TRUE(k.HATIRLATMA);
    EXPECT_EQ(k.HATIRLATMA_ZAMANI.toStdString(), "1 Gün Önce");
    ASSERT_TRUE(IslemListesiKaydiniOku(Db(), nullptr, 7202, k));
    EXPECT_TRUE(k.HATIRLATMA);
    EXPECT_EQ(k.HATIRLATMA_ZAMANI.toStdString(), "1 Saat Önce");
    Bitir();
}

TEST_F(BelgeKayitlari, LineRulesAndALineWithoutItsHeader) {
    TBelgeYazici y(Db(), *fTr);
    TIslemKaydi s;
    IslemKaydiTemizle(s);
    s.ISLEM_ID = 7301;
    EXPECT_THROW(y.IslemKaydiniYaz(s), Exception); // no header written by this save
    TIslemListesiKaydi b;
    IslemListesiKaydiTemizle(b);
    b.ISLEM_ID = 7301;
    y.IslemListesiKaydiniYaz(b);
    // Five decimals on purpose: the column keeps four, so 1.23456 is stored and read back as
    // 1.2346.
    s.SATIR_DOVIZ_FIYAT = 1.23456;
    s.SATIR_DOVIZ_CINSI = 4;
    s.OTVBIRIMFIYAT = Currency::fromRaw(12345);
    s.KDV_ORAN = Currency(18);
    s.ACIKLAMA = QString(120, u'a');
    // Unlike the header, a line does not pass its document date on to an empty transaction date;
    // TARIH_ISLEM is expected as Null below.
    s.TARIH = TDateTime(45352);
    y.IslemKaydiniYaz(s);
    y.IslemKaydiniYaz(s); // twice: two rows
    Bitir();
    EXPECT_EQ(
        Satirlar(Db(),
                 "SELECT SATIR_DOVIZ_FIYAT, SATIR_DOVIZ, OTVBIRIMFIYAT, KDV_ORAN, CHAR_LENGTH(ACIKLAMA), "
                 "TARIH_ISLEM, VADE, OZELTARIH1 FROM ISLEMLER WHERE ISLEM_ID = 7301")
            .join(u'\n')
            .toStdString(),
        "1,2346|4|1,2345|18|100|<null>|<null>|30.12.1899\n1,2346|4|1,2345|18|100|<null>|<null>|30.12.1899");
    const auto r = IslemKayitlariniOku(Db(), nullptr, 7301);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].SATIR_DOVIZ_FIYAT, 1.2346);
    EXPECT_EQ(r[0].OTVBIRIMFIYAT, Currency::fromRaw(12345));
    EXPECT_TRUE(r[0].VADE.isEmpty());
}

TEST_F(BelgeKayitlari, PapersAreWrittenWholeAndKeyedByTheirId) {
    TBelgeYazici y(Db(), *fTr);
    TKambiyoKayitlari k;
    KambiyoKaydiTemizle(k);
    k.ID = 7401;
    k.ORJINAL_BELGE = 1;
    k.DOVIZ_KURU = Currency::fromRaw(345678);
    y.KambiyoKaydiniEkle(k);
    // The refused insert leaves the transaction usable: the update that follows and the commit
    // still go through.
    EXPECT_ANY_THROW(y.KambiyoKaydiniEkle(k)); // the id is the key
    k.SONDURUM = 3;
    // Ekle inserts a new paper, while this call rewrites an existing one found by its ID and
    // throws when there is none.
    y.KambiyoKaydiYaz(k);
    k.ID = 7402;
    EXPECT_THROW(y.KambiyoKaydiYaz(k), Exception); // no such paper
    Bitir();
    // An empty paper date is stored as the base day, not as Null, and the rate keeps its four
    // decimals: raw 345678 is 34,5678.
    EXPECT_EQ(Deger(Db(), "SELECT ORJINAL_BELGE, SONDURUM, TARIH, DOVIZ_KURU FROM KAMBIYO WHERE ID = 7401")
                  .toStdString(),
              "1|3|30.12.1899|34,5678");
    TKambiyoKayitlari o;
    ASSERT_TRUE(KambiyoKaydiniOku(Db(), nullptr, 7401, o));
    EXPECT_EQ(o.ORJINAL_BELGE, 1);
    EXPECT_TRUE(o.TARIH.isEmpty());
    EXPECT_FALSE(KambiyoKaydiniOku(Db(), nullptr, 7402, o));
    // The record still held paper 7401, so a zero here shows that a failed read clears it.
    EXPECT_EQ(o.ID, 0);
}

} // namespace
