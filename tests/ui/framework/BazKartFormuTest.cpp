// The card base on a real embedded database: commands through the form component, the change
// watch, stepping through the records, the status bar with the print count, and a form that
// reaches its record link without a card.
#include "ui/framework/BazKartFormu.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "tests/ui/framework/OrnekPlasiyerKarti.h"
#include "ui/framework/KartAltListesi.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <map>
#include <optional>

using namespace MurvaExpress;

namespace {

// Keeps in memory what a card reports to its services, so that a test can compare the log lines
// and print counts afterwards.
struct TSahteServisler : IKartServisleri {
    QStringList Satirlar;
    std::map<int, int> Sayac;
    // Each call becomes one line of five parts: operation, record type, id, document number,
    // description. The date and the amount are left out. The two texts go in with a single arg
    // call, so a percent sign in the first cannot be taken for a place to fill.
    void LogYaz(uint8_t IslemTipi, uint8_t BelgeTipi, const QString& Aciklama, int IslemID, TDateTime,
                const QString& BelgeNo, Currency) override {
        Satirlar << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(IslemTipi)
                        .arg(BelgeTipi)
                        .arg(IslemID)
                        .arg(BelgeNo, Aciklama);
    }
    void KayitGecmisiGoster(uint8_t, int, const QString&) override {}
    // The name is given when a logged line of any operation, printing included, has this document
    // number in its fourth part; otherwise the result is empty.
    QString SonKaydeden(uint8_t, int, const QString& BelgeNo) override {
        for (const QString& s : Satirlar)
            if (s.section(u'|', 3, 3) == BelgeNo) return QStringLiteral("Ayşe Kaya");
        return {};
    }
    // The map starts an unknown id at 0, so the first print returns 1.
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
    // The database and its tables are made once for the whole suite. The data layer is started
    // here just when nothing has started it before, as it is shared by the whole program.
    static void SetUpTestSuite() {
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        Db = TestSupport::createEmbeddedDatabase(QStringLiteral("bazkart"));
        TohumTest::TablolariOlustur(
            *Db, {QStringLiteral("DEPO"), QStringLiteral("ISLEMLISTE"), QStringLiteral("PLASIYER")});
    }
    static void TearDownTestSuite() { Db.reset(); }
    // Empties DEPO and PLASIYER and points the global design, session, messages and services at
    // this fixture. ISLEMLISTE is not emptied here, so a test that uses it has to do that itself.
    void SetUp() override {
        TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM DEPO"));
        TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM PLASIYER"));
        Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
        Tasarim->SetTablolar(TohumTest::FirmaYiliTasarimi());
        Tasarim->SetDefaultDatabase(Db.get());
        eskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        Kitaplik::Oturum().FirmaVeritabani = Db.get();
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        KartServisleriAyarla(&Servisler);
    }
    // The globals must let go of Servisler, Mesaj and Tasarim here, because these members are
    // destroyed with the fixture right after TearDown. The design that was the default before
    // comes back.
    void TearDown() override {
        KartServisleriAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        VeriTasarimi::VarsayilanVeriTasarimi = eskiTasarim;
    }
    // A card on DEPO with buttons for save, copy and delete. The prefix "a" goes before each
    // column to name its editor, as in aDEPO_KODU. KodAlani and AdAlani name the fields whose
    // values end each log line.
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
    // Counts the rows of DEPO; an empty condition counts them all.
    int Say(const QString& Kosul = {}) { return TohumTest::SatirSayisi(*Db, QStringLiteral("DEPO"), Kosul); }

    // Static, since it outlives the single tests; rows left by one test are removed by the next
    // SetUp.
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
    // -1 opens the card on a new, empty record.
    k->KaydiYukle(-1);
    TcxCustomEdit* kod = k->Alanlar().Editor(QStringLiteral("DEPO_KODU"));
    EXPECT_EQ(kod->objectName(), QStringLiteral("aDEPO_KODU"));
    EXPECT_EQ(dynamic_cast<TvxTextEdit*>(kod)->KarakterTipi, ktBuyuk);
    EXPECT_EQ(dynamic_cast<TvxTextEdit*>(kod)->Properties()->MaxLength, 10) << "the design's length";
    EXPECT_EQ(k->Alanlar().Oge(QStringLiteral("DEPO_ADI"))->Caption(), QStringLiteral("DEPO_ADI"))
        << "no label in the design: the column";

