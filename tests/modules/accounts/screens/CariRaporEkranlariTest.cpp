// The current-account report screens and slips shown for real on the embedded firm-year: the
// opening-balance grid edited and saved twice, the currency valuation calculated, saved and
// printed at the test's rates, and the purchases-sales-payments report prepared through its
// command; the screens are registered under their class names.
#include "core/db/KayitIslemleriArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/accounts/screens/CariModulu.h"
#include "modules/accounts/screens/CariSecimYardimcilari.h"
#include "modules/accounts/screens/Form_HukukDosyalariListesi.h"
#include "modules/accounts/screens/Form_HukukDosyasi.h"
#include "modules/accounts/screens/Frame_CRMMusteriYonetimi.h"
#include "modules/accounts/screens/Frame_CariAcilisFisi.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_CariGrupHareketleri.h"
#include "modules/accounts/screens/Frame_Cari_AlisOdemeRaporu.h"
#include "modules/accounts/screens/Frame_Cari_Degerleme.h"
#include "modules/accounts/screens/Frame_Cari_HareketGormeyenCariler.h"
#include "modules/accounts/screens/Frame_Cari_HareketTCVKN.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "platform/os/SettingsStore.h"
#include "platform/report/DataSets.h"
#include "platform/ui/Editors.h"
#include "tests/core/schema/TohumSuiti.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include "ui/framework/KodGirisi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <memory>

using namespace KartTest;

