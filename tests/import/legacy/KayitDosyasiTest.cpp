/*
 * Builds small record files in a temporary folder and checks their exact bytes, the sharing
 * marker, deleting, sorting, searching and field limits, then their conversion into a table file.
 * Records go in through Ekle, VeriKoy and Kaydet, and come out through SetKayitNo, Oku and VeriAl;
 * the converted table needs no Oku. The fixture's Olustur writes a file and closes it, a test
 * reopens and changes it, and the result is read back through the interface or as raw bytes.
 * Messages the readers would show are collected in fMesajlar, so a test can also prove that
 * nothing was reported.
 */
#include "import/legacy/Dosya2Eski.h"
#include "import/legacy/Dosya2Kavlor.h"
#include "tests/import/legacy/EskiDosyaOrtak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace Dosya2Eski;

namespace {

QByteArray DosyaBaytlari(const QString& yol) {
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Copies the bytes out because an offset such as 9033 is not aligned for a direct read. There is
// no bounds check, so the caller has to know that b is long enough.
template <typename T> T Al(const QByteArray& b, int ofs) {
    T v;
    std::memcpy(&v, b.constData() + ofs, sizeof v);
    return v;
}

class KayitDosyasi : public ::testing::Test {
protected:
    QString Yol(const char* ad) const { return fKlasor.filePath(QString::fromUtf8(ad)); }

    // KOD (text 10), TARIH, TUTAR with the given rows; sorted by `sira` when above 0.
    void Olustur(const QString& yol, const QList<std::tuple<const char*, const char*, double>>& satirlar,
                 int sira = 0) {
        // The fields and the sort field have to be declared between YeniDosya and Yarat, since
        // Yarat writes them into the new file.
        TDosya2Eski d;
        d.DosyaAdi = yol;
        d.YeniDosya();
        d.AlanEkle(QStringLiteral("KOD"), vtMetin, 10);
        d.AlanEkle(QStringLiteral("TARIH"), vtTarih, 0);
        d.AlanEkle(QStringLiteral("TUTAR"), vtPara, 0);
        d.SetSiraliAlanlar(sira);
        d.Yarat(1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(d.Acik());
        // Without rows the file holds just the header and the field table, 9033 bytes.
        for (const auto& [kod, tarih, tutar] : satirlar) {
            d.Ekle();
            d.VeriKoy(QString(), 1, Variant(QString::fromUtf8(kod)));
            d.VeriKoy(QString(), 2, Variant(QString::fromLatin1(tarih)));
            d.VeriKoy(QString(), 3, Variant(tutar));
            d.Kaydet();
        }
        d.Kapat();
    }
    // Opens the file as number 1, so no other number may be holding it at the time of the call.
    static QStringList Kodlar(const QString& yol) {
        TDosya2Eski d;
        d.Ac2(1, yol, 66);
        QStringList r;
        for (int n = 1; n <= d.KayitSayisi(); ++n) {
            d.SetKayitNo(n);
            // SetKayitNo only selects the record; Oku brings its contents in for VeriAl.
            d.Oku();
            r << d.VeriAl(QString(), 1).toString();
        }
        d.Kapat();
        return r;
    }

    TKayitliMesajlar fMesajlar;
    QTemporaryDir fKlasor;
};

} // namespace

TEST_F(KayitDosyasi, DuzenVeGeriOkuma) {
    const QString yol = Yol("CARI.kxd");
    Olustur(yol, {});
    QByteArray b = DosyaBaytlari(yol);
    // 137 bytes of header and 8896 of field table; the offsets below rely on this size.
    ASSERT_EQ(b.size(), 9033);
    // The first byte is the length of the text: 14 letters and two control bytes make 16, and
    // zeros fill the rest.
    EXPECT_EQ(b.left(19), QByteArray("\x10MURVA Dosya v4\x1A\x1B\0\0", 19));
    // The literal is split because a hex escape takes in all hex digits that follow: written
    // together, the 1 would become part of the escape. The literals below are split for the same
    // reason.
    EXPECT_EQ(b.mid(19, 2), QByteArray("\x01"
                                       "1"));
    EXPECT_EQ(b.mid(26, 6), QByteArray("\x05"
                                       "00000"));
    EXPECT_EQ(b.mid(32, 2), QByteArray("\x01"
                                       "4"));
    // The record length follows from the fields checked below: they start at 0, 12 and 24, and the
    // last takes 8 bytes, so a record ends at 32.
    EXPECT_EQ(Al<int32_t>(b, 44), 32);
    EXPECT_EQ(b.mid(48, 12), QByteArray("/\0 \0\x03TL.,\0\0\0", 12));
    // With no records yet, this value equals the file size, which is also where the first record
    // will go.
    EXPECT_EQ(Al<int32_t>(b, 64), 9033);
    EXPECT_EQ(b.mid(68, 69), QByteArray(69, '\0'));
    const int tablo = 137;
    EXPECT_EQ(Al<int32_t>(b, tablo), 3);
    EXPECT_EQ(b.mid(tablo + 4, 4), QByteArray("\x03KOD"));
    EXPECT_EQ(b.mid(tablo + 6660, 4), QByteArray("\x00\x01\x03\x0D", 4));
    // One array holds where each field starts and the other its length. A text of 10 takes 11
    // bytes.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Al<int32_t>(b, tablo + 6916 + 4 * i), (std::array{0, 12, 24}[i]));
        EXPECT_EQ(Al<int32_t>(b, tablo + 7940 + 4 * i), (std::array{11, 11, 8}[i]));
    }

    // The same path is created a second time; the size check shows that the new file starts
    // afresh.
    Olustur(yol, {{"120.001", "05/03/2020", 12.5}, {"ÇOK UZUN BİR KOD", "31/12/2019", -3}});
    b = DosyaBaytlari(yol);
    ASSERT_EQ(b.size(), 9033 + 2 * 32);
    TDosya2Eski d;
    d.Ac2(1, yol, 66);
    EXPECT_EQ(d.KayitSayisi(), 2);
    d.SetKayitNo(2);
    d.Oku();
    EXPECT_EQ(d.VeriAl(QString(), 1).toString(), QStringLiteral("ÇOK UZUN B")); // cut to its length
    // A field can also be asked for by name, with 0 as its number.
    EXPECT_EQ(d.VeriAl(QStringLiteral("TARIH"), 0).toString(), QStringLiteral("31/12/2019"));
    EXPECT_EQ(d.VeriAl(QString(), 3).toDouble(), -3.0);
    // As a number, a date is the count of days with 1 January of year 1 as day 1, hence the + 1:
    // 31/12/2019 gives 737424.
    EXPECT_EQ(d.GetPara(2), double(QDate(1, 1, 1).daysTo(QDate(2019, 12, 31)) + 1));
    // Amounts are stored as whole numbers with four decimals: 12.5 becomes 125000, at offset 24 of
    // the first record.
    EXPECT_EQ(Al<int64_t>(b, 9033 + 24), 125000);
    EXPECT_EQ(d.Versiyon(), 1);
    d.Kapat();
}

TEST_F(KayitDosyasi, KayitSayisiYarimKaydiSaymaz) {
    const QString yol = Yol("YARIM.kxd");
    Olustur(yol, {{"A", "01/01/2020", 1}, {"B", "01/01/2020", 2}});
    // The size beyond 9033 is divided by 32 and rounded down: 80 bytes give 2 records, 48 give 1,
    // and 112 give 3, the third made of the bytes that resize added.
    for (const auto& [ek, beklenen] : {std::pair{16, 2}, std::pair{-16, 1}, std::pair{48, 3}}) {
        QFile f(yol);
        f.open(QIODevice::ReadWrite);
        f.resize(9033 + 64 + ek);
        f.close();
        TDosya2Eski d;
        d.Ac2(1, yol, 66);
        EXPECT_EQ(d.KayitSayisi(), beklenen) << ek;
    }
}

TEST_F(KayitDosyasi, IsaretiTutanBeklenirVeIptalEdilir) {
    const QString yol = Yol("ORTAK.kxd");
    Olustur(yol, {{"A", "01/01/2020", 1}});
    TDosya2Eski ilk;
    ilk.Ac2(7, yol, 66);
    ASSERT_TRUE(ilk.Acik());
    // The marker file next to the data file begins with the number of the computer that holds it.
    EXPECT_EQ(Al<int32_t>(DosyaBaytlari(Yol("ORTAK.Net")), 0), 7);

    TDosya2Eski ikinci;
    QStringList gorulen;
    ikinci.OnKullanimda = [&](const QString& s) { gorulen << s; };
    int soruldu = 0;
    // The wait goes on while this returns true, so the third call ends it as a cancel by the user.
    ikinci.Bekleme.Bekle = [&](int) { return ++soruldu < 3; };
    ikinci.Ac2(8, yol, 66);
    EXPECT_FALSE(ikinci.Acik());
    EXPECT_EQ(ikinci.Hata(), hataKullanimda);
    ASSERT_FALSE(gorulen.isEmpty());
    EXPECT_EQ(gorulen.first(), QStringLiteral("Dosya 7 numaralı bilgisayar tarafından kullanılıyor."));
    // The last notice is empty, which lets a caller clear the text it was showing.
    EXPECT_TRUE(gorulen.last().isEmpty());
    EXPECT_TRUE(fMesajlar.Mesajlar.isEmpty()); // a cancel is no error

    ikinci.Bekleme.Bekle = nullptr;
    // Without a callback only the time limit ends the wait, and unlike a cancel this is reported.
    ikinci.Bekleme.ZamanAsimiMs = 80;
    ikinci.Ac2(8, yol, 66);
    EXPECT_FALSE(ikinci.Acik());
    ASSERT_EQ(fMesajlar.Mesajlar.size(), 1);
    EXPECT_TRUE(fMesajlar.Mesajlar[0].contains(QStringLiteral("serbest kalmadı")));
    // The waiting side's close leaves the holder's marker alone.
    ikinci.Kapat();
    EXPECT_EQ(Al<int32_t>(DosyaBaytlari(Yol("ORTAK.Net")), 0), 7);

    // The holder's own number does not wait.
    TDosya2Eski ayni;
    ayni.Ac2(7, yol, 66);
    EXPECT_TRUE(ayni.Acik());
    ayni.Kapat();
    ilk.Kapat();
    // Checked after both objects with number 7 have closed: by then the marker must be gone, or
    // the next open would wait.
    EXPECT_FALSE(QFile::exists(Yol("ORTAK.Net")));

    ikinci.Bekleme.ZamanAsimiMs = 15000;
    // The object whose opens failed twice can be used again once the file is free.
    ikinci.Ac2(8, yol, 66);
    EXPECT_TRUE(ikinci.Acik());
}

TEST_F(KayitDosyasi, SilmeIslemleri) {
    const QString yol = Yol("SIL.kxd");
    const auto alti = [&] {
        Olustur(yol, {{"1", "", 0}, {"2", "", 0}, {"3", "", 0}, {"4", "", 0}, {"5", "", 0}, {"6", "", 0}});
    };
    // The six records are made anew for each half, so the second does not depend on what the first
    // deleted.
    alti();
    {
        TDosya2Eski d;
        d.Ac2(1, yol, 66);
        // The list holds record numbers as they stand before the call: removing 2 must not shift
        // which record 5 means. The rest keep their order.
        d.SilList = {QStringLiteral("2"), QStringLiteral("5")};
        d.TopluSil();
        EXPECT_TRUE(d.SilList.isEmpty());
        d.Kapat();
    }
    EXPECT_EQ(Kodlar(yol), (QStringList{"1", "3", "4", "6"}));
    alti();
    {
        TDosya2Eski d;
        d.Ac2(1, yol, 66);
        d.SetKayitNo(2);
        // HizliSil puts the last record into the gap, so the order changes: 1 2 3 4 5 6 becomes 1
        // 6 3 4 5. Sil on record 1 then moves the others up, which leaves 6 3 4 5.
        d.HizliSil();
        d.SetKayitNo(1);
        d.Sil();
        d.Kapat();
    }
    EXPECT_EQ(Kodlar(yol), (QStringList{"6", "3", "4", "5"}));
}

TEST_F(KayitDosyasi, SiralamaVeTekrarlar) {
    const QString yol = Yol("SIRA.kxd");
    Olustur(yol, {{"D", "", 0}, {"Ç", "", 0}, {"C", "", 0}, {"Cz", "", 0}, {"Ça", "", 0}});
    {
        TDosya2Eski d;
        d.Ac2(1, yol, 66);
        d.Sirala(1);
        d.Kapat();
    }
    // Ç counts as a letter of its own after C, so Cz comes before Ç, as in the Turkish alphabet.
    EXPECT_EQ(Kodlar(yol), (QStringList{"C", "Cz", "Ç", "Ça", "D"}));
    EXPECT_FALSE(QFile::exists(Yol("SIRA.Tmp")));

    // Numbers sort as numbers, the negative ones too.
    TDosya2Eski d;
    d.DosyaAdi = Yol("SAYI.kxd");
    d.YeniDosya();
    d.AlanEkle(QStringLiteral("NO"), vtSayi, 0);
    d.AlanEkle(QStringLiteral("AD"), vtMetin, 5);
    d.Yarat(1);
    // Sorted as text, 10 would come before 9. The second 9 is there for the duplicate removal
    // below.
    for (int v : {10, 9, -5, -10, 0, 9}) {
        d.Ekle();
        d.VeriKoy(QString(), 1, Variant(v));
        d.VeriKoy(QString(), 2, Variant(QString::number(v)));
        d.Kaydet();
    }
    d.Sirala(1);
    QList<int> sira;
    for (int n = 1; n <= d.KayitSayisi(); ++n) {
        d.SetKayitNo(n);
        d.Oku();
        sira << d.VeriAl(QString(), 1).toInt();
    }
    EXPECT_EQ(sira, (QList<int>{-10, -5, 0, 9, 9, 10}));
    // Of the two records with 9 in field 1 one remains, so six records become five.
    d.CiftKayitlariTemizle(1);
    EXPECT_EQ(d.KayitSayisi(), 5);
    d.Kapat();
}

TEST_F(KayitDosyasi, SiraliDosyayaEkleme) {
    const QString yol = Yol("EKLE.kxd");
    Olustur(yol, {{"A", "", 1}, {"C", "", 2}}, 1);
    TDosya2Eski d;
    d.Ac2(1, yol, 66);
    ASSERT_EQ(d.SiraliAlanlar(), 1);
    // Each record goes to its place by KOD. B lands between A and C, the first new C after the
    // existing one, and the C with UsteEkle ahead of both, so the amounts go from 1 2 to 1 3 2,
    // then 1 3 2 4, then 1 3 5 2 4.
    for (auto [kod, tutar, ust] :
         {std::tuple{"B", 3.0, false}, std::tuple{"C", 4.0, false}, std::tuple{"C", 5.0, true}}) {
        d.UsteEkle = ust;
        d.Ekle();
        d.VeriKoy(QString(), 1, Variant(QString::fromLatin1(kod)));
        d.VeriKoy(QString(), 3, Variant(tutar));
        d.Kaydet();
    }
    QList<double> tutarlar;
    for (int n = 1; n <= d.KayitSayisi(); ++n) {
        d.SetKayitNo(n);
        d.Oku();
        tutarlar << d.VeriAl(QString(), 3).toDouble();
    }
    EXPECT_EQ(tutarlar, (QList<double>{1, 3, 5, 2, 4}));
    EXPECT_EQ(d.KayitBul({1, 3}, {Variant("C"), Variant(4.0)}), 5);
    // Records count from 1, so 0 can stand for not found.
    EXPECT_EQ(d.KayitBul({1}, {Variant("Z")}), 0);
    EXPECT_TRUE(d.Git(1, Variant("B")));
    // After Git the position is one below the record concerned: B is record 2 and gives 1, and the
    // miss that starts from record 4 leaves 3. The table version tested further down stands on the
    // match itself.
    EXPECT_EQ(d.KayitNo(), 1);
    d.SetKayitNo(4);
    EXPECT_FALSE(d.Git(1, Variant("Y")));
    EXPECT_EQ(d.KayitNo(), 3);
    d.IndeksOlustur({1, 2});
    // TARIH was never set for the B record and must match an empty text.
    EXPECT_EQ(d.IndekstenBul({Variant("B"), Variant("")}), 2);
    EXPECT_EQ(d.OtomatikIDCounter(3), 6);
    d.Kapat();
}

TEST_F(KayitDosyasi, AlanSinirlari) {
    TDosya2Eski d;
    d.DosyaAdi = Yol("SINIR.kxd");
    d.YeniDosya();
    d.AlanEkle(QStringLiteral("UZUN"), vtMetin, 300);
    // The length is cut to 255 when the field is declared, without a message.
    EXPECT_EQ(d.Alanlar().AlanUzunlugu[1], 255);
    // Fields 2 to 239 fill the table to its limit. The one after that is refused with a message,
    // and the count stays as it was.
    for (int i = 2; i <= 239; ++i)
        d.AlanEkle(QStringLiteral("A%1").arg(i), vtByte, 0);
    EXPECT_TRUE(fMesajlar.Mesajlar.isEmpty());
    d.AlanEkle(QStringLiteral("FAZLA"), vtByte, 0);
    EXPECT_EQ(d.Alanlar().AlanSayisi, 239);
    EXPECT_EQ(fMesajlar.Mesajlar.size(), 1);
    d.Yarat(1);
    EXPECT_TRUE(d.Hata256Var);
    d.Ekle();
    d.VeriKoy(QString(), 1, Variant(QString(300, u'x')));
    d.VeriKoy(QString(), 239, Variant(7));
    d.Kaydet();
    d.Kapat();
    d.Ac2(1, d.DosyaAdi, 66);
    d.SetKayitNo(1);
    d.Oku();
    // The declared 255 are not all usable: 300 letters go in and 253 come back. Field 239 keeping
    // its 7 shows that the long text did not spill over the fields behind it.
    EXPECT_EQ(d.VeriAl(QString(), 1).toString().size(), 253);
    EXPECT_EQ(d.VeriAl(QString(), 239).toInt(), 7);
}

// ---------------------------------------------------------------------------------------------
// The record-file table

TEST_F(KayitDosyasi, EskiDosyaBirKezDonusturulur) {
    const QString kxd = Yol("STOK.kxd");
    {
        TDosya2Eski d;
        d.DosyaAdi = kxd;
        d.YeniDosya();
        d.AlanEkle(QStringLiteral("Ad Soyad"), vtMetin, 20);
        d.AlanEkle(QStringLiteral("RESIM"), vtStok, 0);
        d.AlanEkle(QStringLiteral("Ünvanı"), vtMetin, 30);
        d.AlanEkle(QStringLiteral("TARIH"), vtTarih, 0);
        d.AlanEkle(QStringLiteral("TUTAR"), vtPara, 0);
        d.AlanEkle(QStringLiteral("ADET"), vtSayi, 0);
        d.AlanEkle(QStringLiteral("B"), vtByte, 0);
        // The order is by field 3, whose text counts down as i goes up (Ünvan 3, 2, 1), so sorted
        // order and entry order differ.
        d.SetSiraliAlanlar(3);
        d.Yarat(1);
        for (int i = 1; i <= 3; ++i) {
            d.Ekle();
            d.VeriKoy(QString(), 1, Variant(QStringLiteral("Kişi %1").arg(i)));
            d.StokKoy_Metin(2, QStringLiteral("resim %1").arg(i));
            d.VeriKoy(QString(), 3, Variant(QStringLiteral("Ünvan %1").arg(4 - i)));
            d.VeriKoy(QString(), 4, Variant(QStringLiteral("0%1/02/2021").arg(i)));
            d.VeriKoy(QString(), 5, Variant(-1.25 * i));
            d.VeriKoy(QString(), 6, Variant(-i));
            // Values above 127 show that the byte field survives the conversion as an unsigned
            // number.
            d.VeriKoy(QString(), 7, Variant(200 + i));
            d.Kaydet();
        }
        d.Kapat();
    }
    // Kept for the comparison after the conversion, which must leave the old file untouched.
    const QByteArray eskiBaytlar = DosyaBaytlari(kxd);

    Dosya2Kavlor::TDosya2Kavlor t;
    t.Ac2(1, kxd, 66);
    ASSERT_TRUE(t.Acik());
    EXPECT_EQ(t.DosyaAdi(), Yol("STOK.kxb"));
    EXPECT_EQ(t.Alanlar().AlanSayisi(), 7);
    // Column names are made plain: the space becomes an underscore and Turkish letters lose their
    // marks.
    EXPECT_EQ(t.Alanlar().AlanAdi(1), QStringLiteral("Ad_Soyad"));
    // The companion-file field is not carried over but keeps its place without a type, so the
    // fields after it keep the numbers callers use.
    EXPECT_EQ(t.Alanlar().AlanTipi(2), Dosya2Eski::vtTanimsiz);
    EXPECT_EQ(t.Alanlar().AlanAdi(3), QStringLiteral("Unvani"));
    // A date becomes a text of 10 characters, in the day/month/year form.
    EXPECT_EQ(t.Alanlar().AlanTipi(4), Dosya2Eski::vtMetin);
    EXPECT_EQ(t.Alanlar().AlanUzunlugu(4), 10);
    EXPECT_EQ(t.Alanlar().AlanTipi(5), Dosya2Eski::vtPara);
    EXPECT_EQ(t.SiraliAlanlar(), 3);
    ASSERT_EQ(t.KayitSayisi(), 3);
    // Ordered by the sort field: the last record first.
    t.SetKayitNo(1);
    EXPECT_EQ(t.VeriAl(QString(), 1).toString(), QStringLiteral("Kişi 3"));
    EXPECT_EQ(t.VeriAl(QString(), 3).toString(), QStringLiteral("Ünvan 1"));
    EXPECT_EQ(t.VeriAl(QString(), 4).toString(), QStringLiteral("03/02/2021"));
    EXPECT_EQ(t.GetPara(5), -3.75);
    EXPECT_EQ(t.VeriAl(QString(), 6).toInt(), -3);
    EXPECT_EQ(t.VeriAl(QString(), 7).toInt(), 203);
    EXPECT_TRUE(t.VeriAl(QString(), 0).isNull());
    EXPECT_TRUE(t.VeriAl(QString(), 8).isEmpty());
    t.Kapat();
    EXPECT_EQ(DosyaBaytlari(kxd), eskiBaytlar);
    // Neither the work file nor the sharing marker may outlive the conversion.
    EXPECT_FALSE(QFile::exists(Yol("STOK.kxb.tmp")));
    EXPECT_FALSE(QFile::exists(Yol("STOK.Net")));

    // A second open finds the table file and does not convert again.
    Dosya2Kavlor::TDosya2Kavlor t2;
    t2.Ac2(1, Yol("STOK.kxb"), 66);
    t2.SetKayitNo(1);
    t2.VeriKoy(QString(), 1, Variant(QStringLiteral("Değişti")));
    t2.Kaydet();
    t2.Kapat();
    // Opened by the old name on purpose: if this converted the old file again, the edit above
    // would be lost.
    t2.Ac2(1, kxd, 66);
    t2.SetKayitNo(1);
    EXPECT_EQ(t2.VeriAl(QString(), 1).toString(), QStringLiteral("Değişti"));
    EXPECT_TRUE(fMesajlar.Mesajlar.isEmpty()) << fMesajlar.Mesajlar.join(u'\n').toStdString();
}

TEST_F(KayitDosyasi, KayitDosyasiTablosuIslemleri) {
    Dosya2Kavlor::TDosya2Kavlor t;
    t.SetTableName(Yol("AKTAR.kxb"));
    t.YeniDosya();
    t.AlanEkle(QStringLiteral("HESAP_KODU"), vtMetin, 20);
    t.AlanEkle(QStringLiteral("Ad Soyad"), vtMetin, 20);
    t.AlanEkle(QStringLiteral("Ad_Soyad"), vtMetin, 20);
    t.AlanEkle(QStringLiteral("TARIH"), vtTarih, 0);
    t.AlanEkle(QStringLiteral("BORC"), vtPara, 0);
    // Both names come out as Ad_Soyad once the space is replaced, so the later one gets a number
    // added.
    EXPECT_EQ(t.Alanlar().AlanAdi(3), QStringLiteral("Ad_Soyad2"));
    EXPECT_EQ(t.SiraliAlanlar(), 0);
    t.Yarat(1);
    ASSERT_TRUE(t.Acik());
    t.Kapat();
    t.Ac2(1, Yol("AKTAR.kxb"), 66);
    for (int i = 1; i <= 6; ++i) {
        t.Son(); // past the last row, so the new row is numbered after it
        t.Yeni();
        t.VeriKoy(QString(), 1, Variant(QStringLiteral("120.%1").arg(i)));
        t.VeriKoy(QString(), 4, Variant(QStringLiteral("0%1/01/2022").arg(i)));
        t.SetPara(5, 10.5 * i);
        // Kaydet returns the number of the stored record, which follows i because each row is
        // added at the end.
        EXPECT_EQ(t.Kaydet(), i);
    }
    // 10.5 * 4 is 42, so both conditions meet in record 4.
    EXPECT_EQ(t.KayitBul({1, 5}, {Variant("120.4"), Variant(42.0)}), 4);
    EXPECT_EQ(t.KayitBul({1}, {Variant("yok")}), 0);
    EXPECT_FALSE(t.Git(-1, Variant("120.1")));
    EXPECT_TRUE(t.Git(1, Variant("120.2")));
    EXPECT_EQ(t.KayitNo(), 2);
    t.IndeksOlustur({4});
    EXPECT_EQ(t.IndekstenBul({Variant("03/01/2022")}), 3);
    // Again these are record numbers from before the call, so 120.2 and 120.5 go and not the row
    // that moves up to number 5.
    t.SilList = {QStringLiteral("2"), QStringLiteral("5")};
    t.TopluSil();
    EXPECT_TRUE(t.SilList.isEmpty());
    EXPECT_EQ(t.KayitSayisi(), 4);
    t.Kapat();
    // Read back after a reopen, to show that the deletion reached the file.
    t.Ac2(1, Yol("AKTAR.kxb"), 66);
    QStringList kodlar;
    for (int n = 1; n <= t.KayitSayisi(); ++n) {
        t.SetKayitNo(n);
        kodlar << t.VeriAl(QString(), 1).toString();
    }
    EXPECT_EQ(kodlar, (QStringList{"120.1", "120.3", "120.4", "120.6"}));
    t.Bosalt();
    EXPECT_EQ(t.KayitSayisi(), 0);
}

TEST_F(KayitDosyasi, YardimciDosyalarHarfBuyuklugundenBagimsizBulunur) {
    {
        TDosya2Eski d;
        d.DosyaAdi = Yol("BLOB.kxd");
        d.YeniDosya();
        d.AlanEkle(QStringLiteral("NOT"), vtStok, 0);
        d.Yarat(1);
        d.Ekle();
        d.StokKoy_Metin(1, QStringLiteral("uzun not"));
        d.Kaydet();
        d.Kapat();
    }
    // The data file and its companion both change case, and the open below still asks for the old
    // spelling.
    ASSERT_TRUE(QFile::rename(Yol("BLOB.kxd"), Yol("blob.KXD")));
    ASSERT_TRUE(QFile::rename(Yol("BLOB.Kxs"), Yol("blob.KXS")));
    TDosya2Eski d;
    d.Ac2(1, Yol("BLOB.kxd"), 66);
    ASSERT_TRUE(d.Acik());
    d.SetKayitNo(1);
    d.Oku();
    EXPECT_EQ(d.StokOku_Metin(1), QStringLiteral("uzun not"));
    // Shorter in place, longer at the end of the companion.
    d.StokKoy_Grafik(1, QByteArray("kisa"));
    // The 4 new bytes overwrite the start of the 8 stored ones, which leaves "kisa not" in the
    // companion. The 20 bytes stored next do not fit there and go to offset 8, so the companion
    // ends at 28 bytes.
    d.Kaydet();
    d.SetKayitNo(1);
    d.StokKoy_Grafik(1, QByteArray(20, 'g'));
    d.Kaydet();
    d.SetKayitNo(1);
    d.Oku();
    EXPECT_EQ(d.StokOku_Grafik(1), QByteArray(20, 'g'));
    EXPECT_EQ(QFile(Yol("blob.KXS")).size(), 8 + 20);
    EXPECT_EQ(DosyaBaytlari(Yol("blob.KXS")).left(8), QByteArray("kisa not"));
    d.Kapat();
    // Writing has to go on in the companion that was found, not start a second one under the other
    // spelling.
    EXPECT_FALSE(QFile::exists(Yol("BLOB.Kxs")));

    Dosya2Kavlor::TDosya2Kavlor t;
    t.Ac2(1, Yol("BLOB.KXD"), 66);
    ASSERT_TRUE(t.Acik());
    EXPECT_EQ(t.KayitSayisi(), 1);
    t.Kapat();
    ASSERT_TRUE(QFile::rename(t.DosyaAdi(), Yol("blob.KXB")));
    t.Ac2(1, Yol("BLOB.kxb"), 66);
    EXPECT_TRUE(t.Acik());
    // DosyaAdi gives the name as found on disk, not as asked for.
    EXPECT_EQ(t.DosyaAdi(), Yol("blob.KXB"));
}

TEST_F(KayitDosyasi, BasarisizDonusumTabloBirakmaz) {
    const QString kxd = Yol("YARIM.kxd");
    Olustur(kxd, {{"A", "01/01/2020", 1}});
    ASSERT_TRUE(QDir(fKlasor.path()).mkdir(QStringLiteral("YARIM.kxb.tmp"))); // the work file cannot be made
    Dosya2Kavlor::TDosya2Kavlor t;
    t.Ac2(1, kxd, 66);
    EXPECT_FALSE(t.Acik());
    // A table left behind here would be taken as finished by the next open, and the old file would
    // not be converted again.
    EXPECT_FALSE(QFile::exists(Yol("YARIM.kxb")));
    ASSERT_EQ(fMesajlar.Mesajlar.size(), 1);
    EXPECT_TRUE(fMesajlar.Mesajlar[0].contains(QStringLiteral("dönüştürülemedi")));
    // The marker has to be released on failure too, or other computers would keep waiting for the
    // file.
    EXPECT_FALSE(QFile::exists(Yol("YARIM.Net")));
}

TEST_F(KayitDosyasi, AcilamayanTabloBildirilir) {
    Dosya2Kavlor::TDosya2Kavlor t;
    t.Ac2(1, Yol("YOK.kxd"), 66);
    // With neither the old file nor a table there, the open fails without a message; callers learn
    // of it only through Acik().
    EXPECT_FALSE(t.Acik());
    EXPECT_EQ(t.DosyaAdi(), Yol("YOK.kxb"));
    EXPECT_TRUE(fMesajlar.Mesajlar.isEmpty());

    QFile f(Yol("BOZUK.kxb"));
    f.open(QIODevice::WriteOnly);
    f.write("bu bir tablo değil");
    // The close writes the text out before Ac2 reads it. A file that is there but is no table has
    // to be reported, unlike a missing one.
    f.close();
    t.Ac2(1, Yol("BOZUK.kxb"), 66);
    EXPECT_FALSE(t.Acik());
    ASSERT_EQ(fMesajlar.Mesajlar.size(), 1);
    EXPECT_TRUE(fMesajlar.Mesajlar[0].endsWith(QStringLiteral("geçerli bir veri tablosu değil.")));
}