    // The required code is still empty, so the save stops with a message. The label "Kodu :"
    // appears in it without its colon.
    k->KomutCalistir(kkKayit);
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral("EKSİK BİLGİ !|Lütfen \"Kodu\" bölümünü doldurunuz.")});
    kod->SetEditValue(Variant(QStringLiteral("D1")));
    EXPECT_TRUE(k->Degistirildi());
    // The signal comes when the state turns, here once with true. takeFirst empties the spy, so
    // the count of 1 after the save stands for the turn back to unchanged.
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
    // Cevaplar holds the answers to coming questions in order. This one is used up by kkYeni,
    // which is why the delete further down goes through without a refusal.
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    k->KomutCalistir(kkYeni);
    ASSERT_EQ(Mesaj.Mesajlar.size(), 1);
    EXPECT_TRUE(
        Mesaj.Mesajlar.first().startsWith(QStringLiteral("DİKKAT !|Ekrandaki bilgiler kayıt edilmemiş.")));
    EXPECT_EQ(k->KayitID(), id);
    EXPECT_EQ(kod->EditValue().toString(), QStringLiteral("D2"));

    // The copy writes what is on the screen as a new record. D2 was typed over D1 but not saved,
    // so the old row still has D1 and the new row gets D2.
    k->KomutCalistir(kkFarkliKayit);
    const int kopya = k->KayitID();
    EXPECT_GT(kopya, id);
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'D1'")), 1) << "the copied record stays";
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'D2'")), 1);

    k->KomutCalistir(kkSil);
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'D2'")), 0);
    EXPECT_TRUE(k->YeniKayit());
    // One line for each command that succeeded: the save, the copy and the delete, in this order.
    // The refused save and the kkYeni that was answered with Hayır leave no line. The last part is
    // empty because DEPO_ADI was not filled.
    EXPECT_EQ(Servisler.Satirlar, (QStringList{"0|104|0|D1|", "4|104|0|D2|", "2|104|0|D2|"}));
}

// On a card window Ctrl+S saves as F2 does; İptal or Esc on a new card with typed work asks first,
// Hayır keeping the card and the work, while an untouched card closes without a question.
TEST_F(BazKartFormu, CtrlSKaydederIptalYazilaniSorar) {
    TBazKartFormu k(QStringLiteral("DEPO"));
    k.AlanlariKur(kDepo, QStringLiteral("a"));
    k.KayitTuru = 104;
    k.KodAlani = QStringLiteral("DEPO_KODU");
    k.AdAlani = QStringLiteral("DEPO_ADI");
    k.TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    TcxCustomEdit* kod = k.Alanlar().Editor(QStringLiteral("DEPO_KODU"));
    // The steps are handed over before Ac is called, because Ac does not return until the window
    // has closed. They run while it is open.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(&k));
        kod->setFocus();
        QApplication::processEvents();
        KartTest::Yaz(QStringLiteral("D7"));
        for (const bool dugme : {true, false}) {
            SCOPED_TRACE(dugme ? "İptal" : "Esc");
            Mesaj.Mesajlar.clear();
            // Each round asks once and uses up one answer, so the answer is set again for the
            // second round.
            Mesaj.Cevaplar = {Kitaplik::dgHayir};
            if (dugme)
                k.IptalDugmesi()->click();
            else
                k.reject();
            ASSERT_EQ(Mesaj.Mesajlar.size(), 1);
            EXPECT_TRUE(
                Mesaj.Mesajlar[0].startsWith(QStringLiteral("DİKKAT !|Ekrandaki bilgiler kayıt edilmemiş.")));
            EXPECT_TRUE(k.isVisible());
            EXPECT_EQ(kod->EditText(), QStringLiteral("D7"));
        }
        kod->setFocus();
        QApplication::processEvents();
        KartTest::Tus(Qt::Key_S, Qt::ControlModifier);
        // A window still open here would keep Ac waiting for good, so the failure is noted and the
        // window closed by hand.
        if (k.isVisible()) {
            ADD_FAILURE() << "Ctrl+S did not save: " << Mesaj.Mesajlar.join(u'\n').toStdString();
            k.done(QDialog::Rejected);
        }
    });
    // Ac returns true when the card was saved. The second opening below is cancelled untouched and
    // returns false.
    EXPECT_TRUE(k.Ac(-1));
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'D7'")), 1);

    Mesaj.Mesajlar.clear();
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(KartTest::Gorundu(&k));
        k.IptalDugmesi()->click();
    });
    EXPECT_FALSE(k.Ac(-1));
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << Mesaj.Mesajlar.join(u'\n').toStdString();
}