namespace {

// SetUp calls this before each case, but the function static lets the list through once per test
// process. The flag is set last, so if one of the helpers throws, the next case tries again
// instead of running without its tables.
void TablolariHazirla() {
    static bool hazir = false;
    if (hazir) return;
    TohumTest::EksikTablolariOlustur(Db(), QStringList{"GRUPLAR",
                                                       "CARI",
                                                       "LOG",
                                                       "ISLEMLER",
                                                       "ISLEMLISTE",
                                                       "SAYAC",
                                                       "CARI_KAPATMA",
                                                       "MUHFISI",
                                                       "MUHFISLISTE",
                                                       "AJANDA",
                                                       "KAMBIYO",
                                                       "CARI_HUKUK_DOSYA",
                                                       "CARI_HUKUK_OLAYLAR",
                                                       "DOSYALAR",
                                                       "CARI_YETKILILER",
                                                       "STOK",
                                                       "GELIR",
                                                       "GIDER",
                                                       "KURLAR",
                                                       "GNL_NUMARALAR"});
    TohumTest::VeriKlasorunuAyarla();
    hazir = true;
}

// Shared start of the cases. GRUPLAR, KURLAR and the law file tables are not among the emptied
// ones, so a case that depends on their content has to clear or fill them itself, as the group
// movements case does.
class CariRaporEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables have to exist before the deletes below run, so the order of these two calls
        // and the loop matters.
        BelgelerModulunuKaydet();
        TablolariHazirla();
        // Every case starts with no accounts, movements or history rows, whatever ran before it.
        for (const char* t : {"ISLEMLER", "ISLEMLISTE", "CARI", "LOG", "MUHFISI", "MUHFISLISTE", "KAMBIYO"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // The message list is shared by the whole process. Cases compare its full content, its
        // size or its first entry, so a message left by an earlier case would break them.
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
    }
};

// The settings a test gives (every other one Null) while it runs.
struct TAyarlarKurulu {
    // Old values are dropped before the source is attached, so a screen built afterwards sees
    // nothing but what the test then puts into Degerler.
    TAyarlarKurulu() {
        BelgeTest::Ayarlar().Degerler.clear();
        ProgramAyarlari::AyarKaynagiAyarla(&BelgeTest::Ayarlar());
    }
    // Running this in a destructor undoes the settings even when an ASSERT leaves the test early.
    // The source is detached first, then its values are cleared.
    ~TAyarlarKurulu() {
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        BelgeTest::Ayarlar().Degerler.clear();
    }
};

TDateTime Gun(int Yil, int Ay, int G) {
    return TDateTime::fromQDate(QDate(Yil, Ay, G));
}

// Follows one account through a refused save, a first save with 250 and a second save with 300,
// and shows that the second replaces the first voucher's rows instead of adding to them.
TEST_F(CariRaporEkranlari, OpeningBalancesEditedAndSavedTwiceStayOne) {
    // The account and its opening voucher start from nothing, whatever ran before.
    Calistir("DELETE FROM ISLEMLER WHERE CARI_KOD = 'EKR-ACL' OR ISLEM_ID IN "
             "(SELECT ISLEM_ID FROM ISLEMLISTE WHERE CARI_KOD = 'EKR-ACL')");
    Calistir("DELETE FROM ISLEMLISTE WHERE CARI_KOD = 'EKR-ACL'");
    Calistir("DELETE FROM CARI WHERE KODU = 'EKR-ACL'");
    Calistir("INSERT INTO CARI (KODU, UNVANI, DOVIZ_CINSI) VALUES ('EKR-ACL', 'AÇILIŞ HESABI', 0)");
    TCari_HesapAcilisFisi f;
    f.aAcilisTarihi->SetDate(TDateTime::fromQDate(QDate(2024, 1, 1)));
    f.FrameKontrol1->Hazirla();
    // The value -1 marks "not found". The ASSERT after the loop stops the case there, because the
    // number is later used as an index into both the grid and Satirlar().
    int satir = -1;
    for (size_t i = 0; i < f.Satirlar().size(); ++i)
        if (f.Satirlar()[i].CariKodu == "EKR-ACL") satir = int(i);
    ASSERT_GE(satir, 0);
    TcxGridTableView* g = f.Grid();
    // SetValue changes only the cell here; the test then calls HucreDegisti itself, as the grid
    // would after an edit, so that the screen takes the amount over. Each later edit repeats the
    // pair.
    g->SetValue(satir, f.grListeACILISTUTARI->Index(), Variant(Currency(250)));
    f.HucreDegisti(satir, f.grListeACILISTUTARI);
    // No kind yet: the save is refused and nothing is written.
    EXPECT_FALSE(f.Kaydet());
    EXPECT_TRUE(Mesaj().Mesajlar.last().endsWith(CariAcilisFisi::BakiyeTipiEksik));
    // The kind decides the side of the amount: with "Alacaklı" the opening is expected in ALACAK,
    // which the final query checks.
    g->SetValue(satir, f.grListeBAKIYETIPI->Index(), Variant(QStringLiteral("Alacaklı")));
    f.HucreDegisti(satir, f.grListeBAKIYETIPI);
    EXPECT_TRUE(f.DegerGirildi);
    EXPECT_TRUE(f.Kaydet());
    // DegerGirildi is the unsaved-changes mark: raised by the edits above and lowered by a
    // successful save.
    EXPECT_FALSE(f.DegerGirildi);
    g->SetValue(satir, f.grListeACILISTUTARI->Index(), Variant(Currency(300)));
    f.HucreDegisti(satir, f.grListeACILISTUTARI);
    EXPECT_TRUE(f.Kaydet());
    // Two successful saves and still one list row, so the second one found and rewrote the voucher
    // of the first.
    EXPECT_EQ(Say("ISLEMLISTE", "ISLEM_KODU = 55 AND CARI_KOD = 'EKR-ACL'"), 1);
    // The amount has to be the later one: a row with 250 would not match this condition, and a
    // second row with 300 would make the count 2.
    EXPECT_EQ(Say("ISLEMLER", "ISLEM_KODU = 55 AND CARI_KOD = 'EKR-ACL' AND TABLO_KODU = 1 AND ALACAK = 300"),
              1);
    EXPECT_EQ(f.Satirlar()[size_t(satir)].BakiyeTipi, CariAcilisFisi::btAlacakli);
}

// Prepares the report over one sale, then switches off the debit balances and expects the account
// to vanish, since its balance of 120 is a debit one.
TEST_F(CariRaporEkranlari, PurchasesSalesPaymentsPreparedThroughItsCommand) {
    Calistir("INSERT INTO CARI (KODU, UNVANI) VALUES ('EKR-APR', 'RAPOR HESABI')");
    // The account's side of voucher 9001, with a debit of 120. The next insert is the other side
    // of the same voucher: 100 plus 20 of KDV, again 120, so both figures read below agree.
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
    // The row is looked up by its code because other accounts or another sort order could shift
    // its position.
    for (int i = 0; i < g->RecordCount(); ++i)
        if (g->Value(i, g->ColumnByName("KODU")->Index()).toString() == "EKR-APR") satir = i;
    ASSERT_GE(satir, 0);
    EXPECT_EQ(g->Value(satir, g->ColumnByName("SONUC_SATIS_TOPLAMI")->Index()).toCurrency(), Currency(120));
    // The balance is debit less credit of the account's row: 120 - 0 = 120.
    EXPECT_EQ(g->Value(satir, g->ColumnByName("GUNCEL_BAKIYE")->Index()).toCurrency(), Currency(120));
    // Changing a balance choice empties the list.
    r.aBorcBakiyesi->setChecked(false);
    // The list is already empty before the next Hazirla, so figures prepared under the old choice
    // cannot stay on screen beside the new one.
    EXPECT_EQ(r.SatirSayisi(), 0);
    r.FrameKontrol1->Hazirla();
    for (int i = 0; i < g->RecordCount(); ++i)
        EXPECT_NE(g->Value(i, g->ColumnByName("KODU")->Index()).toString(), "EKR-APR");
}

// Prepares the group report first with a reversed range and then with March 2024, checks captions,
// names and hidden columns in the grid, and reads the same two rows back from the printout's
// dataset.
TEST_F(CariRaporEkranlari, GroupMovementsShowTheHiddenColumnsAndHandTheirRowsToThePrintout) {
    // Declared before the screen so that it is destroyed after it; the settings stay attached for
    // as long as the screen exists.
    TAyarlarKurulu ayarlar;
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OZEL_KOD5")] = Variant(QStringLiteral("Proje"));
    // SetUp does not empty GRUPLAR, so definitions of these two kinds from another case are
    // removed here. Kind 1 holds the account groups, kind 24 the names behind the account's
    // OZEL_KOD1.
    Calistir("DELETE FROM GRUPLAR WHERE GRUP_TURU IN (1, 24)");
    Calistir("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (1, 'EKR-GRP', 'TOPTANCILAR')");
    Calistir("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (24, 'BLG', 'EGE BÖLGESİ')");
    Calistir("INSERT INTO CARI (KODU, UNVANI, GRUP_KODU, OZEL_KOD1) VALUES ('EKR-G1', 'GRUP ÜYESİ', "
             "'EKR-GRP', 'BLG')");
    // Dated before the March range used below, so it does not appear as a movement but as the
    // carried-forward amount of 500.
    Calistir("INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, ALACAK) VALUES "
             "(9101, 1, 0, '2024-02-01', 'EKR-G1', 500, 0)");
    Calistir("INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, ALACAK, "
             "OZEL_KOD5) VALUES (9102, 1, 0, '2024-03-05', 'EKR-G1', 0, 200, 'P-7')");
    TCari_GrupHareketleri r;
    r.aGrupKodu->SetEditValue(Variant(QStringLiteral("EKR-GRP")));
    r.aVade->SetDonem(MurvaExpress::tadTumKayitlar);
    // A reversed range is refused through the program's check.
    r.aTarih->SetTarihAraligi({MurvaExpress::TvxTarihAraligi::DonemDegeri(MurvaExpress::tadOzelTarih),
                               Gun(2024, 4, 1), Gun(2024, 3, 1)});
    r.FrameKontrol1->Hazirla();
    EXPECT_EQ(r.Grid()->RecordCount(), 0);
    // Exactly one message is expected: the refusal ends the command, and no second warning or
    // result follows it.
    ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
    EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("TARİH ARALIĞI|Girilen Tarih kriterlerinde")));

    r.aTarih->SetTarihAraligi({MurvaExpress::TvxTarihAraligi::DonemDegeri(MurvaExpress::tadOzelTarih),
                               Gun(2024, 3, 1), Gun(2024, 3, 31)});
    r.FrameKontrol1->Hazirla();
    TcxGridTableView* g = r.Grid();
    // Movement 9101 of 1 February falls before the range and becomes the carried-forward row; 9102
    // of 5 March falls inside it.
    ASSERT_EQ(g->RecordCount(), 2); // the carried-forward row and the movement
    const auto deger = [&](int k, const char* Sutun) { return g->Value(k, g->ColumnByName(Sutun)->Index()); };
    // With two rows the movement is either 0 or 1. Looking at its IslemID keeps the grid checks
    // independent of which row the grid puts first.
    int hareket = deger(0, "IslemID").toInt() == 9102 ? 0 : 1;
    EXPECT_EQ(deger(hareket, "HesapKodu").toString(), "EKR-G1");
    EXPECT_EQ(deger(hareket, "OzelKod5").toString(), "P-7");
    // The caption comes from the setting OZEL_KOD5 given above. OZEL_KOD6 has no setting, so the
    // next line expects the numbered default text.
    EXPECT_EQ(g->ColumnByName("OzelKod5")->Caption(), "Proje");
    EXPECT_EQ(g->ColumnByName("OzelKod6")->Caption(), "İşlem Özel Kod (6)");
    // The account stores the code BLG; the column shows the name found for it in GRUPLAR under
    // kind 24.
    EXPECT_EQ(deger(hareket, "CariOzelKod1").toString(), "EGE BÖLGESİ");
    EXPECT_EQ(deger(hareket, "DovizCinsi").toInt(), 0);
    // The columns must exist and merely be invisible, so a user can still bring them out. Their
    // values are filled all the same, as HesapKodu and CariOzelKod1 show above.
    for (const char* gizli : {"HesapKodu", "Fiyat", "KDV", "Tutar", "OzelKod1", "CariOzelKod1"})
        EXPECT_FALSE(g->ColumnByName(gizli)->Visible()) << gizli;

    // The printout's dataset holds the same rows, the carried-forward one first.
    report::UserDataSet* veri = r.RaporVerisi();
    EXPECT_EQ(veri->UserName, "CariHareketGrup");
    EXPECT_EQ(veri->RecordCount(), 2);
    veri->First();
    // Unlike in the grid, the order matters here: the printout needs the carried-forward row at
    // the top, and RecId counts from 1.
    EXPECT_EQ(veri->GetValue("RecId").toInt(), 1);
    EXPECT_DOUBLE_EQ(veri->GetValue("Borc").toDouble(), 500);
    veri->Next();
    EXPECT_EQ(veri->GetValue("OzelKod5").toString(), "P-7");
    EXPECT_DOUBLE_EQ(veri->GetValue("Alacak").toDouble(), 200);
    r.resize(1100, 420);
    r.show();
    // The picture is taken only after the window is really exposed; grabbed earlier it could miss
    // the final layout. It goes to the suite's temporary folder and is not compared with anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    r.grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h104-grup-hareketleri.png"));
}

