/*
 * Checks the table file format and the dataset working on it, from header bytes and field
 * conversions to ordering, filtering, deletion and navigation. Expected headers are put together
 * with Ekle, Metin and Karisik and compared with the file, while the damage tests read a file,
 * change bytes and write it back between opens. Tests that reopen a table often build it in an
 * inner block, so the writing object is gone before another one opens the path. Filter,
 * IndexFieldNames and CalismaTuru are set while the table is closed and show their effect after
 * Open.
 */
#include "core/lib/Sifreleyici.h"
#include "import/legacy/BelvoranDB.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BelvoranDB;
using DateTimeUtils::EncodeDate;

namespace {

// Appends the value as it lies in memory, so T alone decides how many bytes are written. Callers
// name it explicitly, because a plain literal would go in as an int.
template <typename T> void Ekle(QByteArray& b, T v) {
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
}
// The stored length counts the closing zero: a text of 4 bytes gets length 5, and an empty one
// still takes three bytes, the length 1 and the zero.
void Metin(QByteArray& b, const QByteArray& m) {
    Ekle<uint16_t>(b, uint16_t(m.size() + 1));
    b.append(m).append('\0');
}
// The header holds the table description and the field names in this enciphered form, so the
// expected bytes have to pass through the same call.
QByteArray Karisik(const char* s) {
    return Sifreleyici::Sifrele(0, QByteArray(s));
}

TAlanTanimi Alan(const char* ad, TAlanTipi tip, int boyut = 0) {
    TAlanTanimi t;
    t.Ad = QString::fromUtf8(ad);
    t.Tip = tip;
    t.Boyut = boyut;
    return t;
}

// A file that cannot be opened gives an empty array, so a missing table fails the size or content
// checks that follow.
QByteArray DosyaBaytlari(const QString& yol) {
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Truncating matters: without it, the tail of a longer old file would stay behind the new bytes.
void DosyaYaz(const QString& yol, const QByteArray& b) {
    QFile f(yol);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
}

// Each test gets a fresh temporary directory, so the two runs of a parameterised case can use the
// same file name without meeting each other's data.
class TabloDosyasi : public ::testing::Test {
protected:
    QString Yol(const char* ad) const { return fKlasor.filePath(QString::fromUtf8(ad)); }

    // ADI (text 20), YAS (integer): the table most cases work on.
    void KisilerTablosu(TMurvaDataSet& t, const QString& yol,
                        const std::vector<std::pair<const char*, int>>& kayitlar) {
        t.SetTableName(yol);
        t.FieldDefs = {Alan("ADI", ftString, 20), Alan("YAS", ftInteger)};
        t.CreateTable(5, 0);
        for (const auto& [ad, yas] : kayitlar) {
            t.Last(); // an append lands before the current record unless the cursor is past the end
            t.Append();
            t.FieldByName(QStringLiteral("ADI")).SetAsString(QString::fromUtf8(ad));
            t.FieldByName(QStringLiteral("YAS")).SetAsInteger(yas);
            t.Post();
        }
    }
    // Reads the first field in list order and leaves the cursor past the end, so a caller that
    // needs a current record has to position again afterwards.
    static QStringList Adlar(TMurvaDataSet& t) {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next())
            r << t.Fields(0).AsString();
        return r;
    }

    QTemporaryDir fKlasor;
};

} // namespace