TEST_F(BazKartFormu, OncekiVeSonrakiKayitAnahtarSirasiyla) {
    for (const char* kod : {"K1", "K2", "K3"})
        TohumTest::Calistir(*Db, QStringLiteral("INSERT INTO DEPO (DEPO_KODU) VALUES ('%1')").arg(kod));
    auto k = DepoKarti();
    k->DurumCubugunuGoster(false);
    k->KaydiYukle(-1);
    QPushButton* sonraki = k->findChild<QPushButton*>(QStringLiteral("btnSonrakiKayit"));
    QPushButton* onceki = k->findChild<QPushButton*>(QStringLiteral("btnOncekiKayit"));
    // Both buttons are checked first, since a missing one would be a null pointer at the first
    // click.
    ASSERT_TRUE(sonraki && onceki);
    QStringList gorulen;
    const auto kod = [&] { return k->Alanlar().Editor(QStringLiteral("DEPO_KODU"))->EditValue().toString(); };
    onceki->click(); // a new record steps back to the last one
    gorulen << kod();
    onceki->click();
    gorulen << kod();
    sonraki->click();
    // The step before reached K3 from K2; this one finds no further record, gives the warning and
    // stays on K3. The click after it does the same, which makes two warnings in all.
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
    // SetUp leaves this table alone, so rows from another test are removed here.
    TohumTest::Calistir(*Db, QStringLiteral("DELETE FROM ISLEMLISTE"));
    TohumTest::Calistir(*Db,
                        QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, BELGE_NO) VALUES (57, 'A-57')"));
    // The key of this table is not ID, so its name is given to the card.
    TBazKartFormu k(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_ID"));
    k.AlanlariKur(kBaslik, QStringLiteral("a"));
    k.KayitTuru = 125;
    k.KodAlani = QStringLiteral("BELGE_NO");
    k.KomutDugmesi(kkYazdir, QStringLiteral("Yazdır"));
    k.DurumCubugunuGoster(true);
    k.KaydiYukle(-1);
    EXPECT_EQ(k.KaydedenEtiketi()->text(), QStringLiteral("Kaydedilmedi"));
    EXPECT_EQ(k.YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılmadı"));
    // A new record has no id to count prints for; the command is refused before it reaches the
    // services.
    k.KomutCalistir(kkYazdir);
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral("DİKKAT !|KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız.")});

    k.KaydiYukle(57);
    // Every accepted print raises the count kept for record 57 and refreshes the label, so the
    // second one shows 2.
    k.KomutCalistir(kkYazdir);
    EXPECT_EQ(k.YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılan : 1"));
    k.KomutCalistir(kkYazdir);
    EXPECT_EQ(k.YazdirilanEtiketi()->text(), QStringLiteral("Yazdırılan : 2"));
    // No save was made in this test: the name is found because printing logged a line for A-57,
    // and SonKaydeden accepts lines of any operation.
    EXPECT_EQ(k.KaydedenEtiketi()->text(), QStringLiteral("Kaydeden : Ayşe Kaya"));
    EXPECT_EQ(Servisler.Satirlar, (QStringList{"3|125|57|A-57|", "3|125|57|A-57|"}));

    k.Alanlar().Editor(QStringLiteral("BELGE_NO"))->SetEditValue(Variant(QStringLiteral("A-58")));
    Mesaj.Mesajlar.clear();
    // The paper would not match the stored record, so a changed card is refused as well. The count
    // stays at 2.
    k.KomutCalistir(kkYazdir);
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral(
                  "DİKKAT !|DEĞİŞTİRİLMİŞ KAYIT! Yazdırma işlemi yapamazsınız. Önce Kayıt Ediniz.")});
    EXPECT_EQ(Servisler.Sayac[57], 2);
}

