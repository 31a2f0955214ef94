// The card base on a real embedded database: commands through the form component, the change
// watch, stepping through the records, the status bar with the print count, and a form that
// reaches its record link without a card.
#include "ui/framework/BazKartFormu.h"
#include "core/db/AnaVeritabani.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/YetkiKontrol.h"

#include <QLabel>
#include <QSignalSpy>
#include <map>

using namespace MurvaExpress;

namespace {

struct TSahteServisler : IKartServisleri {
    QStringList Satirlar;
    std::map<int, int> Sayac;
    void LogYaz(uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID, TDateTime,
                const QString& BelgeNo, Currency) override {
        Satirlar << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(IslemTipi)
                        .arg(BelgeTipi)
                        .arg(IslemID)
                        .arg(BelgeNo, Aciklama);
    }
    void KayitGecmisiGoster(uint8_t, int, const QString&) override {}
    QString SonKaydeden(uint8_t, int, const QString& BelgeNo) override {
        for (const QString& s : Satirlar)
            if (s.section(u'|', 3, 3) == BelgeNo) return QStringLiteral("Ayşe Kaya");
        return {};
    }
    int YazdirmaSayisiArttir(int IslemID) override { return ++Sayac[IslemID]; }
    int YazdirmaSayisi(int IslemID) override { return Sayac[IslemID]; }
};

// clang-format off
constexpr TAlanTanimi kDepo[] = {
    {.Alan = "DEPO_KODU", .Grup = u"DEPO", .Baslik = u"Kodu :", .Bayraklar = abZorunlu | abBuyukHarf},
    {.Alan = "DEPO_ADI", .Grup = u"DEPO"},
};
constexpr TAlanTanimi kBaslik[] = {
    {.Alan = "BELGE_NO", .Grup = u"BELGE", .Baslik = u"Belge No"},
};
// clang-format on

class BazKartFormu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("bazkart"));
        TohumTest::TablolariOlustur(*Db, {QStringLiteral("DEPO"), QStringLiteral("ISLEMLISTE")});
    }
    static void TearDownTestSuite() { Db.reset(); }
    void SetUp() override {
        TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM DEPO"));
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        Tasarim->SetDefaultDatabase(Db.get());
        eskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        MurvaDB::AnaVeritabani = Db.get();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        KartServisleriAyarla(&Servisler);
    }
    void TearDown() override {
        KartServisleriAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        MurvaDB::AnaVeritabani = nullptr;
        VeriTasarimi::VarsayilanVeriTasarimi = eskiTasarim;
    }
    std::unique_ptr<TBazKartFormu> DepoKarti() {
        auto k = std::make_unique<TBazKartFormu>(QStringLiteral("DEPO"));
        k->AlanlariKur(kDepo, QStringLiteral("a"));
        k->KayitTuru = 104;
        k->KodAlani = QStringLiteral("DEPO_KODU");
        k->AdAlani = QStringLiteral("DEPO_ADI");
        for (auto [komut, baslik] : {std::pair{kkKayit, "Kaydet"}, {kkFarkliKayit, "Çoğalt"}, {kkSil, "Sil"}})
            k->KomutDugmesi(komut, QString::fromUtf8(baslik));
        return k;
    }
    int Say(const QString& Kosul = {}) { return TohumTest::SatirSayisi(*Db, QStringLiteral("DEPO"), Kosul); }

    static inline std::unique_ptr<fb::Database> Db;
    std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    VeriTasarimi::TVeriTAsarimi* eskiTasarim = nullptr;
    KartTest::TSoruluMesajlar Mesaj;
    TSahteServisler Servisler;
};

} // namespace