TEST_F(CariRaporEkranlari, ScreensAreRegisteredUnderTheirClassNames) {
    // The registration is called explicitly, so the lookups below do not depend on another part of
    // the program having done it. A name that is not registered would come back as nullptr.
    CariRaporEkranlariniKaydet();
    for (const char* s : {"TCari_HesapAcilisFisi", "TCari_Degerleme", "TCari_GrupHareketleri",
                          "TCari_AlisOdemeRaporu", "TCari_Hareket_TCVKN", "TCari_HareketGormeyenCariler",
                          "TCari_SonSatisTarihleri", "TCari_Teminatlar", "TFatura_Cari_Bazli_Satislar"})
        EXPECT_NE(ModulKaydi::EkranSinifiBul(QString::fromLatin1(s)), nullptr) << s;
    // An active account that has never moved is on the list of accounts without movements.
    Calistir(
        "UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES ('EKR-SON', 'HAREKETSİZ HESAP') MATCHING (KODU)");
    // The factory returns a plain QWidget, owned by h_. The reference below is the same object
    // seen as its real class and must not be used after h_ is gone.
    const std::unique_ptr<QWidget> h_(SonTarihListesiSatiri(false).Olustur());
    auto& h = *qobject_cast<TCari_SonTarihListesi*>(h_.get());
    h.FrameKontrol1->Hazirla();
    EXPECT_GT(h.Grid()->RecordCount(), 0);
}

// Takes a law file through its whole life: a refused save, a save, a second save, the list, the
// refused actions under limited rights, and the deletion.
TEST_F(CariRaporEkranlari, LawFileSavedShowsItsTabsAndListsInTheList) {
    Calistir("INSERT INTO CARI (KODU, UNVANI) VALUES ('EKR-HUK', 'DAVALI FİRMA')");
    THukukDosyasi h;
    // The tabs behind the first hang on a stored file, so they stay hidden until the save has
    // given the file its number.
    EXPECT_FALSE(h.Sekmeler->isTabVisible(1));
    // Without an account the save is refused.
    EXPECT_FALSE(h.FrameKontrol1KomutKayit());
    h.aCariKodu->SetEditText("EKR-HUK");
    // Year and number are two separate fields here; the list joins them, so 2023 and 145 are
    // searched below as "2023/145".
    h.aEsasNoYil->setValue(2023);
    h.aEsasNoNo->setText("145");
    ASSERT_TRUE(h.FrameKontrol1KomutKayit());
    EXPECT_TRUE(h.Sekmeler->isTabVisible(1));
    EXPECT_TRUE(h.Sekmeler->isTabVisible(2));
    const int islem = h.FrameKontrol1->IslemID;
    EXPECT_GT(islem, 0);
    // Saving again without a change must keep the same IslemID. A new number would mean a second
    // file had been written.
    ASSERT_TRUE(h.FrameKontrol1KomutKayit());
    EXPECT_EQ(h.FrameKontrol1->IslemID, islem);
    THukukDosyalariListesi l;
    l.FrameKontrol1KomutHazirla();
    bool bulundu = false;
    // The other files in the list do not matter: once the number is found, the flag stays true for
    // the rest of the loop.
    for (int i = 0; i < l.Grid()->RecordCount(); ++i)
        bulundu =
            bulundu || l.Grid()->Value(i, l.Grid()->ColumnByName("ESASNO")->Index()).toString() == "2023/145";
    EXPECT_TRUE(bulundu);
    // A user who may only see the file is refused the event and attachment actions.
    {
        using namespace YetkiKontrol;
        YetkiEkraniEkle(ytEkran, mdFinans, 120006, QStringLiteral("THukukDosyasi"),
                        QStringLiteral("Hukuk Dosyasi"), nullptr, Variant::null());
        // Of the six rights only the second is given, the one for seeing the file. Opening an
        // event and adding or deleting an attachment each need a right that is false here.
        YetkiBilgisiEkle(YetkiModulKodu(mdFinans), 120006, false, true, false, false, false, false,
                         Variant::null());
        // Turned on after the screen and the right have been entered, and off again right after
        // the three calls, so that the saves before and the deletion after run without this limit.
        YetkilerYuklendiAyarla(true);
        Mesaj().Mesajlar.clear();
        h.OlayAc(true);
        h.EkEkle();
        h.EkSil();
        // The rights are shared by the whole process. They are put back before the ASSERT below,
        // because a failing ASSERT leaves the function at once and later cases would then run with
        // them.
        YetkilerYuklendiAyarla(false);
        YetkiEkranlariniTemizle();
        YetkiBilgileriniTemizle();
        ASSERT_EQ(Mesaj().Mesajlar.size(), 3);
        EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("YETKİNİZ YOK !|")));
        // Without a condition the whole table is counted: the refused call left no event behind
        // for any file.
        EXPECT_EQ(Say("CARI_HUKUK_OLAYLAR"), 0);
    }
    // Deleted after the question: the screen starts a new file.
    h.FrameKontrol1KomutSil();
    EXPECT_EQ(Say("CARI_HUKUK_DOSYA", "CARI_KODU = 'EKR-HUK'"), 0);
    // The hidden tab shows that the screen no longer holds the deleted file but is back in the
    // state of a new one.
    EXPECT_FALSE(h.Sekmeler->isTabVisible(1));
}

