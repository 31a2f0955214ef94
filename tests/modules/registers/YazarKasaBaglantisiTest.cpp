// The cash-register link: report numbers, upload lines, the virtual register's cycle and a device
// driven through a fake plug-in that reads the upload file and writes the sales report file.
#include "modules/registers/YazarKasaBaglantisi.h"
#include "modules/registers/YazarKasaIslemleri.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace YazarKasalar;

namespace {

// A device that keeps the items of the last upload file and reports them with its own counters.
class TSahteAygit : public IYazarKasaAygiti {
public:
    explicit TSahteAygit(QString Dosya) : fDosya(std::move(Dosya)) {}
    int32_t PortAc(int32_t Port, int32_t, int32_t, int32_t) override {
        AcilanPort = Port;
        ++PortAcmaSayisi;
        return PortAcilir ? 1 : 0;
    }
    void TerminalGoster() override {}
    int32_t PLUYaz(int32_t) override {
        ++YazmaSayisi;
        QFile f(fDosya);
        if (!f.open(QIODevice::ReadOnly)) return 0;
        YuklenenVeri = f.readAll();
        return 1;
    }
    int32_t PLURaporu(int32_t) override {
        QByteArray v;
        for (int i = 0; i < 19; ++i)
            v += "RAPOR BASLIGI\r\n";
        for (const auto& s : RaporSatirlari)
            v += TransferKodla(s) + "\r\n";
        QFile f(fDosya);
        f.open(QIODevice::WriteOnly);
        f.write(v);
        return 1;
    }
    int32_t PLUSatislariniSifirla(int32_t) override {
        RaporSatirlari.clear();
        return 1;
    }
    bool PortAcilir = true;
    int AcilanPort = -1;
    int PortAcmaSayisi = 0;
    int YazmaSayisi = 0;
    QByteArray YuklenenVeri;
    QStringList RaporSatirlari;

private:
    QString fDosya;
};

// One report line: name 1-18, barcode 20-33, department 35-36, quantity 38-47, amount 60-69, stock 71-80.
QString RaporSatiri(const QString& Ad, const QString& Barkod, const QString& Dep, const QString& Miktar,
                    const QString& Tutar, const QString& Kalan) {
    QString s = Ad.leftJustified(18) + u' ' + Barkod.leftJustified(14) + u' ' + Dep.leftJustified(2) + u' ' +
                Miktar.rightJustified(10) + QString(12, u' ') + Tutar.rightJustified(10) + u' ' +
                Kalan.rightJustified(10);
    return s;
}

TEST(YazarKasaSayilari, RaporSayilariVePortNumarasi) {
    const struct {
        const char* Metin;
        double Deger;
    } sayilar[] = {{"(1250)", -1250}, {"-1250", -1250},  {"12,50", 12.5},  {"1..5", 0}, {"", 0},
                   {",", 0},          {"  1234 ", 1234}, {"12.5kg", 12.5}, {"(12", 12}};
    for (const auto& c : sayilar)
        EXPECT_DOUBLE_EQ(PLUSayiOku(QString::fromUtf8(c.Metin)), c.Deger) << c.Metin;
    EXPECT_EQ(PLUTamsayiOku(QStringLiteral(" 07")), 7);
    EXPECT_EQ(PLUTamsayiOku(QStringLiteral("  ")), 0);
    EXPECT_EQ(PLUTamsayiOku(QStringLiteral("1.5")), 0);
    const struct {
        const char* Port;
        int No;
    } portlar[] = {{"COM1", 1}, {"COM3", 3}, {"COM10", 10}, {"COM12", 12}, {"USB", 0}, {"", 0}};
    for (const auto& c : portlar)
        EXPECT_EQ(PortNumarasi(QString::fromUtf8(c.Port)), c.No) << c.Port;
}

TEST(YazarKasaSayilari, YuklemeSatiriSabitGenislikte) {
    TPLUListesi l;
    const QString satir = PLUSatiri(l.Ekle(QStringLiteral("86901234567890123456"), QStringLiteral("Çay"), 5,
                                           Currency::fromDouble(12.34)));
    EXPECT_EQ(satir.size(), 83);
    EXPECT_EQ(satir,
              QStringLiteral("86901234567890,Çay                ,003,016,124,004,000,0             ,05,"
                             "0000001234"));
    EXPECT_TRUE(PLUSatiri(l.Ekle({}, QStringLiteral("Bedava"), 0, Currency())).endsWith(",00,0000000000"));
    EXPECT_TRUE(PLUSatiri(l.Ekle({}, {}, 0, Currency())).startsWith(QString(14, u' ') + u','));
    // A field that would widen and shift the line is refused.
    EXPECT_TRUE(PLUSatiri(l.Ekle(QStringLiteral("1"), QStringLiteral("x"), 100, Currency(1))).isEmpty());
    EXPECT_TRUE(PLUSatiri(l.Ekle(QStringLiteral("1"), QStringLiteral("x"), 1, Currency(int64_t(100'000'000))))
                    .isEmpty());
    EXPECT_EQ(
        PLUSatiri(l.Ekle(QStringLiteral("1"), QStringLiteral("x"), 99, Currency::fromDouble(99'999'999.99)))
            .size(),
        83);
}

TEST(YazarKasaSayilari, BulTamEslesir) {
    TPLUListesi l;
    l.Ekle(QStringLiteral("A1"), QStringLiteral("ilk"), 1, Currency(1));
    l.Ekle(QStringLiteral("A1"), QStringLiteral("ikinci"), 1, Currency(1));
    ASSERT_NE(l.Bul(QStringLiteral("A1")), nullptr);
    EXPECT_EQ(l.Bul(QStringLiteral("A1"))->UrunAdi, QStringLiteral("ilk"));
    EXPECT_EQ(l.Bul(QStringLiteral("a1")), nullptr);
    EXPECT_EQ(l.Bul(QStringLiteral("A1 ")), nullptr);
}

TEST(YazarKasaSayilari, ModelAdlari) {
    EXPECT_EQ(ModelAdi(0), QStringLiteral("BELVORAN Sanal Yazar Kasa"));
    EXPECT_EQ(ModelAdi(2), QStringLiteral("Facit ER-495T"));
    EXPECT_EQ(ModelAdi(5), QStringLiteral("5"));
}

TEST(SanalYazarKasa, YuklemeSatisVeSifirlama) {
    QTemporaryDir klasor;
    TYazarKasaIletisim y(klasor.path());
    y.PLUListesi().Ekle(QStringLiteral("8690001"), QStringLiteral("Su"), 1, Currency(5));
    y.PLUListesi().Ekle(QStringLiteral("2100001"), QStringLiteral("Peynir"), 2, Currency(200));
    ASSERT_TRUE(y.UrunBilgileriniGonder(false));
    EXPECT_TRUE(y.Baglandi());
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza().Count(), 2);
    y.SanalYazarKasaPLUHafiza().Bul(QStringLiteral("8690001"))->SatisMiktari = Currency(3);

