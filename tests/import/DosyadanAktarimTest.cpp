// Import by template: text lines by field number or by position, workbook cells by column, the
// row handed over as the template orders it; a missing file is told, a wrong field stops the
// import after the rows already handed over.
#include "import/DosyadanAktarim.h"

#include "core/db/KitaplikDepo.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/types/Exception.h"
#include "tests/import/CalismaKitabiYaz.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace DosyadanAktarim;

namespace {

struct TMesajlar final : Kitaplik::TEkranArayuzu {
    TMesajlar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TMesajlar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Basliklar, Metinler;
    QList<Kitaplik::TMesajResmi> Resimler;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi r,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi v,
                                           const QStringList*) override {
        Basliklar << b;
        Metinler << m.toString();
        Resimler << r;
        return Kitaplik::VarsayilanDugme(v, d);
    }
};

QString Dosya(const QString& Ad, const QByteArray& Icerik) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(Ad);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(Icerik);
    return yol;
}

Kitaplik::TSablonKaydi Sablon(int Tur, const QStringList& Sutunlar, const QString& Konum = {}) {
    Kitaplik::TSablonKaydi s;
    s.DOSYA_TURU = Tur;
    s.DOSYA_KONUM = Konum;
    for (int i = 0; i < Sutunlar.size(); ++i)
        s.SutunDegerleri[size_t(i + 1)] = Sutunlar[i];
    return s;
}

// The rows as texts: values joined by "|", an Empty value as "-".
QStringList Aktar(const Kitaplik::TSablonKaydi& s, const QString& DosyaAdi) {
    QStringList r;
    DosyadanGrideAktar(s, DosyaAdi, [&](const QList<Variant>& d) {
        QStringList p;
        for (const Variant& v : d)
            p << (v.isEmpty() ? QStringLiteral("-") : v.toString());
        r << p.join(u'|');
    });
    return r;
}

} // namespace

TEST(DosyadanAktarim, TextLinesGiveTheFieldsOrThePositionsTheTemplateNames) {
    const struct {
        int Tur;
        QByteArray Satir;
        QStringList Sutunlar;
        QString Beklenen;
    } durumlar[] = {
        {dtNoktaliVirgul, "A;B;C", {"3", "", "1"}, "C|-|A"},
        {dtNoktaliVirgul, "A;B;C", {"2"}, "B"},
        {dtNoktaliVirgul, "A;;C", {"2", "3"}, "|C"},
        // Only as many column rules as the line has fields are looked at.
        {dtNoktaliVirgul, "A;B", {"1", "2", "9"}, "A|B"},
        {dtSekme, "x\ty;z\tw", {"2", "3"}, "y;z|w"},
        {dtSabitUzunluk, "STK001  Çay   12,50", {"1,8", "9,6", "15,5"}, "STK001|Çay|12,50"},
        {dtSabitUzunluk, "STK001  Çay", {"0,3", "", "1,0", "9,40"}, "-|-|-|Çay"},
        {dtSabitUzunluk, "ab", {"5,2"}, ""},
    };
    for (const auto& d : durumlar) {
        const QString yol = Dosya(QStringLiteral("satir.txt"), "\xEF\xBB\xBF" + d.Satir);
        EXPECT_EQ(Aktar(Sablon(d.Tur, d.Sutunlar), yol), QStringList({d.Beklenen})) << d.Satir.constData();
    }
}

TEST(DosyadanAktarim, EveryLineIsARowInTheEncodingOfItsMarkInUtf8OrInCodePage1254) {
    // Code page 1254 bytes of "Şişe;İğne", CR LF, then LF and CR breaks; the break at the end adds no row.
    const QString yol =
        Dosya(QStringLiteral("cp1254.txt"), "Kod;Ad\r\n\xDE\x69\xFE\x65;\xDD\xF0ne\nB;\xFD\r1;2\n");
    EXPECT_EQ(Aktar(Sablon(dtNoktaliVirgul, {"2", "1"}), yol),
              QStringList({"Ad|Kod", "İğne|Şişe", "ı|B", "2|1"}))
        << "the header line is delivered like any other";
    QByteArray utf16("\xFF\xFE");
    for (QChar c : QStringLiteral("Ğ\tü\r\n"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_EQ(Aktar(Sablon(dtSekme, {"2", "1"}), Dosya(QStringLiteral("utf16.txt"), utf16)),
              QStringList({"ü|Ğ"}));
    // Saved as UTF-8 without its mark (as spreadsheets export), and code page 1254 whose bytes happen
    // to stand next to one another like a UTF-8 sequence only when they are no Turkish letters.
    EXPECT_EQ(Aktar(Sablon(dtNoktaliVirgul, {"2", "1"}),
                    Dosya(QStringLiteral("utf8.txt"), QStringLiteral("YENİ;Şişe\nA;ı").toUtf8())),
              QStringList({"Şişe|YENİ", "ı|A"}));
    EXPECT_EQ(Aktar(Sablon(dtNoktaliVirgul, {"1"}), Dosya(QStringLiteral("cp1254-ii.txt"), "\xC4\xB0")),
              QStringList({"İ"}))
        << "two bytes that read as UTF-8 are taken as UTF-8";
    EXPECT_EQ(Aktar(Sablon(dtNoktaliVirgul, {"1"}), Dosya(QStringLiteral("cp1254-s.txt"), "\xDE\xFE")),
              QStringList({"Şş"}));
}

TEST(DosyadanAktarim, AFileOfSeveralMegabytesReadsWholeAcrossItsPieces) {
    // UTF-16 lines of odd length, so lines and characters straddle the read pieces.
    QByteArray utf16("\xFF\xFE");
    const int n = 120000;
    for (int i = 1; i <= n; ++i)
        for (QChar c : QStringLiteral("Ş%1;ğ\r\n").arg(i))
            utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    ASSERT_GT(utf16.size(), 2 * 1024 * 1024);
    const QStringList satirlar = DosyadanAktarim::MetinSatirlari(Dosya(QStringLiteral("buyuk.txt"), utf16));
    ASSERT_EQ(satirlar.size(), n);
    EXPECT_EQ(satirlar.first(), QStringLiteral("Ş1;ğ"));
    EXPECT_EQ(satirlar.last(), QStringLiteral("Ş%1;ğ").arg(n));
}

// A text file of 33 MB (sparse: it takes no room on the disk), more than any statement or transfer
// file, is refused by its size, naming the limit, before anything of it is read.
TEST(DosyadanAktarim, ATextFileOverTheLimitIsRefusedNamingIt) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("sinir.txt"));
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(33 * 1024 * 1024));
    }
    try {
        DosyadanAktarim::MetinSatirlari(yol);
        ADD_FAILURE() << "a file over the limit must be refused";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(
            QStringLiteral("en çok %1 MB").arg(DosyadanAktarim::EnFazlaMetinBoyutu / (1024 * 1024))))
            << e.message().toStdString();
    }
    QFile::remove(yol);
}