// Values a euro account at the end of March 2024, going through each refusal before the
// calculation and the save, then follows the history rows left by the save, the print and the
// deletion.
TEST_F(CariRaporEkranlari, ValuationScreenChecksTheDateAndWritesItsPrintHistory) {
    TAyarlarKurulu ayarlar;
    // The working year belongs to the session and not to the screen, so the old one is kept and
    // set back at the end. With 2024 in force, 2023-12-31 is outside and 2024-03-31 inside.
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    OrtakIslemler::SistemKurCinsiAyarla(0);
    // Every date the screen proposes a rate for has the test's rates: nothing is downloaded.
    for (const QString& t : {QDate::currentDate().toString(Qt::ISODate), QStringLiteral("2023-12-31"),
                             QStringLiteral("2024-03-31")})
        for (auto [kod, kur] : {std::pair{"USD", "30.5"}, {"EUR", t == "2024-03-31" ? "12.3456" : "33.25"}})
            Calistir(QStringLiteral("INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES "
                                    "('%1', %2, '%3', %4)")
                         .arg(t, t.left(4), QLatin1String(kod), QLatin1String(kur)));
    Calistir("INSERT INTO CARI (KODU, UNVANI, DOVIZ_CINSI) VALUES ('EKR-DEG', 'EURO HESABI', 4)");
    // 100 euros booked at 1,000 in local currency. Currency number 4 is the euro, the one whose
    // rates of 33.25 and 12.3456 the screen proposes below.
    Calistir("INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, DOVIZLI_BORC, "
             "DOVIZ_CINSI) VALUES (9201, 1, 13, '2024-03-01', 'EKR-DEG', 1000, 100, 4)");
    TCari_Degerleme f;
    f.aDovizCinsi->SetEditValue(Variant(4));
    EXPECT_DOUBLE_EQ(f.aDovizKuru->value(), 33.25) << "today's rate of the test";
    // Looks the account up afresh at every call and gives nullptr when it has no row. The pointer
    // leads into the screen's own list, so it is not kept across a calculation.
    auto satir = [&] {
        for (const auto& s : f.Satirlar())
            if (s.CariKodu == "EKR-DEG") return &s;
        return static_cast<const CariDegerleme::TDegerlemeSatiri*>(nullptr);
    };
    // A date outside the working year: told, nothing calculated.
    f.aTarih->SetDate(Gun(2023, 12, 31));
    Mesaj().Mesajlar.clear();
    f.oiKurFarkiHesaplaGerceklestir();
    EXPECT_EQ(Mesaj().Mesajlar,
              QStringList{QStringLiteral("DİKKAT !|Lütfen çalışma yılı içerisinde bir tarih kullanınız.")});
    EXPECT_FALSE(f.EklemeYapildi);
    EXPECT_EQ(satir(), nullptr);

    f.aTarih->SetDate(Gun(2024, 3, 31));
    // Changing the date alone brings the rate of that day: 12.3456 in place of today's 33.25.
    EXPECT_DOUBLE_EQ(f.aDovizKuru->value(), 12.3456);
    // No rate: the missing-information warning with its picture, the focus on the rate.
    {
        // Focus can be checked only in an active window, so this screen has to be shown and
        // activated before the warning is provoked.
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.aDovizKuru->setValue(0);
        // The focus is first placed on another field; otherwise finding it on the rate afterwards
        // would prove nothing.
        f.aTarih->setFocus();
        Mesaj().Mesajlar.clear();
        Mesaj().Resimler.clear();
        f.oiKurFarkiHesaplaGerceklestir();
        EXPECT_EQ(Mesaj().Mesajlar, QStringList{QStringLiteral(
                                        "EKSİK BİLGİ !|Lütfen \"Değerleme Kuru\" bölümünü doldurunuz.")});
        EXPECT_EQ(Mesaj().Resimler, QList<Kitaplik::TMesajResmi>{Kitaplik::mrProblem});
        // The wait keeps the event loop running, so the check also holds if the focus moves a
        // moment after the warning.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f.aDovizKuru; }));
        EXPECT_EQ(satir(), nullptr);
        f.hide();
        f.aDovizKuru->setValue(12.3456);
    }
    f.oiKurFarkiHesaplaGerceklestir();
    ASSERT_NE(satir(), nullptr);
    // 100 euros at 12.3456 are worth 1,234.56; less the booked 1,000 this leaves 234.56. The
    // account is in debit and its value rose, so the difference is income.
    EXPECT_EQ(satir()->KurFarkiGeliri, Currency::fromDouble(234.56));
    f.aGiderKodu->SetEditText("656");
    f.aGelirKodu->SetEditText("646");
    // The save checks the date last: moved out of the year again, nothing is stored.
    f.aTarih->SetDate(Gun(2023, 12, 31));
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(f.FrameKontrol1KomutKayit());
    // value(0) gives an empty text for an empty list, so a missing message shows up as a failed
    // comparison and not as an access outside the list.
    EXPECT_EQ(Mesaj().Mesajlar.value(0),
              QStringLiteral("DİKKAT !|Lütfen çalışma yılı içerisinde bir tarih kullanınız."));
    EXPECT_EQ(Say("ISLEMLISTE", "ISLEM_KODU = 132"), 0);
    f.aTarih->SetDate(Gun(2024, 3, 31));
    // The rate is entered again because each change of date proposes a rate of its own, and the
    // detour through 2023 changed the date twice.
    f.aDovizKuru->setValue(12.3456);
    ASSERT_TRUE(f.FrameKontrol1KomutKayit());
    const int id = f.FrameKontrol1->IslemID;
    ASSERT_GT(id, 0);
    // arg(id) fills %1 and leaves %2 open, so the same condition serves three kinds of history
    // row: 0 for the save, 3 for the print and 2 for the deletion.
    const QString log = QStringLiteral("ISLEM_ID = %1 AND BELGE_TIPI = 132 AND ISLEM_TIPI = %2").arg(id);
    EXPECT_EQ(Say("LOG", log.arg(0)), 1);
    f.FrameKontrol1->Yazdir();
    // The print's history row carries the amount and the document number, so it can be matched to
    // the valuation even after that has been deleted.
    EXPECT_EQ(Say("LOG", log.arg(3) + " AND TUTAR = 234.56 AND BELGENO = '" + f.aBelgeNo->text() + "'"), 1);
    // Deleted, its history row carries the description its save wrote: the currency and the text.
    const QString aciklama = QStringLiteral("EUR ") + f.aAciklama->text();
    EXPECT_EQ(Say("LOG", log.arg(0) + " AND ACIKLAMA = '" + aciklama + "'"), 1);
    f.FrameKontrol1KomutSil();
    EXPECT_EQ(Say("ISLEMLISTE", QStringLiteral("ISLEM_ID = %1").arg(id)), 0);
    // The deletion's row must repeat the text of the save's row, although the voucher it describes
    // is already gone from ISLEMLISTE.
    EXPECT_EQ(Say("LOG", log.arg(2) + " AND ACIKLAMA = '" + aciklama + "'"), 1);
    // An unsaved valuation's print leaves no history.
    f.FrameKontrol1KomutYeni();
    f.FrameKontrol1->Yazdir();
    // Still one: the row is that of the first print, and the print of the new, unsaved valuation
    // has added none.
    EXPECT_EQ(Say("LOG", "BELGE_TIPI = 132 AND ISLEM_TIPI = 3"), 1);
    // The rate kind and the working year outlive the screen, so both are set back for the cases
    // that follow.
    OrtakIslemler::SistemKurCinsiAyarla(-1);
    Kitaplik::Oturum().FirmaYili.CalismaYili = yil;
}

