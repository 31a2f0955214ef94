// The slip header's reminder, report currency and ledger-posting choice on the real screens,
// offscreen and by keys: each is stored with the slip and shown again when it is opened, and does
// what it is for (the documents' agenda entries, the print's report currency, the rows' posting
// flag). The slip's help video opens the address set for it, and only a web address. Ctrl+F2 and
// Ctrl+Alt+F3 in the grid renumber and delete without the check, for a user with the full right.
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/screens/Form_KambiyoEkle.h"
#include "modules/cheques/screens/Frame_KambiyoBordrosu.h"
#include "modules/common/Ortak.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/documents/screens/Frame_IslemBaslik.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace KambiyoKurallari;

namespace {

TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

// The ledger-posting default of the logged-in user, as the main window would answer it.
class TGecisler : public OrtakIslemler::TEkranGecisArayuzu {
public:
    int VarsayilanEntegreAyari() override { return Varsayilan; }
    int Varsayilan = 0;
};

class KambiyoBordroBasligi : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        BelgeTest::Calistir(
            Db(),
            {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO", "DELETE FROM AJANDA",
             "DELETE FROM MUHFISI", "DELETE FROM MUHFISLISTE", "DELETE FROM CARI",
             "INSERT INTO CARI (KODU, UNVANI, ENTEGRE) VALUES ('120 01', 'ABC LTD', 'T')",
             "INSERT INTO CARI (KODU, UNVANI, ENTEGRE) VALUES ('120 02', 'DIŞ LTD', 'F')",
             "INSERT INTO CARI (KODU, UNVANI, ORJINAL_DOVIZ, DOVIZ_CINSI) VALUES ('120 03', 'DOLAR LTD', "
             "1, 1)"});
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        OrtakIslemler::EkranGecisleriAyarla(&fGecisler);
        OrtakIslemler::YevmiyeServisiAyarla(&fYevmiye);
        fKurBul = IslemBaslik::DovizKuruBul;
        // USD 30 and EUR 32.5 on every day; the dates asked for are kept.
        IslemBaslik::DovizKuruBul = [this](const QString& Doviz, const Kitaplik::TCariKaydi&,
                                           TDateTime Tarih) {
            fSorulanTarihler << Tarih;
            if (Doviz == QLatin1String("USD")) return Currency(30);
            if (Doviz == QLatin1String("EUR")) return *Currency::tryParse("32.5");
            return Currency();
        };
    }
    void TearDown() override {
        IslemBaslik::DovizKuruBul = fKurBul;
        OrtakIslemler::YevmiyeServisiAyarla(nullptr);
        OrtakIslemler::EkranGecisleriAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TBelgeTesti::TearDown();
    }
    int Say(const QString& Sql) { return BelgeTest::Deger(Db(), Sql).toInt(); }
    QString Metin(const QString& Sql) { return BelgeTest::Deger(Db(), Sql).trimmed(); }

    // The screen shown and active, as a user sees it.
    static void Goster(QWidget& W) {
        W.show();
        QApplication::setActiveWindow(&W);
        QCoreApplication::processEvents();
    }
    static void Tus(QWidget* W, Qt::Key Tus, int Kez = 1) {
        W->setFocus();
        for (int i = 0; i < Kez; ++i)
            QTest::keyClick(W, Tus);
    }
    // A cheque typed through the entry dialog.
    static void CekEkle(TKambiyoBordroEkrani& E, const QString& No, TDateTime Vade, double Tutar) {
        QTimer::singleShot(0, [=] {
            auto* d = qobject_cast<TKambiyoEkleFormu*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->aCekNo->setText(No);
            d->aVadesi->SetDate(Vade);
            if (d->aTutar->isEnabled())
                d->aTutar->setValue(Tutar);
            else
                d->aTutarDoviz->setValue(Tutar);
            d->findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
        });
        E.Ekle();
    }
    static void Hesap(TKambiyoBordroEkrani& E, const QString& Kodu) {
        E.aCariKodu->SetEditValue(Variant(Kodu));
        E.aCariKodu->OnExit(E.aCariKodu);
    }

    KartTest::TSoruluMesajlar fMesaj;
    TGecisler fGecisler;
    BelgeTest::TSahteYevmiye fYevmiye;
    fb::Database* fOnceki = nullptr;
    std::function<Currency(const QString&, const Kitaplik::TCariKaydi&, TDateTime)> fKurBul;
    QList<TDateTime> fSorulanTarihler;
};

