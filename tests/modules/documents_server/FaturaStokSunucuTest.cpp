// Workstations selling the last units of one stock at the same moment through the server: the
// minimum-stock check of each save counts what the others sold, so the stock never goes below its
// minimum without the question.
#include "core/schema/SayacServisi.h"
#include "modules/documents/FaturaKaydi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QProcess>
#include <QTextStream>
#include <memory>
#include <vector>

using namespace BelgeTest;

namespace {

QString SunucuYolu(const QString& Yol) {
    return TestSupport::testServer() + QLatin1Char(':') + Yol;
}

// The check reader of a workstation that knows stock card S1: minimum 0, warned on every kind,
// its remaining quantity as the database holds it. Having read it, it says "okundu" and goes on
// when told "devam" on its input: every workstation's check has read the stock before any saves.
class TStokluOkuyucu : public TTestKontrolOkuyucu {
public:
    explicit TStokluOkuyucu(fb::Database& Db) : TTestKontrolOkuyucu(Db), fDb(Db) {}
    bool StokDurumu(const QString& Kod, FaturaKontrolu::TStokDurumu& D) override {
        if (Kod != QLatin1String("S1")) return false;
        D.Adi = QStringLiteral("Çay");
        D.StokUyari = 1;
        D.Asgari_Stok = 0;
        return true;
    }
    double StokKalani(const QString&) override {
        const double r = Deger(fDb, "SELECT SUM(GIREN_MIKTAR) - SUM(CIKAN_MIKTAR) FROM ISLEMLER WHERE "
                                    "STOK_KOD = 'S1' AND TABLO_KODU = 3")
                             .toDouble();
        QTextStream(stdout) << "okundu" << Qt::endl;
        if (QTextStream(stdin).readLine() != QLatin1String("devam")) throw Exception(QStringLiteral("durdu"));
        return r;
    }

private:
    fb::Database& fDb;
};

// One workstation saving a sales invoice of 6 units of S1.
KAVLOR_TEST_COCUGU(SatisKaydeden) {
    TSahteAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    TKayitliEkran ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);
    auto db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_BELGE_DB"));
    db->Open();
    SayacServisi::TSayacServisi sayac(db.get());
    TSahteYevmiye yevmiye;
    TStokluOkuyucu okuyucu(*db);
    FaturaKaydi::TFaturaKaydedici kaydedici(*db, sayac, &yevmiye, okuyucu);
    kaydedici.SatirMaliyetleriniHesapla = [](int, TDateTime) {};
    FaturaEkrani::TFaturaEkrani b = NakitSatis(qEnvironmentVariable("KAVLOR_BELGE_NO"));
    b.Hesap.Satirlar[0] = OrnekSatir(QStringLiteral("S1"), 6, 100, 18);
    SatirlariHesapla(b);
    QTextStream cikti(stdout);
    const bool kaydedildi = kaydedici.Kaydet(b, false, false);
    cikti << (kaydedildi ? "kaydedildi" : "reddedildi") << Qt::endl;
    for (const QString& k : ekran.Al())
        cikti << k << Qt::endl;
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return 0;
}

TEST(FaturaStokSunucu, FourSalesOfTheLastUnitsAtOnceNeverSellMoreThanTheStockWithoutTheQuestion) {
    if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
    const QString yol = VeritabaniYolu(QStringLiteral("FATURA_STOK"));
    FirmaYiliOlustur(SunucuYolu(yol));
    auto db = TestSupport::databaseFor(SunucuYolu(yol));
    db->Open();
    Calistir(*db, {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('FKC1', 'FK TİCARET "
                                  "LTD', 0)"),
                   QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, STOKUYARI, ASGARI_STOK) VALUES "
                                  "('S1', 'Çay', 1, 0)"),
                   QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, "
                                  "GIREN_MIKTAR, CIKAN_MIKTAR) VALUES (1, 12, 3, 'S1', 10, 0)")});
    std::vector<std::unique_ptr<QProcess>> surecler;
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_BELGE_DB", SunucuYolu(yol));
        ortam.insert("KAVLOR_BELGE_NO", QStringLiteral("FTS%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        p->setProcessChannelMode(QProcess::SeparateChannels);
        TestSupport::cocukBaslat(*p, "SatisKaydeden", ortam);
        ASSERT_TRUE(p->waitForStarted(10000));
        surecler.push_back(std::move(p));
    }
    for (auto& p : surecler) {
        std::string hata;
        ASSERT_TRUE(CiktiBekle(*p, "okundu", 1, &hata)) << hata;
    }
    for (auto& p : surecler)
        p->write("devam\n");
    int kaydedilen = 0;
    for (auto& p : surecler) {
        ASSERT_TRUE(p->waitForFinished(120000));
        const QString cikti = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << cikti.toStdString() << p->readAllStandardError().toStdString();
        kaydedilen += cikti.contains(QLatin1String("kaydedildi"));
        if (cikti.contains(QLatin1String("reddedildi"))) {
            EXPECT_TRUE(cikti.contains(QStringLiteral("ASGARİ MİKTARIN ALTINA DÜŞÜYOR")))
                << cikti.toStdString();
        }
    }
    EXPECT_EQ(kaydedilen, 1);
    EXPECT_EQ(Deger(*db, "SELECT SUM(GIREN_MIKTAR) - SUM(CIKAN_MIKTAR) FROM ISLEMLER WHERE STOK_KOD = 'S1' "
                         "AND TABLO_KODU = 3")
                  .toDouble(),
              4.0);
    db.reset();
    QFile::remove(yol);
}

} // namespace