    // Sending again updates the items by barcode and keeps the counted sales.
    y.PLUListesi()[0].Fiyati = Currency(6);
    ASSERT_TRUE(y.UrunBilgileriniGonder(true));
    EXPECT_EQ(y.PLUListesi().Count(), 0);
    ASSERT_EQ(y.SanalYazarKasaPLUHafiza().Count(), 2);
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza()[0].Fiyati, Currency(6));
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza()[0].SatisMiktari, Currency(3));

    ASSERT_TRUE(y.SatisBilgileriniAl());
    ASSERT_EQ(y.PLUListesi().Count(), 2);
    EXPECT_EQ(y.PLUListesi()[0].SatisMiktari, Currency(3));
    EXPECT_EQ(y.PLUListesi()[1].UrunAdi, QStringLiteral("Peynir"));

    ASSERT_TRUE(y.SatisBilgileriniSifirla());
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza().Count(), 2);
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza()[0].SatisMiktari, Currency());
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza()[0].Fiyati, Currency(6));
    EXPECT_TRUE(QDir(klasor.path()).isEmpty());
}

TEST(YazarKasaAygiti, EklentiYoksaHerIslemBasarisiz) {
    QTemporaryDir klasor;
    for (auto model : {ykmHuginAlphaER425TX, ykmFacitER495T}) {
        TYazarKasaIletisim y(klasor.path());
        y.YazarKasaModeli = model;
        y.PLUListesi().Ekle(QStringLiteral("1"), QStringLiteral("x"), 1, Currency(1));
        EXPECT_FALSE(y.UrunBilgileriniGonder(false));
        EXPECT_FALSE(y.SatisBilgileriniAl());
        EXPECT_FALSE(y.SatisBilgileriniSifirla());
        EXPECT_FALSE(y.Baglandi());
        EXPECT_EQ(y.PLUListesi().Count(), 1);
        EXPECT_FALSE(y.SonHata().isEmpty());
    }
    // A file that is not a plug-in binds nothing either.
    QFile sahte(klasor.filePath(QStringLiteral("HuginAlpha.so")));
    ASSERT_TRUE(sahte.open(QIODevice::WriteOnly));
    sahte.write("not a library");
    sahte.close();
    TYazarKasaIletisim y(klasor.path());
    y.YazarKasaModeli = ykmHuginAlphaER425TX;
    EXPECT_FALSE(y.SatisBilgileriniSifirla());
}