// The layout written for a table with a text, a money, a date and a blob field, checked against
// bytes built here from the format; the values come back after a reopen.
TEST_F(TabloDosyasi, YeniTablonunBaytlariVeDegerleri) {
    const QString yol = Yol("cari");
    {
        TMurvaTable t;
        t.SetTableName(yol);
        t.FieldDefs = {Alan("KODU", ftString, 10), Alan("TUTAR", ftCurrency), Alan("TARIH", ftDate),
                       Alan("NOT", ftMemo), Alan("RESIM", ftGraphic)};
        t.TabloAciklamasi = QStringLiteral("Cariler");
        t.IcVersion_Major = 1;
        ASSERT_TRUE(t.CreateTable(5, 0));
        // The path was given without an extension; the table adds it, and the later open with the
        // bare path finds the same file.
        EXPECT_EQ(t.TableName(), yol + QStringLiteral(".kxb"));
        // Four bytes lead each record, a text of 10 takes one more for its closing zero, money and
        // date take 8 each, and the two long fields take 16 each for their heap descriptors: 63 in
        // all.
        EXPECT_EQ(t.RecordSize(), 4 + 11 + 8 + 8 + 16 + 16);
        t.Append();
        t.FieldByName(QStringLiteral("KODU")).SetAsString(QStringLiteral("120 ŞİŞLİ"));
        // Raw money counts ten-thousandths, so this is 123.4567.
        t.FieldByName(QStringLiteral("TUTAR")).SetAsCurrency(Currency::fromRaw(1234567));
        t.FieldByName(QStringLiteral("TARIH")).SetAsDateTime(EncodeDate(2024, 2, 29));
        t.FieldByName(QStringLiteral("NOT"))
            .SetAsStrings({QStringLiteral("Uzun açıklama"), QStringLiteral("ğüşiöç")});
        // The length is passed because the data contains zero bytes, at which a plain C string
        // would be cut off.
        t.FieldByName(QStringLiteral("RESIM"))
            .SetAsGrafik(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
        t.Post();
    }

    QByteArray beklenen;
    // The first byte is a length: 2 version-like bytes, 8 letters, the 0xAE and 14 more characters
    // make 25, so the signature fills offsets 0 to 25.
    beklenen.append(char(25)).append(char(5)).append(char(6)).append("BELVORAN").append(char(0xAE));
    beklenen.append(" DB / R.Kolbay");
    const QByteArray dosya = DosyaBaytlari(yol + QStringLiteral(".kxb"));
    ASSERT_GT(dosya.size(), 200);
    // These 43 bytes are copied from the file itself, so only their length byte and the zero
    // padding are really compared. With 43 + 17 = 60 bytes, the area ends at offset 87.
    beklenen.append(char(43)).append(dosya.mid(27, 43)).append(QByteArray(17, '\0')); // own copyright text
    Ekle<int32_t>(beklenen, 5);
    Ekle<int32_t>(beklenen, 0);
    Ekle<int32_t>(beklenen, 1); // opened once, by the creation
    Ekle<int32_t>(beklenen, 1);
    Ekle<int32_t>(beklenen, 0);
    beklenen.append(char(112)).append(char(0)).append(char(0)).append(char(1));
    Metin(beklenen, Karisik("Cariler"));
    Metin(beklenen, {});
    Metin(beklenen, {});
    Ekle<uint16_t>(beklenen, 5);
    // The header stores the sum of the field widths, 59, without the four leading bytes that
    // RecordSize includes.
    Ekle<uint16_t>(beklenen, 11 + 8 + 8 + 16 + 16);
    // The type numbers are written out rather than taken from the enum, so renumbering the enum
    // would fail here instead of silently changing the file format.
    const struct {
        const char* ad;
        uint8_t tip;
        int32_t boyut;
    } alanlar[] = {{"KODU", 1, 10}, {"TUTAR", 7, 0}, {"TARIH", 9, 0}, {"NOT", 16, 0}, {"RESIM", 17, 0}};
    for (const auto& a : alanlar) {
        Metin(beklenen, Karisik(a.ad));
        beklenen.append(char(a.tip));
        Ekle<int32_t>(beklenen, a.boyut);
        beklenen.append(char(0)).append(char(0)).append(char(0));
        Ekle<int32_t>(beklenen, 0);
    }
    Ekle<uint16_t>(beklenen, 0);
    beklenen.append(QByteArray(5 * 8, '\0'));
    // Comparing as hex text keeps a mismatch readable in the test output.
    EXPECT_EQ(dosya.left(beklenen.size()).toHex(' '), beklenen.toHex(' '));
    EXPECT_EQ(dosya.size(), beklenen.size() + 63);
    // Skips the four leading bytes of the record. The text is stored with one byte per character,
    // Ş as DE and İ as DD, followed by its zero.
    EXPECT_EQ(QByteArray(dosya.constData() + beklenen.size() + 4, 10),
              QByteArray("120 \xDE\xDD\xDEL\xDD\0", 10));

    TMurvaTable t;
    t.SetTableName(yol);
    t.Open();
    // Creation counted as the first opening, so this one is the second.
    EXPECT_EQ(t.UserNumber(), 2);
    EXPECT_EQ(t.TabloAciklamasi, QStringLiteral("Cariler"));
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("kodu")).AsString(), QStringLiteral("120 ŞİŞLİ"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("TUTAR")).AsCurrency().raw(), 1234567);
    EXPECT_EQ(t.FieldByName(QStringLiteral("TARIH")).AsDateTime().value, EncodeDate(2024, 2, 29).value);
    // Each memo line ends with a line break in the stored text, the last one included; AsStrings
    // gives the lines back without them.
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOT")).AsString(), QStringLiteral("Uzun açıklama\r\nğüşiöç\r\n"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOT")).AsStrings(),
              (QStringList{QStringLiteral("Uzun açıklama"), QStringLiteral("ğüşiöç")}));
    TTMField& resim = t.FieldByName(QStringLiteral("RESIM"));
    // A picture is stored behind an 8-byte prefix whose last four bytes hold the image length,
    // here 0B for 11. GrafikVerisi returns the image without the prefix.
    EXPECT_EQ(resim.BlobSize(), 8 + 11);
    EXPECT_EQ(resim.AsBytes().left(8), QByteArray("\x01\x00\x00\x01\x0B\x00\x00\x00", 8));
    EXPECT_EQ(resim.GrafikVerisi(), QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
    // The memo takes 13 + 2 and 6 + 2 = 23 bytes, line breaks included, and the picture 19, laid
    // one after the other.
    const QByteArray yigin = DosyaBaytlari(yol + QStringLiteral(".kxm"));
    EXPECT_EQ(yigin.size(), 23 + 19);
    EXPECT_TRUE(resim.JpegMi());
}

