// The current-account report screens and slips shown for real on the embedded firm-year: the
// opening-balance grid edited and saved twice, and the purchases-sales-payments report prepared
// through its command; the screens are registered under their class names.
#include "modules/accounts/screens/CariModulu.h"
#include "modules/accounts/screens/CariSecimYardimcilari.h"
#include "modules/accounts/screens/Form_HukukDosyalariListesi.h"
#include "modules/accounts/screens/Form_HukukDosyasi.h"
#include "modules/accounts/screens/Frame_CRMMusteriYonetimi.h"
#include "modules/accounts/screens/Frame_CariAcilisFisi.h"
#include "modules/accounts/screens/Frame_Cari_AlisOdemeRaporu.h"
#include "modules/accounts/screens/Frame_Cari_HareketGormeyenCariler.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include "ui/framework/KodGirisi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace KartTest;

namespace {

void TablolariHazirla() {
    static bool hazir = false;
    if (hazir) return;
    QStringList eksik;
    for (const char* t : {"GRUPLAR", "CARI", "LOG", "ISLEMLER", "ISLEMLISTE", "SAYAC", "CARI_KAPATMA",
                          "MUHFISI", "MUHFISLISTE", "AJANDA", "KAMBIYO", "CARI_HUKUK_DOSYA",
                          "CARI_HUKUK_OLAYLAR", "DOSYALAR", "CARI_YETKILILER", "STOK", "GELIR", "GIDER"})
        if (TohumTest::SatirSayisi(Db(), QStringLiteral("RDB$RELATIONS"),
                                   QStringLiteral("RDB$RELATION_NAME = '%1'").arg(QString::fromLatin1(t))) ==
            0)
            eksik << QString::fromLatin1(t);
    TohumTest::TablolariOlustur(Db(), eksik);
    TohumTest::VeriKlasorunuAyarla();
    hazir = true;
}

class CariRaporEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        BelgelerModulunuKaydet();
        TablolariHazirla();
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
};

TEST_F(CariRaporEkranlari, OpeningBalancesEditedAndSavedTwiceStayOne) {
    Calistir("INSERT INTO CARI (KODU, UNVANI, DOVIZ_CINSI) VALUES ('EKR-ACL', 'AÇILIŞ HESABI', 0)");
    TCari_HesapAcilisFisi f;
    f.aAcilisTarihi->SetDate(TDateTime::fromQDate(QDate(2024, 1, 1)));
    f.FrameKontrol1->Hazirla();
    int satir = -1;
    for (size_t i = 0; i < f.Satirlar().size(); ++i)
        if (f.Satirlar()[i].CariKodu == "EKR-ACL") satir = int(i);
    ASSERT_GE(satir, 0);
    TcxGridTableView* g = f.Grid();
    g->SetValue(satir, f.grListeACILISTUTARI->Index(), Variant(Currency(250)));
    f.HucreDegisti(satir, f.grListeACILISTUTARI);
    // No kind yet: the save is refused and nothing is written.
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(Mesaj().Mesajlar.last().endsWith(CariAcilisFisi::BakiyeTipiEksik));
    g->SetValue(satir, f.grListeBAKIYETIPI->Index(), Variant(QStringLiteral("Alacaklı")));
    f.HucreDegisti(satir, f.grListeBAKIYETIPI);
    EXPECT_TRUE(f.DegerGirildi);
    EXPECT_TRUE(f.Kaydet());
    EXPECT_FALSE(f.DegerGirildi);
    g->SetValue(satir, f.grListeACILISTUTARI->Index(), Variant(Currency(300)));
    f.HucreDegisti(satir, f.grListeACILISTUTARI);
    EXPECT_TRUE(f.Kaydet());
    EXPECT_EQ(Say("ISLEMLISTE", "ISLEM_KODU = 55 AND CARI_KOD = 'EKR-ACL'"), 1);
    EXPECT_EQ(Say("ISLEMLER", "ISLEM_KODU = 55 AND CARI_KOD = 'EKR-ACL' AND TABLO_KODU = 1 AND ALACAK = 300"),
              1);
    EXPECT_EQ(f.Satirlar()[size_t(satir)].BakiyeTipi, CariAcilisFisi::btAlacakli);
}