TEST_F(BazKartFormu, KomutlarKaydaUlasirVeDegisiklikEditorlerdenIzlenir) {
    auto k = DepoKarti();
    QSignalSpy durum(k.get(), &TBazKartFormu::degisiklikDurumu);
    k->KaydiYukle(-1);
    TcxCustomEdit* kod = k->Alanlar().Editor(QStringLiteral("DEPO_KODU"));
    EXPECT_EQ(kod->objectName(), QStringLiteral("aDEPO_KODU"));
    EXPECT_EQ(dynamic_cast<TvxTextEdit*>(kod)->KarakterTipi, ktBuyuk);
    EXPECT_EQ(dynamic_cast<TvxTextEdit*>(kod)->Properties()->MaxLength, 10) << "the design's length";
    EXPECT_EQ(k->Alanlar().Oge(QStringLiteral("DEPO_ADI"))->Caption(), QStringLiteral("DEPO_ADI"))
        << "no label in the design: the column";

    k->KomutCalistir(kkKayit);
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral("EKSİK BİLGİ !|Lütfen \"Kodu\" bölümünü doldurunuz.")});
    kod->SetEditValue(Variant(QStringLiteral("D1")));
    EXPECT_TRUE(k->Degistirildi());
    ASSERT_EQ(durum.count(), 1);
    EXPECT_TRUE(durum.takeFirst().at(0).toBool());
    k->KomutCalistir(kkKayit);
    const int id = k->KayitID();
    ASSERT_GT(id, 0);
    EXPECT_FALSE(k->Degistirildi());
    EXPECT_EQ(durum.count(), 1);

    // Leaving changed work asks first; Hayır keeps it.
    kod->SetEditValue(Variant(QStringLiteral("D2")));
    Mesaj.Mesajlar.clear();
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    k->KomutCalistir(kkYeni);
    ASSERT_EQ(Mesaj.Mesajlar.size(), 1);
    EXPECT_TRUE(
        Mesaj.Mesajlar.first().startsWith(QStringLiteral("DİKKAT !|Ekrandaki bilgiler kayıt edilmemiş.")));
    EXPECT_EQ(k->KayitID(), id);
    EXPECT_EQ(kod->EditValue().toString(), QStringLiteral("D2"));

    k->KomutCalistir(kkFarkliKayit);
    const int kopya = k->KayitID();
    EXPECT_GT(kopya, id);
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'D1'")), 1) << "the copied record stays";
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'D2'")), 1);

    k->KomutCalistir(kkSil);
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'D2'")), 0);
    EXPECT_TRUE(k->YeniKayit());
    EXPECT_EQ(Servisler.Satirlar, (QStringList{"0|104|0|D1|", "4|104|0|D2|", "2|104|0|D2|"}));
}

TEST_F(BazKartFormu, OncekiVeSonrakiKayitAnahtarSirasiyla) {
    for (const char* kod : {"K1", "K2", "K3"})
        TohumTest::Calistir(*Db, QStringLiteral("INSERT INTO DEPO (DEPO_KODU) VALUES ('%1')").arg(kod));
    auto k = DepoKarti();
    k->DurumCubugunuGoster(false);
    k->KaydiYukle(-1);
    QPushButton* sonraki = k->findChild<QPushButton*>(QStringLiteral("btnSonrakiKayit"));
    QPushButton* onceki = k->findChild<QPushButton*>(QStringLiteral("btnOncekiKayit"));
    ASSERT_TRUE(sonraki && onceki);
    QStringList gorulen;
    const auto kod = [&] { return k->Alanlar().Editor(QStringLiteral("DEPO_KODU"))->EditValue().toString(); };
    onceki->click(); // a new record steps back to the last one
    gorulen << kod();
    onceki->click();
    gorulen << kod();
    sonraki->click();
    sonraki->click();
    gorulen << kod();
    sonraki->click();
    gorulen << kod();
    EXPECT_EQ(gorulen, (QStringList{"K3", "K2", "K3", "K3"}));
    EXPECT_EQ(Mesaj.Mesajlar, (QStringList{QStringLiteral("UYARI|Bu işlem son kayıtdır."),
                                           QStringLiteral("UYARI|Bu işlem son kayıtdır.")}));
    EXPECT_EQ(k->KayitNoEtiketi()->text(), QStringLiteral("Kayıt No: %1").arg(k->KayitID()));
}