// There is no card here: TMurvaForm carries out kkYeni and kkKayit directly on the link it is
// given. The editor is tied to the same link by its field name, which is how the typed value
// reaches the row.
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
    // The component and the editor must share this link; the component finds out about changes
    // through it.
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
    // Once rights count as loaded, a missing right means no permission. That is what makes this
    // save a real test of a screen unknown to the registry.
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    auto k = DepoKarti();
    k->KaydiYukle(-1);
    k->Alanlar().Editor(QStringLiteral("DEPO_KODU"))->SetEditValue(Variant(QStringLiteral("Y1")));
    k->KomutCalistir(kkKayit);
    // The flag is global and TearDown does not reset it, so it is switched off here before the
    // results are checked.
    YetkiKontrol::YetkilerYuklendiAyarla(false);
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Say(QStringLiteral("DEPO_KODU = 'Y1'")), 1);
}

TEST_F(BazKartFormu, YirmiAlanliYeniKartKaydederEksigiVeKendiKuraliniReddederGecmisYazar) {
    EXPECT_LE(kOrnekKartSatirSayisi, 120) << "a card of twenty fields and one rule is a page";
    OrnekKart::TOrnekPlasiyerKarti k;
    ASSERT_EQ(k.Alanlar().Liste().size(), 20);
    k.KaydiYukle(-1);
    // Sets a field through its editor, found by column name, so the card sees the value as it
    // would see an entry on the screen.
    const auto yaz = [&](const char* Alan, const Variant& v) {
        k.Alanlar().Editor(QString::fromLatin1(Alan))->SetEditValue(v);
    };
    yaz("KODU", Variant(QStringLiteral("P01")));
    // KODU alone is filled, so the next required field is the one named in the message.
    k.TamamDugmesi()->click();
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral("EKSİK BİLGİ !|Lütfen \"Adı Soyadı\" bölümünü doldurunuz.")});
    yaz("ADI_SOYADI", Variant(QStringLiteral("Ayşe Işık")));
    yaz("IS_BASI_TARIHI", Variant(DateTimeUtils::EncodeDate(2024, 3, 1)));
    // The leaving date, 1 February 2024, is before the start, 1 March 2024. No required field is
    // missing now, so the refusal comes from the card's own rule.
    yaz("ISTEN_AYRILMA_TARIHI", Variant(DateTimeUtils::EncodeDate(2024, 2, 1)));
    Mesaj.Mesajlar.clear();
    k.TamamDugmesi()->click();
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral(
                  "KAYIT YAPILAMADI !|İşten ayrılma tarihi işe başlama tarihinden önce olamaz.")});
    EXPECT_EQ(Say(), 0);
    EXPECT_TRUE(k.YeniKayit());
    // A refused save must leave no trace in the log, however often it is tried.
    EXPECT_TRUE(Servisler.Satirlar.isEmpty());

    // A null date takes the field out of the rule, and the row then holds NULL and not some empty
    // date.
    yaz("ISTEN_AYRILMA_TARIHI", Variant::null());
    yaz("CINSIYETI", Variant(2));
    yaz("SABIT_MAASI", Variant(Currency(17500)));
    k.TamamDugmesi()->click();
    ASSERT_FALSE(k.YeniKayit());
    EXPECT_TRUE(k.Kaydedildi());
    EXPECT_EQ(TohumTest::SatirSayisi(
                  *Db, QStringLiteral("PLASIYER"),
                  QStringLiteral("KODU = 'P01' AND CINSIYETI = 2 AND SABIT_MAASI = 17500 AND "
                                 "IS_BASI_TARIHI = '2024-03-01' AND ISTEN_AYRILMA_TARIHI IS NULL")),
              1);
    EXPECT_EQ(Servisler.Satirlar, QStringList{QStringLiteral("0|120|0|P01|Ayşe Işık")});
    yaz("TELEFON_CEP", Variant(QStringLiteral("0555 000 00 00")));
    k.TamamDugmesi()->click();
    // The first save of the record is logged with 0, a later save of the same record with 1.
    EXPECT_EQ(Servisler.Satirlar.last(), QStringLiteral("1|120|0|P01|Ayşe Işık"));
}