TEST_F(CariRaporEkranlari, PurchasesSalesPaymentsPreparedThroughItsCommand) {
    Calistir("INSERT INTO CARI (KODU, UNVANI) VALUES ('EKR-APR', 'RAPOR HESABI')");
    Calistir("INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, ALACAK) VALUES "
             "(9001, "
             "1, 13, '2024-03-01', 'EKR-APR', 120, 0)");
    Calistir(
        "INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, ALACAK, KDV_TUTAR) "
        "VALUES (9001, 3, 13, '2024-03-01', 'EKR-APR', 0, 100, 20)");
    TCari_AlisOdemeRaporu r;
    r.aTarihAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    r.FrameKontrol1->Hazirla();
    TcxGridTableView* g = r.Grid();
    int satir = -1;
    for (int i = 0; i < g->RecordCount(); ++i)
        if (g->Value(i, g->ColumnByName("KODU")->Index()).toString() == "EKR-APR") satir = i;
    ASSERT_GE(satir, 0);
    EXPECT_EQ(g->Value(satir, g->ColumnByName("SONUC_SATIS_TOPLAMI")->Index()).toCurrency(), Currency(120));
    EXPECT_EQ(g->Value(satir, g->ColumnByName("GUNCEL_BAKIYE")->Index()).toCurrency(), Currency(120));
    // Changing a balance choice empties the list.
    r.aBorcBakiyesi->setChecked(false);
    EXPECT_EQ(r.SatirSayisi(), 0);
    r.FrameKontrol1->Hazirla();
    for (int i = 0; i < g->RecordCount(); ++i)
        EXPECT_NE(g->Value(i, g->ColumnByName("KODU")->Index()).toString(), "EKR-APR");
}

TEST_F(CariRaporEkranlari, ScreensAreRegisteredUnderTheirClassNames) {
    CariRaporEkranlariniKaydet();
    for (const char* s : {"TCari_HesapAcilisFisi", "TCari_Degerleme", "TCari_GrupHareketleri",
                          "TCari_AlisOdemeRaporu", "TCari_Hareket_TCVKN", "TCari_HareketGormeyenCariler",
                          "TCari_SonSatisTarihleri", "TCari_Teminatlar", "TFatura_Cari_Bazli_Satislar"})
        EXPECT_NE(ModulKaydi::EkranSinifiBul(QString::fromLatin1(s)), nullptr) << s;
    TCari_HareketGormeyenCariler h;
    h.FrameKontrol1->Hazirla();
    EXPECT_GT(h.Grid()->RecordCount(), 0);
}

TEST_F(CariRaporEkranlari, LawFileSavedShowsItsTabsAndListsInTheList) {
    Calistir("INSERT INTO CARI (KODU, UNVANI) VALUES ('EKR-HUK', 'DAVALI FİRMA')");
    THukukDosyasi h;
    EXPECT_FALSE(h.Sekmeler->isTabVisible(1));
    // Without an account the save is refused.
    EXPECT_FALSE(h.FrameKontrol1KomutKayit());
    h.aCariKodu->SetEditText("EKR-HUK");
    h.aEsasNoYil->setValue(2023);
    h.aEsasNoNo->setText("145");
    ASSERT_TRUE(h.FrameKontrol1KomutKayit());
    EXPECT_TRUE(h.Sekmeler->isTabVisible(1));
    EXPECT_TRUE(h.Sekmeler->isTabVisible(2));
    const int islem = h.FrameKontrol1->IslemID;
    EXPECT_GT(islem, 0);
    ASSERT_TRUE(h.FrameKontrol1KomutKayit());
    EXPECT_EQ(h.FrameKontrol1->IslemID, islem);
    THukukDosyalariListesi l;
    l.FrameKontrol1KomutHazirla();
    bool bulundu = false;
    for (int i = 0; i < l.Grid()->RecordCount(); ++i)
        bulundu =
            bulundu || l.Grid()->Value(i, l.Grid()->ColumnByName("ESASNO")->Index()).toString() == "2023/145";
    EXPECT_TRUE(bulundu);
    // A user who may only see the file is refused the event and attachment actions.
    {
        using namespace YetkiKontrol;
        YetkiEkraniEkle(ytEkran, mdFinans, 120006, QStringLiteral("THukukDosyasi"),
                        QStringLiteral("Hukuk Dosyasi"), nullptr, Variant::null());
        YetkiBilgisiEkle(YetkiModulKodu(mdFinans), 120006, false, true, false, false, false, false,
                         Variant::null());
        YetkilerYuklendiAyarla(true);
        Mesaj().Mesajlar.clear();
        h.OlayAc(true);
        h.EkEkle();
        h.EkSil();
        YetkilerYuklendiAyarla(false);
        YetkiEkranlariniTemizle();
        YetkiBilgileriniTemizle();
        ASSERT_EQ(Mesaj().Mesajlar.size(), 3);
        EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("YETKİNİZ YOK !|")));
        EXPECT_EQ(Say("CARI_HUKUK_OLAYLAR"), 0);
    }
    // Deleted after the question: the screen starts a new file.
    h.FrameKontrol1KomutSil();
    EXPECT_EQ(Say("CARI_HUKUK_DOSYA", "CARI_KODU = 'EKR-HUK'"), 0);
    EXPECT_FALSE(h.Sekmeler->isTabVisible(1));
}

