// The document screen's save with the real journal voucher: a cash sales invoice's voucher
// balances, and two workstations on the server saving the same document, or two new documents of
// the same number, at once: one wins, the other is told and keeps what it typed.
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/FaturaKaydi.h"
#include "modules/documents/KayitSirasi.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/ledger/DefterOrtami.h"

#include <QThread>
#include <atomic>
#include <thread>

using namespace BelgeTest;
using namespace FaturaEkrani;
using namespace FaturaKaydi;

namespace {

// Each statement matches on its code column, so running this again updates the same row instead of
// adding a duplicate. Both fixtures below call it, one on the suite's shared database and one on a
// database made for the test.
void AnaKayitlar(fb::Database& Db) {
    Calistir(
        Db, {QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, VERGI_NO_TCNO) VALUES "
                            "('FKC1', 'FK TİCARET LTD', 0, '1234567890') MATCHING (KODU)"),
             QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, SATISKDVORAN) VALUES ('FKS18', "
                            "'Çay', 18) MATCHING (STOK_KODU)"),
             QStringLiteral(
                 "UPDATE OR INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez Kasa') MATCHING "
                 "(KASA_KODU)")});
}

// Runs the save in process with the voucher service passed to the saver, so a test can read the
// rows it leaves in the voucher tables. The master records are written once per suite; the session
// pointer, screen interface and saver are set up again for each test.
class FaturaDefterTest : public TBelgeTesti {
protected:
    static void SetUpTestSuite() {
        auto db = TestSupport::databaseFor(OrtakVeritabaniYolu());
        db->Open();
        AnaKayitlar(*db);
    }
    void SetUp() override {
        // The base set-up comes first, since the lines below take the inherited Db().
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        DefterOrtami::VarsayilanSablonlar();
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        // The saver is built last because it is handed the counter and the reader, which must
        // already exist.
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fOkuyucu = std::make_unique<TTestKontrolOkuyucu>(Db());
        fKaydedici = std::make_unique<TFaturaKaydedici>(Db(), *fSayac, &fServis, *fOkuyucu);
    }
    void TearDown() override {
        // Released in the reverse of the build order, so the saver goes before the counter and
        // reader it was given.
        fKaydedici.reset();
        fOkuyucu.reset();
        fSayac.reset();
        // fEkran is a member of this fixture, so the global pointer to it has to be cleared before
        // the fixture is destroyed.
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }

    TKayitliEkran fEkran;
    BelgeEntegrasyonu::TYevmiyeServisi fServis;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TTestKontrolOkuyucu> fOkuyucu;
    std::unique_ptr<TFaturaKaydedici> fKaydedici;
};

} // namespace

TEST_F(FaturaDefterTest, CashSalesInvoiceHasOneBalancedVoucher) {
    TFaturaEkrani b = NakitSatis(QStringLiteral("FKD-0001"));
    TKaydetSonucu sonuc;
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false, &sonuc)) << sonuc.Hata.toStdString();
    // The save writes the new document's id back into b, so it can be read only after a successful
    // save.
    const QString id = QString::number(b.IslemID);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_ID = " + id).toStdString(), "1");
    EXPECT_EQ(
        Satirlar(Db(), "SELECT HESAP_KODU, BORC, ALACAK FROM MUHFISI WHERE ISLEM_ID = " + id + " ORDER BY ID")
            .join(u'\n')
            .toStdString(),
        // The account's debit and its collection cancel out in the voucher.
        "100 TL K1|118|0\n600 18|0|100\n391 18|0|18");
    // Debit less credit must be zero: 118 against 100 + 18. The second column shows that the zero
    // does not come from rows that are all zero.
    EXPECT_EQ(Deger(Db(), "SELECT SUM(BORC) - SUM(ALACAK), SUM(BORC) FROM MUHFISI WHERE ISLEM_ID = " + id)
                  .toStdString(),
              "0|118");
    // A resave rebuilds the one voucher.
    ASSERT_TRUE(fKaydedici->Kaydet(b, false, false));
    // A second voucher left beside the first would give 2|236 here.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*), SUM(FIS_TOPLAMI) FROM MUHFISLISTE WHERE ISLEM_ID = " + id)
                  .toStdString(),
              "1|118");
}