// A valuation not yet stored: each of its document buttons says why it waits for the stored
// document, and nothing else.
TEST_F(CariRaporEkranlari, ValuationDocumentButtonsWaitForTheStoredDocument) {
    // Nothing is loaded or saved on this screen, so it has no stored document for the buttons to
    // work on.
    TCari_Degerleme d;
    for (const QString& b :
         {QStringLiteral("Ekler"), QStringLiteral("Yevmiye"), QStringLiteral("Kayıt Geçmişi")}) {
        SCOPED_TRACE(b.toStdString());
        QPushButton* dugme = nullptr;
        // The buttons are found by their visible text, so renaming one in the screen means
        // changing it in the list above too.
        for (QPushButton* p : d.findChildren<QPushButton*>())
            if (p->text() == b) dugme = p;
        ASSERT_TRUE(dugme);
        // Cleared for every button, so the count of one below belongs to this click alone.
        Mesaj().Mesajlar.clear();
        dugme->click();
        ASSERT_EQ(Mesaj().Mesajlar.size(), 1);
        EXPECT_TRUE(Mesaj().Mesajlar[0].startsWith(QStringLiteral("BELGE KAYITLI DEĞİL|")))
            << Mesaj().Mesajlar[0].toStdString();
    }
}

// Two accounts share one tax number. The case checks that both are listed together, that codes get
// the names of their own kind, and that captions follow the settings.
TEST_F(CariRaporEkranlari, TaxNumberReportShowsTheSpecialCodesAndTheirNames) {
    TAyarlarKurulu ayarlar;
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Satış Kanalı"));
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OZEL_KOD5")] = Variant(QStringLiteral("Kampanya"));
    Calistir("INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('EKR-VK1', 'ŞUBE BİR', '9876543210')");
    Calistir("INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('EKR-VK2', 'ŞUBE İKİ', '9876543210')");
    // The name is the one of the code's own kind: kind 10 for the first code, 56 for the fifth.
    Calistir("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (13, 'BAYI', 'Başka Tür')");
    // The same code BAYI now exists under kinds 13 and 10 with different names. A lookup by code
    // alone could return "Başka Tür", which the check of the first row would catch.
    Calistir("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (10, 'BAYI', 'Bayi Satışı')");
    Calistir("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (56, 'YAZ', 'Yaz İndirimi')");
    // The first special code is stored in OZEL_KOD, without a number, while the fifth is in
    // OZEL_KOD5. The grid's name column for the first one has no number either.
    Calistir(
        "INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BELGE_NO, BORC, OZEL_KOD, "
        "OZEL_KOD5) VALUES (9301, 1, 13, '2024-04-02', 'EKR-VK1', 'V-1', 300, 'BAYI', 'YAZ')");
    Calistir("INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BELGE_NO, ALACAK, "
             "OZEL_KOD2) VALUES (9302, 1, 14, '2024-04-03', 'EKR-VK2', 'V-2', 100, 'TANIMSIZ')");
    TCari_Hareket_TCVKN r;
    TcxGridTableView* g = r.Grid();
    EXPECT_EQ(g->ColumnByName("grCariHareketOzelKod")->Caption(), "Satış Kanalı");
    // Each code has two columns, the name and the code itself; the second takes the same caption
    // with "Kodu" added. Without a setting, both fall back on the numbered default, as the tenth
    // shows.
    EXPECT_EQ(g->ColumnByName("grCariHareketOzelKod1Kodu")->Caption(), "Satış Kanalı Kodu");
    EXPECT_EQ(g->ColumnByName("grCariHareketOzelKod5")->Caption(), "Kampanya");
    EXPECT_EQ(g->ColumnByName("grCariHareketOzelKod10Kodu")->Caption(), "İşlem Özel Kod (10) Kodu");
    r.aCariKodu->SetEditText("EKR-VK1");
    // Setting the code's text does not run the editor's exit step, so the tax number is filled in
    // by hand here. The later screen o gets it through OnExit.
    r.aVergiTCNo->SetCaption("9876543210");
    r.aTarihAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    r.FrameKontrol1KomutHazirla();
    // One movement of each account: the report follows the shared tax number and not just the code
    // that was entered.
    ASSERT_EQ(g->RecordCount(), 2);
    auto deger = [&](int Satir, const char* Sutun) {
        return g->Value(Satir, g->ColumnByName(QLatin1String(Sutun))->Index()).toString();
    };
    EXPECT_EQ(deger(0, "grCariHareketOzelKod1Kodu"), "BAYI");
    EXPECT_EQ(deger(0, "grCariHareketOzelKod"), "Bayi Satışı");
    EXPECT_EQ(deger(0, "grCariHareketOzelKod5Kodu"), "YAZ");
    EXPECT_EQ(deger(0, "grCariHareketOzelKod5"), "Yaz İndirimi");
    EXPECT_EQ(deger(1, "grCariHareketCariKod"), "EKR-VK2");
    EXPECT_EQ(deger(1, "grCariHareketOzelKod2Kodu"), "TANIMSIZ");
    EXPECT_EQ(deger(1, "grCariHareketOzelKod2"), "") << "a code without a definition has no name";
    // A changed setting renames the columns.
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OZEL_KOD1")] = Variant(QStringLiteral("Kanal"));
    // The captions are not read again at every display. The screen renames its columns on this
    // notification, which the test raises itself after changing the setting.
    r.FrameKontrol1->Bildirimler().EkranAyarlariDegisti();
    EXPECT_EQ(g->ColumnByName("grCariHareketOzelKod")->Caption(), "Kanal");

    // Setting 117: leaving the code editor with another account lists it at once, the same one
    // again only empties the list.
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OTOMATIK_HAZIRLA")] = Variant(QStringLiteral("Evet"));
    TCari_Hareket_TCVKN o;
    o.aTarihAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    o.aCariKodu->SetEditText("EKR-VK2");
    o.aCariKodu->OnExit(o.aCariKodu);
    EXPECT_EQ(o.aVergiTCNo->Caption(), "9876543210");
    // No prepare command was given: the exit step found a new account, filled in its tax number
    // and listed the movements of both accounts with that number.
    EXPECT_EQ(o.Grid()->RecordCount(), 2);
    o.aCariKodu->OnExit(o.aCariKodu);
    EXPECT_EQ(o.Grid()->RecordCount(), 0);
}