TEST_F(TabloDosyasi, ImzasiBozukDosyaReddedilir) {
    const QString yol = Yol("imza.kxb");
    {
        TMurvaTable t;
        KisilerTablosu(t, yol, {{"Ali", 1}});
    }
    const QByteArray saglam = DosyaBaytlari(yol);
    // The positions run from the length byte to the last signature byte at 25. Each round starts
    // again from the intact bytes, so exactly one bit is wrong at a time.
    for (int konum : {0, 1, 2, 3, 10, 11, 25}) {
        QByteArray b = saglam;
        b[konum] = char(b[konum] ^ 0x01);
        DosyaYaz(yol, b);
        TMurvaTable t;
        t.SetTableName(yol);
        try {
            t.Open();
            ADD_FAILURE() << "bozuk bayt " << konum << " kabul edildi";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().endsWith(QStringLiteral(" geçerli bir veri tablosu değil."))) << konum;
        }
        EXPECT_FALSE(t.Active());
    }
    QByteArray b = saglam;
    b[40] = 'x'; // the copyright text plays no part
    DosyaYaz(yol, b);
    TMurvaTable t;
    t.SetTableName(yol);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST_F(TabloDosyasi, AcilisSayaciSinirdaSifiraDoner) {
    const QString yol = Yol("sayac.kxb");
    {
        TMurvaTable t;
        KisilerTablosu(t, yol, {});
    }
    QByteArray b = DosyaBaytlari(yol);
    // One below the largest 32-bit signed value; the opening that finds it restarts at 0 instead
    // of counting on.
    const int32_t sinir = 2147483646;
    std::memcpy(b.data() + 95, &sinir, 4);
    DosyaYaz(yol, b);
    TMurvaTable t;
    t.SetTableName(yol);
    t.Open();
    EXPECT_EQ(t.UserNumber(), 0);
}

TEST_F(TabloDosyasi, TanimlarinSinirlari) {
    // No fields: record size 4; 51 index definitions load none; a size-1 small integer holds 0 to 255.
    TMurvaTable bos;
    bos.SetTableName(Yol("bos.kxb"));
    bos.CreateTable(5, 0);
    EXPECT_EQ(bos.RecordSize(), 4);
    bos.Close();

    TMurvaTable t;
    t.SetTableName(Yol("indeks.kxb"));
    t.FieldDefs = {Alan("B", ftSmallint, 1), Alan("S", ftString, 255)};
    // The names IX0 to IX50 all differ and the field exists, so it is the number of definitions
    // that leaves the list empty.
    for (int i = 0; i < 51; ++i) {
        TIndeksTanimi x;
        x.Ad = QStringLiteral("IX%1").arg(i);
        x.Alanlar = QStringLiteral("B");
        t.IndexDefs.append(x);
    }
    t.CreateTable(5, 0);
    EXPECT_EQ(t.RecordSize(), 4 + 1 + 256);
    EXPECT_TRUE(t.IndexDefs.isEmpty());
    t.Append();
    // Read back as a signed byte, this value would come out as -1.
    t.Fields(0).SetAsInteger(255);
    t.Post();
    EXPECT_EQ(t.Fields(0).AsInteger(), 255);
}