class TAygitTesti : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fKlasor.isValid());
        fLink = std::make_unique<TYazarKasaIletisim>(fKlasor.path());
        fLink->YazarKasaModeli = ykmHuginAlphaER425TX;
        fLink->AygitUreticisiKoy([this](TYazarkasaModeli m) -> std::unique_ptr<IYazarKasaAygiti> {
            auto a = std::make_unique<TSahteAygit>(fKlasor.filePath(TransferDosyasi(m)));
            fAygit = a.get();
            fAygit->PortAcilir = fPortAcilir;
            fAygit->RaporSatirlari = fRapor;
            return a;
        });
    }
    QTemporaryDir fKlasor;
    std::unique_ptr<TYazarKasaIletisim> fLink;
    TSahteAygit* fAygit = nullptr;
    bool fPortAcilir = true;
    QStringList fRapor;
};

TEST_F(TAygitTesti, YuklemeDosyasiSatirSatir) {
    fLink->ComPort = QStringLiteral("COM10");
    fLink->PLUListesi().Ekle(QStringLiteral("8690001"), QStringLiteral("Şeker"), 3,
                             Currency::fromDouble(12.34));
    fLink->PLUListesi().Ekle(QStringLiteral("8690002"), QStringLiteral("Tuz"), 12, Currency(1));
    ASSERT_TRUE(fLink->UrunBilgileriniGonder(false)) << fLink->SonHata().toStdString();
    EXPECT_EQ(fAygit->AcilanPort, 10);
    EXPECT_EQ(fAygit->YazmaSayisi, 1);
    const QByteArray beklenen = TransferKodla(
        QStringLiteral("8690001       ,Şeker              ,003,016,124,004,000,0             ,03,"
                       "0000001234\r\n"
                       "8690002       ,Tuz                ,003,016,124,004,000,0             ,12,"
                       "0000000100\r\n"));
    EXPECT_EQ(fAygit->YuklenenVeri, beklenen);
    EXPECT_EQ(fAygit->YuklenenVeri.size(), 2 * 85);
    EXPECT_EQ(uchar(fAygit->YuklenenVeri[15]), 0xDE); // Ş in the Turkish code page
    EXPECT_EQ(fLink->PLUListesi().Count(), 2);

    // An empty list writes an empty file and still programs the device.
    fLink->PLUListesi().Clear();
    ASSERT_TRUE(fLink->UrunBilgileriniGonder(false));
    EXPECT_EQ(fAygit->YazmaSayisi, 2);
    EXPECT_TRUE(fAygit->YuklenenVeri.isEmpty());
    EXPECT_EQ(fAygit->PortAcmaSayisi, 1);
}

TEST_F(TAygitTesti, SigmayanUrunYuklenmez) {
    fLink->PLUListesi().Ekle(QStringLiteral("1"), QStringLiteral("a"), 1, Currency(1));
    fLink->PLUListesi().Ekle(QStringLiteral("2"), QStringLiteral("b"), 150, Currency(1));
    EXPECT_FALSE(fLink->UrunBilgileriniGonder(true));
    EXPECT_EQ(fAygit->YazmaSayisi, 0);
    EXPECT_FALSE(QFile::exists(fLink->TransferDosyaYolu()));
    EXPECT_EQ(fLink->PLUListesi().Count(), 2);
    EXPECT_TRUE(fLink->SonHata().contains(QStringLiteral("\"2\"")));
    // Every item that does not fit is named, not only the first.
    fLink->PLUListesi().Ekle(QStringLiteral("3"), QStringLiteral("c"), 1, Currency(1));
    fLink->PLUListesi().Ekle(QStringLiteral("4"), QStringLiteral("d"), 200, Currency(1));
    EXPECT_FALSE(fLink->UrunBilgileriniGonder(true));
    EXPECT_EQ(fLink->SonHata(), QStringLiteral("\"2\", \"4\" barkodlu ürünlerin departmanı ya da fiyatı "
                                               "yazar kasanın alanına sığmıyor."));
    EXPECT_EQ(fAygit->YazmaSayisi, 0);
}