namespace {
// A card whose write goes to its own engine, and whose record may be in use.
struct TMotorluKart : TBazKartFormu {
    // AdAlani is not set, so the description at the end of this card's log lines stays empty.
    TMotorluKart() : TBazKartFormu(QStringLiteral("DEPO")) {
        AlanlariKur(kDepo, QStringLiteral("a"));
        KayitTuru = 104;
        KodAlani = QStringLiteral("DEPO_KODU");
        KomutDugmesi(kkKayit, QStringLiteral("Kaydet"));
        KomutDugmesi(kkSil, QStringLiteral("Sil"));
    }
    // The values of the last attempt to write, kept also when the answer was a refusal.
    TKartDegerleri Yazilan;
    // The answer KaydiYaz gives; the test sets it before each save.
    TKayitSonucu Sonuc;
    // The reason against deleting; while it is empty the record may be deleted.
    QString Kullanim;
    // Adds 10 for a new record and 1 for a changed one, so a single number tells which kinds ran:
    // 11 is one of each.
    int Epilog = 0;
    // Takes the place of the base's own write, so a save on this card puts no row into DEPO.
    TKayitSonucu KaydiYaz(const TKartDegerleri& d, bool) override {
        Yazilan = d;
        return Sonuc;
    }
    void KayitYapildi(bool Yeni) override { Epilog += Yeni ? 10 : 1; }
    QString SilinemezNedeni() override { return Kullanim; }
};
} // namespace

TEST_F(BazKartFormu, KartinYazimiReddedinceNedenGosterilirAlanOdaklanirGecmisYazilmaz) {
    TMotorluKart k;
    // A widget can take the focus when its window is shown, and this test checks where the focus
    // goes.
    k.show();
    k.KaydiYukle(-1);
    k.Alanlar().Editor(QStringLiteral("DEPO_KODU"))->SetEditValue(Variant(QStringLiteral("M1")));
    k.Sonuc =
        TKayitSonucu::Reddet(QStringLiteral("Depo adı başka bir depoda var."), QStringLiteral("DEPO_ADI"));
    k.KomutCalistir(kkKayit);
    EXPECT_EQ(Mesaj.Mesajlar,
              QStringList{QStringLiteral("KAYIT YAPILAMADI !|Depo adı başka bir depoda var.")});
    // The focus may arrive a little later, so it is waited for. It can rest on the editor itself
    // or on a widget inside it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return k.Alanlar().Editor(QStringLiteral("DEPO_ADI"))->isAncestorOf(QApplication::focusWidget()) ||
               QApplication::focusWidget() == k.Alanlar().Editor(QStringLiteral("DEPO_ADI"));
    }));
    // The refused values did reach KaydiYaz, yet the card is still new, not saved, and
    // KayitYapildi was not called.
    EXPECT_EQ(k.Yazilan.Metin(QStringLiteral("DEPO_KODU")), QStringLiteral("M1"));
    EXPECT_TRUE(k.Yazilan.Bos(QStringLiteral("DEPO_ADI")));
    EXPECT_TRUE(k.YeniKayit());
    EXPECT_FALSE(k.Kaydedildi());
    EXPECT_EQ(k.Epilog, 0);

    Mesaj.Mesajlar.clear();
    // A result without a reason ends the save in silence: no second message and, as the log check
    // below shows, no line.
    k.Sonuc = TKayitSonucu::Vazgecildi();
    k.KomutCalistir(kkKayit);
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << "a refusal without a reason has been told already";

    // The id comes from the result, not from the database: the card takes over 41 and from then on
    // is an existing record. The next save therefore adds 1 to Epilog and is logged with 1.
    k.Sonuc = TKayitSonucu::Kaydedildi(41);
    k.KomutCalistir(kkKayit);
    EXPECT_EQ(k.KayitID(), 41);
    EXPECT_EQ(k.Epilog, 10);
    k.KomutCalistir(kkKayit);
    EXPECT_EQ(k.Epilog, 11);
    EXPECT_EQ(Servisler.Satirlar, (QStringList{"0|104|0|M1|", "1|104|0|M1|"}));
    k.hide();
}