// Text forms: zero shows empty without a display format, money from "12,5", Boolean texts.
TEST_F(TabloDosyasi, AlanMetinleri) {
    TMurvaTable t;
    t.SetTableName(Yol("alanlar.kxb"));
    t.FieldDefs = {Alan("SAYI", ftInteger), Alan("PARA", ftCurrency), Alan("EVET", ftBoolean),
                   Alan("TARIH", ftDate), Alan("OTO", ftAutoInc)};
    t.CreateTable(5, 0);
    t.Append();
    TTMField& sayi = t.FieldByName(QStringLiteral("SAYI"));
    EXPECT_EQ(sayi.AsInteger(), 0);
    EXPECT_EQ(sayi.DisplayText(), QString());
    sayi.DisplayFormat = QStringLiteral("0");
    EXPECT_EQ(sayi.DisplayText(), QStringLiteral("0"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("TARIH")).DisplayText(), QString());

    TTMField& para = t.FieldByName(QStringLiteral("PARA"));
    // The comma is the decimal separator: 12,5 becomes 125000 ten-thousandths and is shown with
    // two decimals.
    para.SetAsString(QStringLiteral("12,5"));
    EXPECT_EQ(para.AsCurrency().raw(), 125000);
    EXPECT_EQ(para.DisplayText(), QStringLiteral("12,50"));
    EXPECT_THROW(para.SetAsString(QStringLiteral("on iki")), EConvertError);

    TTMField& evet = t.FieldByName(QStringLiteral("EVET"));
    // The text for true comes first, then the one for false. Input may be just the beginning of
    // either text, in upper or lower case.
    evet.SetDisplayValues(QStringLiteral("Evet;Hayır"));
    for (const char* s : {"e", "E", "Evet"}) {
        evet.SetAsString(QString::fromUtf8(s));
        EXPECT_TRUE(evet.AsBoolean()) << s;
    }
    for (const char* s : {"h", "hay"}) {
        // Set to true first, so that a false afterwards can only come from the text.
        evet.SetAsBoolean(true);
        evet.SetAsString(QString::fromUtf8(s));
        EXPECT_FALSE(evet.AsBoolean()) << s;
    }
    EXPECT_EQ(evet.AsString(), QStringLiteral("Hayır"));
    EXPECT_THROW(evet.SetAsString(QStringLiteral("x")), EConvertError);
    evet.SetAsBoolean(true);
    evet.SetAsString(QString());
    EXPECT_FALSE(evet.AsBoolean());
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("OTO")).AsLargeInt(), 1);
    t.Edit();
    t.FieldByName(QStringLiteral("OTO")).SetAsLargeInt(99); // numbered by the table outside an insert
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("OTO")).AsLargeInt(), 1);
    // The counter goes on from 1 to 2, so the refused 99 did not move it.
    t.Append();
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("OTO")).AsLargeInt(), 2);
}

// Both ways of holding the list: record bytes in memory and key texts with reads from the file.
class TabloSiralama : public TabloDosyasi, public ::testing::WithParamInterface<bool> {};