namespace {

// Builds the host:path form, so connections go through the server instead of opening the database
// file directly.
QString SunucuYolu(const QString& Yol) {
    return TestSupport::testServer() + QLatin1Char(':') + Yol;
}

// One workstation: its own connection, counter and save.
struct TIstasyon {
    explicit TIstasyon(const QString& Yol) : Db(TestSupport::databaseFor(Yol)) {
        Db->Open();
        Sayac = std::make_unique<SayacServisi::TSayacServisi>(Db.get());
        Okuyucu = std::make_unique<TTestKontrolOkuyucu>(*Db);
        Kaydedici = std::make_unique<TFaturaKaydedici>(*Db, *Sayac, &Servis, *Okuyucu);
    }
    // Takes the station down from the saver back to the connection, which the other objects were
    // built on and which therefore goes last.
    ~TIstasyon() {
        Kaydedici.reset();
        Okuyucu.reset();
        Sayac.reset();
        Db.reset();
    }
    std::unique_ptr<fb::Database> Db;
    BelgeEntegrasyonu::TYevmiyeServisi Servis;
    std::unique_ptr<SayacServisi::TSayacServisi> Sayac;
    std::unique_ptr<TTestKontrolOkuyucu> Okuyucu;
    std::unique_ptr<TFaturaKaydedici> Kaydedici;
};

// Works on its own database file, reached through a server, so that several connections can save
// to it at once. Without a configured server the test is skipped.
class FaturaSunucuTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
        ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar());
        Ayarlar().Degerler.clear();
        if (!MurvaDB::AktifKullanici)
            MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
        MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
        DefterOrtami::VarsayilanSablonlar();
        Kitaplik::EkranArayuzunuAyarla(&fEkran);
        // The file is created and later removed by its plain path but opened through the server,
        // so both must see it under the same path.
        fYol = VeritabaniYolu(QStringLiteral("FATURA_SUNUCU"));
        FirmaYiliOlustur(fYol);
        fDb = TestSupport::databaseFor(SunucuYolu(fYol));
        fDb->Open();
        AnaKayitlar(*fDb);
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        // The connection is closed before its file is removed. fYol is still empty when SetUp
        // skipped, as TearDown runs even then.
        fDb.reset();
        if (!fYol.isEmpty()) QFile::remove(fYol);
    }
    TKayitliEkran fEkran;
    QString fYol;
    std::unique_ptr<fb::Database> fDb;
};

} // namespace