// Checks the extra date and amount columns, the lists that show a name for a stored number, and
// the footer totals, over a year with one movement before it.
TEST_F(CariRaporEkranlari, TaxNumberReportShowsTheSpecialDatesAmountsAndTheCurrencyListsByName) {
    TAyarlarKurulu ayarlar;
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OZELTARIH1ACIKLAMA")] =
        Variant(QStringLiteral("Sevk Tarihi"));
    BelgeTest::Ayarlar().Degerler[QStringLiteral("OZELTUTAR2ACIKLAMA")] = Variant(QStringLiteral("Navlun"));
    Calistir(
        "INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('EKR-VK3', 'ÖZEL ALANLI', '5556667770')");
    // Dated in 2023 and so before the range set below; its 50 enters the list as the
    // carried-forward row and is part of the closing balance.
    Calistir(
        "INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BELGE_NO, BORC) VALUES "
        "(9311, 1, 13, '2023-12-20', 'EKR-VK3', 'V-0', 50)");
    Calistir(
        "INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BELGE_NO, BORC, "
        "DOVIZLI_BORC, DOVIZ_CINSI, ORJINAL_DOVIZ, OZELTARIH1, OZELTUTAR2, TARIH_ISLEM, ENTEGRE_EDILSIN) "
        "VALUES (9312, 1, 13, '2024-05-02', 'EKR-VK3', 'V-3', 3000, 100, 1, 1, '2024-05-10', 12.5, "
        "'2024-05-01', 'E')");
    // Gives neither a currency nor an original-currency mark nor a special date, so this row shows
    // what the columns display when nothing was stored.
    Calistir("INSERT INTO ISLEMLER (ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BELGE_NO, ALACAK, "
             "OZELTUTAR2) VALUES (9313, 1, 52, '2024-05-03', 'EKR-VK3', 'V-4', 10, 0.25)");
    TCari_Hareket_TCVKN r;
    TcxGridTableView* g = r.Grid();
    const auto sutun = [&](const char* Ad) { return g->ColumnByName(QLatin1String(Ad)); };
    EXPECT_EQ(sutun("grCariHareketOzelTarih1")->Caption(), "Sevk Tarihi");
    EXPECT_EQ(sutun("grCariHareketOzelTutar2")->Caption(), "Navlun");
    // Checked with ASSERT because the lines below use several of these columns without asking; a
    // missing one would otherwise be a null pointer.
    for (const char* c : {"grCariHareketOzelTarih3", "grCariHareketOzelTutar3", "grCariHareketISLEMTARIHI",
                          "grCariHareketEntegre", "grCariHareketOrjinalBelge", "grCariHareketKAPAMA_DURUMU",
                          "grCariHareketACIK_TUTAR", "grCariHareketACIK_TUTAR_DOVIZ"})
        ASSERT_TRUE(sutun(c)) << c;
    EXPECT_EQ(sutun("grCariHareketISLEMTARIHI")->Caption(), "İşlem Tarihi");
    r.aCariKodu->SetEditText("EKR-VK3");
    r.aVergiTCNo->SetCaption("5556667770");
    r.aTarihAraligi->SetDonem(MurvaExpress::tadOzelTarih);
    r.aTarihAraligi->SetBaslangic(Gun(2024, 1, 1));
    r.aTarihAraligi->SetBitis(Gun(2024, 12, 31));
    r.FrameKontrol1KomutHazirla();
    ASSERT_EQ(g->RecordCount(), 3); // the carried-forward row and two movements
    // Reads the text as the user sees it, not the stored value, so date order, decimal comma and
    // number of decimals are checked too.
    const auto metin = [&](int Satir, const char* Ad) { return g->DisplayText(Satir, sutun(Ad)->Index()); };
    EXPECT_EQ(metin(1, "grCariHareketOzelTarih1"), "10.05.2024");
    EXPECT_EQ(metin(1, "grCariHareketOzelTutar2"), "12,50");
    EXPECT_EQ(metin(2, "grCariHareketOzelTutar2"), "0,25");
    EXPECT_EQ(metin(2, "grCariHareketOzelTarih1"), "");
    EXPECT_EQ(metin(1, "grCariHareketISLEMTARIHI"), "01.05.2024");
    EXPECT_EQ(metin(1, "grCariHareketEntegre"), "E");
    // The lists through the kit's image combo: the number kept, the name shown.
    EXPECT_NE(dynamic_cast<TcxImageComboBoxProperties*>(sutun("grCariHareketDovizCinsi")->Properties()),
              nullptr);
    EXPECT_NE(dynamic_cast<TcxImageComboBoxProperties*>(sutun("grCariHareketOrjinalBelge")->Properties()),
              nullptr);
    // The cell still holds the number 1 while the next line reads "USD" from it; code that needs
    // the currency's number can go on using Value.
    EXPECT_EQ(g->Value(1, sutun("grCariHareketDovizCinsi")->Index()).toInt(), 1);
    EXPECT_EQ(metin(1, "grCariHareketDovizCinsi"), "USD");
    EXPECT_EQ(metin(1, "grCariHareketOrjinalBelge"), "Döviz");
    EXPECT_EQ(metin(2, "grCariHareketOrjinalBelge"), "Yerel Para");
    EXPECT_EQ(metin(0, "grCariHareketDovizCinsi"), "") << "the carried-forward row has no currency";
    // The special amounts are summed in the footer.
    const auto& items = g->FooterSummaryItems();
    QString navlun;
    // The position of a total in the footer is not fixed, so it is found through its column. The
    // expected text is 12.50 + 0.25 = 12,75.
    for (int i = 0; i < int(items.size()); ++i)
        if (items[size_t(i)].Column == sutun("grCariHareketOzelTutar2"))
            navlun = g->Summaries().FooterSummaryText(i);
    EXPECT_EQ(navlun, "12,75");
    // The closing balances: 50 carried, 3,000 debit, 10 credit; 100 in the currency on the debit side.
    const auto alt = [&](const char* Ad) {
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].Column == sutun(Ad)) return g->Summaries().FooterSummaryText(i);
        // "yok" tells a column without any total from one whose total is empty. The last check
        // below expects an empty text and would otherwise pass for a missing total as well.
        return QStringLiteral("yok");
    };
    // 50 carried forward + 3,000 debit - 10 credit = 3,040.
    EXPECT_EQ(alt("grCariHareketBakiye"), "3.040,00");
    EXPECT_EQ(alt("grCariHareketBakiyeDoviz"), "100,00");
    EXPECT_EQ(alt("grCariHareketBorcBakiyeDoviz"), "100,00");
    // The balance in currency stands on the debit side with 100, so the credit side stays empty
    // and does not show a zero.
    EXPECT_EQ(alt("grCariHareketAlacakBakiyeDoviz"), "");
}