TEST_P(TabloSiralama, FiltreVeTurkceSira) {
    const QString yol = Yol("kisiler.kxb");
    {
        TMurvaTable t;
        KisilerTablosu(t, yol,
                       {{"Veli", 20},
                        {"Ali", 40},
                        {"T", 1},
                        {"ŞEKER", 5},
                        {"Ali", 25},
                        {"SU", 7},
                        {"ılık", 3},
                        {"iyi", 2},
                        {"SÜT", 9},
                        {"Ayşe", 31}});
    }
    TMurvaTable t;
    t.SetUseDataMemory(GetParam());
    t.SetTableName(yol);
    t.IndexFieldNames = QStringLiteral("ADI");
    t.Open();
    // Capitals come before small letters, and the Turkish letters take their alphabet places: SU
    // before SÜT, Ş between S and T, ı before i.
    EXPECT_EQ(Adlar(t),
              (QStringList{"Ali", "Ali", "Ayşe", "SU", "SÜT", "ŞEKER", "T", "Veli", "ılık", "iyi"}));
    // Equal values keep file order.
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("YAS")).AsInteger(), 40);
    t.Close();

    t.IndexFieldNames.clear();
    // AND binds tighter than OR, so Veli passes with 20 while the Ali with 25 drops out. The
    // result stands in file order, as no ordering is set.
    t.Filter = QStringLiteral("ADI = 'Ali' AND YAS > 30 OR ADI = 'Veli'");
    t.Filtered = true;
    t.Open();
    EXPECT_EQ(Adlar(t), (QStringList{"Veli", "Ali"}));
    // Without brackets the three conditions lie side by side under the root, each carrying the
    // operator that joins it to what came before.
    const TKarsilastirmaBilgisi& kok = t.FiltreKoku();
    ASSERT_EQ(kok.Kosullar.size(), 3u);
    EXPECT_EQ(kok.Kosullar[2].Op, kopOr);
    t.Close();

    // The bracket becomes a node of its own with two conditions, so the root has only two. T and
    // iyi match the ages, and the second condition removes T.
    t.Filter = QStringLiteral("(YAS = 1 OR YAS = 2) AND ADI <> 'T'");
    t.Open();
    EXPECT_EQ(Adlar(t), QStringList{"iyi"});
    ASSERT_EQ(t.FiltreKoku().Kosullar.size(), 2u);
    EXPECT_EQ(t.FiltreKoku().Kosullar[0].Kosullar.size(), 2u);
    t.Close();

    // "==" and "=!" are not-equal, as in the filters stored by the earlier program.
    const QStringList digerleri{"Veli", "T", "ŞEKER", "SU", "ılık", "iyi", "SÜT", "Ayşe"};
    for (const char* filtre : {"ADI == 'Ali'", "ADI =! 'Ali'", "ADI != 'Ali'", "ADI <> 'Ali'"}) {
        t.Filter = QString::fromUtf8(filtre);
        t.Open();
        EXPECT_EQ(Adlar(t), digerleri) << filtre;
        t.Close();
    }

    // Equality respects case by default, so şeker does not find ŞEKER until FiltreHarfDuyarsiz is
    // set.
    t.Filter = QStringLiteral("ADI = 'şeker'");
    t.Open();
    EXPECT_TRUE(Adlar(t).isEmpty());
    t.Close();
    t.FiltreHarfDuyarsiz = true;
    t.Open();
    EXPECT_EQ(Adlar(t), QStringList{"ŞEKER"});
}

// Memory mode compares the numbers; key mode compares their fixed-width texts, the minus sign in
// front of the digits, so negative values come first and among themselves by their digits. An
// index built by the earlier program orders the same way.
TEST_P(TabloSiralama, SayilarinSirasi) {
    const QString yol = Yol("sayilar.kxb");
    {
        TMurvaTable t;
        t.SetTableName(yol);
        t.FieldDefs = {Alan("ADI", ftString, 20), Alan("YAS", ftInteger), Alan("ORAN", ftFloat),
                       Alan("TUTAR", ftCurrency)};
        t.CreateTable(5, 0);
        const struct {
            const char* ad;
            int yas;
            double oran;
            int64_t tutar;
        } kayitlar[] = {{"a", 3, 2.5, 25000},     {"b", -5, -0.5, -5000}, {"c", 10, 10, 100000},
                        {"d", -10, -10, -100000}, {"e", 0, 0, 0},         {"f", -1, -2.25, -22500}};
        for (const auto& k : kayitlar) {
            t.Last();
            t.Append();
            t.Fields(0).SetAsString(QString::fromUtf8(k.ad));
            t.Fields(1).SetAsInteger(k.yas);
            t.Fields(2).SetAsFloat(k.oran);
            t.Fields(3).SetAsCurrency(Currency::fromRaw(k.tutar));
            t.Post();
        }
    }
    const bool bellekte = GetParam();
    TMurvaTable t;
    t.SetUseDataMemory(bellekte);
    t.SetTableName(yol);
    // Two expected orders per field. By value, the negative ages run -10, -5, -1, which is d, b,
    // f; by key text only their digits count, giving 1, 5, 10 and so f, b, d. From zero upwards
    // both ways agree.
    const struct {
        const char* alan;
        QStringList bellekte, anahtarla;
    } durumlar[] = {
        {"yas", {"d", "b", "f", "e", "a", "c"}, {"f", "b", "d", "e", "a", "c"}},
        {"ORAN", {"d", "f", "b", "e", "a", "c"}, {"b", "f", "d", "e", "a", "c"}},
        {"TUTAR", {"d", "f", "b", "e", "a", "c"}, {"b", "f", "d", "e", "a", "c"}},
    };
    for (const auto& d : durumlar) {
        t.IndexFieldNames = QString::fromLatin1(d.alan);
        t.Open();
        EXPECT_EQ(Adlar(t), bellekte ? d.bellekte : d.anahtarla) << d.alan;
        t.Close();
    }
}