TEST(DosyadanAktarim, AMissingFileIsToldAndAWrongFieldStopsAfterTheRowsBefore) {
    TMesajlar m;
    const QString yok = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("olmayan.txt"));
    EXPECT_TRUE(Aktar(Sablon(dtNoktaliVirgul, {"1"}, yok), QStringLiteral("  ")).isEmpty());
    EXPECT_EQ(m.Metinler, QStringList({yok + QStringLiteral(" bulunamadı.")}))
        << "the template's file stands in";
    EXPECT_EQ(m.Basliklar, QStringList({"DOSYA BULUNAMADI"}));
    EXPECT_EQ(m.Resimler, QList<Kitaplik::TMesajResmi>({Kitaplik::mrProblem}));

    const QString yol = Dosya(QStringLiteral("eksik.txt"), "a;b;c\nd;e\n");
    QStringList gelen;
    try {
        DosyadanGrideAktar(Sablon(dtNoktaliVirgul, {"1", "3"}), yol,
                           [&](const QList<Variant>& d) { gelen << d.value(1).toString(); });
        ADD_FAILURE() << "a field beyond the line must stop the import";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("2. satırda 3. alan yok (satırda 2 alan var); aktarma durduruldu."));
    }
    EXPECT_EQ(gelen, QStringList({"c"}));
    // Without a handler the file is read and nothing is delivered.
    EXPECT_NO_THROW(DosyadanGrideAktar(Sablon(dtNoktaliVirgul, {"1"}), yol, nullptr));
}

TEST(DosyadanAktarim, AnOlderBinaryWorkbookIsRefusedWithHowToSaveIt) {
    const QString yol = Dosya(QStringLiteral("eski.xls"),
                              QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    EXPECT_TRUE(EskiExcelDosyasi(yol));
    try {
        DosyadanGrideAktar(Sablon(dtExcel, {"A"}), yol, nullptr);
        ADD_FAILURE() << "an .xls file must be refused";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("eski.xls eski Excel biçiminde (.xls)")))
            << e.what();
    }
}

TEST(DosyadanAktarim, WorkbookRowsTakeTheCellsOfTheNamedColumnsFromRowOne) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("sablon.xlsx"));
    ASSERT_TRUE(XlsxTest::CalismaKitabiYaz(
        yol, QStringLiteral("ws['A3'] = 'Çikolata'; ws['C3'] = 19.90; ws['D3'] = datetime.date(2024, 3, 1)\n"
                            "ws['A4'] = 'Süt'\n")))
        << XlsxTest::OpenpyxlGerekli;
    QList<QList<Variant>> satirlar;
    DosyadanGrideAktar(Sablon(dtExcel, {"c", "", "1", "", "d"}), yol,
                       [&](const QList<Variant>& d) { satirlar << d; });
    ASSERT_EQ(satirlar.size(), 4) << "rows 1 to the last used row";
    EXPECT_EQ(satirlar[0].size(), 5);
    EXPECT_TRUE(satirlar[0][0].isEmpty());
    EXPECT_DOUBLE_EQ(satirlar[2][0].toDouble(), 19.90);
    EXPECT_TRUE(satirlar[2][1].isEmpty());
    EXPECT_EQ(satirlar[2][2].toString(), QStringLiteral("Çikolata"));
    EXPECT_EQ(satirlar[2][4].toDateTime().toQDate(), QDate(2024, 3, 1));
    EXPECT_EQ(satirlar[3][2].toString(), QStringLiteral("Süt"));

    try {
        DosyadanGrideAktar(Sablon(dtExcel, {"A", "Ş1"}), yol,
                           [](const QList<Variant>&) { ADD_FAILURE() << "nothing reaches the grid"; });
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Şablonun 2. sütunundaki \"Ş1\" bir Excel sütunu değil."));
    }
}