// The order of the checks matters: a record in use is refused before any question, then comes the
// question, then the delete. Each of the three calls stops one step further on.
TEST_F(BazKartFormu, SilmeKullanimdaKaydiReddederOnaySorarGecmisYazar) {
    TohumTest::Calistir(*Db, QStringLiteral("INSERT INTO DEPO (DEPO_KODU) VALUES ('S1')"));
    // The insert gives no ID, so the one the database made is read back to load the record.
    const int id =
        TohumTest::Deger(*Db, QStringLiteral("SELECT ID FROM DEPO WHERE DEPO_KODU = 'S1'")).toInt();
    TMotorluKart k;
    k.KaydiYukle(id);
    k.Kullanim = QStringLiteral("Depoda hareket var.");
    k.KomutCalistir(kkSil);
    EXPECT_EQ(Mesaj.Mesajlar, QStringList{QStringLiteral("KAYIT SİLİNEMEZ !|Depoda hareket var.")});
    k.Kullanim.clear();
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    k.KomutCalistir(kkSil);
    ASSERT_EQ(Mesaj.Mesajlar.size(), 2);
    EXPECT_EQ(Mesaj.Mesajlar[1], QStringLiteral("DİKKAT !!|Ekrandaki Kayıt Silinecektir. Onaylıyormusunuz"));
    EXPECT_EQ(Say(), 1);
    // The single Hayır was used by the call before, so this one deletes. TMotorluKart replaces the
    // write but not the delete, and the row in DEPO really goes.
    k.KomutCalistir(kkSil);
    EXPECT_EQ(Say(), 0);
    EXPECT_TRUE(k.YeniKayit());
    // The log still carries S1, although the card is already empty and new when the command
    // returns.
    EXPECT_EQ(Servisler.Satirlar, QStringList{QStringLiteral("2|104|0|S1|")});
}

namespace {
// The least a record needs to work with the fields: Deger to read a column and Yaz to set one. It
// has no base class, so KayittanYukle and KaydaYaz rely on these two names.
struct TSatirKaydi {
    QMap<QString, Variant> Alanlar;
    // A column that was not set gives an empty Variant instead of an error.
    Variant Deger(const QString& a) const { return Alanlar.value(a); }
    void Yaz(const QString& a, const Variant& v) { Alanlar.insert(a, v); }
};
} // namespace

TEST_F(BazKartFormu, EditorlerKaydaTurlerineGoreBaglanir) {
    // clang-format off
    static constexpr TAlanTanimi kTurler[] = {
        {.Alan = "KODU"},
        {.Alan = "CINSIYETI", .Tur = aeSecim, .Secenekler = u"1=Erkek;2=Kadın"},
        {.Alan = "DOGUM_TARIHI", .Tur = aeTarih},
        {.Alan = "SABIT_MAASI", .Tur = aeTutar},
        {.Alan = "SATIS_TUTARI_1_YUZDE", .Tur = aeTutar, .Bayraklar = abOndalik},
        {.Alan = "PRIM_HESAP_YONTEMI", .Tur = aeTamSayi},
    };
    // clang-format on
    TBazKartFormu k(QStringLiteral("PLASIYER"));
    // PRIM_HESAP_YONTEMI is among the fields but is left out of the record below, to show what a
    // missing value turns into.
    k.AlanlariKur(kTurler, QStringLiteral("a"));
    TSatirKaydi kayit;
    kayit.Yaz(QStringLiteral("KODU"), Variant(QStringLiteral("P9")));
    kayit.Yaz(QStringLiteral("CINSIYETI"), Variant(2));
    kayit.Yaz(QStringLiteral("DOGUM_TARIHI"), Variant(TDateTime())); // the empty date shows nothing
    kayit.Yaz(QStringLiteral("SABIT_MAASI"), Variant::null());
    kayit.Yaz(QStringLiteral("SATIS_TUTARI_1_YUZDE"), Variant(12.5));
    k.Alanlar().KayittanYukle(kayit);
    EXPECT_TRUE(k.Alanlar().Editor(QStringLiteral("DOGUM_TARIHI"))->EditValue().isNullOrEmpty());
    EXPECT_EQ(k.Alanlar().Editor(QStringLiteral("CINSIYETI"))->EditValue().toInt(), 2);

    // The values are written into a second, empty record, so whatever is found there has come
    // through the editors.
    TSatirKaydi geri;
    k.Alanlar().KaydaYaz(geri);
    EXPECT_EQ(geri.Deger(QStringLiteral("KODU")).toString(), QStringLiteral("P9"));
    // An empty amount goes in as null and comes back as zero, so the record receives a number.
    EXPECT_EQ(geri.Deger(QStringLiteral("SABIT_MAASI")).toCurrency(), Currency());
    EXPECT_EQ(geri.Deger(QStringLiteral("SATIS_TUTARI_1_YUZDE")).toDouble(), 12.5);
    EXPECT_EQ(geri.Deger(QStringLiteral("PRIM_HESAP_YONTEMI")).toInt(), 0) << "no value: nought";
    EXPECT_TRUE(geri.Deger(QStringLiteral("DOGUM_TARIHI")).toDateTime().isEmpty());

    const TKartDegerleri d = k.Alanlar().Degerler();
    EXPECT_TRUE(d.Bos(QStringLiteral("DOGUM_TARIHI")));
    // The lower case name finds the same field. The given default of -1 is not used, because the
    // editor has the value 0; it is used for YOK, which is no field at all.
    EXPECT_EQ(d.TamSayi(QStringLiteral("prim_hesap_yontemi"), -1), 0) << "a spin editor holds nought";
    EXPECT_EQ(d.TamSayi(QStringLiteral("YOK"), -1), -1);
    EXPECT_EQ(d.Tarih(QStringLiteral("DOGUM_TARIHI")), TDateTime());
    EXPECT_EQ(d.Ondalik(QStringLiteral("SATIS_TUTARI_1_YUZDE")), 12.5);
}