TEST_F(KambiyoBordroBasligi, TheReminderOfAnEntrySlipWritesEachChequesAgendaEntryAndUntickedRemovesThem) {
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    Goster(giris);
    ASSERT_TRUE(giris.aHatirlat->isVisibleTo(&giris));
    EXPECT_FALSE(giris.aHatirlat->isChecked());
    EXPECT_EQ(giris.aHatirlatmaZamani->currentText(), "2 Saat Önce");
    Hesap(giris, QStringLiteral("120 01"));
    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("H1")));
    giris.aTarih->SetDate(Gun(2024, 3, 1));
    CekEkle(giris, QStringLiteral("0001"), Gun(2024, 5, 31), 400);
    CekEkle(giris, QStringLiteral("0002"), Gun(2024, 6, 30), 600);
    ASSERT_EQ(giris.grListe->RecordCount(), 2);

    Tus(giris.aHatirlat, Qt::Key_Space);
    EXPECT_TRUE(giris.aHatirlat->isChecked());
    Tus(giris.aHatirlatmaZamani, Qt::Key_Down, 2);
    EXPECT_EQ(giris.aHatirlatmaZamani->currentText(), "1 Gün Önce");
    ASSERT_TRUE(giris.Kaydet()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    const int id = giris.FrameKontrol1->IslemID;
    EXPECT_EQ(Metin(QStringLiteral("SELECT HATIRLATMA_ZAMANI FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              "1 Gün Önce");
    // One entry per cheque, on its due date, a day ahead.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM AJANDA A JOIN KAMBIYO K ON K.ID = A.ISLEM_ID "
                  "WHERE A.KAYNAK = 2 AND A.REMINDERMINUTES = 1440"),
              2);

    // Opened again, the slip shows its reminder; unticked by key and saved, the entries go.
    TAlinanCek acilan(AlinanCek::BFCekGirisCari);
    acilan.Ac(id);
    Goster(acilan);
    EXPECT_TRUE(acilan.aHatirlat->isChecked());
    EXPECT_EQ(acilan.aHatirlatmaZamani->currentText(), "1 Gün Önce");
    Tus(acilan.aHatirlat, Qt::Key_Space);
    ASSERT_FALSE(acilan.aHatirlat->isChecked());
    ASSERT_TRUE(acilan.Kaydet()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Say("SELECT COUNT(*) FROM AJANDA"), 0);
    TAlinanCek ucuncu(AlinanCek::BFCekGirisCari);
    ucuncu.Ac(id);
    EXPECT_FALSE(ucuncu.aHatirlat->isChecked());
}

TEST_F(KambiyoBordroBasligi, EachSlipKindShowsTheReminderItsPartAsksForAndATickChoosesAnHourFirst) {
    struct {
        int KambiyoTuru, FrameTipi;
        bool Hatirlatma, Kur;
    } const tablo[] = {
        {ktAlinanCek, AlinanCek::BFCekGirisCari, true, true},
        {ktAlinanCek, AlinanCek::BFCekAcilisFisi, true, true},
        {ktAlinanCek, AlinanCek::BFCekCikisCiro, false, true},
        {ktAlinanCek, AlinanCek::BFTahsilat, false, true},
        {ktAlinanCek, AlinanCek::BFCekIadeCiro, false, false},
        {ktAlinanCek, AlinanCek::BFCekIadeBanka, false, false},
        {ktVerilenCek, VerilenCek::FTCekKesidesi, true, true},
        {ktVerilenCek, VerilenCek::FTCekOdenmesi, false, true},
        {ktVerilenCek, VerilenCek::FTCekIadesi, false, false},
        {ktAlinanSenet, AlinanSenet::BFSenetGirisCari, true, true},
        {ktAlinanSenet, AlinanSenet::BFSenetCikisCiro, false, true},
        {ktAlinanSenet, AlinanSenet::BFSenetIadeProtesto, false, false},
        {ktVerilenSenet, VerilenSenet::FTSenetOdenmesi, true, true},
    };
    for (const auto& t : tablo) {
        std::unique_ptr<TKambiyoBordroEkrani> e;
        switch (t.KambiyoTuru) {
        case ktAlinanCek:
            e = std::make_unique<TAlinanCek>(t.FrameTipi);
            break;
        case ktVerilenCek:
            e = std::make_unique<TVerilenCek>(t.FrameTipi);
            break;
        case ktAlinanSenet:
            e = std::make_unique<TAlinanSenet>(t.FrameTipi);
            break;
        default:
            e = std::make_unique<TVerilenSenet>(t.FrameTipi);
        }
        EXPECT_EQ(e->aHatirlat->isVisibleTo(e.get()), t.Hatirlatma) << e->IslemKodu();
        // A ticked box the kind does not show never reaches the slip.
        e->aHatirlat->setChecked(true);
        EXPECT_EQ(e->Bordro().Hatirlatma, t.Hatirlatma) << e->IslemKodu();
        // Only received cheques carry a report currency.
        EXPECT_EQ(e->aDovizCinsiRapor->isVisibleTo(e.get()), t.KambiyoTuru == ktAlinanCek) << e->IslemKodu();
        EXPECT_EQ(e->aDovizKuru->isVisibleTo(e.get()), t.Kur) << e->IslemKodu();
    }
    // An issued-cheque slip starts with no lead time; ticking by key chooses "Zamanında".
    TVerilenCek keside(VerilenCek::FTCekKesidesi);
    Goster(keside);
    EXPECT_EQ(keside.aHatirlatmaZamani->currentIndex(), -1);
    Tus(keside.aHatirlat, Qt::Key_Space);
    EXPECT_EQ(keside.aHatirlatmaZamani->currentText(), "Zamanında");
    EXPECT_EQ(keside.Bordro().HatirlatmaZamani, "Zamanında");
}

TEST_F(KambiyoBordroBasligi, TheReportCurrencyStartsFromTheSettingFollowsTheDateAndReachesThePrint) {
    BelgeTest::Ayarlar().Degerler.insert(QStringLiteral("RAPOR_DOVIZ_BIRIM"), Variant(1));
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    Goster(giris);
    EXPECT_EQ(giris.aDovizCinsiRapor->currentText(), "USD");
    EXPECT_DOUBLE_EQ(giris.aDovizKuruRapor->value(), 30);
    Hesap(giris, QStringLiteral("120 01"));
    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("R1")));
    // The date asks for the report rate of the new day.
    fSorulanTarihler.clear();
    giris.aTarih->SetDate(Gun(2024, 3, 4));
    ASSERT_FALSE(fSorulanTarihler.isEmpty());
    EXPECT_EQ(fSorulanTarihler.last(), Gun(2024, 3, 4));
    // Another report currency by key: its own rate.
    giris.aDovizCinsiRapor->setFocus();
    QTest::keyClicks(giris.aDovizCinsiRapor, QStringLiteral("EUR"));
    EXPECT_EQ(giris.aDovizCinsiRapor->currentText(), "EUR");
    EXPECT_DOUBLE_EQ(giris.aDovizKuruRapor->value(), 32.5);
    CekEkle(giris, QStringLiteral("0010"), Gun(2024, 5, 31), 650);
    ASSERT_TRUE(giris.Kaydet()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    const int id = giris.FrameKontrol1->IslemID;
    EXPECT_EQ(
        Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1 AND RAPOR_DOVIZ_CINSI = 4 "
                           "AND RAPOR_DOVIZ_KURU = 32.5")
                .arg(id)),
        1);
    EXPECT_EQ(
        Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND RAPOR_DOVIZ_CINSI = 4")
                .arg(id)),
        2);

    // Opened again (the setting meanwhile another currency), the slip keeps its own, and the
    // print's header data hands it to the design.
    BelgeTest::Ayarlar().Degerler.insert(QStringLiteral("RAPOR_DOVIZ_BIRIM"), Variant(5));
    TAlinanCek acilan(AlinanCek::BFCekGirisCari);
    acilan.Ac(id);
    EXPECT_EQ(acilan.aDovizCinsiRapor->currentText(), "EUR");
    EXPECT_DOUBLE_EQ(acilan.aDovizKuruRapor->value(), 32.5);
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&Db());
    OrtakIslemler::TOrtak ortak(&tasarim, nullptr);
    OrtakIslemler::Ortak = &ortak;
    ASSERT_TRUE(acilan.YazdirmaHazirla());
    acilan.RaporVerileriniAc();
    fb::FbDataSet& baslik = ortak.Raporlar.RaporIslemListe;
    EXPECT_TRUE(baslik.Active());
    if (baslik.Active()) {
        EXPECT_EQ(baslik.FieldByName(QStringLiteral("RAPOR_DOVIZ_CINSI"))->AsInteger(), 4);
        EXPECT_EQ(baslik.FieldByName(QStringLiteral("RAPOR_DOVIZ_KURU"))->AsDouble(), 32.5);
    }
    OrtakIslemler::RaporVerileriniKapat();
    OrtakIslemler::Ortak = nullptr;
    tasarim.SetDefaultDatabase(nullptr);
}