// Appending while standing on a record puts it just before that record in the list (the file
// only grows at its end); past the end, or in an empty table, it goes last.
TEST_F(TabloDosyasi, EklenenKayitDurulanKaydinOnuneGirer) {
    const QString yol = Yol("ekleme.kxb");
    TMurvaTable t;
    KisilerTablosu(t, yol, {{"A", 1}, {"B", 2}, {"C", 3}});
    // Standing on B, X takes place 2 and becomes current; Y then goes in front of X, and B and C
    // move down.
    t.SetRecNo(2);
    t.Append();
    t.Fields(0).SetAsString(QStringLiteral("X"));
    t.Post();
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(t.Fields(0).AsString(), QStringLiteral("X"));
    t.Append(); // standing on X now
    t.Fields(0).SetAsString(QStringLiteral("Y"));
    t.Post();
    EXPECT_EQ(Adlar(t), (QStringList{"A", "Y", "X", "B", "C"}));
    t.Last();
    t.Append();
    t.Fields(0).SetAsString(QStringLiteral("Z"));
    t.Post();
    EXPECT_EQ(t.RecNo(), 6);
    EXPECT_EQ(Adlar(t), (QStringList{"A", "Y", "X", "B", "C", "Z"}));
    t.Refresh(); // file order
    EXPECT_EQ(Adlar(t), (QStringList{"A", "B", "C", "X", "Y", "Z"}));
}

TEST_P(TabloSiralama, TarihMetinleriVeUsteEklenen) {
    const QString yol = Yol("tarih.kxb");
    {
        TMurvaTable t;
        t.SetTableName(yol);
        t.FieldDefs = {Alan("TARIH", ftString, 10), Alan("NO", ftInteger)};
        TIndeksTanimi x;
        x.Ad = QStringLiteral("Sirali_Alanlar");
        x.Alanlar = QStringLiteral("TARIH");
        t.IndexDefs = {x};
        t.CreateTable(5, 0);
        int no = 0;
        // As plain text 01.01.2021 would come first. The expected order is by date, so the index
        // treats such texts as dates.
        for (const char* tarih : {"05.03.2020", "31.12.2019", "05.03.2020", "01.01.2021"}) {
            t.Append();
            t.Fields(0).SetAsString(QString::fromLatin1(tarih));
            t.Fields(1).SetAsInteger(++no);
            // Records 1 and 3 share a date. With AlwaysTop set before its post, the later record 3
            // goes in front of 1, yet it does not pass the earlier date of record 2.
            if (no == 3) t.AlwaysTop = true;
            t.Post();
        }
    }
    TMurvaTable t;
    t.SetUseDataMemory(GetParam());
    t.SetTableName(yol);
    t.Open();
    QList<int> sira;
    for (t.First(); !t.Eof(); t.Next())
        sira << t.Fields(1).AsInteger();
    EXPECT_EQ(sira, (QList<int>{2, 3, 1, 4}));
    t.Close();
    // This exact text turns the stored index off, which leaves file order. An empty
    // IndexFieldNames, as in the open above, uses the index.
    t.IndexFieldNames = QStringLiteral("Don't Use Primary Index");
    t.Open();
    sira.clear();
    for (t.First(); !t.Eof(); t.Next())
        sira << t.Fields(1).AsInteger();
    EXPECT_EQ(sira, (QList<int>{1, 2, 3, 4}));
}