TEST_F(BazKartFormu, DurumCubuguKaydedeniVeYazdirmaSayisiniGosterir) {
    TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM ISLEMLISTE"));
    TohumTest::Calistir(*Db,
                        QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, BELGE_NO) VALUES (57, 'A-57')"));
    TBazKartFormu k(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID"));
    k.AlanlariKur(kBaslik, QStringLiteral("a"));
    k.KayitTuru = 125;
    k.KodAlani = QStringLiteral("BELGE_NO");
    k.KomutDugmesi(kkYazdir, QStringLiteral("Yazdır"));
    k.DurumCubugunuGoster(true);
    k.KaydiYukle(-1);
    EXPECT_EQ(k.KaydedenEtiketi()->text(), QStringLiteral("Kaydedilmedi"));
    EXPECT_EQ(k.YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılmadı"));
    k.KomutCalistir(kkYazdir);
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral("DİKKAT !|KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız.")});

    k.KaydiYukle(57);
    k.KomutCalistir(kkYazdir);
    EXPECT_EQ(k.YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılan : 1"));
    k.KomutCalistir(kkYazdir);
    EXPECT_EQ(k.YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılan : 2"));
    EXPECT_EQ(k.KaydedenEtiketi()->text(), QStringLiteral("Kaydeden : Ayşe Kaya"));
    EXPECT_EQ(Servisler.Satirlar, (QStringList{"3|125|57|A-57|", "3|125|57|A-57|"}));

    k.Alanlar().Editor(QStringLiteral("BELGE_NO"))->SetEditValue(Variant(QStringLiteral("A-58")));
    Mesaj.Mesajlar.clear();
    k.KomutCalistir(kkYazdir);
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral(
                  "DİKKAT !|DEĞİŞTİRİLMİŞ KAYIT! Yazdırma işlemi yapamazsınız. Önce Kayıt Ediniz.")});
    EXPECT_EQ(Servisler.Sayac[57], 2);
}

TEST_F(BazKartFormu, FormBilesenineBagliBaglantiKomutlariKendisiYapar) {
    QWidget form;
    TvxVeriBaglantisi link(&form);
    link.SetVeriTasarimi(Tasarim.get());
    link.TabloAdi = QStringLiteral("DEPO");
    link.AnahtarAlan = QStringLiteral("ID");
    link.Ayarlar().Ciktilar = QStringList{QStringLiteral("ID")};
    auto* kod = new TvxTextEdit(&form);
    EditorBaglantisi(kod)->AlanAdi = QStringLiteral("DEPO_KODU");
    EditorBaglantisi(kod)->SetVeriBaglantisi(&link);
    TMurvaForm bilesen(&form);
    bilesen.VeriBaglantisi = &link;
    bilesen.KomutCalistir(kkYeni);
    EXPECT_FALSE(bilesen.Degistirildi());
    kod->SetEditValue(Variant(QStringLiteral("F1")));
    EXPECT_TRUE(bilesen.Degistirildi()) << "the binding's old value tells";
    bilesen.KomutCalistir(kkKayit);
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'F1'")), 1);
    EXPECT_FALSE(bilesen.Degistirildi());
    EXPECT_FALSE(bilesen.Islemler()->Kayit()->OnGerceklestir) << "the command object is left as it was";
}

TEST_F(BazKartFormu, KayitliOlmayanEkranlarinKomutlariHerkesindir) {
    // A user with rights loaded and no right on any screen: a card the registry does not define
    // (its rights screen unnamed) is everyone's, as the main window's buttons treat it.
    YetkiKontrol::YetkiEkranlariniTemizle();
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    auto k = DepoKarti();
    k->KaydiYukle(-1);
    k->Alanlar().Editor(QStringLiteral("DEPO_KODU"))->SetEditValue(Variant(QStringLiteral("Y1")));
    k->KomutCalistir(kkKayit);
    YetkiKontrol::YetkilerYuklendiAyarla(false);
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'Y1'")), 1);
}