TEST_F(BazKartFormu, AltListeSatirlariDiyaloglaEklerDuzenlerSorupSiler) {
    struct TSatir {
        QString Ad;
        int Adet = 0;
    };
    // The list works on this vector itself, so adding, editing and deleting can be checked here as
    // well as in the grid.
    std::vector<TSatir> satirlar{{QStringLiteral("Birinci"), 1}};
    auto* grid = new TcxGridTableView;
    for (const char* c : {"Sn", "AD", "ADET"})
        grid->CreateColumn(QString::fromLatin1(c));
    std::deque<std::optional<TSatir>> diyalog; // what the row's dialog gives, nothing: İptal
    // Notes for each opening of the dialog whether it was for a new row.
    QList<bool> yeniMi;
    TAltListe<TSatir> liste(
        grid, satirlar,
        {.Hucreler =
             [](const TSatir& s) {
                 // Two values for three columns: the first column is not filled from here, so Ad
                 // appears in column 1 and Adet in column 2.
                 return QList<Variant>{Variant(s.Ad), Variant(s.Adet)};
             },
         .Duzenle =
             [&](TSatir& s, bool Yeni) {
                 // Takes the next prepared answer. No value leaves the row as it was and returns
                 // false, like a cancelled dialog. Each opening needs its own entry in diyalog, as
                 // front on an empty deque is undefined.
                 yeniMi << Yeni;
                 const std::optional<TSatir> c = diyalog.front();
                 diyalog.pop_front();
                 if (c) s = *c;
                 return c.has_value();
             },
         .SilmeSorusu = [](const TSatir& s) { return s.Ad + QStringLiteral(" silinecektir."); }});
    QWidget kap;
    auto* sayfa = new TdxLayoutControl(&kap);
    // The last argument becomes part of the button names, which is how btnSatirEkle is found
    // below.
    liste.Yerlestir(sayfa->Items(), QStringLiteral("SATIRLAR"), QStringLiteral("Satırlar"),
                    {QStringLiteral("Ekle"), QStringLiteral("Düzenle"), QStringLiteral("Sil")},
                    QStringLiteral("Satir"));
    liste.Doldur();
    ASSERT_EQ(grid->RecordCount(), 1);

    // The first answer is for the direct call of Ekle and cancels it, the second for the click on
    // the button, which then adds the row.
    diyalog = {std::nullopt, TSatir{QStringLiteral("İkinci"), 2}};
    EXPECT_FALSE(liste.Ekle()) << "İptal adds nothing";
    kap.findChild<QToolButton*>(QStringLiteral("btnSatirEkle"))->click();
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(grid->RecordCount(), 2);
    EXPECT_EQ(grid->Value(1, 1).toString(), QStringLiteral("İkinci"));

    grid->SetFocusedRecordIndex(0);
    diyalog = {TSatir{QStringLiteral("Birinci"), 5}};
    EXPECT_TRUE(liste.Duzenle());
    EXPECT_EQ(satirlar[0].Adet, 5);
    EXPECT_EQ(grid->Value(0, 2).toInt(), 5);
    EXPECT_EQ(grid->FocusedRecordIndex(), 0) << "the edited row stays focused";
    // Both openings through Ekle passed true, the cancelled one included; editing passed false.
    EXPECT_EQ(yeniMi, (QList<bool>{true, true, false}));

    // The first Sil is answered with Hayır and keeps the row; the second finds no prepared answer
    // and deletes it. Both have asked, so there are two messages.
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    EXPECT_FALSE(liste.Sil());
    EXPECT_TRUE(liste.Sil());
    EXPECT_EQ(Mesaj.Mesajlar,
              (QStringList{"SİLİNECEKTİR|Birinci silinecektir.", "SİLİNECEKTİR|Birinci silinecektir."}));
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0].Ad, QStringLiteral("İkinci"));
    EXPECT_EQ(grid->RecordCount(), 1);
    EXPECT_TRUE(liste.Sil());
    EXPECT_EQ(grid->RecordCount(), 0);
    // With no rows left the dialog must not open: diyalog is empty by now, and there would be no
    // answer to take.
    EXPECT_FALSE(liste.Duzenle()) << "no row to edit";
    EXPECT_FALSE(liste.Sil());
}