TEST_F(FaturaSunucuTest, TwoWorkstationsSavingAtOnce) {
    TIstasyon a(SunucuYolu(fYol)), b(SunucuYolu(fYol));
    TFaturaEkrani belge = NakitSatis(QStringLiteral("FKW-0001"));
    // This first save gives belge its id, so the copies made below stand for the same stored
    // document.
    ASSERT_TRUE(a.Kaydedici->Kaydet(belge, false, false));

    // The same document from both: the first holds its turn past the second's wait time.
    std::atomic<bool> icerde{false};
    // The hook holds the first save at its voucher step and signals that it got there. The name
    // must match a step of the save, because the polling loop below ends only when icerde is set.
    a.Kaydedici->AdimOncesi = [&](const char* Adim) {
        if (qstrcmp(Adim, "Yevmiye") == 0) {
            icerde = true;
            QThread::msleep(3000);
        }
    };
    // The first sleeps 3000 ms in its step while the second waits 1000 ms, so the second gives up
    // with the busy message before its turn comes.
    b.Kaydedici->Zincir().BeklemeSuresiMs = 1000;
    TFaturaEkrani ilk = belge, ikinci = belge;
    ilk.aAciklama = QStringLiteral("Birinci");
    ikinci.aAciklama = QStringLiteral("İkinci");
    // Kaydet works on the screen object itself, so a copy taken beforehand is needed to show that
    // a refused save left it alone.
    const TFaturaEkrani ikinciGirdi = ikinci;
    bool ilkSonuc = false;
    std::thread t([&] { ilkSonuc = a.Kaydedici->Kaydet(ilk, false, false); });
    while (!icerde)
        QThread::msleep(10);
    TKaydetSonucu sonuc;
    const bool ikinciSonuc = b.Kaydedici->Kaydet(ikinci, false, false, &sonuc);
    // ilkSonuc is written by the thread and may be read only after this join.
    t.join();
    EXPECT_TRUE(ilkSonuc);
    EXPECT_FALSE(ikinciSonuc);
    EXPECT_EQ(sonuc.Hata, OrtakIslemler::BelgeMesgulMesaji());
    EXPECT_EQ(ikinci.aAciklama, ikinciGirdi.aAciklama);
    EXPECT_EQ(ikinci.IslemID, ikinciGirdi.IslemID);
    EXPECT_EQ(
        Deger(*fDb, QStringLiteral("SELECT ACIKLAMA FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(belge.IslemID))
            .toStdString(),
        "Birinci");
    a.Kaydedici->AdimOncesi = nullptr;

    // Both hold the stored document, the first done well within the second's wait: the second
    // waits its turn, finds the first's save and is told, keeping what it typed.
    icerde = false;
    // icerde was set back to false first; left true, the loop below would end at once and the
    // second save might go ahead of the first.
    a.Kaydedici->AdimOncesi = [&](const char* Adim) {
        if (qstrcmp(Adim, "Yevmiye") == 0) {
            icerde = true;
            QThread::msleep(500);
        }
    };
    b.Kaydedici->Zincir().BeklemeSuresiMs = 30000;
    // Copied from ilk, not belge: belge predates the first station's last save, so even the first
    // of these two would start from an outdated state.
    TFaturaEkrani ucuncu = ilk, dorduncu = ilk;
    ucuncu.aAciklama = QStringLiteral("Üçüncü");
    dorduncu.aAciklama = QStringLiteral("Dördüncü");
    std::thread t3([&] { ilkSonuc = a.Kaydedici->Kaydet(ucuncu, false, false); });
    while (!icerde)
        QThread::msleep(10);
    TKaydetSonucu sonuc3;
    const bool dorduncuSonuc = b.Kaydedici->Kaydet(dorduncu, false, false, &sonuc3);
    t3.join();
    EXPECT_TRUE(ilkSonuc);
    EXPECT_FALSE(dorduncuSonuc);
    // The wait of 30000 ms outlasts the 500 ms hold, so the refusal is now about changed content,
    // not a busy document.
    EXPECT_EQ(sonuc3.Hata, OrtakIslemler::BelgeDegistirilmisMesaji());
    EXPECT_EQ(dorduncu.aAciklama, QStringLiteral("Dördüncü"));
    EXPECT_EQ(
        Deger(*fDb, QStringLiteral("SELECT ACIKLAMA FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(belge.IslemID))
            .toStdString(),
        "Üçüncü");
    a.Kaydedici->AdimOncesi = nullptr;

    // Two new invoices of one number: the second waits for the first and is refused, nothing
    // stored twice.
    icerde = false;
    a.Kaydedici->AdimOncesi = [&](const char* Adim) {
        if (qstrcmp(Adim, "Yevmiye") == 0) {
            icerde = true;
            QThread::msleep(500);
        }
    };
    b.Kaydedici->Zincir().BeklemeSuresiMs = 30000;
    // Neither has an id yet, so the shared number is all that ties them together.
    TFaturaEkrani yeni1 = NakitSatis(QStringLiteral("FKW-0002")),
                  yeni2 = NakitSatis(QStringLiteral("FKW-0002"));
    std::thread t2([&] { ilkSonuc = a.Kaydedici->Kaydet(yeni1, false, false); });
    while (!icerde)
        QThread::msleep(10);
    TKaydetSonucu sonuc2;
    const bool ikinciYeni = b.Kaydedici->Kaydet(yeni2, false, false, &sonuc2);
    t2.join();
    EXPECT_TRUE(ilkSonuc);
    EXPECT_FALSE(ikinciYeni);
    EXPECT_EQ(sonuc2.Hata.toStdString(),
              "FKW-0002  Nolu Belge Daha Önceden Kayıt Edilmiştir. Aynı Numara ile tekrar "
              "kayıt yapılamaz");
    // The refused document keeps the id of an unsaved one.
    EXPECT_EQ(yeni2.IslemID, -1);
    EXPECT_EQ(Deger(*fDb, QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE BELGE_NO = 'FKW-0002'"))
                  .toStdString(),
              "1");
}