// Follows the mail recipients the screen hands to the preview when the case's account is entered,
// when the lawyer is entered and when the account is cleared.
TEST_F(CariRaporEkranlari, LawFileHandsTheCaseAccountsAddressesToThePrintPreview) {
    Calistir(
        "INSERT INTO CARI (KODU, UNVANI, EPOSTA) VALUES ('EKR-HKE', 'BORÇLU FİRMA', 'borclu@firma.com.tr')");
    Calistir(
        "INSERT INTO CARI (KODU, UNVANI, EPOSTA) VALUES ('EKR-AVK', 'AVUKATIMIZ', 'avukat@buro.com.tr')");
    // Takes the place of the program's record operations. It keeps the addresses it is given, and
    // its other three methods do nothing.
    struct TOnizleme final : MurvaDB::TKayitIslemleriArayuzu {
        void FormuTemizle(QObject*) override {}
        void FormuModalGoster(QObject*) override {}
        void AktifEditoruKaydet() override {}
        void OnizlemePostaAlicilariniAyarla(const QList<Kitaplik::TPostaAlicisi>& a) override {
            // Each call replaces the previous list, so a call with no recipients leaves Alicilar
            // empty.
            Alicilar.clear();
            for (const Kitaplik::TPostaAlicisi& p : a)
                Alicilar << p.EPosta;
        }
        // Starts with an address that belongs to no account here: if it is still there later, the
        // screen never handed a list over.
        QStringList Alicilar{QStringLiteral("önceki@ornek.com.tr")};
    } onizleme;
    // The program now holds a pointer to a local object, so it has to be taken back before the
    // function ends, which the last line does.
    MurvaDB::KayitIslemleriArayuzunuAyarla(&onizleme);
    THukukDosyasi h;
    // Set again after the screen is built, so a list handed over during construction cannot be
    // taken for the result of the exit step.
    onizleme.Alicilar = QStringList{QStringLiteral("önceki@ornek.com.tr")};
    h.aCariKodu->SetEditText("EKR-HKE");
    h.aCariKodu->OnExit(h.aCariKodu);
    EXPECT_EQ(onizleme.Alicilar, QStringList{QStringLiteral("borclu@firma.com.tr")});
    // The screen remembers the account it last handled; once the field is cleared and left, this
    // must be empty too.
    EXPECT_EQ(h.EskiCariKodu, "EKR-HKE");
    // The lawyer is not whom the case's prints are mailed to.
    h.aAvukatimiz->SetEditText("EKR-AVK");
    h.aAvukatimiz->OnExit(h.aAvukatimiz);
    EXPECT_EQ(onizleme.Alicilar, QStringList{QStringLiteral("borclu@firma.com.tr")});
    // Cleared, the account leaves no recipient behind.
    h.aCariKodu->SetEditText(QString());
    h.aCariKodu->OnExit(h.aCariKodu);
    EXPECT_TRUE(onizleme.Alicilar.isEmpty());
    EXPECT_TRUE(h.EskiCariKodu.isEmpty());
    MurvaDB::KayitIslemleriArayuzunuAyarla(nullptr);
}