TEST_F(KambiyoBordroBasligi, ThePostingChoiceFollowsTheUserAndTheAccountAndMarksEveryRow) {
    fGecisler.Varsayilan = 0;
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    Goster(giris);
    TcxComboBox* entegre = giris.FrameAltPanel1->aEntegre;
    EXPECT_EQ(entegre->EditText(), "Evet");
    EXPECT_FALSE(giris.FrameAltPanel1->aDosyalar->isVisibleTo(&giris));
    // An account kept out of the ledger turns it to "Hayır"; another account back to the default.
    Hesap(giris, QStringLiteral("120 02"));
    EXPECT_EQ(entegre->EditText(), "Hayır");
    Hesap(giris, QStringLiteral("120 01"));
    EXPECT_EQ(entegre->EditText(), "Evet");
    // Leaving the same account again keeps what the user chose by key.
    Tus(entegre->LineEdit(), Qt::Key_Down);
    EXPECT_EQ(entegre->EditText(), "Hayır");
    Hesap(giris, QStringLiteral("120 01"));
    EXPECT_EQ(entegre->EditText(), "Hayır");

    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("E1")));
    CekEkle(giris, QStringLiteral("0020"), Gun(2024, 5, 31), 100);
    ASSERT_TRUE(giris.Kaydet()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    const int id = giris.FrameKontrol1->IslemID;
    EXPECT_EQ(Metin(QStringLiteral("SELECT ENTEGRE_EDILSIN FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              "H");
    EXPECT_EQ(
        Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1 AND ENTEGRE_EDILSIN = 'H'")
                .arg(id)),
        2);
    EXPECT_EQ(giris.FrameAltPanel1->aKayitBilgi->Caption(), QStringLiteral("Kayıt No: %1").arg(id));

    // Opened again it shows "Hayır"; a new slip starts from the user's default ("Hayır" here).
    TAlinanCek acilan(AlinanCek::BFCekGirisCari);
    acilan.Ac(id);
    EXPECT_EQ(acilan.FrameAltPanel1->aEntegre->EditText(), "Hayır");
    fGecisler.Varsayilan = 1;
    acilan.Yeni();
    EXPECT_EQ(acilan.FrameAltPanel1->aEntegre->EditText(), "Hayır");
    fGecisler.Varsayilan = 0;
    acilan.Yeni();
    EXPECT_EQ(acilan.FrameAltPanel1->aEntegre->EditText(), "Evet");

    // The issued and received-note screens carry the same choice into their rows.
    TVerilenCek keside(VerilenCek::FTCekKesidesi);
    Goster(keside);
    Hesap(keside, QStringLiteral("120 02"));
    EXPECT_EQ(keside.FrameAltPanel1->aEntegre->EditText(), "Hayır");
    EXPECT_EQ(keside.Bordro().EntegreEdilsin, "H");
}

TEST_F(KambiyoBordroBasligi, TheHelpVideoOpensTheAddressSetForTheSlipAndNothingElse) {
    QStandardPaths::setTestModeEnabled(true);
    QList<QUrl> acilan;
    OrtakIslemler::TBazIslem::AdresAc = [&](const QUrl& U) { acilan << U; };
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    QAction* video = giris.actYardimVideosu;
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->text(), "Yardım Videosu");
    const QString baslik = giris.FrameKontrol1->Baslik;
    const auto ayarla = [&](const QString& Adres) {
        os::SettingsStore depo;
        depo.writeString(OrtakIslemler::YardimVideolariAnahtari(), baslik, Adres);
    };
    ayarla(QString());
    video->trigger(); // no address set: nothing opens
    EXPECT_TRUE(acilan.isEmpty());
    ayarla(QStringLiteral("file:///bin/sh"));
    video->trigger(); // a file or program is never started
    EXPECT_TRUE(acilan.isEmpty());
    ayarla(QStringLiteral("https://video.example/cek-giris"));
    video->trigger();
    EXPECT_EQ(acilan, QList<QUrl>{QUrl(QStringLiteral("https://video.example/cek-giris"))});
    ayarla(QString());
    OrtakIslemler::TBazIslem::AdresAc = nullptr;
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(KambiyoBordroBasligi, CtrlF2GivesTheSlipANewIdAndReopensItThereForAFullRightOnly) {
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    EkranAdiVer(&giris, QStringLiteral("TAlinanCek_Giris_Cari"));
    Goster(giris);
    Hesap(giris, QStringLiteral("120 01"));
    giris.aBelgeNo->SetEditValue(Variant(QStringLiteral("N1")));
    CekEkle(giris, QStringLiteral("0030"), Gun(2024, 5, 31), 100);
    ASSERT_TRUE(giris.Kaydet()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    const int eski = giris.FrameKontrol1->IslemID;
    QWidget* grid = giris.grListe->Site();
    const auto ctrlF2 = [&] {
        QApplication::setActiveWindow(&giris);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2, Qt::ControlModifier);
    };

    // Rights loaded without the full right on the screen: refused, told, nothing moves.
    using namespace YetkiKontrol;
    if (!EkranTanimli(QStringLiteral("TAlinanCek_Giris_Cari")))
        YetkiEkraniEkle(ytEkran, mdCek, 48, QStringLiteral("TAlinanCek_Giris_Cari"),
                        QStringLiteral("Alinan Cek Giris Cari"), nullptr, Variant());
    YetkiBilgileriniTemizle();
    YetkiBilgisiEkle(YetkiModulKodu(mdCek), 48, false, true, true, true, true, true, Variant());
    YetkilerYuklendiAyarla(true);
    fMesaj.Mesajlar.clear();
    ctrlF2();
    EXPECT_EQ(giris.FrameKontrol1->IslemID, eski);
    EXPECT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(eski)), 1);

    // With the full right: asked ("Hayır" keeps the id), then on "Evet" moved and reopened.
    YetkiBilgileriniTemizle();
    YetkiBilgisiEkle(YetkiModulKodu(mdCek), 48, true, true, true, true, true, true, Variant());
    fMesaj.Mesajlar.clear();
    fMesaj.Cevaplar = {Kitaplik::dgHayir};
    ctrlF2();
    ASSERT_EQ(fMesaj.Mesajlar.size(), 1);
    EXPECT_EQ(fMesaj.Mesajlar[0], "KAYIT NUMARASI DEĞİŞTİR|İşleme ait kayıt numarısına yeni bir numara "
                                  "verilecektir. Onaylıyormusunuz..");
    EXPECT_EQ(giris.FrameKontrol1->IslemID, eski);
    ctrlF2();
    const int yeni = giris.FrameKontrol1->IslemID;
    EXPECT_GT(yeni, eski);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(eski)), 0);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(yeni)), 2);
    ASSERT_EQ(giris.grListe->RecordCount(), 1);
    EXPECT_EQ(giris.FrameAltPanel1->aKayitBilgi->Caption(), QStringLiteral("Kayıt No: %1").arg(yeni));
    // A save after it writes the slip under its new id only.
    giris.aAciklama->SetEditValue(Variant(QStringLiteral("sonra")));
    ASSERT_TRUE(giris.Kaydet()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(giris.FrameKontrol1->IslemID, yeni);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM ISLEMLISTE"), 1);

    // Ctrl+Alt+F3: a later endorsement does not stop it; the two questions answered "Evet".
    TAlinanCek ciro(AlinanCek::BFCekCikisCiro);
    Hesap(ciro, QStringLiteral("120 02"));
    ciro.aBelgeNo->SetEditValue(Variant(QStringLiteral("N2")));
    ciro.aTarih->SetDate(TDateTime::fromQDate(giris.aTarih->Date().toQDate().addDays(1)));
    ciro.BelgeleriEkle({giris.grListe->Value(0, giris.grID->Index()).toInt()});
    ASSERT_TRUE(ciro.Kaydet()) << fMesaj.Mesajlar.join(u'\n').toStdString();
    fMesaj.Mesajlar.clear();
    fMesaj.Cevaplar.clear();
    QApplication::setActiveWindow(&giris);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F3, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(fMesaj.Mesajlar.size(), 2) << fMesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_TRUE(
        fMesaj.Mesajlar[0].startsWith("KONTROLSÜZ SİLME|DİKKAT KONTROLSÜZ KAMBİYO EVRAĞI SİLİYORSUNUZ."));
    EXPECT_EQ(fMesaj.Mesajlar[1], QStringLiteral("DİKKAT !!|Ekrandaki Kayıt Silinecektir. Onaylıyormusunuz"));
    EXPECT_EQ(giris.FrameKontrol1->IslemID, -1);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(yeni)), 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM KAMBIYO"), 0);

    YetkilerYuklendiAyarla(false);
    YetkiBilgileriniTemizle();
}