// A record opens on the first page of every tab set under the card: those added after its first
// record too, however deep, and those moved in from outside; a tab set deleted on the way is passed
// over, and one taken out of the card is left as it is.
TEST_F(BazKartFormu, KayitSonradanEklenenSekmeleriDeIlkSayfadanAcar) {
    auto k = DepoKarti();
    // Each set starts on its second page, so a return to page 0 can only come from loading a
    // record.
    const auto sekmeler = [](QWidget* Ust) {
        auto* t = new QTabWidget(Ust);
        t->addTab(new QWidget, QStringLiteral("Bir"));
        t->addTab(new QWidget, QStringLiteral("İki"));
        t->setCurrentIndex(1);
        return t;
    };
    const auto ikinciSayfada = [](std::initializer_list<QTabWidget*> Liste) {
        for (QTabWidget* t : Liste)
            t->setCurrentIndex(1);
    };
    QTabWidget* ilk = sekmeler(k->Layout());
    // A plain container that is there at the first load and gets its tab sets afterwards.
    auto* kutu = new QWidget(k->Layout());
    k->KaydiYukle(-1);
    EXPECT_EQ(ilk->currentIndex(), 0);

    QTabWidget* sonra = sekmeler(kutu);
    // Placed on a page of another tab set, so the card has to look below the new set as well.
    QTabWidget* sayfada = sekmeler(sonra->widget(1));
    QTabWidget* gidecek = sekmeler(k->Layout());
    ikinciSayfada({ilk});
    k->KaydiYukle(-1);
    for (QTabWidget* t : {ilk, sonra, sayfada, gidecek})
        EXPECT_EQ(t->currentIndex(), 0);

    // added deep under widgets the card had already looked through, and moved in from outside
    QTabWidget* derinde = sekmeler(sayfada->widget(0));
    QWidget disari;
    // Built under a foreign parent and then moved, so it enters the card by a change of parent and
    // not by being created there.
    QTabWidget* tasinan = sekmeler(&disari);
    tasinan->setParent(kutu);
    ikinciSayfada({ilk, sonra, sayfada, gidecek, tasinan});
    // The card has already dealt with this set once; the next load must not reach for it again.
    delete gidecek;
    k->KaydiYukle(-1);
    for (QTabWidget* t : {ilk, sonra, sayfada, derinde, tasinan})
        EXPECT_EQ(t->currentIndex(), 0);

    // Back under disari, the set is no longer the card's concern and keeps its second page, while
    // ilk is still reset. It also belongs to disari again, which deletes it at the end.
    tasinan->setParent(&disari);
    ikinciSayfada({ilk, tasinan});
    k->KaydiYukle(-1);
    EXPECT_EQ(ilk->currentIndex(), 0);
    EXPECT_EQ(tasinan->currentIndex(), 1);
}