// Runs the video action of seven screens through three states of its setting: no address, an
// address that is not a web page, and a web address.
TEST_F(CariRaporEkranlari, HelpVideosOpenTheSetWebAddressOfEachScreen) {
    TAyarlarKurulu ayarlar;
    QStandardPaths::setTestModeEnabled(true);
    QList<QUrl> acilanlar;
    // The hook is static and catches addresses instead of opening them. It refers to the local
    // list acilanlar, so it is reset at the end, before that list is gone.
    OrtakIslemler::TBazIslem::AdresAc = [&](const QUrl& u) { acilanlar << u; };
    // The store exists only inside this call, so each written address is finished with before the
    // action reads it. The screen's title is the name of the entry.
    const auto ayarla = [](const QString& Ekran, const QString& Adres) {
        os::SettingsStore depo;
        depo.writeString(OrtakIslemler::YardimVideolariAnahtari(), Ekran, Adres);
    };
    TCari_Degerleme d;
    THukukDosyasi h;
    THukukDosyalariListesi l;
    TCari_HesapAcilisFisi a;
    TCari_GrupHareketleri g;
    TCari_AlisOdemeRaporu o;
    TCari_DetayliHareketler dh;
    // Pairs each screen with the title its address is stored under. The screens already exist when
    // the addresses are written, so the action must read its entry when it is triggered.
    const std::vector<std::pair<QWidget*, QString>> ekranlar = {
        {&d, CariDegerleme::EkranBasligi},           {&h, HukukDosyalari::DosyaBasligi},
        {&l, HukukDosyalari::ListeBasligi},          {&a, CariAcilisFisi::EkranBasligi},
        {&g, CariRaporlari::GrupHareketleriBasligi}, {&o, CariRaporlari::AlisOdemeBasligi},
        {&dh, CariDetayliHareketler::EkranBasligi}};
    for (const auto& [ekran, baslik] : ekranlar) {
        QAction* video = ekran->findChild<QAction*>(QStringLiteral("actVideo"));
        ASSERT_TRUE(video) << baslik.toStdString();
        EXPECT_EQ(video->text(), QStringLiteral("Yardım Videosu"));
        acilanlar.clear();
        video->trigger();
        EXPECT_TRUE(acilanlar.isEmpty()) << "no address, nothing opened";
        ayarla(baslik, QStringLiteral("file:///bin/sh"));
        video->trigger();
        EXPECT_TRUE(acilanlar.isEmpty()) << "only web pages are opened";
        // The hash of the title gives each screen an address of its own, so an action reading
        // another screen's entry would open a different one and fail.
        const QUrl adres(QStringLiteral("https://video.example.com/") + QString::number(qHash(baslik)));
        ayarla(baslik, adres.toString());
        video->trigger();
        EXPECT_EQ(acilanlar, QList<QUrl>{adres}) << baslik.toStdString();
        // Emptied again, so no address is left behind for the screens that follow.
        ayarla(baslik, QString());
    }
    OrtakIslemler::TBazIslem::AdresAc = nullptr;
    QStandardPaths::setTestModeEnabled(false);
}

// Checks how stored contact data become links, how the open tab decides what is prepared and
// printed, and how the account's title is made fit for a report name.
TEST_F(CariRaporEkranlari, CustomerViewShowsTheAccountsFiguresAndOnlySafeLinks) {
    Calistir("INSERT INTO CARI (KODU, UNVANI, EPOSTA, WEB) VALUES ('EKR-CRM', 'MÜŞTERİ', 'a@b.com', "
             "'javascript:alert(1)')");
    // Dated with the server's current day, so the sale counts as recent whenever the test runs.
    // Its 500 and its quantity of 2 are the figures read back below.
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
    // The prepare command fills the tab that is open, so it is given a second time after the
    // change to the sold products.
    c.Sekmeler->setCurrentWidget(c.grSatilanUrunler);
    c.FrameKontrol1KomutHazirla();
    ASSERT_EQ(c.grSatilanUrunler->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(c.grSatilanUrunler->Value(0, 1).toDouble(), 2);
    // The printed tab's report name carries the title, never a way out of the designs' folder.
    c.aUnvan->SetCaption(QStringLiteral("../../A/B\\C"));
    // The handler answers through this flag: true stops the print before it starts.
    bool dur = false;
    c.FrameKontrol1->OnKomutYazdirBasladi(nullptr, dur);
    EXPECT_FALSE(dur);
    EXPECT_TRUE(c.FrameKontrol1->RaporAdi.endsWith(" SATILAN ÜRÜNLER LİSTESİ"));
    // The title set above contains both kinds of slash and "..". As the name is used to find a
    // design, none of them may survive in it.
    EXPECT_FALSE(c.FrameKontrol1->RaporAdi.contains('/') || c.FrameKontrol1->RaporAdi.contains('\\') ||
                 c.FrameKontrol1->RaporAdi.contains(".."));
    c.Sekmeler->setCurrentIndex(0);
    c.FrameKontrol1->OnKomutYazdirBasladi(nullptr, dur);
    // The flag was false after the previous call, so the true value comes from this one.
    EXPECT_TRUE(dur); // the first tab prints nothing
}

// Passes entries through the account check: a title that matches, a text that does not, with the
// list first cancelled and then used, and finally an empty value.
TEST_F(CariRaporEkranlari, AccountCodeCheckTakesATitleAndFallsBackToTheList) {
    Calistir("INSERT INTO CARI (KODU, UNVANI) VALUES ('EKR-SEC', 'IŞIK İNŞAAT')");
    QStringList aranan;
    bool sec = false;
    // Replaces the selection list. It notes the text it was opened with, and sec decides whether
    // it acts as cancelled or returns the account.
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, [&](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        aranan << Istek.AramaMetni;
        if (sec) Kod = QStringLiteral("EKR-SEC");
        return sec;
    });
    TcxLabel etiket;
    // Blanks around the text and lower case on purpose: matching "IŞIK İNŞAAT" takes the Turkish
    // pairs ı/I and i/İ, which a plain case conversion would mix up.
    Variant deger(QStringLiteral(" ışık inşaat "));
    // Preset with a text, so the later check for an empty one shows that the check itself cleared
    // it.
    QString hata = QStringLiteral("x");
    bool hatali = false;
    CariSecimYardimcilari::CariKoduDogrula(deger, hata, hatali, &etiket);
    EXPECT_EQ(deger.toString(), "EKR-SEC");
    EXPECT_EQ(etiket.Caption(), "IŞIK İNŞAAT");
    EXPECT_FALSE(hatali);
    // The title identified the account by itself, so the list was not opened.
    EXPECT_TRUE(aranan.isEmpty());
    // Nothing matches: the list opens with the text; cancelled, the entry stays invalid.
    deger = Variant(QStringLiteral("yok böyle"));
    CariSecimYardimcilari::CariKoduDogrula(deger, hata, hatali, &etiket);
    EXPECT_EQ(aranan, QStringList{"yok böyle"});
    EXPECT_TRUE(hatali);
    // A cancelled list leaves the entry invalid but without an error text: the user has just
    // closed the list and gets no message on top.
    EXPECT_TRUE(hata.isEmpty());
    sec = true;
    // The flag still holds true from the cancelled attempt, so it is lowered before the next call.
    hatali = false;
    CariSecimYardimcilari::CariKoduDogrula(deger, hata, hatali, &etiket);
    EXPECT_FALSE(hatali);
    EXPECT_EQ(deger.toString(), "EKR-SEC");
    // Empty is valid and clears the label.
    deger = Variant::null();
    CariSecimYardimcilari::CariKoduDogrula(deger, hata, hatali, &etiket);
    EXPECT_TRUE(etiket.Caption().isEmpty());
    // The registered function refers to local variables of this test, so it is replaced with an
    // empty one before they go out of scope.
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, {});
}

} // namespace