TEST_P(TabloSiralama, SilinenlerGorunumu) {
    const QString yol = Yol("silinen.kxb");
    {
        TMurvaTable t;
        KisilerTablosu(t, yol, {{"A", 1}, {"B", 2}, {"C", 3}});
        t.SetRecNo(2);
        // Deleting only marks the record. It stays in the file, which is why the view of deleted
        // records can list it and bring it back.
        t.Delete();
        EXPECT_EQ(t.RecordCount(), 2);
        t.Refresh();
        EXPECT_EQ(Adlar(t), (QStringList{"A", "C"}));
    }
    TMurvaTable t;
    t.SetUseDataMemory(GetParam());
    t.SetTableName(yol);
    t.CalismaTuru = ctSilinmisKayitlar;
    t.Open();
    EXPECT_EQ(Adlar(t), QStringList{"B"});
    t.First();
    t.Delete(); // restores it
    t.Close();
    t.CalismaTuru = ctNormal;
    t.Open();
    EXPECT_EQ(Adlar(t), (QStringList{"A", "B", "C"}));
    // The list closes up after each deletion, so First reaches a remaining record every time.
    for (int i = 0; i < 3; ++i) {
        t.First();
        t.Delete();
    }
    t.Close();
    t.Open();
    EXPECT_TRUE(t.IsEmpty());
    t.Close();
    t.CalismaTuru = ctSilinmisKayitlar;
    t.Open();
    EXPECT_EQ(t.RecordCount(), 3);
}

// Names the two runs: true is the memory mode, false the key mode.
INSTANTIATE_TEST_SUITE_P(Bellek, TabloSiralama, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Bellekte" : "Anahtarla"; });

TEST_F(TabloDosyasi, GezinmeAramaVeDuzenleme) {
    TMurvaTable t;
    KisilerTablosu(t, Yol("gezinme.kxb"), {{"Ali", 1}, {"Veli", 2}, {"İSTANBUL", 3}});
    t.SetRecNo(2);
    // With three records, 9 is out of range, and the cursor stays where it was instead of moving
    // to the nearest end.
    t.SetRecNo(9);
    EXPECT_EQ(t.RecNo(), 2);
    // An unknown field makes Locate return false without moving, whereas FieldByName below throws
    // for one.
    EXPECT_FALSE(t.Locate(QStringLiteral("YOK"), Variant(QStringLiteral("Ali"))));
    EXPECT_EQ(t.RecNo(), 2);
    // The last argument ignores case by Turkish rules, so the small i matches İ.
    EXPECT_TRUE(t.Locate(QStringLiteral("ADI"), Variant(QStringLiteral("istanbul")), false, true));
    EXPECT_EQ(t.RecNo(), 3);
    // Values are matched to the field names in order. The partial search lets Ve find Veli, and
    // the text 2 matches the integer.
    EXPECT_TRUE(t.Locate(QStringLiteral("ADI;YAS"), Variant({Variant("Ve"), Variant("2")}), true));
    EXPECT_EQ(t.RecNo(), 2);
    // Comparing addresses shows that both spellings reach the same field object, not merely an
    // equal one.
    EXPECT_EQ(&t.FieldByName(QStringLiteral("adı")), &t.FieldByName(QStringLiteral("ADI")));
    for (const char* ad : {"ISIM", "isim", "İSİM", "ısım"})
        EXPECT_TRUE(BelvoranDBUtils::AlanAdiEsit(QStringLiteral("isim"), QString::fromUtf8(ad))) << ad;
    try {
        t.FieldByName(QStringLiteral("SOYADI"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(
            e.message().endsWith(QStringLiteral("tablosunda \"SOYADI\" isimli alan mevcut değildir.")));
    }

    // An edit of an ordering field does not move the record before a refresh.
    t.Close();
    t.IndexFieldNames = QStringLiteral("ADI");
    t.Open();
    t.First();
    t.Edit();
    t.Fields(0).SetAsString(QStringLiteral("Zeki"));
    t.Post();
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(Adlar(t).first(), QStringLiteral("Zeki"));
    t.Refresh();
    EXPECT_EQ(Adlar(t).last(), QStringLiteral("Zeki"));
    EXPECT_THROW(t.Fields(0).SetAsString(QStringLiteral("x")), Exception); // not in edit mode
}