// The uncontrolled deletion is a received-cheque slip's own: the other three have no such key.
TEST_F(KambiyoBordroBasligi, OnlyTheReceivedChequeSlipsHaveTheUncontrolledDeletion) {
    TAlinanCek alinanCek(AlinanCek::BFCekCikisCiro);
    TVerilenCek verilenCek(VerilenCek::FTCekKesidesi);
    TAlinanSenet alinanSenet(AlinanSenet::BFSenetGirisCari);
    TVerilenSenet verilenSenet(VerilenSenet::FTSenetKesidesi);
    EXPECT_NE(alinanCek.findChild<QAction*>(QStringLiteral("actKontrolsuzSil")), nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{&verilenCek, &alinanSenet, &verilenSenet})
        EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("actKontrolsuzSil")), nullptr)
            << w->metaObject()->className();
}

TEST_F(KambiyoBordroBasligi, TheAccountsCurrencyAndItsRateComeWithTheAccountUntilALineFixesThem) {
    TAlinanCek giris(AlinanCek::BFCekGirisCari);
    Goster(giris);
    Hesap(giris, QStringLiteral("120 03"));
    EXPECT_EQ(giris.aOrjinalDoviz->currentIndex(), 1);
    EXPECT_EQ(giris.aDovizCinsi->currentText(), "USD");
    EXPECT_DOUBLE_EQ(giris.aDovizKuru->value(), 30);
    // The currency by key: its own rate at the slip date.
    fSorulanTarihler.clear();
    giris.aDovizCinsi->setFocus();
    QTest::keyClicks(giris.aDovizCinsi, QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(giris.aDovizKuru->value(), 32.5);
    giris.aTarih->SetDate(Gun(2024, 4, 2));
    EXPECT_TRUE(fSorulanTarihler.contains(Gun(2024, 4, 2)));
    // A line fixes the currency: the fields lock and another account leaves them as they are.
    CekEkle(giris, QStringLiteral("0040"), Gun(2024, 6, 28), 10);
    ASSERT_EQ(giris.grListe->RecordCount(), 1);
    EXPECT_EQ(giris.grListe->Value(0, giris.grTutar->Index()).toCurrency(), Currency(325));
    EXPECT_FALSE(giris.aOrjinalDoviz->isEnabled());
    EXPECT_FALSE(giris.aDovizCinsi->isEnabled());
    Hesap(giris, QStringLiteral("120 01"));
    EXPECT_EQ(giris.aDovizCinsi->currentText(), "EUR");
    // A new slip is local again; a local account keeps it so, at rate 1.
    giris.Yeni();
    EXPECT_TRUE(giris.aOrjinalDoviz->isEnabled());
    Hesap(giris, QStringLiteral("120 01"));
    EXPECT_EQ(giris.aOrjinalDoviz->currentIndex(), 0);
    EXPECT_EQ(giris.aDovizCinsi->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(giris.aDovizKuru->value(), 1);
}

} // namespace