TEST_F(CariRaporEkranlari, CustomerViewShowsTheAccountsFiguresAndOnlySafeLinks) {
    Calistir("INSERT INTO CARI (KODU, UNVANI, EPOSTA, WEB) VALUES ('EKR-CRM', 'MÜŞTERİ', 'a@b.com', "
             "'javascript:alert(1)')");
    Calistir("INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, GENEL_TOPLAM, "
             "CIKAN_MIKTAR, "
             "ALACAK, STOK_KOD) VALUES (9101, 3, 13, CURRENT_DATE, 'EKR-CRM', 500, 2, 500, 'S1')");
    TCRMMusteriYonetimi c;
    c.aCariKodu->SetEditText("EKR-CRM");
    c.CariIletisimBilgileriniGoster();
    EXPECT_TRUE(c.fEposta->text().contains("mailto:a@b.com"));
    EXPECT_FALSE(c.fWeb->text().contains("href")); // not an address the view opens
    c.aTarih->SetDonem(MurvaExpress::tadTumKayitlar);
    c.FrameKontrol1KomutHazirla();
    ASSERT_EQ(c.grIstatistik->RecordCount(), 6);
    EXPECT_EQ(c.grIstatistik->Value(0, 2).toCurrency(), Currency(500));
    c.Sekmeler->setCurrentWidget(c.grSatilanUrunler);
    c.FrameKontrol1KomutHazirla();
    ASSERT_EQ(c.grSatilanUrunler->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(c.grSatilanUrunler->Value(0, 1).toDouble(), 2);
    // The printed tab's report name carries the title, never a way out of the designs' folder.
    c.aUnvan->SetCaption(QStringLiteral("../../A/B\\C"));
    bool dur = false;
    c.FrameKontrol1->OnKomutYazdirBasladi(nullptr, dur);
    EXPECT_FALSE(dur);
    EXPECT_TRUE(c.FrameKontrol1->RaporAdi.endsWith(" SATILAN ÜRÜNLER LİSTESİ"));
    EXPECT_FALSE(c.FrameKontrol1->RaporAdi.contains('/') || c.FrameKontrol1->RaporAdi.contains('\\') ||
                 c.FrameKontrol1->RaporAdi.contains(".."));
    c.Sekmeler->setCurrentIndex(0);
    c.FrameKontrol1->OnKomutYazdirBasladi(nullptr, dur);
    EXPECT_TRUE(dur); // the first tab prints nothing
}

TEST_F(CariRaporEkranlari, AccountCodeCheckTakesATitleAndFallsBackToTheList) {
    Calistir("INSERT INTO CARI (KODU, UNVANI) VALUES ('EKR-SEC', 'IŞIK İNŞAAT')");
    QStringList aranan;
    bool sec = false;
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, [&](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        aranan << Istek.AramaMetni;
        if (sec) Kod = QStringLiteral("EKR-SEC");
        return sec;
    });
    TcxLabel etiket;
    Variant deger(QStringLiteral(" ışık inşaat "));
    QString hata = QStringLiteral("x");
    bool hatali = false;
    CariSecimYardimcilari::CariKoduDogrula(deger, hata, hatali, &etiket);
    EXPECT_EQ(deger.toString(), "EKR-SEC");
    EXPECT_EQ(etiket.Caption(), "IŞIK İNŞAAT");
    EXPECT_FALSE(hatali);
    EXPECT_TRUE(aranan.isEmpty());
    // Nothing matches: the list opens with the text; cancelled, the entry stays invalid.
    deger = Variant(QStringLiteral("yok böyle"));
    CariSecimYardimcilari::CariKoduDogrula(deger, hata, hatali, &etiket);
    EXPECT_EQ(aranan, QStringList{"yok böyle"});
    EXPECT_TRUE(hatali);
    EXPECT_TRUE(hata.isEmpty());
    sec = true;
    hatali = false;
    CariSecimYardimcilari::CariKoduDogrula(deger, hata, hatali, &etiket);
    EXPECT_FALSE(hatali);
    EXPECT_EQ(deger.toString(), "EKR-SEC");
    // Empty is valid and clears the label.
    deger = Variant::null();
    CariSecimYardimcilari::CariKoduDogrula(deger, hata, hatali, &etiket);
    EXPECT_TRUE(etiket.Caption().isEmpty());
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, {});
}

} // namespace