TEST_F(TAygitTesti, SatisRaporuOkunurVeSifirlanir) {
    fRapor = {RaporSatiri(QStringLiteral("Şeker"), QStringLiteral("8690001"), QStringLiteral("03"),
                          QStringLiteral("250"), QStringLiteral("3085"), QStringLiteral("-1000")),
              QStringLiteral("KISA SATIR")};
    ASSERT_TRUE(fLink->SatisBilgileriniAl());
    ASSERT_EQ(fLink->PLUListesi().Count(), 2);
    const auto& b = fLink->PLUListesi()[0];
    EXPECT_EQ(b.UrunAdi, QStringLiteral("Şeker"));
    EXPECT_EQ(b.Barkod, QStringLiteral("8690001"));
    EXPECT_EQ(b.Departman, 3);
    EXPECT_EQ(b.SatisMiktari, Currency::fromDouble(2.5));
    EXPECT_EQ(b.SatisTutari, Currency::fromDouble(30.85));
    EXPECT_EQ(b.KalanStok, Currency(-10));
    EXPECT_EQ(b.Fiyati, Currency());
    EXPECT_EQ(fLink->PLUListesi()[1].UrunAdi, QStringLiteral("KISA SATIR"));
    EXPECT_EQ(fLink->PLUListesi()[1].Barkod, QString());

    ASSERT_TRUE(fLink->SatisBilgileriniSifirla());
    ASSERT_TRUE(fLink->SatisBilgileriniAl());
    EXPECT_EQ(fLink->PLUListesi().Count(), 0); // only the 19 header lines are left
}

TEST_F(TAygitTesti, PortAcilmazsaHicbirSeyYapilmaz) {
    fPortAcilir = false;
    fLink->PLUListesi().Ekle(QStringLiteral("1"), QStringLiteral("a"), 1, Currency(1));
    EXPECT_FALSE(fLink->UrunBilgileriniGonder(false));
    EXPECT_FALSE(fLink->Baglandi());
    EXPECT_EQ(fAygit->YazmaSayisi, 0);
    EXPECT_FALSE(QFile::exists(fLink->TransferDosyaYolu()));
}

TEST_F(TAygitTesti, AyarlarDegisinceYenidenBaglanir) {
    fLink->ComPort = QStringLiteral("COM2");
    ASSERT_TRUE(fLink->SatisBilgileriniSifirla());
    ASSERT_TRUE(fLink->SatisBilgileriniSifirla());
    EXPECT_EQ(fAygit->PortAcmaSayisi, 1);
    fLink->ComPort = QStringLiteral("COM4");
    ASSERT_TRUE(fLink->SatisBilgileriniSifirla());
    EXPECT_EQ(fAygit->AcilanPort, 4);
    fLink->YazarKasaModeli = ykmSanalYazarKasa;
    EXPECT_TRUE(fLink->SatisBilgileriniAl());
    EXPECT_EQ(fLink->TransferDosyaYolu(), QString());
}

} // namespace

namespace {

TEST(SanalYazarKasa, TeraziBarkoduGramlariKiloOlarakSayar) {
    QTemporaryDir klasor;
    TYazarKasaIletisim y(klasor.path());
    y.PLUListesi().Ekle(QStringLiteral("2100001012346"), QStringLiteral("Peynir"), 2, Currency(200));
    y.PLUListesi().Ekle(QStringLiteral("8690001000007"), QStringLiteral("Su"), 1, Currency::fromDouble(5.5));
    ASSERT_TRUE(y.UrunBilgileriniGonder(false));
    EXPECT_TRUE(YazarKasaIslemleri::SanalSatis(y, QStringLiteral("2100001012346")));
    EXPECT_TRUE(YazarKasaIslemleri::SanalSatis(y, QStringLiteral("8690001000007")));
    EXPECT_FALSE(YazarKasaIslemleri::SanalSatis(y, QStringLiteral("123")));
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza()[0].SatisMiktari, Currency::fromDouble(1.234));
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza()[1].SatisMiktari, Currency(1));
    EXPECT_EQ(y.SanalYazarKasaPLUHafiza()[1].SatisTutari, Currency());
    EXPECT_EQ(YazarKasaIslemleri::HafizaSatirlari(y),
              (QStringList{QStringLiteral("2100001012346 : 02 : 00200,00 : 00001,23"),
                           QStringLiteral("8690001000007 : 01 : 00005,50 : 00001,00")}));
}

} // namespace

// Each model names its own plug-in and transfer file; the virtual register and an unknown model none.
TEST(YazarKasaModelDosyalari, HerModelinKendiDosyalari) {
    const struct {
        TYazarkasaModeli Model;
        const char *Eklenti, *Transfer;
    } kDurumlar[] = {
        {ykmHuginAlphaER425TX, "HuginAlpha.so", "HuginAlpha.txt"},
        {ykmFacitER495T, "Facit495.so", "Facit495.txt"},
        {ykmSanalYazarKasa, "", ""},
        {TYazarkasaModeli(9), "", ""},
    };
    for (const auto& d : kDurumlar) {
        EXPECT_EQ(EklentiDosyasi(d.Model), QLatin1String(d.Eklenti)) << int(d.Model);
        EXPECT_EQ(TransferDosyasi(d.Model), QLatin1String(d.Transfer)) << int(d.Model);
    }
}
