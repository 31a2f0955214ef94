// The main window offscreen: the hand-over from the start window onto a real firm-year database,
// the version refusal, the command table under rights, the screen opener and view-only mode,
// progress, theme, keys and quick access.
#include "tests/app/SplashOrtami.h"
#include "tests/support/PencereDenetimi.h"

#include "app/Ana.h"
#include "app/AnaBelgeEkranlari.h"
#include "app/AnaGridServisleri.h"
#include "app/AnaKomutTablosu.h"
#include "app/AnaSayfa.h"
#include "app/Bildirimler.h"
#include "app/Form_Ayarlar.h"
#include "app/ModulKayitlari.h"
#include "app/start/ProgramBaslangici.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/EImzaAyarlari.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/FirmaTohumlari.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriGocleri.h"
#include "core/schema/YonetimIslemleri.h"
#include "modules/accounts/CariEkranlariArayuzu.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/accounts/screens/Form_HesapPlaniEkle.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "modules/common/DovizKurlari.h"
#include "modules/common/Ortak.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "modules/documents/screens/BelgeListeDiyaloglari.h"
#include "modules/documents/screens/DovizKurlariPaneli.h"
#include "modules/documents/screens/EBelgeSorgulari.h"
#include "modules/documents/screens/Frame_Fatura.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"
#include "modules/stock/screens/Form_DepoListesi.h"
#include "modules/stock/screens/Form_EtiketBasimi.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "modules/tools/screens/Form_YazilimGuncelleme.h"
#include "platform/report/ReportObjects.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/NavBar.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/SkinController.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteKurSunucusu.h"
#include "tests/modules/ledger/FaturaOrnegi.h"
#include "tests/support/Odak.h"
#include "tools/sahte-entegrator/SahteEntegrator.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/DiyalogYerlesimi.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/VxFilterHesapKodu.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

using namespace SplashOrtami;
using namespace YetkiKontrol;

namespace {

// Two work-area screens with their command components and one text field each.
class TTestEkraniA : public TOlcekliFrame {
    Q_OBJECT
public:
    TTestEkraniA() {
        K = new TFrameKontrol(this);
        K->Baslik = QStringLiteral("Cari Hesap Kartı");
        K->Komutlar = {fkYeni, fkHazirla, fkKayit, fkFarkliKayit, fkSil, fkYazdir, fkKapat, fkEkle};
        K->OnKomutKayit = [this](QObject*) { ++Kayit; };
        K->OnKomutHazirla = [this](QObject*) {
            KomutSirasinda = Kitaplik::Oturum().Komutlar.KomutCalisiyor;
            SeritEtkin = TAna::Ana()->Ribbon()->isEnabled();
        };
        Alan = new QLineEdit(this);
        Alan->setObjectName(QStringLiteral("edUnvan"));
    }
    TFrameKontrol* K;
    QLineEdit* Alan;
    int Kayit = 0;
    bool KomutSirasinda = false, SeritEtkin = true;
};
class TTestEkraniB : public TTestEkraniA {
    Q_OBJECT
public:
    TTestEkraniB() { K->Baslik = QStringLiteral("Stok Kartı"); }
};

const QString kA = QStringLiteral("TTestEkraniA"), kB = QStringLiteral("TTestEkraniB");

// Stands in for a screen of the program's name for one test; the program's own class comes back after
// it, so that later tests of the run open the real screen.
class TEkranYerine {
public:
    explicit TEkranYerine(const TFrameSinifi& Yerine) {
        if (const TFrameSinifi* s = FrameSinifiBul(Yerine.SinifAdi))
            fProgramin = *s; // a copy: replaced in place
        FrameSinifiKaydet(Yerine);
    }
    ~TEkranYerine() {
        FrameleriSerbestBirak(); // no stand-in stays open under the program's class
        if (fProgramin) FrameSinifiKaydet(*fProgramin);
    }
    TEkranYerine(const TEkranYerine&) = delete;
    TEkranYerine& operator=(const TEkranYerine&) = delete;

private:
    std::optional<TFrameSinifi> fProgramin;
};

// A main window without a firm-year (the commands, keys and colours need none), with the two
// screens registered and known to the rights registry under the current-account module.
struct TPencere {
    TMesajlar Mesajlar;
    std::unique_ptr<TAna> Ana;
    explicit TPencere(bool Yetkili = true) {
        YetkiEkranlariniTemizle();
        YetkiBilgileriniTemizle();
        TAnaOrtami o;
        o.EkranArayuzleriniKur = false;
        Ana = std::make_unique<TAna>(o);
        FrameSinifiKaydet(FrameSinifi<TTestEkraniA>());
        FrameSinifiKaydet(FrameSinifi<TTestEkraniB>());
        YetkiEkraniEkle(ytEkran, mdCari, 9001, kA, QStringLiteral("Cari Hesap Kartı"), nullptr,
                        Variant::null());
        YetkiEkraniEkle(ytEkran, mdCari, 9002, kB, QStringLiteral("Stok Kartı"), nullptr, Variant::null());
        if (Yetkili) Yetki(9001, true, true, true, true, true, true);
        Yetki(9002, false, true, true, true, true, true);
        Ana->resize(1100, 700);
        Ana->show();
        Ana->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Ana.get()));
    }
    ~TPencere() {
        Ana.reset();
        YetkiEkranlariniTemizle();
        YetkiBilgileriniTemizle();
    }
    static void Yetki(int Kod, bool Tam, bool Erisim, bool Kayit, bool Sil, bool Yazdir, bool Duzelt) {
        YetkiBilgisiEkle(YetkiModulKodu(mdCari), Kod, Tam, Erisim, Kayit, Sil, Yazdir, Duzelt,
                         Variant::null());
    }
    TTestEkraniA* A() const { return static_cast<TTestEkraniA*>(FrameBul(FrameSinifiBul(kA))); }
    TTestEkraniA* B() const { return static_cast<TTestEkraniA*>(FrameBul(FrameSinifiBul(kB))); }
    bool Gorunur(const char* Aksiyon) const {
        return Ana->Komutlar().Aksiyon(QString::fromLatin1(Aksiyon))->isVisible();
    }
};

// One firm-year database made by the program's own open sequence, copied for every test that
// needs one (the design takes its time to build).
QString SablonFirmaYili() {
    static const QString yol = [] {
        const QString p = TestSupport::suiteTempDir() + QStringLiteral("/SABLON.FDB");
        QFile::remove(p);
        VeriTasarimi::TVeriTAsarimi t;
        fb::Database db;
        t.SetDefaultDatabase(&db);
        t.Tablolar().LoadFromFile(TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml"));
        t.KarakterSeti = QStringLiteral("WIN1254");
        t.BooleanTipi = VeriTasarimi::btString;
        const bool ok = t.Tablolar().CreateDataBase(p, true, 1, true, false, false, TestSupport::adminUser(),
                                                    TestSupport::adminPassword());
        t.SetDefaultDatabase(nullptr);
        EXPECT_TRUE(ok);
        return p;
    }();
    return yol;
}

// The administration panel stands aside: the tests use its routines directly.
struct TYonetimRutinleri final : TYonetimPaneli {
    void Goster(TSplash&) override {}
};

// A start window whose "Giriş" makes the real main window.
struct TBaslangic {
    TOrtam& O;
    TYonetimRutinleri Yonetim;
    std::unique_ptr<TAnaPencereOlusturucu> Olusturucu;
    std::unique_ptr<TSplash> Splash;

    explicit TBaslangic(TOrtam& Ortam) : O(Ortam) {
        TAnaOrtami a;
        a.Ayarlar = O.Ayarlar.get();
        a.ProgramKlasoru = O.Klasor + QLatin1Char('/');
        a.TasarimDosyasi = TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml");
        a.EkranArayuzleriniKur = false;
        Olusturucu = std::make_unique<TAnaPencereOlusturucu>(a);
        TSplashOrtami s;
        s.Ayarlar = O.Ayarlar.get();
        s.Kasa = O.Kasa.get();
        s.ProgramKlasoru = a.ProgramKlasoru;
        s.VarsayilanVeriKlasoru = O.VeriKlasoru();
        s.TasarimDosyasi = TestSupport::sourceDir() + QStringLiteral("/data/") +
                           QString::fromLatin1(YonetimVeritabani::TasarimDosyasi);
        s.AnaPencere = Olusturucu.get();
        s.Yonetim = &Yonetim;
        Splash = std::make_unique<TSplash>(s);
        Splash->show();
        Splash->YuklemeBitti();
    }
    ~TBaslangic() {
        Olusturucu->Serbest();
        Splash.reset();
        YetkiEkranlariniTemizle();
        YetkiBilgileriniTemizle();
    }
    QString FirmaYili(int Yil, const QString& Kod) const {
        return YonetimIslemleri::FirmaYiliDosyasi(O.VeriKlasoru(), Yil, Kod);
    }
    // First start: the management database and the administrator password, then, through the
    // administration's own routines, a user, a right group with the current-account list and a
    // firm-year made and seeded for the firm.
    void Hazirla(int Yil, const QList<YonetimIslemleri::TYetkiDetayi>& EkYetkiler = {}) {
        ASSERT_TRUE(Splash->YonetimVeritabaninaBaglan(false));
        fb::Database& y = Splash->dbYonetim();
        YonetimIslemleri::YoneticiParolasiDegistir(y, QStringLiteral("yönetici1"));
        ASSERT_TRUE(YonetimIslemleri::YoneticiParolaDogrula(y, QStringLiteral("yönetici1")));
        YonetimIslemleri::KullaniciKaydet(y, true, QStringLiteral("5"), QStringLiteral("Ayşe Yılmaz"),
                                          QStringLiteral("doğru"), QStringLiteral("Evet"));
        YonetimIslemleri::TYetkiDetayi liste;
        liste.ModulKodu = YetkiModulKodu(mdCari);
        liste.EkranKodu = 57;
        liste.TamYetki = liste.Erisim = liste.Kayit = liste.Duzelt = liste.Sil = liste.Yazdir = true;
        QList<YonetimIslemleri::TYetkiDetayi> yetkiler = EkYetkiler;
        yetkiler.prepend(liste);
        const int grup = YonetimIslemleri::YetkiGrubuKaydet(y, -1, QStringLiteral("Muhasebe"), yetkiler);
        YonetimIslemleri::TYetkiAtamasi atama;
        atama.KullaniciKodu = QStringLiteral("5");
        atama.FirmaKodu = QStringLiteral("ABC");
        atama.YetkiID = grup;
        YonetimIslemleri::YetkiAtamasiKaydet(y, atama);
        VeriTasarimi::TVeriTAsarimi tasarim;
        fb::Database firmaDb;
        tasarim.SetDefaultDatabase(&firmaDb);
        YonetimIslemleri::FirmaYiliTasarimiYukle(tasarim, TestSupport::sourceDir() +
                                                              QStringLiteral("/data/tasarim/FirmaYili.xml"));
        QDir().mkpath(O.VeriKlasoru() + QStringLiteral("/DATA"));
        YonetimIslemleri::FirmaYiliAc(y, tasarim, O.VeriKlasoru(), Yil, QStringLiteral("ABC"),
                                      QStringLiteral("Çağlar Ticaret Ltd. Şti."),
                                      ProgramBaslangici::VeritabaniVersiyonu(), TestSupport::adminUser(),
                                      TestSupport::adminPassword());
        tasarim.SetDefaultDatabase(nullptr);
    }
    // The start window's own first start without any firm-year made yet.
    void YalnizKullanici(int Yil) {
        ASSERT_TRUE(Splash->YonetimVeritabaninaBaglan(false));
        fb::Database& y = Splash->dbYonetim();
        TOrtam::KullaniciEkle(y, QStringLiteral("5"), QStringLiteral("Ayşe Yılmaz"),
                              YonetimVeritabani::ParolaSaklamaDegeri(QStringLiteral("doğru")));
        TOrtam::FirmaEkle(y, Yil, QStringLiteral("ABC"), QStringLiteral("Çağlar Ticaret Ltd. Şti."));
        TOrtam::YetkiEkle(y, QStringLiteral("5"), QStringLiteral("ABC"), 7);
    }
    void Gir() {
        Splash->edKullaniciKodu()->setText(QStringLiteral("5"));
        Splash->edParola()->setText(QStringLiteral("doğru"));
        QTest::mouseClick(Splash->btnGiris(), Qt::LeftButton);
        ASSERT_EQ(Splash->AktifSayfa(), TSplash::spFirmaListesi);
        QTest::mouseClick(Splash->btnFirmaGiris(), Qt::LeftButton);
    }
    TAna* Ana() const { return Olusturucu->Pencere(); }
};

// The right to open one screen (its access), as the right group grants it.
YonetimIslemleri::TYetkiDetayi ErisimYetkisi(TYetkiModul Modul, int EkranKodu) {
    YonetimIslemleri::TYetkiDetayi d;
    d.ModulKodu = YetkiModulKodu(Modul);
    d.EkranKodu = EkranKodu;
    d.Erisim = true;
    return d;
}

} // namespace

// ---- the firm-year open sequence ------------------------------------------------------------------

TEST(AnaPencere, GiristenAnaPencereyeVeSeritDuzeni) {
    const int yil = 2026;
    QString dosya;
    QStringList sekmeler;
    const auto sekmeAdlari = [](TAna* a) {
        QStringList r;
        for (const TdxRibbonTab* t : a->Ribbon()->Tabs())
            r << t->objectName();
        return r;
    };
    TOrtam o;
    {
        TBaslangic b(o);
        b.Hazirla(yil);
        dosya = b.FirmaYili(yil, QStringLiteral("ABC"));
        b.Gir();
        TAna* a = b.Ana();
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
        EXPECT_TRUE(b.O.Mesajlar.Basliklar.isEmpty())
            << (b.O.Mesajlar.Basliklar + b.O.Mesajlar.Metinler).join(u'\n').toStdString();
        EXPECT_TRUE(a->isVisible());
        // The rights are applied once the window and the login have given every command its
        // handler: applying them again changes no command, and the wings' own commands are open.
        {
            QStringList acik;
            for (const QAction* k : a->findChildren<QAction*>())
                if (!k->objectName().isEmpty()) acik << k->objectName() + (k->isEnabled() ? u'+' : u'-');
            a->Komutlar().YetkileriUygula();
            QStringList yeniden;
            for (const QAction* k : a->findChildren<QAction*>())
                if (!k->objectName().isEmpty()) yeniden << k->objectName() + (k->isEnabled() ? u'+' : u'-');
            EXPECT_EQ(yeniden, acik);
            for (const char* ad : {"actGenel_HesapMakinesi", "actGenel_Iletiler", "ActGenel_BelgeDonusum",
                                   "actStok_FiyatSorgula"})
                EXPECT_TRUE(a->Komutlar().Aksiyon(QString::fromLatin1(ad)) &&
                            a->Komutlar().Aksiyon(QString::fromLatin1(ad))->isEnabled())
                    << ad;
        }
        // The stock price query opens the stock price information dialog.
        {
            QString acilan;
            QTimer::singleShot(0, [&] {
                EXPECT_TRUE(
                    QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
                if (QWidget* w = QApplication::activeModalWidget()) {
                    acilan = QString::fromLatin1(w->metaObject()->className());
                    QTest::keyClick(w, Qt::Key_Escape);
                }
            });
            if (QAction* k = a->Komutlar().Aksiyon(QStringLiteral("actStok_FiyatSorgula"));
                k && k->isEnabled())
                k->trigger();
            EXPECT_EQ(acilan, QStringLiteral("TStok_FiyatBilgisi_Sorgula"));
        }
        // Maximized, and its own size fills the screen's working area where no window manager
        // maximizes it.
        EXPECT_TRUE(a->isMaximized());
        // (The test screen is narrower than the window may be: there it takes its least width.)
        EXPECT_EQ(a->normalGeometry().size(),
                  a->screen()->availableGeometry().size().expandedTo(a->minimumSize()));
        EXPECT_FALSE(b.Splash->isVisible());
        EXPECT_FALSE(a->ProgramKapatildi());
        EXPECT_TRUE(QFile::exists(dosya));
        EXPECT_EQ(a->Ribbon()->DocumentName(), QStringLiteral("Çağlar Ticaret Ltd. Şti. (2026)"));
        EXPECT_EQ(a->findChild<QComboBox*>(QStringLiteral("aCalismaYili"))->currentText(),
                  QStringLiteral("2026"));
        EXPECT_EQ(TOrtam::Deger(a->Veritabani(), QStringLiteral("SELECT KDV_ORANI FROM AYARLAR")).toDouble(),
                  20);
        EXPECT_EQ(TOrtam::Deger(a->Veritabani(),
                                QStringLiteral("SELECT COUNT(*) FROM KASA WHERE KASA_KODU = '00'")),
                  QStringLiteral("1"));
        // The window opens on the welcome page, whose figures are those of the empty firm.
        auto* hosgeldin = qobject_cast<THosgeldin*>(FrameBul(FrameSinifiBul(QStringLiteral("THosgeldin"))));
        ASSERT_NE(hosgeldin, nullptr);
        EXPECT_TRUE(hosgeldin->isVisible());
        // The shared read-write transaction is the database's default: a plain write goes through.
        EXPECT_EQ(a->Veritabani().DefaultTransaction(), &a->taOrtak());
        EXPECT_EQ(a->Veritabani().DefaultUpdateTransaction(), &a->taUpdate());
        // The session now holds the firm-year database the window opened, beside the start
        // window's management database that the shared parts read.
        EXPECT_EQ(Kitaplik::Oturum().FirmaVeritabani, &a->Veritabani());
        EXPECT_EQ(Kitaplik::Oturum().FirmaVeritabani, &a->Veritabani());
        EXPECT_EQ(Kitaplik::Oturum().YonetimVeritabani, &b.Splash->dbYonetim());
        EXPECT_EQ(OrtakIslemler::Ortak, a->Ortak());
        EXPECT_EQ(Kitaplik::Oturum().OrtakVeriModulu, a->Ortak()); // the session holds it
        ASSERT_TRUE(a->Ortak());
        EXPECT_TRUE(a->Ortak()->Raporlar.RaporFirma.Active()); // reports find the firm's data
        EXPECT_EQ(a->Ortak()->Raporlar.UlkeAdiBul(QStringLiteral("6")),
                  QStringLiteral("BİRLEŞİK KRALLIK (İngiltere, G"));
        EXPECT_TRUE(Kitaplik::KavlorData);
        EXPECT_TRUE(ProgramAyarlari::AyarKaynagi());
        EXPECT_EQ(VeriGocleri::KayitliSurum(a->Veritabani()), ProgramBaslangici::VeritabaniVersiyonu());
        // Rights on the ribbon: the user may open the current-account list, nothing else of the module.
        EXPECT_EQ(YetkiKontrol::EkranYetkileri(QStringLiteral("TCari_Listesi")).contains(ytErisim), true);
        EXPECT_FALSE(a->Komutlar().Aksiyon(QStringLiteral("ActCari_AlacakDekontu"))->isEnabled());

        // The account-code editors' picker: the shared finder, template codes, a new account made
        // under the editor's own name.
        VxHesapPlaniHesapBilgisi bilgi;
        HesapSecici().HesapBul(1, QStringLiteral("120 01"), QString(), bilgi, 0);
        EXPECT_FALSE(bilgi.Bulundu);
        TvxMemData& bul = a->Ortak()->Secimler.memHesapBul;
        bul.Open();
        bul.Append();
        bul.FieldByName(QStringLiteral("HesapKodu"))->SetAsString(QStringLiteral("120 01"));
        bul.FieldByName(QStringLiteral("HesapAdi"))->SetAsString(QStringLiteral("Alıcılar"));
        bul.FieldByName(QStringLiteral("HesapTuru"))->SetAsInteger(2);
        bul.Post();
        HesapSecici().HesapBul(1, QStringLiteral("120 01"), QString(), bilgi, 0);
        EXPECT_TRUE(bilgi.Bulundu);
        EXPECT_EQ(bilgi.HesapTuru, vxhptuGrup);
        HesapSecici().HesapBul(1, QStringLiteral("120 0"), QString(), bilgi, 0);
        EXPECT_FALSE(bilgi.Bulundu);
        QString sablon = QStringLiteral("120 @ 01");
        EXPECT_FALSE(HesapSecici().HesapAc(nullptr, sablon));
        MurvaExpress::TvxFilterHesapKodu editor;
        // Bound to the shared chart of accounts with the list's captions and widths.
        editor.Properties()->CalisilanDefterTuruDegisti();
        EXPECT_EQ(editor.Properties()->ListSource, &a->Ortak()->Secimler.memHesapPlani);
        EXPECT_EQ(editor.Properties()->DropDownWidth, 700);
        ASSERT_EQ(editor.Properties()->ListColumns.size(), 2);
        EXPECT_EQ(editor.Properties()->ListColumns[1].Caption, QStringLiteral("Hesap Adı"));
        EXPECT_EQ(editor.Properties()->ListColumns[1].Width, 600);
        editor.Properties()->YeniHesapAdi = QStringLiteral("Çağlar Ticaret Ltd. Şti.");
        QString yeniKod = QStringLiteral("120 01 0007");
        EXPECT_TRUE(HesapSecici().HesapAc(&editor, yeniKod));
        EXPECT_EQ(TOrtam::Deger(a->Veritabani(),
                                QStringLiteral("SELECT ADI FROM HESAPPLANI WHERE KOD = '120 01 0007'")),
                  QStringLiteral("Çağlar Ticaret Ltd. Şti."));

        // The editors' new and edit buttons: the chart's account dialog writes the account, the
        // editor takes its code.
        MurvaExpress::TvxFilterHesapKodu hesap;
        hesap.Properties()->CalisilanDefterTuruDegisti();
        hesap.Properties()->SetHesapAcmaOtomatik(true);
        const int dugme = hesap.Properties()->ButtonIndexByTag(MurvaExpress::HesapAcmaDugmesiEtiketi);
        ASSERT_GE(dugme, 0);
        const auto dialogda = [](const QString& Ad) {
            TestSupport::modalIcinde([Ad] {
                auto* d = qobject_cast<THesapPlaniEkle_Sanal*>(QApplication::activeModalWidget());
                ASSERT_TRUE(d);
                d->aHesapAdi()->LineEdit()->setText(Ad);
                d->TamamBasildi();
                if (d->isVisible()) d->reject();
            });
        };
        hesap.SetEditValue(Variant(QStringLiteral("120 01 0008")));
        dialogda(QStringLiteral("Yeni Müşteri"));
        a->HesapSecici().HesapKoduDugmesi(&hesap, dugme);
        EXPECT_EQ(TOrtam::Deger(a->Veritabani(),
                                QStringLiteral("SELECT ADI FROM HESAPPLANI WHERE KOD = '120 01 0008'")),
                  QStringLiteral("Yeni Müşteri"));
        EXPECT_EQ(hesap.Text(), QStringLiteral("120 01 0008"));
        dialogda(QStringLiteral("Yeni Müşteri A.Ş."));
        a->HesapSecici().HesapKoduDugmesi(&hesap, dugme);
        EXPECT_EQ(TOrtam::Deger(a->Veritabani(),
                                QStringLiteral("SELECT ADI FROM HESAPPLANI WHERE KOD = '120 01 0008'")),
                  QStringLiteral("Yeni Müşteri A.Ş."));

        // The favourites are the user's own and come back at the next start.
        TdxRibbonGroup* fav = a->Ribbon()->FindGroup(QStringLiteral("dxBarSikKullanilanlar"));
        ASSERT_TRUE(fav);
        fav->AddLargeButton(a->Komutlar().Aksiyon(QStringLiteral("actCari_Liste")));
        // So is the order of the tabs, all of them.
        ASSERT_GE(a->Ribbon()->Tabs().size(), 3);
        a->Ribbon()->MoveTab(a->Ribbon()->Tabs().at(1), int(a->Ribbon()->Tabs().size()) - 1);
        sekmeler = sekmeAdlari(a);
        a->close();
        EXPECT_TRUE(a->ProgramKapatildi());
    }
    {
        TBaslangic b(o);
        b.Gir();
        TAna* a = b.Ana();
        ASSERT_TRUE(a && a->Veritabani().Connected());
        TdxRibbonGroup* fav = a->Ribbon()->FindGroup(QStringLiteral("dxBarSikKullanilanlar"));
        ASSERT_EQ(fav->Actions().size(), 1);
        EXPECT_EQ(fav->Actions().first()->objectName(), QStringLiteral("actCari_Liste"));
        EXPECT_EQ(sekmeAdlari(a), sekmeler);
        a->close();
    }
    {
        // And once more: what was put back is what is stored again.
        TBaslangic b(o);
        b.Gir();
        TAna* a = b.Ana();
        ASSERT_TRUE(a && a->Veritabani().Connected());
        EXPECT_EQ(sekmeAdlari(a), sekmeler);
    }
}

// The open sequence's shared parts: the e-signature choices, the one listener on the database,
// the print preview in the application menu, the ledger in the save chain with the firm's own
// templates, and the modules this program hides.
// The list grids of every screen take the user's stored layout when first shown and get the
// layout menu under the grid right, through the main window's services.
TEST(AnaPencere, ListeIzgaralariKullanicininTasariminiAlir) {
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026);
    b.FirmaYili(2026, QStringLiteral("ABC"));
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    auto* servisler = dynamic_cast<TAnaGridServisleri*>(MurvaExpress::GridServisleri());
    ASSERT_TRUE(servisler);
    int genislik = 0;
    {
        TDepo_Listesi_Sanal liste(a);
        liste.show();
        QCoreApplication::processEvents();
        TcxGridTableView* v = liste.Grid();
        EXPECT_EQ(v->Site()->contextMenuPolicy(), Qt::CustomContextMenu) << "the menu is bound";
        genislik = v->Columns(0)->Width() + 37;
        v->Columns(0)->SetWidth(genislik);
        auto& popup = servisler->Popup();
        popup.OdakliGrid = [v] { return v; };
        popup.FarkliKaydetSorusu = [](QString& Ad, bool& Genel) {
            Ad = QStringLiteral("Benim");
            Genel = false;
            return true;
        };
        popup.actGridTasarimiFarkliKayitClick();
        b.O.Mesajlar.Cevaplar = {Kitaplik::dgEvet};
        popup.actGridTasarimVarsayilanClick();
        popup.OdakliGrid = nullptr;
    }
    {
        TDepo_Listesi_Sanal yeniden(a);
        yeniden.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(yeniden.Grid()->Columns(0)->Width(), genislik) << "the stored default layout is applied";
    }
    b.Olusturucu->Serbest();
    EXPECT_EQ(MurvaExpress::GridServisleri(), nullptr) << "the services go with the main window";
}

TEST(AnaPencere, AcilisSirasininParcalari) {
    const int yil = 2026;
    TOrtam o;
    Kitaplik::GizliKasaAyarla(o.Kasa.get());
    const TScopeGuard birak([] {
        Kitaplik::EImzaAyarlariniDegistir({});
        Kitaplik::GizliKasaAyarla(nullptr);
    });
    const QString anahtar = OturumAyarlari::OturumAyarlariAnahtari();
    o.Ayarlar->writeString(anahtar, QStringLiteral("cdEImzaPKCS11Kitapligi"),
                           QStringLiteral("/usr/lib/softhsm/libsofthsm2.so"));
    o.Ayarlar->writeInteger(anahtar, QStringLiteral("eImzaKartOkuyucu"), 2);
    o.Ayarlar->writeString(anahtar, QStringLiteral("eImzaKartSifre"), QStringLiteral("4711")); // in clear
    Kitaplik::TEImzaAyarlari once;
    once.SertifikaKaynagi = 0;
    once.SeriNo = QStringLiteral("3F21A0");
    Kitaplik::EImzaAyarlariniDegistir(once);
    {
        TBaslangic b(o);
        b.Hazirla(yil);
        {
            auto db = TestSupport::databaseFor(b.FirmaYili(yil, QStringLiteral("ABC")));
            db->Open();
            // The settings row the first showing would write, with the firm's own template.
            FirmaTohumlari::AyarlarTablosu_Ilkayarlariyap(*db, false);
            BelgeTest::Calistir(*db, {QStringLiteral("UPDATE AYARLAR SET HK_CARI_ALICI = '120 05 @V'")});
            ASSERT_EQ(BelgeTest::Deger(*db, QStringLiteral("SELECT HK_CARI_ALICI FROM AYARLAR")),
                      QStringLiteral("120 05 @V"));
        }
        b.Gir();
        TAna* a = b.Ana();
        ASSERT_TRUE(a && a->Veritabani().Connected());

        // Only the values present were taken; the PIN is held protected.
        const Kitaplik::TEImzaAyarlari& e = Kitaplik::EImzaAyarlari();
        EXPECT_EQ(e.PKCS11Kitapligi, QStringLiteral("/usr/lib/softhsm/libsofthsm2.so"));
        EXPECT_EQ(e.KartOkuyucu, 2);
        EXPECT_EQ(e.SertifikaKaynagi, 0);
        EXPECT_EQ(e.SeriNo, QStringLiteral("3F21A0"));
        EXPECT_TRUE(crypto::SecretStore::isProtected(e.KartSifre));
        EXPECT_FALSE(e.KartSifre.contains(QStringLiteral("4711")));
        EXPECT_EQ(Kitaplik::GizliDegerAc(e.KartSifre), QStringLiteral("4711"));

        // One listener on the firm-year: a message another connection sends raises the alert.
        EXPECT_TRUE(a->FibEvent_Data().Registered());
        EXPECT_EQ(a->findChild<QLabel*>(QStringLiteral("lblIletisimSunucusuDurumu"))->text(),
                  QStringLiteral("Açık"));
        QSignalSpy yeniIleti(a, &TAna::YeniIletiGeldi);
        {
            auto gonderen = TestSupport::databaseFor(b.FirmaYili(yil, QStringLiteral("ABC")));
            gonderen->Open();
            BelgeTest::Calistir(*gonderen,
                                {QStringLiteral("INSERT INTO ILETILER (ID, ALICI_KODU, GONDERICI_KODU, "
                                                "GONDERICI_ADI_SOYADI, KONU, MESAJ, DURUM) VALUES (1, '5', "
                                                "'7', 'Ayşe Demir', 'Sipariş', 'Sipariş hazır.', 1)"),
                                 QStringLiteral("EXECUTE PROCEDURE PRC_ILETILER_YENI_EVENT")});
        }
        QTRY_COMPARE_WITH_TIMEOUT(a->Bildirimler()->MesajIkazlari->Pencereler().size(), 1, 20000);
        EXPECT_EQ(a->Bildirimler()->SonIletiID, 1);
        EXPECT_EQ(yeniIleti.count(), 1);

        // The print preview lives in the print tab: F4 there prints, Esc leaves the menu only.
        FrxPreview::TBaskiOnIzleme* onizleme = FrxPreview::BaskiOnIzleme;
        ASSERT_TRUE(onizleme);
        EXPECT_TRUE(a->AnaMenu().bstabYazdir()->isAncestorOf(onizleme));
        QObject::disconnect(onizleme->btnYazdir, &QPushButton::clicked, nullptr, nullptr);
        QSignalSpy yazdir(onizleme->btnYazdir, &QPushButton::clicked);
        const TFrameSinifi* ekran = a->GecerliFrameClass;
        a->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(a));
        a->AnaMenu().UygulamaMenusu()->Show();
        a->AnaMenu().UygulamaMenusu()->SetActiveTab(a->AnaMenu().bstabHesap());
        QTest::keyClick(a, Qt::Key_F4);
        EXPECT_EQ(yazdir.count(), 0) << "another tab";
        a->AnaMenu().UygulamaMenusu()->SetActiveTab(a->AnaMenu().bstabYazdir());
        onizleme->aKopyaSayisi->setFocus();
        QWidget* alan = TestSupport::odaktaki(); // the spin box's own line
        ASSERT_TRUE(alan && onizleme->isAncestorOf(alan));
        QTest::keyClick(alan, Qt::Key_F4, Qt::ShiftModifier);
        EXPECT_EQ(yazdir.count(), 0) << "Shift+F4 is not the print key";
        QTest::keyClick(alan, Qt::Key_F4);
        EXPECT_EQ(yazdir.count(), 1);
        QTest::keyClick(alan, Qt::Key_Escape);
        EXPECT_FALSE(a->AnaMenu().UygulamaMenusu()->IsShowing());
        EXPECT_EQ(a->GecerliFrameClass, ekran);
        // A screen's print shows its pages there: the menu opens on the print tab.
        FrxPreview::RaporYazdir(nullptr, FrxPreview::rptProgram, QString(), QStringLiteral("Liste"));
        EXPECT_TRUE(a->AnaMenu().UygulamaMenusu()->IsShowing());
        EXPECT_EQ(a->AnaMenu().UygulamaMenusu()->ActiveTab(), a->AnaMenu().bstabYazdir());
        a->AnaMenu().UygulamaMenusu()->Close();

        // A document saved on this firm-year gets its voucher, coded by the firm's own template.
        ASSERT_TRUE(dynamic_cast<BelgeEntegrasyonu::TYevmiyeServisi*>(OrtakIslemler::YevmiyeServisi()));
        FaturaOrnegi::AnaKayitlariKur(a->Veritabani());
        SayacServisi::TSayacServisi sayac(&a->Veritabani());
        OrtakIslemler::TBelgeZinciri zincir(a->Veritabani(), sayac);
        OrtakIslemler::TBelgeKaydi fatura = FaturaOrnegi::SatisFaturasi(
            QStringLiteral("FTR-1"), {{"S18", FaturaOrnegi::Para("100"), FaturaOrnegi::Para("18")}},
            {FaturaOrnegi::Para("18")});
        const int id = zincir.BelgeKaydet(fatura);
        EXPECT_EQ(BelgeTest::Satirlar(a->Veritabani(),
                                      QStringLiteral("SELECT HESAP_KODU, BORC, ALACAK FROM MUHFISI WHERE "
                                                     "ISLEM_ID = %1 ORDER BY ID")
                                          .arg(id))
                      .value(0),
                  QStringLiteral("120 05 1234567890|118|0"));

        // The hidden modules show no button; their screens stay for quick access.
        for (const char* d : {"btnModul_TeleMarket", "btnModul_Perakende", "btnModul_MusteriYonetimi"}) {
            EXPECT_FALSE(a->findChild<QToolButton*>(QString::fromLatin1(d))->isVisibleTo(a)) << d;
            EXPECT_FALSE(a->Komutlar()
                             .Aksiyon(QStringLiteral("actModul_") + QString::fromLatin1(d).mid(9))
                             ->isVisible())
                << d;
        }
        EXPECT_TRUE(a->findChild<QToolButton*>(QStringLiteral("btnModul_Cari"))->isVisibleTo(a));
        static const TFrameSinifi tele{QStringLiteral("TTeleMarketSiparis"), [] { return new TTestEkraniA; }};
        const TEkranYerine yerineTele(tele);
        YetkiBilgisiEkle(YetkiModulKodu(mdTeleMarket), 11501, false, true, false, false, false, false,
                         Variant::null());
        a->Komutlar().YetkileriUygula();
        EXPECT_TRUE(a->Komutlar().Aksiyon(QStringLiteral("ActTeleMarketSiparis"))->isVisible());
        a->HizliErisim().HizliErisimListesiniDoldur();
        QStringList ekranlar;
        for (int i = 0; i < a->HizliErisim().grHizliErisim()->RecordCount(); ++i)
            ekranlar << a->HizliErisim().grHizliErisim()->Value(i, 3).toString();
        EXPECT_TRUE(ekranlar.contains(QStringLiteral("tteleMarketsiparis"), Qt::CaseInsensitive))
            << ekranlar.join(u',').toStdString();
    }
}

TEST(AnaPencere, EksikFirmaYiliOlusturulur) {
    TOrtam o;
    TBaslangic b(o);
    b.YalnizKullanici(2024);
    const QString dosya = b.FirmaYili(2024, QStringLiteral("ABC"));
    ASSERT_FALSE(QFile::exists(dosya));
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(dosya));
    EXPECT_EQ(VeriGocleri::KayitliSurum(a->Veritabani()), ProgramBaslangici::VeritabaniVersiyonu());
    EXPECT_EQ(TOrtam::Deger(a->Veritabani(), QStringLiteral("SELECT KDV_ORANI FROM AYARLAR")).toDouble(), 20);
}

TEST(AnaPencere, SatisFaturasiIlkAcilisindaHazirlanir) {
    TOrtam o;
    TBaslangic b(o);
    b.YalnizKullanici(2024);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->isVisible()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    // The login makes only the welcome page; the sales invoice waits for its first opening.
    const TFrameSinifi* fatura = FrameSinifiBul(QStringLiteral("TFatura_Satis"));
    ASSERT_TRUE(fatura);
    QTest::qWait(300);
    EXPECT_FALSE(FrameBul(fatura));
    EXPECT_TRUE(FrameBul(FrameSinifiBul(QStringLiteral("THosgeldin")))->isVisible());
    ASSERT_TRUE(FrameOrnegi(fatura));
    EXPECT_EQ(FrameBul(fatura), FrameOrnegi(fatura));
}

TEST(AnaPencere, YeniSurumVeritabaniDokunulmaz) {
    TOrtam o;
    TBaslangic b(o);
    b.YalnizKullanici(2025);
    const QString dosya = b.FirmaYili(2025, QStringLiteral("ABC"));
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    ASSERT_TRUE(QFile::copy(SablonFirmaYili(), dosya));
    const int yeni = ProgramBaslangici::VeritabaniVersiyonu() + 5;
    {
        auto db = TestSupport::databaseFor(dosya);
        db->Open();
        VeriGocleri::SurumYaz(*db, yeni);
        db->Close();
    }
    int guncelleme = 0;
    const auto modal = YazilimGuncellemeModalGoster;
    YazilimGuncellemeModalGoster = [&](TYazilimGuncelleme_Sanal&) { ++guncelleme; };
    const auto internet = GuncellemeInternetKontrolu;
    GuncellemeInternetKontrolu = [] { return true; };
    b.Gir();
    YazilimGuncellemeModalGoster = modal;
    GuncellemeInternetKontrolu = internet;
    EXPECT_EQ(guncelleme, 1) << "the update dialog is offered";
    TAna* a = b.Ana();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->ProgramKapatildi());
    EXPECT_FALSE(a->Veritabani().Connected());
    EXPECT_TRUE(b.O.Mesajlar.Basliklar.contains(QStringLiteral("VERSIYON UYUŞMAZLIĞI")));
    auto db = TestSupport::databaseFor(dosya);
    db->Open();
    EXPECT_EQ(VeriGocleri::KayitliSurum(*db), yeni);
    EXPECT_EQ(TOrtam::Deger(*db, QStringLiteral("SELECT COUNT(*) FROM AYARLAR")), QStringLiteral("0"));
}

// Another workstation's administrator kills the window's attachment: the next query raises, the user
// is told once why the program ends, and it ends without writing anything.
TEST(AnaPencere, SunucuBaglantisiKopunca) {
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    const TScopeGuard temizle([] { BaglantiKoptu = false; });
    ASSERT_TRUE(b.O.Mesajlar.Basliklar.isEmpty());
    const QString yonetim = b.Splash->dbYonetim().DBName;
    {
        const QString id =
            TOrtam::Deger(a->Veritabani(), QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        auto yonetici = TestSupport::databaseFor(a->Veritabani().DBName);
        yonetici->Open();
        TOrtam::Calistir(*yonetici, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"),
                         {Variant(id.toLongLong())});
    }

    // A second failure while the message is up (a timer's query) tells nothing more.
    int ikinciHata = 0;
    b.O.Mesajlar.Gosterilirken = [&] {
        try {
            TOrtam::Deger(a->Veritabani(), QStringLiteral("SELECT COUNT(*) FROM AYARLAR"));
        } catch (const fb::FbError& e) {
            if (e.ConnectionLost()) ++ikinciHata;
        }
    };
    try {
        TOrtam::Deger(a->Veritabani(), QStringLiteral("SELECT COUNT(*) FROM FIRMA"));
        ADD_FAILURE() << "the killed connection answered";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.ConnectionLost()) << e.message().toStdString();
    }
    b.O.Mesajlar.Gosterilirken = nullptr;
    EXPECT_EQ(ikinciHata, 1);
    ASSERT_EQ(b.O.Mesajlar.Basliklar, QStringList{QStringLiteral("SUNUCU İLE BAĞLANTI KESİLDİ !")});
    EXPECT_EQ(b.O.Mesajlar.Metinler.first(),
              QStringLiteral("Sunucu ile bağlantınız koptuğu için uygulama sonlandırılacaktır.\rBu durum "
                             "aşağıda belirtilen nedenlerden kaynaklanıyor olabilir."));
    EXPECT_EQ(b.O.Mesajlar.Resimler.first(), Kitaplik::mrTehlike);
    EXPECT_EQ(b.O.Mesajlar.Dugmeler.first(), Kitaplik::TMesajDugmeleri{Kitaplik::dgTamam});
    EXPECT_EQ(
        b.O.Mesajlar.Detaylar.first(),
        (QStringList{
            QStringLiteral("* Sunucu bilgisayarınız kapanmış olabilir"),
            QStringLiteral("* Sunucunuzda veya bilgisayarınızda Firebird çalışmıyor olabilir"),
            QStringLiteral("* Güvenlik duvarı veya antivirüs yazılımınız uygulamamızı engelliyor olabilir"),
            QStringLiteral(
                "* Yerel ağda çalışıyorsanız, ağ kablolarınızda veya switch'inizde problem olabilir"),
            QStringLiteral(
                "* Uzak bağlantı ile çalışıyorsanız internet hizmetinizde kesinti veya kopma olabilir")}));
    EXPECT_TRUE(BaglantiKoptu);
    EXPECT_TRUE(a->ProgramKapatildi());
    EXPECT_FALSE(b.Splash->isVisible());

    // The window's closing that follows writes nothing (the user's ribbon arrangement stays unset).
    a->close();
    EXPECT_EQ(b.O.Mesajlar.Basliklar.size(), 1);
    auto y = TestSupport::databaseFor(yonetim);
    y->Open();
    EXPECT_EQ(TOrtam::Deger(*y, QStringLiteral("SELECT BAR_TASARIM FROM KULLANICILAR WHERE KOD = '5'")),
              QStringLiteral("<null>"));
}

// The management database's connection is lost while the main window is up: told once, and the
// main window ends as when its own connection is lost.
TEST(AnaPencere, YonetimBaglantisiKopunca) {
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    const TScopeGuard temizle([] { BaglantiKoptu = false; });
    fb::Database& y = b.Splash->dbYonetim();
    {
        const QString id = TOrtam::Deger(y, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        auto yonetici = TestSupport::databaseFor(y.DBName);
        yonetici->Open();
        TOrtam::Calistir(*yonetici, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"),
                         {Variant(id.toLongLong())});
    }
    EXPECT_THROW(b.Splash->KullaniciAdiSoyadi(QStringLiteral("5")), fb::FbError);
    EXPECT_EQ(b.O.Mesajlar.Basliklar, QStringList{QStringLiteral("SUNUCU İLE BAĞLANTI KESİLDİ !")});
    EXPECT_TRUE(BaglantiKoptu);
    EXPECT_TRUE(a->ProgramKapatildi());
    EXPECT_FALSE(b.Splash->isVisible());
}

// ---- the end signal ------------------------------------------------------------------------------------

// The children of the test below, set up as the program's start sets itself up: a run logged in to its
// main window with work not saved yet, and a run at the start window with the management database
// attached. Each prints "HAZIR" and its files once it waits in the event loop.
KAVLOR_TEST_COCUGU(SinyalBekleyenAnaPencere) {
    ModulleriKaydet(); // a child runs no suite set-up
    ProgramBaslangici::SinyalleKapanisiKur();
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026);
    b.Gir();
    TAna* a = b.Ana();
    if (!a || !a->Veritabani().Connected()) return 3;
    if (!a->taUpdate().InTransaction()) a->taUpdate().StartTransaction();
    fb::Statement q(&a->Veritabani(), &a->taUpdate());
    q.SetSQL(QStringLiteral("UPDATE AYARLAR SET KDV_ORANI = 99"));
    q.ExecQuery();
    std::printf("HAZIR\n%s\n%s\n%s\n", qPrintable(a->Veritabani().DBName),
                qPrintable(b.Splash->dbYonetim().DBName),
                qPrintable(o.Klasor + QStringLiteral("/ayarlar.ini")));
    std::fflush(stdout);
    return QApplication::exec();
}

KAVLOR_TEST_COCUGU(SinyalBekleyenGirisPenceresi) {
    ModulleriKaydet(); // a child runs no suite set-up
    ProgramBaslangici::SinyalleKapanisiKur();
    TOrtam o;
    TSplash& s = o.Ac();
    if (!s.YonetimVeritabaninaBaglan(false)) return 3;
    std::printf("HAZIR\n%s\n%s\n%s\n", qPrintable(s.dbYonetim().DBName), qPrintable(s.dbYonetim().DBName),
                qPrintable(o.Klasor + QStringLiteral("/ayarlar.ini")));
    std::fflush(stdout);
    return QApplication::exec();
}

// SIGTERM or SIGINT once the embedded engine holds the program's databases: the run ends within
// seconds with 0, the unsaved change is rolled back, the ribbon arrangement and the session settings
// are written, and the databases open again.
TEST(AnaPencere, SonlandirmaSinyaliyleDuzenliBiter) {
    struct TDurum {
        const char* Cocuk;
        int Sinyal;
        bool AnaPencere;
    };
    for (const TDurum& d : {TDurum{"SinyalBekleyenAnaPencere", SIGTERM, true},
                            TDurum{"SinyalBekleyenGirisPenceresi", SIGINT, false}}) {
        SCOPED_TRACE(std::string(d.Cocuk) + " " + std::to_string(d.Sinyal));
        QTemporaryDir klasor(TestSupport::suiteTempDir() + QStringLiteral("/sinyal-XXXXXX"));
        ASSERT_TRUE(klasor.isValid());
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("KAVLOR_TEST_KLASORU"), klasor.path());
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        TestSupport::cocukBaslat(p, d.Cocuk, ortam);
        QStringList satirlar;
        QElapsedTimer sure;
        sure.start();
        while (satirlar.size() < 4 && sure.elapsed() < 120000 && p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(200);
            while (p.canReadLine())
                satirlar << QString::fromUtf8(p.readLine()).trimmed();
        }
        ASSERT_EQ(satirlar.size(), 4) << "the child did not get ready: " << satirlar.join(u'|').toStdString();
        ASSERT_EQ(satirlar[0], QStringLiteral("HAZIR"));
        QTest::qWait(200); // into the event loop
        ASSERT_EQ(::kill(pid_t(p.processId()), d.Sinyal), 0);
        const bool bitti = p.waitForFinished(10000);
        if (!bitti) {
            p.kill();
            p.waitForFinished();
        }
        ASSERT_TRUE(bitti) << "the run lives on after the signal";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);

        auto yonetim = TestSupport::databaseFor(satirlar[2]);
        ASSERT_NO_THROW(yonetim->Open());
        os::SettingsStore ayarlar(satirlar[3]);
        EXPECT_NE(OturumAyarlari::DegerOku(ayarlar, OturumAyarlari::IletisimPortuDegeri, QStringLiteral("-")),
                  QStringLiteral("-"));
        if (d.AnaPencere) {
            EXPECT_NE(TOrtam::Deger(*yonetim,
                                    QStringLiteral("SELECT BAR_TASARIM FROM KULLANICILAR WHERE KOD = '5'")),
                      QStringLiteral("<null>"));
            auto firma = TestSupport::databaseFor(satirlar[1]);
            ASSERT_NO_THROW(firma->Open());
            EXPECT_EQ(TOrtam::Deger(*firma, QStringLiteral("SELECT KDV_ORANI FROM AYARLAR")).toDouble(), 20);
        }
    }
}

// ---- screens and the command table -------------------------------------------------------------------

TEST(AnaPencere, KomutTablosu) {
    using namespace AnaKomutTablosu;
    QSet<QString> adlar;
    int moduller = 0;
    for (const TRibbonKomutTanimi& k : Komutlar()) {
        adlar << QString::fromLatin1(k.Aksiyon).toLower();
        EXPECT_FALSE(QString::fromUtf16(k.Baslik).isEmpty()) << k.Aksiyon;
        EXPECT_FALSE(QString::fromUtf16(k.Kategori).isEmpty()) << k.Aksiyon;
        if (k.Tur == ktModul) ++moduller;
    }
    EXPECT_EQ(adlar.size(), int(Komutlar().size()));
    EXPECT_EQ(adlar.size(), 304);
    EXPECT_EQ(moduller, 19);
    EXPECT_EQ(YetkiKodlari(*KomutBul(QStringLiteral("ActIrsaliye_AlisIade"))), (QList<int32_t>{98, 2501}));
    EXPECT_EQ(QString::fromLatin1(KomutBul(QStringLiteral("actkasagiriscari"))->Ekran),
              QStringLiteral("TBazIslemGenel_CariNakitTahsilat"));
    for (const TMenuSatiri& s : MenuSatirlari())
        if (!*s.DugmeBasligi) {
            EXPECT_TRUE(KomutBul(QString::fromLatin1(s.Aksiyon))) << s.Aksiyon;
        }

    TPencere p;
    // Every command is on the window; a command whose screen is not built is there and disabled.
    for (const TRibbonKomutTanimi& k : Komutlar()) {
        QAction* a = p.Ana->Komutlar().Aksiyon(QString::fromLatin1(k.Aksiyon));
        ASSERT_TRUE(a) << k.Aksiyon;
        if (k.Tur == ktEkran && !FrameSinifiBul(QString::fromLatin1(k.Ekran))) {
            EXPECT_FALSE(a->isEnabled()) << k.Aksiyon;
        }
        if (k.Tur == ktModul) {
            // The modules this program hides have their menus hidden; every other opens.
            const bool gizli = QLatin1String(k.Aksiyon) == QLatin1String("actModul_Perakende") ||
                               QLatin1String(k.Aksiyon) == QLatin1String("actModul_MusteriYonetimi") ||
                               QLatin1String(k.Aksiyon) == QLatin1String("actModul_TeleMarket");
            EXPECT_EQ(a->isVisible(), !gizli) << k.Aksiyon;
            EXPECT_EQ(a->isEnabled(), !gizli) << k.Aksiyon;
            const QString dugme = QStringLiteral("btn") + QString::fromLatin1(k.Aksiyon).mid(3);
            EXPECT_EQ(p.Ana->findChild<QToolButton*>(dugme)->isVisibleTo(p.Ana.get()), !gizli) << k.Aksiyon;
        }
    }
    // The association's document and fixtures books and its two prints of every member are built
    // and open.
    for (const char* ad :
         {"ActUye_EvrakKayitDefteri", "ActUye_DemirbasDefteri", "ActUye_TopluUyeKarti", "ActUye_ResimPanosu"})
        EXPECT_TRUE(p.Ana->Komutlar().Aksiyon(QString::fromLatin1(ad))->isEnabled()) << ad;
    for (const char* ad : {"TUye_Defter_EvrakKayit", "TUye_Defter_Demirbas"}) {
        ASSERT_TRUE(p.Ana->EkranAc(QString::fromLatin1(ad))) << ad;
        ASSERT_TRUE(AktifFrameKontrol()) << ad;
        EXPECT_TRUE(AktifFrameKontrol()->Komutlar.isEmpty()) << ad;
    }
    EXPECT_EQ(AktifFrameKontrol()->Baslik, QStringLiteral("DEMİRBAŞ DEFTERİ"));
    // Every key of the window belongs to one command only (Ctrl+F9 to the document conversion).
    QMap<QString, QStringList> tuslar;
    for (QAction* a : p.Ana->findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts())
            tuslar[k.toString()] << a->objectName();
    for (auto i = tuslar.cbegin(); i != tuslar.cend(); ++i)
        EXPECT_EQ(i.value().size(), 1) << i.key().toStdString() << ": " << i.value().join(u',').toStdString();
    EXPECT_EQ(tuslar.value(QStringLiteral("Ctrl+F9")),
              QStringList{QStringLiteral("ActIslemler_BelgeDonusum")});
}

TEST(AnaPencere, ModulMenusuYetkiyeGore) {
    TPencere p;
    // The list screens of the current-account menu are built here; the user may open one of them.
    static const TFrameSinifi alacak{QStringLiteral("TBazIslemListe_AlacakDekontu"),
                                     [] { return new TTestEkraniA; }};
    static const TFrameSinifi borc{QStringLiteral("TBazIslemListe_BorcDekontu"),
                                   [] { return new TTestEkraniA; }};
    const TEkranYerine yerineAlacak(alacak), yerineBorc(borc);
    YetkiEkraniEkle(ytEkran, mdCari, 1514, QStringLiteral("TBazIslemListe_AlacakDekontu"), QString(), nullptr,
                    Variant::null());
    YetkiEkraniEkle(ytEkran, mdCari, 1515, QStringLiteral("TBazIslemListe_BorcDekontu"), QString(), nullptr,
                    Variant::null());
    // The menu's other lists are the documents wing's screens, defined as the program defines them.
    for (const auto& [kod, ekran] : {std::pair{1516, "TBazIslemListe_CariVirman"},
                                     {1517, "TBazIslemListe_CariNakitOdeme"},
                                     {1518, "TBazIslemListe_CariNakitTahsilat"},
                                     {1519, "TBazIslemListe_CariHareket"},
                                     {1520, "TBazIslemListe_CariDovizDegerleme"}})
        YetkiEkraniEkle(ytEkran, mdCari, kod, QString::fromLatin1(ekran), QString(), nullptr,
                        Variant::null());
    QMenu* menu = p.Ana->Komutlar().ModulMenusu(QStringLiteral("btnModul_Cari"));
    ASSERT_TRUE(menu);
    auto altMenu = [&](const QString& ad) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->menu() && a->text() == ad) return a;
        return nullptr;
    };
    QAction* liste = altMenu(QStringLiteral("Cari İşlem Listeleri"));
    ASSERT_TRUE(liste);
    p.Ana->Komutlar().YetkileriUygula();
    p.Ana->Komutlar().ModulMenusuHazirla(QStringLiteral("btnModul_Cari"));
    EXPECT_FALSE(liste->isVisible()); // no rights on either list
    TPencere::Yetki(1515, false, true, false, false, false, false);
    p.Ana->Komutlar().YetkileriUygula();
    p.Ana->Komutlar().ModulMenusuHazirla(QStringLiteral("btnModul_Cari"));
    EXPECT_TRUE(liste->isVisible());
    EXPECT_TRUE(p.Ana->Komutlar().Aksiyon(QStringLiteral("actCari_BorcDekontlariListesi"))->isEnabled());
    EXPECT_FALSE(p.Ana->Komutlar().Aksiyon(QStringLiteral("actCari_AlacakDekontlariListesi"))->isEnabled());
    // The command opens its screen.
    p.Ana->Komutlar().Aksiyon(QStringLiteral("actCari_BorcDekontlariListesi"))->trigger();
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, QStringLiteral("TBazIslemListe_BorcDekontu"));
}

// Alt+letter reaches one command on each tab of the ribbon.
TEST(AnaPencere, SeritSekmelerindeKisayolHarfleriAyri) {
    TPencere p;
    TdxRibbon* serit = p.Ana->Ribbon();
    QStringList cakisanlar;
    for (TdxRibbonTab* t : serit->Tabs()) {
        if (!serit->SetActiveTab(t)) continue;
        for (const QString& c : TestSupport::CakisanMnemonikler(p.Ana.get()))
            cakisanlar << t->objectName() + QStringLiteral(" → ") + c;
    }
    EXPECT_EQ(cakisanlar.join(u'\n').toStdString(), "");
}

TEST(AnaPencere, EkranAcYetkiVeGoruntulemeModu) {
    TPencere p(false);
    // No access: refused with the message, nothing shown.
    EXPECT_FALSE(p.Ana->EkranAc(kA));
    EXPECT_EQ(p.Mesajlar.Basliklar, QStringList{QStringLiteral("YETKİNİZ YOK !")});
    EXPECT_EQ(AktifFrameKontrol(), nullptr);
    EXPECT_FALSE(Kitaplik::Oturum().Komutlar.EkranAciliyor);

    // Access without the right to correct: a new record saves, a stored one is refused.
    TPencere::Yetki(9001, false, true, true, true, true, false);
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    EXPECT_EQ(p.Ana->aBaslik()->text(), QStringLiteral("Cari Hesap Kartı"));
    EXPECT_TRUE(p.Gorunur("actIslemler_Kaydet"));
    EXPECT_TRUE(p.Gorunur("actIslemler_Yeni"));
    EXPECT_FALSE(p.Gorunur("actIslemler_Detaylar")); // not offered by the screen
    EXPECT_FALSE(p.Gorunur("actIslemler_DuzenlemeModu"));
    p.A()->K->IslemID = 0;
    p.Ana->Komutlar().Aksiyon(QStringLiteral("actIslemler_Kaydet"))->trigger();
    EXPECT_EQ(p.A()->Kayit, 1);
    p.A()->K->IslemID = 12;
    p.Ana->Komutlar().Aksiyon(QStringLiteral("actIslemler_Kaydet"))->trigger();
    EXPECT_EQ(p.A()->Kayit, 1);
    EXPECT_EQ(p.Mesajlar.Basliklar.last(), QStringLiteral("YETKİ"));

    // View-only mode: the writing commands hidden, "Düzenleme Moduna Geç" shown; it makes the
    // screen writable.
    p.A()->K->GoruntulemeModundaAcildi = true;
    p.Ana->KomutlariAyarla(p.A()->K);
    for (const char* ad :
         {"actIslemler_Kaydet", "actIslemler_FarkliKaydet", "actIslemler_Sil", "actIslemler_Ekle"})
        EXPECT_FALSE(p.Gorunur(ad)) << ad;
    EXPECT_TRUE(p.Gorunur("actIslemler_Yazdir"));
    EXPECT_TRUE(p.Gorunur("actIslemler_DuzenlemeModu"));
    p.A()->K->IslemID = 0;
    p.A()->K->KomutCalistir(fkKayit); // any other route is refused by the component itself
    EXPECT_EQ(p.A()->Kayit, 1);
    p.Ana->Komutlar().Aksiyon(QStringLiteral("actIslemler_DuzenlemeModu"))->trigger();
    EXPECT_FALSE(p.A()->K->GoruntulemeModundaAcildi);
    EXPECT_TRUE(p.Gorunur("actIslemler_Kaydet"));
    // The side list holds the visible commands only.
    QStringList navbar;
    for (TdxNavBarItem* i : p.Ana->NavBar()->Items())
        navbar << i->Caption();
    EXPECT_TRUE(navbar.contains(QStringLiteral("Kaydet")));
    EXPECT_FALSE(navbar.contains(QStringLiteral("Hareketler")));
}

TEST(AnaPencere, KomutSirasindaSeritKapali) {
    TPencere p;
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    p.Ana->Komutlar().Aksiyon(QStringLiteral("actIslemler_Hazirla"))->trigger();
    EXPECT_TRUE(p.A()->KomutSirasinda);
    EXPECT_FALSE(p.A()->SeritEtkin);
    EXPECT_TRUE(p.Ana->Ribbon()->isEnabled());
    EXPECT_FALSE(Kitaplik::Oturum().Komutlar.KomutCalisiyor);
    // While a command runs the generic commands do nothing.
    Kitaplik::Oturum().Komutlar.KomutCalisiyor = true;
    p.Ana->Komutlar().Aksiyon(QStringLiteral("actIslemler_Kaydet"))->trigger();
    Kitaplik::Oturum().Komutlar.KomutCalisiyor = false;
    EXPECT_EQ(p.A()->Kayit, 0);
    p.Ana->Komutlar().Aksiyon(QStringLiteral("actIslemler_Kaydet"))->trigger();
    EXPECT_EQ(p.A()->Kayit, 1);
    // The last command's duration.
    p.Ana->DurumSatiri().KomutSuresiniGoster(fkKayit, 61500);
    EXPECT_EQ(p.Ana->DurumSatiri().DurumPaneli(5)->text(),
              QStringLiteral("Son İşlem (Kayıt) : 01:01 500 ms"));
    p.Ana->DurumSatiri().KomutSuresiniGoster(fkHazirla, 3600000 + 61500);
    EXPECT_EQ(p.Ana->DurumSatiri().DurumPaneli(5)->text(),
              QStringLiteral("Son İşlem (Hazırla) : 01:01 500 ms"));
}

TEST(AnaPencere, KapanirkenDegisenEkranlarSorulur) {
    TPencere p;
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    ASSERT_TRUE(p.Ana->EkranAc(kB));
    for (TTestEkraniA* e : {p.A(), p.B()}) {
        e->K->DegisiklikKontrolu = true;
        e->K->SetModified(true);
    }
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    // "Evet" on the first asks about the second; "Hayır" there shows it and keeps the program open.
    p.Mesajlar.Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    p.Ana->close();
    EXPECT_FALSE(p.Ana->ProgramKapatildi());
    ASSERT_EQ(p.Mesajlar.Metinler.size(), 2);
    EXPECT_TRUE(p.Mesajlar.Metinler[0].startsWith(QStringLiteral("Cari Hesap Kartı ekranında")));
    EXPECT_TRUE(p.Mesajlar.Metinler[1].startsWith(QStringLiteral("Stok Kartı ekranında")));
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, kB);
    // "Tümü" closes at once.
    p.Mesajlar.Cevaplar = {Kitaplik::dgTumu};
    p.Ana->close();
    EXPECT_EQ(p.Mesajlar.Metinler.size(), 3);
    EXPECT_TRUE(p.Ana->ProgramKapatildi());
}

TEST(AnaPencere, ModalFormKomutTuslari) {
    TPencere p;
    QDialog form(p.Ana.get());
    auto* alan = new QLineEdit(&form);
    auto* kaydet = new TvxDugme(&form);
    kaydet->Islem = diKaydet;
    auto* kapat = new TvxDugme(&form);
    kapat->Islem = diKapat;
    int kaydedildi = 0, kapatildi = 0, reddedildi = 0;
    QObject::connect(kaydet, &QPushButton::clicked, [&] { ++kaydedildi; });
    QObject::connect(kapat, &QPushButton::clicked, [&] { ++kapatildi; });
    QObject::connect(&form, &QDialog::rejected, [&] { ++reddedildi; });
    form.setModal(true);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QApplication::setActiveWindow(&form);
    alan->setFocus();
    // The keys go where the user's would: to the form's focused control.
    QWidget* odak = TestSupport::odaktaki();
    ASSERT_TRUE(odak && odak->window() == &form);
    // The main window's save key presses the form's save button; Esc its close button only.
    QTest::keyClick(odak, Qt::Key_F2);
    EXPECT_EQ(kaydedildi, 1);
    QTest::keyClick(odak, Qt::Key_Escape);
    EXPECT_EQ(kapatildi, 1);
    EXPECT_EQ(reddedildi, 0);
    EXPECT_TRUE(form.isVisible());
    // A key without a button passes on unchanged.
    kaydet->setEnabled(false);
    QTest::keyClick(odak, Qt::Key_F2);
    EXPECT_EQ(kaydedildi, 1);
}

// ---- progress ------------------------------------------------------------------------------------------

TEST(AnaPencere, IlerlemeCubugu) {
    TPencere p;
    QProgressBar* bar = p.Ana->DurumSatiri().pIslemDurumu();
    struct TDurum {
        double Maksimum;
        bool Marquee;
        std::vector<double> Adimlar;
        std::vector<int> Konumlar; // the position after each step
    };
    const TDurum durumlar[] = {
        {0, false, {1, 50, 100}, {1, 50, 100}},                        // 0 means 100
        {1000, false, {1, 9, 10, 11, 20, 30}, {0, 0, 10, 10, 20, 30}}, // every tenth
        {300, false, {-2, -2, -2, -2, -2}, {0, 0, 0, 4, 4}},           // automatic steps, every fourth
        {1000, true, {10, 20}, {0, 0}},                                // a marquee bar never moves
    };
    for (const TDurum& d : durumlar) {
        p.Ana->DurumSatiri().IslemDurumuBaslat(d.Marquee, false, false, d.Maksimum);
        EXPECT_TRUE(Kitaplik::Oturum().Komutlar.IslemDevamEtsin);
        EXPECT_TRUE(bar->isVisible());
        for (size_t i = 0; i < d.Adimlar.size(); ++i) {
            p.Ana->DurumSatiri().IslemDurumuIlerlet(true, QString(), d.Adimlar[i]);
            EXPECT_EQ(bar->value(), d.Konumlar[i]) << d.Maksimum << " step " << i;
        }
        p.Ana->DurumSatiri().IslemDurumuBitir();
        EXPECT_FALSE(bar->isVisible());
        EXPECT_FALSE(Kitaplik::Oturum().Komutlar.IslemDevamEtsin);
    }
    // A marquee bar still pumps messages at every tenth step.
    p.Ana->DurumSatiri().IslemDurumuBaslat(1, false, false, 1000);
    p.Ana->DurumSatiri().IslemDurumuIlerlet(true, QString(), 10);
    EXPECT_TRUE(p.Ana->DurumSatiri().SonAdimGuncelledi());
    p.Ana->DurumSatiri().IslemDurumuIlerlet(true, QStringLiteral("Kayıtlar okunuyor"), 11);
    EXPECT_FALSE(p.Ana->DurumSatiri().SonAdimGuncelledi());
    EXPECT_EQ(bar->format(), QStringLiteral("Kayıtlar okunuyor"));
    p.Ana->DurumSatiri().IslemDurumuBitir();

    // The lock option: only "İptal" can be clicked, and it stops the run.
    p.Ana->DurumSatiri().IslemDurumuBaslat(0, false, true, 10);
    EXPECT_TRUE(p.Ana->DurumSatiri().btnIslemIptal()->isVisible());
    EXPECT_FALSE(p.Ana->Ribbon()->isEnabled());
    QTest::mouseClick(p.Ana->DurumSatiri().btnIslemIptal(), Qt::LeftButton);
    EXPECT_FALSE(Kitaplik::Oturum().Komutlar.IslemDevamEtsin);
    p.Ana->DurumSatiri().IslemDurumuBitir();
    EXPECT_TRUE(p.Ana->Ribbon()->isEnabled());
    EXPECT_FALSE(p.Ana->DurumSatiri().btnIslemIptal()->isVisible());
}

// ---- theme -------------------------------------------------------------------------------------------

TEST(AnaPencere, TemaSecimi) {
    struct TDurum {
        const char* Tema;
        int Stil;
        const char* Deri;
        const char* Sema;
        TSkinAccent Vurgu;
        TdxRibbonStyle RibbonStili;
        QColor Grid;
    };
    const TDurum durumlar[] = {
        {"12", 2, "Office2013DarkGray", "Colorful", TSkinAccent::Green, TdxRibbonStyle::rs2013, {51, 51, 51}},
        {"abcd", 0, "Office2013White", "Colorful", TSkinAccent::Blue, TdxRibbonStyle::rs2016, {43, 87, 154}},
        {"99", 1, "Office2013White", "White", TSkinAccent::Orange, TdxRibbonStyle::rs2016Tablet, {0, 0, 255}},
        {"", 7, "Office2013White", "Colorful", TSkinAccent::Blue, TdxRibbonStyle::rs2016, {43, 87, 154}},
        {"6",
         0,
         "Office2013LightGray",
         "Colorful",
         TSkinAccent::Orange,
         TdxRibbonStyle::rs2016,
         {188, 64, 34}},
    };
    for (const TDurum& d : durumlar) {
        const TTemaSecimi s = TemaSecimi(QString::fromLatin1(d.Tema), d.Stil);
        EXPECT_EQ(s.Deri, QString::fromLatin1(d.Deri)) << d.Tema;
        EXPECT_EQ(s.Sema, QString::fromLatin1(d.Sema)) << d.Tema;
        EXPECT_EQ(s.Vurgu, d.Vurgu) << d.Tema;
        EXPECT_EQ(s.Stil, d.RibbonStili) << d.Tema;
        EXPECT_EQ(s.G, d.Grid) << d.Tema;
    }
    // Applied: the yellow accent gives black text on selected rows; the 2013 style shows the size grip.
    TPencere p;
    Kitaplik::Oturum().Kullanici.Tema = QStringLiteral("3");
    p.Ana->Tema().TemayiUygula();
    EXPECT_EQ(p.Ana->Tema().TemaZeminRengi, QColor(234, 165, 62));
    EXPECT_EQ(p.Ana->Tema().GridStili()->Styles.Selection.TextColor, QColor(Qt::black));
    EXPECT_EQ(TdxSkinController::Instance().SkinName(), QStringLiteral("Office2013White"));
    EXPECT_FALSE(p.Ana->DurumCubugu()->isSizeGripEnabled());
    Kitaplik::Oturum().Kullanici.Tema = QStringLiteral("1");
    p.Ana->Tema().TemayiUygula();
    EXPECT_EQ(p.Ana->Tema().GridStili()->Styles.Selection.TextColor, QColor(Qt::white));
    Kitaplik::Oturum().Kullanici.Tema.clear();
    TdxSkinController::Instance().Reset();
}

// ---- keys ----------------------------------------------------------------------------------------------

TEST(AnaPencere, ModulTuslari) {
    TPencere p;
    struct TDurum {
        int Tus;
        const char* Dugme;
        bool Sekme; // switches to the work tab and takes the key
    };
    const TDurum durumlar[] = {
        {72, "btnModul_Cari", true},      {70, "btnModul_Fatura", true},     {219, "btnModul_Irsaliye", true},
        {191, "btnModul_Cek", true},      {221, "btnModul_Uye", true},       {89, "btnModul_Yonetim", true},
        {80, "btnModul_Perakende", true}, {77, "btnModul_TeleMarket", true}, {65, "btnModul_Finans", false},
    };
    TdxRibbonTab* araclar = p.Ana->Ribbon()->FindTab(QStringLiteral("tabAraclar"));
    TdxRibbonTab* calisma = p.Ana->Ribbon()->FindTab(QStringLiteral("tabCalismaAlani"));
    for (const TDurum& d : durumlar) {
        QMenu* m = p.Ana->Komutlar().ModulMenusu(QString::fromLatin1(d.Dugme));
        for (bool kavlordan : {false, true}) {
            p.Ana->Ribbon()->SetActiveTab(kavlordan ? calisma : araclar);
            EXPECT_EQ(p.Ana->Komutlar().ModulTusu(d.Tus, Qt::ControlModifier), d.Sekme) << d.Dugme;
            EXPECT_EQ(p.Ana->Ribbon()->ActiveTab(), d.Sekme || kavlordan ? calisma : araclar) << d.Dugme;
            // The hidden retail module never opens; the others open once the work tab shows.
            const bool acik = (d.Sekme || kavlordan) &&
                              QLatin1String(d.Dugme) != QLatin1String("btnModul_Perakende") &&
                              QLatin1String(d.Dugme) != QLatin1String("btnModul_TeleMarket");
            EXPECT_EQ(m->isVisible(), acik) << d.Dugme << " " << kavlordan;
            m->hide();
        }
    }
    // Through the keyboard: Ctrl+H from any control of the window.
    p.Ana->Ribbon()->SetActiveTab(araclar);
    p.Ana->HizliErisim().aHizliErisim()->setFocus();
    QTest::keyClick(p.Ana->HizliErisim().aHizliErisim(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(p.Ana->Komutlar().ModulMenusu(QStringLiteral("btnModul_Cari"))->isVisible());
    p.Ana->Komutlar().ModulMenusu(QStringLiteral("btnModul_Cari"))->hide();
    // Ctrl+A in an editor selects its text; the finance menu, whose key it is, stays closed there.
    p.Ana->Ribbon()->SetActiveTab(calisma);
    auto* alan = new QLineEdit(QStringLiteral("cari"), p.Ana.get());
    alan->show();
    alan->setFocus();
    QApplication::processEvents();
    QTest::keyClick(alan, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(alan->selectedText(), QStringLiteral("cari"));
    EXPECT_FALSE(p.Ana->Komutlar().ModulMenusu(QStringLiteral("btnModul_Finans"))->isVisible());
    delete alan;
}

TEST(AnaPencere, EscVeGeriDonus) {
    TPencere p;
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    p.Ana->Klavye().KapatKomutu(); // the first screen: nowhere to go back to
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, kA);
    ASSERT_TRUE(p.Ana->EkranAc(kB));
    EXPECT_EQ(p.Ana->SonFrameClass->SinifAdi, kA);
    ASSERT_TRUE(p.Ana->EkranAc(kB)); // the same screen again keeps the way back
    EXPECT_EQ(p.Ana->SonFrameClass->SinifAdi, kA);

    struct TDurum {
        TESCDavranisSekli Mod;
        bool Degistir;
        const char* SonraEkran; // after one Esc
        const char* Metin;      // the field's text after it
    };
    const TDurum durumlar[] = {
        {escGerialveOncekiEkranaDon, true, "TTestEkraniB", "Kavlor"}, // gives up the edit only
        {escGerialveOncekiEkranaDon, false, "TTestEkraniA", "Kavlor"},
        {escNormal, true, "TTestEkraniB", "Kavlor Ticaret"},
        {escOncekiEkranaDon, true, "TTestEkraniA", "Kavlor Ticaret"},
    };
    for (const TDurum& d : durumlar) {
        p.Ana->Klavye().ESCDavranisSekli = d.Mod;
        ASSERT_TRUE(p.Ana->EkranAc(kA));
        ASSERT_TRUE(p.Ana->EkranAc(kB));
        QLineEdit* alan = p.B()->Alan;
        alan->setText(QStringLiteral("Kavlor"));
        alan->setFocus();
        p.Ana->Klavye().AktifKontrolGirisDegeri = QStringLiteral("Kavlor");
        if (d.Degistir) QTest::keyClicks(alan, QStringLiteral(" Ticaret"));
        QTest::keyClick(alan, Qt::Key_Escape);
        EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, QString::fromLatin1(d.SonraEkran)) << int(d.Mod);
        EXPECT_EQ(alan->text(), QString::fromLatin1(d.Metin)) << int(d.Mod);
    }
    // The back button goes back at once, an edit in progress or not.
    p.Ana->Klavye().ESCDavranisSekli = escGerialveOncekiEkranaDon;
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    ASSERT_TRUE(p.Ana->EkranAc(kB));
    p.B()->Alan->setFocus();
    QTest::keyClicks(p.B()->Alan, QStringLiteral("x"));
    p.Ana->btnPencereGeriClick();
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, kA);
    // The screens' find box is cleared, the screen stays.
    auto* bul = new QLineEdit(p.A());
    bul->setObjectName(QStringLiteral("aBul_GY"));
    bul->show();
    bul->setText(QStringLiteral("ara"));
    bul->setFocus();
    ASSERT_TRUE(p.Ana->EkranAc(kB));
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    bul->setFocus();
    QTest::keyClick(bul, Qt::Key_Escape);
    EXPECT_TRUE(bul->text().isEmpty());
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, kA);
}

// A screen that opens another (a list's F6 to its movements) brings it with its own title and
// commands, and Esc goes back to the list.
TEST(AnaPencere, EkraninActigiEkranKendiBasligiVeKomutlariylaGelir) {
    TPencere p;
    auto* a = static_cast<TTestEkraniA*>(FrameOrnegi(FrameSinifiBul(kA)));
    ASSERT_TRUE(a);
    a->K->Komutlar += fkDetaylar;
    a->K->OnKomutDetaylar = [](QObject*) { FrameEkranindaGoster(FrameSinifiBul(kB), true, true, false); };
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    ASSERT_TRUE(p.Gorunur("actIslemler_Detaylar"));
    a->Alan->setFocus();
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_F6);
    QApplication::processEvents();
    ASSERT_EQ(AktifFrameKontrol(), p.B()->K);
    EXPECT_EQ(p.Ana->aBaslik()->text(), QStringLiteral("Stok Kartı"));
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, kB);
    EXPECT_FALSE(p.Gorunur("actIslemler_Detaylar")); // the list's command went with the list
    EXPECT_TRUE(p.Gorunur("actIslemler_Kaydet"));
    p.Ana->Klavye().ESCDavranisSekli = escOncekiEkranaDon;
    p.B()->Alan->setFocus();
    QTest::keyClick(p.B()->Alan, Qt::Key_Escape);
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, kA);
    EXPECT_EQ(p.Ana->aBaslik()->text(), QStringLiteral("Cari Hesap Kartı"));
}

// The journal-view screen (a stand-in of that class name with a page control): Ctrl+Alt+Backspace
// turns its pages; preparing and details go with its second page.
class TYevmiyeGoruntuEkrani : public TOlcekliFrame {
    Q_OBJECT
public:
    TYevmiyeGoruntuEkrani() {
        K = new TFrameKontrol(this);
        K->Komutlar = {fkKapat};
        Sayfalar = new QTabWidget(this);
        for (const char* s : {"Fişler", "Aktarım", "Hesaplar"})
            Sayfalar->addTab(new QWidget, QString::fromUtf8(s));
    }
    TFrameKontrol* K;
    QTabWidget* Sayfalar;
};

TEST(AnaPencere, YevmiyeGoruntuSayfalari) {
    TPencere p;
    // The stand-in serves where no wing has registered the screen of that name; otherwise the
    // registered screen is the one the key turns.
    static const TFrameSinifi yevmiye{QStringLiteral("TYevmiye_Goruntu"),
                                      [] { return new TYevmiyeGoruntuEkrani; }};
    if (!FrameSinifiBul(yevmiye.SinifAdi)) {
        p.Ana->Klavye().YevmiyeSayfasiniIlerlet(); // no such screen yet: nothing happens
        FrameSinifiKaydet(yevmiye);
    }
    const TFrameSinifi* sinif = FrameSinifiBul(yevmiye.SinifAdi);
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    QAction* hazirla = p.Ana->Komutlar().Aksiyon(QStringLiteral("actIslemler_Hazirla"));
    QAction* detay = p.Ana->Komutlar().Aksiyon(QStringLiteral("actIslemler_Detaylar"));
    int beklenen = 0;
    for (int tur = 0; tur < 4; ++tur) {
        p.A()->Alan->setFocus();
        QTest::keyClick(p.A()->Alan, Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
        QWidget* e = FrameBul(sinif);
        ASSERT_TRUE(e);
        auto* sayfalar = e->findChild<QTabWidget*>();
        ASSERT_TRUE(sayfalar);
        TFrameKontrol* k = FrameKontrolBul(e, true);
        ASSERT_TRUE(k);
        const bool kapat = k->Komutlar.contains(fkKapat), kayit = k->Komutlar.contains(fkKayit);
        beklenen = (beklenen + 1) % sayfalar->count();
        EXPECT_EQ(sayfalar->currentIndex(), beklenen);
        if (beklenen > 1) continue;          // a third page changes no command
        const bool komutlar = beklenen == 1; // preparing and details offered and enabled
        EXPECT_EQ(k->Komutlar.contains(fkHazirla), komutlar) << beklenen;
        EXPECT_EQ(k->Komutlar.contains(fkDetaylar), komutlar) << beklenen;
        EXPECT_EQ(k->Komutlar.contains(fkKapat), kapat) << "the other commands stay";
        EXPECT_EQ(k->Komutlar.contains(fkKayit), kayit);
        // Actions hidden by the showing screen report disabled; the screen decides their showing.
        hazirla->setVisible(true);
        detay->setVisible(true);
        EXPECT_EQ(hazirla->isEnabled(), komutlar) << beklenen;
        EXPECT_EQ(detay->isEnabled(), komutlar) << beklenen;
    }
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, kA) << "the key does not open the screen";
}

// A mask editor gets the mask of the code its name ends in when it gets the focus, in any window.
TEST(AnaPencere, AlanMaskeleri) {
    TPencere p;
    struct TDurum {
        const char* Ad;
        const char* Rakamlar;
        const char* Metin; // after typing the digits
    };
    const TDurum durumlar[] = {
        {"edtCep_TF", "5321234567", "532 - 123 45 67"},
        {" edTCKimlik_tc ", "12345678901", "1234 5678 901"},
        {"edVergiNo_VN", "1234567890", "123 456 7890"},
        {"edUnvan", "5321234567", "5321234567"}, // no code of a mask
    };
    QWidget form;
    auto* duzen = new QVBoxLayout(&form);
    auto* diger = new QLineEdit(&form);
    duzen->addWidget(diger);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const TDurum& d : durumlar) {
        auto* e = new TcxMaskEdit(&form);
        e->setObjectName(QString::fromLatin1(d.Ad));
        duzen->addWidget(e);
        e->show();
        e->LineEdit()->setFocus();
        e->LineEdit()->setCursorPosition(0);
        QTest::keyClicks(e->LineEdit(), QString::fromLatin1(d.Rakamlar));
        EXPECT_EQ(e->LineEdit()->text(), QString::fromLatin1(d.Metin)) << d.Ad;
        // Back into the field: the mask is not set again over the typed text.
        diger->setFocus();
        e->LineEdit()->setFocus();
        EXPECT_EQ(e->LineEdit()->text(), QString::fromLatin1(d.Metin)) << d.Ad;
        diger->setFocus();
        EXPECT_EQ(e->EditValue().toString(), QString::fromLatin1(d.Metin)) << d.Ad;
        EXPECT_FALSE(e->HasValidationError()) << d.Ad;
    }
    // A number cut short is refused.
    auto* eksik = form.findChild<TcxMaskEdit*>(QStringLiteral("edVergiNo_VN"));
    eksik->SetEditValue(Variant::null());
    eksik->LineEdit()->setFocus();
    eksik->LineEdit()->setCursorPosition(0);
    QTest::keyClicks(eksik->LineEdit(), QStringLiteral("12345"));
    diger->setFocus();
    EXPECT_TRUE(eksik->HasValidationError());
}

TEST(AnaPencere, GizliTuslarEkranYetkisiyle) {
    TPencere p;
    YetkiEkraniEkle(ytEkran, mdYonetim, 9100, QStringLiteral("TVeriYonetici_Sanal"), QStringLiteral("SQL"),
                    nullptr, Variant::null());
    YetkiEkraniEkle(ytEkran, mdYonetim, 9101, QStringLiteral("TSorguMonitoru_Sanal"),
                    QStringLiteral("Monitör"), nullptr, Variant::null());
    int konsol = 0;
    p.Ana->Klavye().SQLKonsoluGoster = [&] { ++konsol; };
    int monitor = 0;
    p.Ana->Klavye().SQLMonitoruGoster = [&] { ++monitor; };
    Kitaplik::Oturum().SonSQLMetni = QStringLiteral("SELECT * FROM CARI");
    QGuiApplication::clipboard()->setText(QStringLiteral("önce"));
    const auto kopyala = [&] {
        p.Ana->HizliErisim().aHizliErisim()->setFocus();
        QTest::keyClick(p.Ana->HizliErisim().aHizliErisim(), Qt::Key_S,
                        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        p.Ana->Komutlar().ModulMenusu(QStringLiteral("btnModul_Stok"))->hide(); // Ctrl+S opens it as well
        p.Ana->HizliErisim().aHizliErisim()->setFocus();
        QTest::keyClick(p.Ana->HizliErisim().aHizliErisim(), Qt::Key_F12, Qt::ShiftModifier);
        p.Ana->HizliErisim().aHizliErisim()->setFocus();
        QTest::keyClick(p.Ana->HizliErisim().aHizliErisim(), Qt::Key_F12, Qt::AltModifier);
    };
    kopyala();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("önce"));
    EXPECT_EQ(konsol, 0);
    EXPECT_EQ(monitor, 0);
    YetkiBilgisiEkle(YetkiModulKodu(mdYonetim), 9100, false, true, false, false, false, false,
                     Variant::null());
    kopyala();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("SELECT * FROM CARI"));
    ASSERT_FALSE(p.Mesajlar.Basliklar.isEmpty());
    EXPECT_EQ(p.Mesajlar.Basliklar.last(), QStringLiteral("Son SQL Sorgusu"));
    EXPECT_EQ(konsol, 1);
    EXPECT_EQ(monitor, 0) << "the console's right does not open the monitor";
    YetkiBilgisiEkle(YetkiModulKodu(mdYonetim), 9101, false, true, false, false, false, false,
                     Variant::null());
    kopyala();
    EXPECT_EQ(monitor, 1);
}

// The imports wing's data-transfer wizard has no command: the main window's key runs what the wing
// registered for it.
TEST(AnaPencere, VeriAktarimSihirbaziGizliTusla) {
    using namespace KomutIsleyicileri;
    const TIsleyici kayitli = GizliArac(gaVeriAktarimSihirbazi);
    ASSERT_TRUE(kayitli) << "the imports wing registers the wizard";
    int acilan = 0;
    GizliAracEkle(gaVeriAktarimSihirbazi, [&](TAnaPencere&) { ++acilan; });
    const std::shared_ptr<void> geriAl(nullptr,
                                       [&](void*) { GizliAracEkle(gaVeriAktarimSihirbazi, kayitli); });
    {
        TPencere p;
        QShortcut* tus = nullptr;
        for (QShortcut* k : p.Ana->findChildren<QShortcut*>())
            if (k->key() == QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_ScrollLock)) tus = k;
        ASSERT_TRUE(tus);
        EXPECT_EQ(acilan, 0);
        emit tus->activated();
        EXPECT_EQ(acilan, 1);
    }
}

// ---- quick access and screenshot ------------------------------------------------------------------------

TEST(AnaPencere, HizliErisimEnYakinEkraniOnerir) {
    TPencere p;
    static const TFrameSinifi iade{QStringLiteral("TFatura_SatisIade"), [] { return new TTestEkraniA; }};
    // As the document screens do, the sales invoice puts the focus on its first field when shown.
    struct TOdaklanan : TTestEkraniA {
        void showEvent(QShowEvent* e) override {
            TTestEkraniA::showEvent(e);
            Alan->setFocus();
        }
    };
    static const TFrameSinifi satis{QStringLiteral("TFatura_Satis"), [] { return new TOdaklanan; }};
    const TEkranYerine yerineIade(iade), yerineSatis(satis);
    // The return comes first in the registry, as it does in the program's.
    YetkiEkraniEkle(ytEkran, mdFatura, 50, QStringLiteral("TFatura_SatisIade"),
                    QStringLiteral("SATIŞ İADE FATURASI"), nullptr, Variant::null());
    YetkiEkraniEkle(ytEkran, mdFatura, 51, QStringLiteral("TFatura_Satis"), QStringLiteral("SATIŞ FATURASI"),
                    nullptr, Variant::null());
    for (int kod : {50, 51})
        YetkiBilgisiEkle(YetkiModulKodu(mdFatura), kod, true, true, true, true, true, true, Variant::null());
    p.Ana->Komutlar().YetkileriUygula();
    QLineEdit* kutu = p.Ana->HizliErisim().aHizliErisim();
    TcxGridTableView* liste = p.Ana->HizliErisim().grHizliErisim();
    // A screen goes by the name its ribbon command shows, whatever its right is called.
    const struct {
        const char* yazilan;
        const char* onerilen;
    } durumlar[] = {
        {"fatura satış", "Satış Faturası"}, {"satış", "Satış Faturası"}, {"iade", "Satıştan İade Faturası"}};
    for (const auto& d : durumlar) {
        QTest::keyClick(p.Ana.get(), Qt::Key_Pause);
        const QString yazilan = QString::fromUtf8(d.yazilan);
        QTest::keyClicks(kutu, yazilan.left(1)); // the first key opens quick access
        kutu->setText(yazilan);                  // the test's keyboard types no Turkish letters
        ASSERT_GE(liste->FocusedRecordIndex(), 0) << d.yazilan;
        EXPECT_EQ(liste->Value(liste->FocusedRecordIndex(), 2).toString(), QString::fromUtf8(d.onerilen))
            << d.yazilan;
        QTest::keyClick(kutu, Qt::Key_Escape);
    }
    QTest::keyClick(p.Ana.get(), Qt::Key_Pause);
    QTest::keyClicks(kutu, QStringLiteral("f"));
    kutu->setText(QStringLiteral("fatura satış"));
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, QStringLiteral("TFatura_Satis"));
    // The keyboard is on the screen opened, so that typing goes on there.
    auto* ekran = static_cast<TTestEkraniA*>(FrameBul(FrameSinifiBul(QStringLiteral("TFatura_Satis"))));
    ASSERT_TRUE(ekran);
    EXPECT_EQ(QApplication::focusWidget(), ekran->Alan);
}

TEST(AnaPencere, HizliErisim) {
    EXPECT_EQ(TAnaHizliErisim::HizliErisimAramaMetni(QStringLiteral("cari hesap")),
              QStringLiteral("cari +hesap"));
    EXPECT_EQ(TAnaHizliErisim::HizliErisimAramaMetni(QStringLiteral("  cari   hesap  listesi ")),
              QStringLiteral("cari +hesap +listesi"));
    EXPECT_TRUE(TAnaHizliErisim::HizliErisimAramaMetni(QStringLiteral("   "))
                    .startsWith(QStringLiteral("Abuk sabuk")));

    TPencere p;
    // The current-account list is built and allowed; the debit note is built but not allowed.
    static const TFrameSinifi listeEkrani{QStringLiteral("TCari_Listesi"), [] { return new TTestEkraniA; }};
    static const TFrameSinifi dekont{QStringLiteral("TBazIslemGenel_CariBorcDekontu"),
                                     [] { return new TTestEkraniA; }};
    const TEkranYerine yerineListe(listeEkrani), yerineDekont(dekont);
    YetkiEkraniEkle(ytEkran, mdCari, 57, QStringLiteral("TCari_Listesi"),
                    QStringLiteral("Cari Hesap Listesi"), nullptr, Variant::null());
    YetkiEkraniEkle(ytEkran, mdCari, 58, QStringLiteral("TBazIslemGenel_CariBorcDekontu"),
                    QStringLiteral("Cari Borç Dekontu"), nullptr, Variant::null());
    TPencere::Yetki(57, false, true, false, false, false, false);
    p.Ana->Komutlar().YetkileriUygula();
    QUrl acilan;
    p.Ana->HizliErisim().TarayiciAc = [&](const QUrl& u) { acilan = u; };

    QLineEdit* kutu = p.Ana->HizliErisim().aHizliErisim();
    QTest::keyClick(p.Ana.get(), Qt::Key_Pause);
    EXPECT_EQ(QApplication::focusWidget(), kutu);
    QTest::keyClicks(kutu, QStringLiteral("cari hesap"));
    ASSERT_TRUE(p.Ana->HizliErisim().HizliErisimAcik());
    EXPECT_EQ(p.Ana->HizliErisim().grHizliErisim()->FindText(), QStringLiteral("cari +hesap"));
    TcxGridTableView* liste = p.Ana->HizliErisim().grHizliErisim();
    QStringList satirlar;
    for (int i = 0; i < liste->RecordCount(); ++i)
        satirlar << liste->Value(i, 2).toString();
    EXPECT_TRUE(satirlar.contains(QStringLiteral("Cari Hesap Listesi")));
    EXPECT_FALSE(satirlar.contains(QStringLiteral("Cari Borç Dekontu"))); // no right: never listed
    ASSERT_EQ(liste->FilteredRecordCount(), 1);
    liste->SetFocusedRowIndex(0);
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_FALSE(p.Ana->HizliErisim().HizliErisimAcik());
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, QStringLiteral("TCari_Listesi"));
    EXPECT_TRUE(acilan.isEmpty());

    // Nothing found: the typed text goes to the web search, encoded as a query value.
    kutu->setFocus();
    QTest::keyClicks(kutu, QStringLiteral("kdv"));
    kutu->setText(QStringLiteral("kdv & ötv"));
    EXPECT_EQ(liste->FilteredRecordCount(), 0);
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_EQ(QUrlQuery(acilan).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("kdv & ötv"));
    EXPECT_EQ(QUrlQuery(acilan).queryItems().size(), 1);
    // Esc closes quick access only.
    acilan.clear();
    kutu->setFocus();
    QTest::keyClicks(kutu, QStringLiteral("stok"));
    ASSERT_TRUE(p.Ana->HizliErisim().HizliErisimAcik());
    QTest::keyClick(kutu, Qt::Key_Escape);
    EXPECT_FALSE(p.Ana->HizliErisim().HizliErisimAcik());
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, QStringLiteral("TCari_Listesi"));
    EXPECT_TRUE(acilan.isEmpty());
}

// The account statement is found by the word its users call it, "ekstre", and opens from there.
TEST(AnaPencere, HizliErisimEkstreyiBulur) {
    TPencere p;
    static const TFrameSinifi ekstre{QStringLiteral("TCari_Hareketler"), [] { return new TTestEkraniA; }};
    const TEkranYerine yerine(ekstre);
    YetkiEkraniEkle(ytEkran, mdCari, 59, QStringLiteral("TCari_Hareketler"),
                    QStringLiteral("Cari Hareketler"), nullptr, Variant::null());
    TPencere::Yetki(59, false, true, false, false, false, false);
    p.Ana->Komutlar().YetkileriUygula();
    QLineEdit* kutu = p.Ana->HizliErisim().aHizliErisim();
    QTest::keyClick(p.Ana.get(), Qt::Key_Pause);
    QTest::keyClicks(kutu, QStringLiteral("ekstre"));
    TcxGridTableView* liste = p.Ana->HizliErisim().grHizliErisim();
    ASSERT_EQ(liste->FilteredRecordCount(), 1);
    ASSERT_GE(liste->FocusedRecordIndex(), 0);
    EXPECT_EQ(liste->Value(liste->FocusedRecordIndex(), 2).toString(), QStringLiteral("Cari Hesap Ekstresi"));
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, QStringLiteral("TCari_Hareketler"));
}

// A screen that two commands open is found by the name of each ("Kasa Giriş (Cari)" on the cash
// tab, "Cari Hesap Nakit Tahsilat" on the accounts tab), every time the program starts. Of the rows
// that say as much besides the typed words, the list shows them and Enter opens the first in
// alphabetical order, whatever the order of the registry.
TEST(AnaPencere, HizliErisimEkraninHerKomutAdiVeEsitlerinSirasi) {
    TPencere p;
    const auto ekran = [](const char* ad) {
        return TFrameSinifi{QString::fromLatin1(ad), [] { return new TTestEkraniA; }};
    };
    static const TFrameSinifi gelir = ekran("TBazIslemGenel_KasaGelir"),
                              cari = ekran("TBazIslemGenel_CariNakitTahsilat"),
                              banka = ekran("TBazIslemGenel_BankaCekilen");
    const TEkranYerine yerineGelir(gelir), yerineCari(cari), yerineBanka(banka);
    // Registered in the reverse of their names' order.
    YetkiEkraniEkle(ytEkran, mdKasa, 7, QStringLiteral("TBazIslemGenel_KasaGelir"),
                    QStringLiteral("Kasa Gelir"), nullptr, Variant::null());
    YetkiEkraniEkle(ytEkran, mdKasa, 3008, QStringLiteral("TBazIslemGenel_CariNakitTahsilat"),
                    QStringLiteral("Cari Nakit Tahsilat"), nullptr, Variant::null());
    YetkiEkraniEkle(ytEkran, mdKasa, 3006, QStringLiteral("TBazIslemGenel_BankaCekilen"),
                    QStringLiteral("Banka Cekilen"), nullptr, Variant::null());
    for (int kod : {7, 3008, 3006})
        YetkiBilgisiEkle(YetkiModulKodu(mdKasa), kod, false, true, false, false, false, false,
                         Variant::null());
    p.Ana->Komutlar().YetkileriUygula();
    QLineEdit* kutu = p.Ana->HizliErisim().aHizliErisim();
    TcxGridTableView* liste = p.Ana->HizliErisim().grHizliErisim();
    const auto ara = [&](const QString& metin) {
        QTest::keyClick(p.Ana.get(), Qt::Key_Pause);
        QTest::keyClicks(kutu, metin.left(1)); // the first key opens quick access
        kutu->setText(metin);                  // the test's keyboard types no Turkish letters
        QStringList bulunan;
        for (int i = 0; i < liste->FilteredRecordCount(); ++i)
            bulunan << liste->Value(liste->FilteredRecordIndex(i), 2).toString();
        return bulunan;
    };
    const auto onerilen = [&] {
        return liste->FocusedRecordIndex() < 0 ? QString()
                                               : liste->Value(liste->FocusedRecordIndex(), 2).toString();
    };
    const struct {
        const char* yazilan;
        const char* onerilen;
    } durumlar[] = {{"kasa giriş cari", "Kasa Giriş (Cari)"},
                    {"cari nakit tahsilat", "Cari Hesap Nakit Tahsilat"}};
    for (const auto& d : durumlar) {
        EXPECT_EQ(ara(QString::fromUtf8(d.yazilan)), QStringList{QString::fromUtf8(d.onerilen)}) << d.yazilan;
        EXPECT_EQ(onerilen(), QString::fromUtf8(d.onerilen)) << d.yazilan;
        QTest::keyClick(kutu, Qt::Key_Escape);
    }
    EXPECT_EQ(ara(QStringLiteral("kasa giriş")),
              (QStringList{QStringLiteral("Kasa Giriş (Banka)"), QStringLiteral("Kasa Giriş (Cari)"),
                           QStringLiteral("Kasa Giriş (Gelir)")}));
    EXPECT_EQ(onerilen(), QStringLiteral("Kasa Giriş (Banka)"));
    QTest::keyClick(kutu, Qt::Key_Down);
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_EQ(p.Ana->GecerliFrameClass->SinifAdi, QStringLiteral("TBazIslemGenel_CariNakitTahsilat"));
    // The names of the list are each there once, in the one order.
    p.Ana->HizliErisim().HizliErisimListesiniDoldur();
    QStringList adlar;
    for (int i = 0; i < liste->RecordCount(); ++i)
        adlar << liste->Value(i, 2).toString();
    EXPECT_EQ(adlar.count(QStringLiteral("Kasa Giriş (Cari)")), 1);
    EXPECT_EQ(adlar.count(QStringLiteral("Cari Hesap Nakit Tahsilat")), 1);
}

TEST(AnaPencere, RaporSabitDegiskenleriVeLogo) {
    TPencere p;
    FrxCxReport::TfrxcxReport rapor;
    report::Band* bant = rapor.addPage()->addBand(report::BandKind::PageHeader, QStringLiteral("Baslik"));
    auto* logo = bant->add<report::PictureView>(QStringLiteral("logo"));
    auto* logo2 = bant->add<report::PictureView>(QStringLiteral("Logo2"));
    logo2->Visible = false;
    Kitaplik::Oturum().Kullanici.Kod = QStringLiteral("5");
    // No logo file: the logo is hidden, the second one left as designed.
    p.Ana->FirmaLogosu = TestSupport::suiteTempDir() + QStringLiteral("/yok.JPG");
    p.Ana->BaskiOnIzlemeSabitDegiskenler(&rapor);
    EXPECT_FALSE(logo->Visible);
    EXPECT_FALSE(logo2->Visible);
    EXPECT_TRUE(logo2->Picture.isNull());
    const report::Variable* kod = rapor.variables().find(QStringLiteral("KullaniciKodu"));
    ASSERT_TRUE(kod);
    EXPECT_EQ(kod->Value.toString(), QStringLiteral("5"));
    EXPECT_TRUE(rapor.variables().contains(QStringLiteral("FirmaSermaye")));
    EXPECT_EQ(rapor.variables().count(), 16);
    // With the firm's logo: shown in the first, loaded into the second without showing it.
    QImage resim(8, 8, QImage::Format_RGB32);
    resim.fill(Qt::red);
    p.Ana->FirmaLogosu = TestSupport::suiteTempDir() + QStringLiteral("/ABC.JPG");
    ASSERT_TRUE(resim.save(p.Ana->FirmaLogosu, "JPG"));
    p.Ana->BaskiOnIzlemeSabitDegiskenler(&rapor);
    EXPECT_TRUE(logo->Visible);
    EXPECT_FALSE(logo->Picture.isNull());
    EXPECT_FALSE(logo2->Picture.isNull());
    EXPECT_FALSE(logo2->Visible);
    Kitaplik::Oturum().Kullanici.Kod.clear();
}

TEST(AnaPencere, EkranGoruntusu) {
    EXPECT_EQ(
        TAnaKlavye::EkranGoruntusuDosyaAdi(QStringLiteral("kavlor"), QStringLiteral("Cari Hesap Kartı 2")),
        QStringLiteral("kavlor_Cari_Hesap_Karti__.jpg"));
    EXPECT_EQ(TAnaKlavye::EkranGoruntusuDosyaAdi(QStringLiteral("kavlor"), QString()),
              QStringLiteral("kavlor.jpg"));
    TPencere p;
    ASSERT_TRUE(p.Ana->EkranAc(kA));
    QString oneri;
    const QString dosya = TestSupport::suiteTempDir() + QStringLiteral("/goruntu.jpg");
    p.Ana->Klavye().GoruntuDosyasiSor = [&](const QString& o) {
        oneri = o;
        return dosya;
    };
    p.Ana->Klavye().EkranGoruntusuKaydet();
    EXPECT_TRUE(oneri.endsWith(QStringLiteral("_Cari_Hesap_Karti.jpg"))) << oneri.toStdString();
    EXPECT_TRUE(QFile::exists(dosya));
}

// ---- the day's rates at start ---------------------------------------------------------------------

TEST(AnaPencere, GununKurlariAcilistaBirKezIndirilir) {
    BelgeTest::TSahteKurSunucusu sunucu;
    const QDate bugun = QDate::currentDate();
    for (int i = 1; i <= 5; ++i)
        sunucu.Koy(bugun.addDays(-i), BelgeTest::OlaganBulten(bugun.addDays(-i)));
    TOrtam o;
    const OrtakIslemler::TKurSunucusu adres = sunucu.Adres();
    o.Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                           QString::fromUtf16(OrtakIslemler::MerkezBankasiAdresiDegeri), adres.TemelAdres);
    OrtakIslemler::KurSunucusu().CaDosyasi = adres.CaDosyasi;
    const TScopeGuard geriAl([] { OrtakIslemler::KurSunucusu() = OrtakIslemler::TKurSunucusu(); });
    OrtakIslemler::AlinanKurTarihleriniUnut();
    TBaslangic b(o);
    b.Hazirla(2026);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    EXPECT_EQ(OrtakIslemler::KurSunucusu().TemelAdres, adres.TemelAdres) << "the server is the settings' one";
    // The start window's hand-over does not wait for the download: it runs from the event loop
    // right after, with the window up.
    const auto bugununKurlari = [&] {
        return BelgeTest::Satirlar(a->Veritabani(),
                                   QStringLiteral("SELECT DOVIZ_CINSI, COALESCE(CAST(YAYIM_TARIHI AS "
                                                  "VARCHAR(10)), '-'), TCMB_DOVIZ_ALIS FROM KURLAR WHERE "
                                                  "TARIH = CURRENT_DATE ORDER BY DOVIZ_CINSI"));
    };
    for (QDeadlineTimer sinir(15000); bugununKurlari().isEmpty() && !sinir.hasExpired();)
        QTest::qWait(20);
    EXPECT_EQ(bugununKurlari(), QStringList({"EUR|-|35,0001", "JPY|-|0,215", "USD|-|32,1234", "XDR|-|43"}))
        << "today's rows from the last bulletin, publication date left empty";
    // Once: the welcome page's figures after it find the day stored and ask nothing more.
    const int istekler = sunucu.Istekler;
    EXPECT_GT(istekler, 0);
    auto* hosgeldin = qobject_cast<THosgeldin*>(FrameBul(FrameSinifiBul(QStringLiteral("THosgeldin"))));
    ASSERT_NE(hosgeldin, nullptr);
    for (QDeadlineTimer sinir(15000); !hosgeldin->HazirlaBitti && !sinir.hasExpired();)
        QTest::qWait(20);
    EXPECT_TRUE(hosgeldin->HazirlaBitti);
    QTest::qWait(50);
    EXPECT_EQ(sunucu.Istekler, istekler);
    // The progress bar's "İptal" ends a download; another run's progress ending (the button hidden)
    // does not.
    const std::function<bool()>& devam = OrtakIslemler::KurIndirmeDevamEtsin();
    ASSERT_TRUE(devam);
    const bool onceki = Kitaplik::Oturum().Komutlar.IslemDevamEtsin;
    a->DurumSatiri().btnIslemIptal()->show();
    Kitaplik::Oturum().Komutlar.IslemDevamEtsin = true;
    EXPECT_TRUE(devam());
    QTest::mouseClick(a->DurumSatiri().btnIslemIptal(), Qt::LeftButton);
    EXPECT_FALSE(devam());
    a->DurumSatiri().btnIslemIptal()->hide();
    EXPECT_TRUE(devam());
    Kitaplik::Oturum().Komutlar.IslemDevamEtsin = onceki;
    EXPECT_TRUE(a->findChild<TDovizKurlariPaneli*>(QStringLiteral("dockDovizKurlari")));
}

// ---- the settings page and the stored files of a document ----------------------------------------

TEST(AnaPencere, SettingsLiveInTheOptionsPageAndADocumentsFilesOpenFromTheVoucherScreens) {
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    // Made when its page is first shown, not at login.
    EXPECT_FALSE(a->AyarlarEkrani());
    a->AnaMenu().UygulamaMenusu()->Show();
    a->AnaMenu().UygulamaMenusu()->SetActiveTab(a->AnaMenu().bstabAyarlar());
    TAyarlar_Sanal* ayarlar = a->AyarlarEkrani();
    ASSERT_TRUE(ayarlar);
    EXPECT_EQ(ayarlar->parentWidget(), a->AnaMenu().bstabAyarlar());
    EXPECT_TRUE(ayarlar->isVisible());
    EXPECT_EQ(ayarlar->Sayfa()->currentWidget(), ayarlar->tsGenel());
    static_cast<QDoubleSpinBox*>(ayarlar->Editor(QStringLiteral("KDV_ORANI")))->setValue(10);
    ayarlar->btnKaydetClick();
    Variant kdv;
    AyarDegeriOku(15, kdv);
    EXPECT_EQ(kdv.toCurrency(), Currency::fromDouble(10))
        << "the main window's settings source reads the save";
    a->AnaMenu().UygulamaMenusu()->Close();

    // "Ekler" of a voucher asks the documents' screen interface: the file list of the document.
    YetkiBilgisiEkle(YetkiModulKodu(mdYonetim), 1008, true, true, true, true, true, true, Variant::null());
    TOrtam::Calistir(
        a->Veritabani(),
        QStringLiteral("INSERT INTO DOSYALAR (DOSYA_ADI, DOSYA_UZANTISI, ISLEM_ID, ISLEM_TURU, BELGE_NO) "
                       "VALUES ('makbuz', '.pdf', 4321, 1, 'A-1')"));
    bool goruldu = false;
    TestSupport::modalIcinde([&] {
        TDosya_Yonetimi_ListeHizli_Sanal* liste = Dosya_Yonetimi_ListeHizli_SanalOrnegi();
        goruldu = liste->isVisible();
        EXPECT_EQ(liste->Grid()->RecordCount(), 1);
        liste->reject();
    });
    OrtakIslemler::BelgeEkranlari().DosyalariAc(4321, 1, QStringLiteral("A-1"),
                                                TDateTime::fromQDate(QDate(2026, 5, 2)));
    EXPECT_TRUE(goruldu);

    // "Yevmiye Kaydı" of a document screen opens the ledger's voucher dialog on that document.
    bool fisGoruldu = false;
    TestSupport::modalIcinde([&] {
        TYevmiyeKaydi_Goster_Sanal* fis = YevmiyeKaydi_Goster_SanalOrnegi();
        fisGoruldu = fis->isVisible();
        EXPECT_EQ(fis->IslemIDacilan, 4321);
        fis->KapatBasildi();
    });
    OrtakIslemler::BelgeEkranlari().YevmiyeKaydiGoster(4321);
    EXPECT_TRUE(fisGoruldu);
}

// The document screen's statements open the accounts wing's screens on the document's account, and
// the ribbon's "Belge Dönüşüm Sihirbazı" opens the conversion dialog with nothing pre-set.
TEST(AnaPencere, DocumentScreenReachesTheStatementsAndTheRibbonTheConversionDialog) {
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026, {ErisimYetkisi(mdCari, 59), ErisimYetkisi(mdCari, 1501)});
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    TOrtam::Calistir(a->Veritabani(), QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES "
                                                     "('EKS-C1', 'EKSTRE TİCARET') MATCHING (KODU)"));
    std::unique_ptr<TFatura> f(FaturaCerceveOlustur(nullptr, FaturaTurleri::ftSatis));
    // A new document takes the user's own "Entegre" choice read at the login.
    EXPECT_EQ(f->Alt.aEntegre->ItemIndex(), a->DefaultEntegerAyari);
    a->DefaultEntegerAyari = 1;
    f->FrameKontrol1KomutYeni();
    EXPECT_EQ(f->Alt.aEntegre->ItemIndex(), 1);
    a->DefaultEntegerAyari = 0;
    f->FrameKontrol1KomutYeni();
    EXPECT_EQ(f->Alt.aEntegre->ItemIndex(), 0);
    f->Bas.aCariKodu_BH->SetEditText(QStringLiteral("EKS-C1"));
    f->Komut.actCariHareketler->trigger();
    EXPECT_EQ(Cari_HareketlerOrnegi()->aCariKodu()->EditText().trimmed(), QStringLiteral("EKS-C1"));
    f->Komut.actCariDetayliHareketler->trigger();
    EXPECT_EQ(Cari_DetayliHareketlerOrnegi()->aCariKodu->EditText().trimmed(), QStringLiteral("EKS-C1"));
    f.reset();

    QAction* donusum = a->Komutlar().Aksiyon(QStringLiteral("ActGenel_BelgeDonusum"));
    ASSERT_TRUE(donusum);
    EXPECT_TRUE(donusum->isEnabled());
    bool goruldu = false;
    TestSupport::modalIcinde([&] {
        TBelgeDonusumleri_Sanal* d = BelgeDonusumleri_SanalOrnegi();
        goruldu = d->isVisible();
        EXPECT_TRUE(d->aCariKodu->EditText().isEmpty());
        EXPECT_EQ(d->aDonusecekBelge->currentIndex(), -1);
        d->reject();
    });
    donusum->trigger();
    EXPECT_TRUE(goruldu);

    // "Hızlı Satış Ekranı" opens the quick-sale window.
    QAction* hizli = a->Komutlar().Aksiyon(QStringLiteral("actFaturaHizliSatisEkrani"));
    ASSERT_TRUE(hizli);
    EXPECT_TRUE(hizli->isEnabled());
    goruldu = false;
    TestSupport::modalIcinde([&] {
        TFatura_HizliSatisEkrani_Sanal* h = Fatura_HizliSatisEkrani_SanalOrnegi();
        goruldu = h->isVisible();
        h->reject();
    });
    hizli->trigger();
    EXPECT_TRUE(goruldu);
}

// A document opened from its list is on its screen as from the ribbon, with its title and commands,
// and F2 saves it wherever the focus is: in a header field, on the lines grid, in a cell's editor.
TEST(AnaPencere, ListedenAcilanBelgeKomutlariylaGelirVeF2HerYerdenKaydeder) {
    TOrtam o;
    TBaslangic b(o);
    YonetimIslemleri::TYetkiDetayi fatura;
    fatura.ModulKodu = YetkiModulKodu(mdFatura);
    fatura.EkranKodu = 51;
    fatura.TamYetki = fatura.Erisim = fatura.Kayit = fatura.Duzelt = fatura.Sil = fatura.Yazdir = true;
    b.Hazirla(2024, {fatura}); // the sample invoice is of March 2024: saved only in its own year
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    FaturaOrnegi::AnaKayitlariKur(a->Veritabani());
    SayacServisi::TSayacServisi sayac(&a->Veritabani());
    OrtakIslemler::TBelgeZinciri zincir(a->Veritabani(), sayac);
    OrtakIslemler::TBelgeKaydi belge = FaturaOrnegi::SatisFaturasi(
        QStringLiteral("FTR-7"), {{"S18", FaturaOrnegi::Para("100"), FaturaOrnegi::Para("18")}},
        {FaturaOrnegi::Para("18")});
    const int id = zincir.BelgeKaydet(belge);
    a->show();
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    BelgeAcici::BelgeyiAc(id, 13);
    QApplication::processEvents();
    QWidget* ekran = AktifFrameKontrol() ? AktifFrameKontrol()->Ekran() : nullptr;
    ASSERT_TRUE(ekran) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    auto* f = ekran->findChild<TFatura*>();
    ASSERT_TRUE(f) << ekran->metaObject()->className() << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FrameKontrol1->IslemID, id);
    EXPECT_FALSE(a->aBaslik()->text().isEmpty());
    EXPECT_EQ(a->aBaslik()->text(), f->FrameKontrol1->Baslik);
    EXPECT_TRUE(a->Komutlar().Aksiyon(QStringLiteral("actIslemler_Kaydet"))->isEnabled());
    EXPECT_TRUE(a->Komutlar().Aksiyon(QStringLiteral("actIslemler_Kaydet"))->isVisible());

    auto aciklama = [&] {
        return BelgeTest::Satirlar(
                   a->Veritabani(),
                   QStringLiteral("SELECT ACIKLAMA FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id))
            .value(0);
    };
    int n = 0;
    auto kaydet = [&](QWidget* Odak) {
        const QString metin = QStringLiteral("YENI ACIKLAMA %1").arg(++n);
        // Typed into the field, as the user does; the focus then goes where F2 is pressed.
        f->Bas.aAciklama->setFocus();
        QApplication::processEvents();
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Home);
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(TestSupport::odaktaki(), metin);
        b.O.Mesajlar.Cevaplar.push_back(Kitaplik::dgEvet); // saved over the stored document
        if (Odak && Odak != f->Bas.aAciklama) Odak->setFocus();
        QApplication::processEvents();
        if (!Odak) { // a cell's editor
            f->Kalemler.grFatura->setFocus();
            f->Kalemler.grFatura->HucreyiAc(0, FaturaEkrani::SutunIndeksi(QStringLiteral("grAciklama")));
            QApplication::processEvents();
        }
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_F2);
        QApplication::processEvents();
        EXPECT_EQ(aciklama(), metin) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    };
    {
        SCOPED_TRACE("başlık alanı");
        kaydet(f->Bas.aAciklama);
    }
    {
        SCOPED_TRACE("satırlar");
        kaydet(f->Kalemler.grFatura);
        for (QWidget* e :
             f->Kalemler.grFatura->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(e->property("satir").isValid() && e->isVisible()) << "F2 opened the cell's editor";
    }
    {
        SCOPED_TRACE("hücre editörü");
        kaydet(nullptr);
    }
    EXPECT_EQ(f->FrameKontrol1->IslemID, id);
}

// A screen opened from quick access over a document screen has the keyboard on its first field,
// wherever the document's focus was (its lines grid, a header field).
TEST(AnaPencere, HizliErisimleBelgeUstuneAcilanEkranKlavyeyiAlir) {
    TOrtam o;
    TBaslangic b(o);
    QList<YonetimIslemleri::TYetkiDetayi> yetkiler;
    for (const auto& [modul, ekran] : {std::pair{mdGelir, 74}, std::pair{mdCari, 59}}) {
        YonetimIslemleri::TYetkiDetayi y;
        y.ModulKodu = YetkiModulKodu(modul);
        y.EkranKodu = ekran;
        y.TamYetki = y.Erisim = y.Kayit = y.Duzelt = y.Sil = y.Yazdir = true;
        yetkiler.push_back(y);
    }
    b.Hazirla(2026, yetkiler);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    a->show();
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    for (const char* yer : {"grFatura", "aAciklama"}) {
        SCOPED_TRACE(yer);
        ASSERT_TRUE(a->EkranAc(QStringLiteral("TFatura_Gelir")));
        QApplication::processEvents();
        QWidget* belge = AktifFrameKontrol()->Ekran();
        auto* f = belge->findChild<TFatura*>();
        ASSERT_TRUE(f);
        (QLatin1String(yer) == QLatin1String("grFatura") ? static_cast<QWidget*>(f->Kalemler.grFatura)
                                                         : static_cast<QWidget*>(f->Bas.aAciklama))
            ->setFocus();
        QApplication::processEvents();
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Pause);
        QLineEdit* kutu = a->HizliErisim().aHizliErisim();
        ASSERT_EQ(QApplication::focusWidget(), kutu);
        QTest::keyClicks(kutu, QStringLiteral("c"));
        kutu->setText(QStringLiteral("cari hesap hareket"));
        QTest::keyClick(kutu, Qt::Key_Return);
        QApplication::processEvents();
        QWidget* ekstre = Cari_HareketlerOrnegi();
        ASSERT_TRUE(ekstre);
        ASSERT_TRUE(ekstre->isVisible());
        QWidget* odak = TestSupport::odaktaki();
        EXPECT_TRUE(odak && ekstre->isAncestorOf(odak)) << (odak ? odak->objectName().toStdString() : "yok");
        EXPECT_TRUE(odak && Cari_HareketlerOrnegi()->aCariKodu()->isAncestorOf(odak))
            << (odak ? odak->objectName().toStdString() : "yok");
    }
}

// Tab from a voucher's amount goes on within the voucher (the VAT amount of the cash income; round to
// the account, where the voucher starts, after the collection's amount), never to the window's
// quick-access box.
TEST(AnaPencere, DekontTutarindanTabDekontaGider) {
    TOrtam o;
    TBaslangic b(o);
    QList<YonetimIslemleri::TYetkiDetayi> yetkiler;
    for (const int ekran : {7, 3008}) {
        YonetimIslemleri::TYetkiDetayi y;
        y.ModulKodu = YetkiModulKodu(mdKasa);
        y.EkranKodu = ekran;
        y.TamYetki = y.Erisim = y.Kayit = y.Duzelt = y.Sil = y.Yazdir = true;
        yetkiler.push_back(y);
    }
    b.Hazirla(2026, yetkiler);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    a->show();
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    for (const char* sinif : {"TBazIslemGenel_KasaGelir", "TBazIslemGenel_CariNakitTahsilat"}) {
        SCOPED_TRACE(sinif);
        ASSERT_TRUE(a->EkranAc(QString::fromLatin1(sinif)))
            << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
        QApplication::processEvents();
        QWidget* ekran = AktifFrameKontrol()->Ekran();
        QWidget* tutar = ekran->findChild<QWidget*>(QStringLiteral("aTutar"));
        ASSERT_TRUE(tutar);
        tutar->setFocus();
        QApplication::processEvents();
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Home);
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(TestSupport::odaktaki(), QStringLiteral("150"));
        QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* odak = TestSupport::odaktaki();
        ASSERT_TRUE(odak);
        EXPECT_NE(odak, a->HizliErisim().aHizliErisim());
        EXPECT_TRUE(ekran->isAncestorOf(odak)) << odak->objectName().toStdString();
        EXPECT_FALSE(tutar == odak || tutar->isAncestorOf(odak));
        if (QLatin1String(sinif) == QLatin1String("TBazIslemGenel_CariNakitTahsilat")) {
            QWidget* cari = ekran->findChild<QWidget*>(QStringLiteral("aCariKodu"));
            EXPECT_TRUE(cari && (cari == odak || cari->isAncestorOf(odak)))
                << odak->objectName().toStdString();
        }
        if (QLatin1String(sinif) == QLatin1String("TBazIslemGenel_KasaGelir")) {
            QWidget* kdv = ekran->findChild<QWidget*>(QStringLiteral("aKDVTutari"));
            EXPECT_TRUE(kdv && (kdv == odak || kdv->isAncestorOf(odak))) << odak->objectName().toStdString();
        }
    }
}

// Esc in a line's cell gives up what was typed in the cell; the document stays on screen.
TEST(AnaPencere, BelgeSatirindaEscHucreyiBirakirBelgeKalir) {
    TOrtam o;
    TBaslangic b(o);
    YonetimIslemleri::TYetkiDetayi y;
    y.ModulKodu = YetkiModulKodu(mdGelir);
    y.EkranKodu = 74;
    y.TamYetki = y.Erisim = y.Kayit = y.Duzelt = y.Sil = y.Yazdir = true;
    b.Hazirla(2026, {y});
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    a->Klavye().ESCDavranisSekli = escOncekiEkranaDon;
    a->show();
    a->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    ASSERT_TRUE(a->EkranAc(QStringLiteral("TFatura_Gelir")));
    QApplication::processEvents();
    ASSERT_TRUE(a->SonFrameClass) << "Esc would have nowhere to go back to";
    auto* f = AktifFrameKontrol()->Ekran()->findChild<TFatura*>();
    ASSERT_TRUE(f);
    f->Kalemler.grFatura->setFocus();
    f->Kalemler.grFatura->YeniSatirEkle();
    QApplication::processEvents();
    QWidget* hucre = QApplication::focusWidget();
    ASSERT_TRUE(hucre && f->Kalemler.grFatura->viewport()->isAncestorOf(hucre));
    const QModelIndex yer = f->Kalemler.grFatura->currentIndex();
    const QVariant once = yer.data(Qt::EditRole);
    QTest::keyClicks(hucre, QStringLiteral("7"));
    QTest::keyClick(hucre, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(a->GecerliFrameClass->SinifAdi, QStringLiteral("TFatura_Gelir"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Kalemler.grFatura->viewport()->isAncestorOf(QApplication::focusWidget()))
        << "the editor is open";
    EXPECT_EQ(yer.data(Qt::EditRole), once);
    f->FrameKontrol1->SetModified(false); // the line it added is no change for the next test
}

// The statement's own print is on the command panel beside the generic commands.
TEST(AnaPencere, EkstreninYazdirmasiKomutPanelinde) {
    TOrtam o;
    TBaslangic b(o);
    YonetimIslemleri::TYetkiDetayi ekstre;
    ekstre.ModulKodu = YetkiModulKodu(mdCari);
    ekstre.EkranKodu = 59;
    ekstre.TamYetki = ekstre.Erisim = ekstre.Kayit = ekstre.Duzelt = ekstre.Sil = ekstre.Yazdir = true;
    b.Hazirla(2026, {ekstre});
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    ASSERT_TRUE(a->EkranAc(QStringLiteral("TCari_Hareketler")))
        << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    QStringList navbar;
    for (TdxNavBarItem* i : a->NavBar()->Items())
        navbar << i->Caption();
    EXPECT_TRUE(navbar.contains(QStringLiteral("Cari Hesap Ekstresi"))) << navbar.join(u',').toStdString();
}

// The accounts screens reach the documents of statement rows and the cheques wing's history of a
// document through the main window; the slips of the wings not built yet open nothing and say nothing,
// and the cash collection goes by the user's right to it.
TEST(AnaPencere, TheAccountsScreensReachTheChequeHistoryAndTheSlipsNotBuiltOpenNothing) {
    TOrtam o;
    TBaslangic b(o);
    // The opening slip opens through the main window with the user's right to it.
    YonetimIslemleri::TYetkiDetayi acilis;
    acilis.ModulKodu = YetkiModulKodu(mdCari);
    acilis.EkranKodu = 1513;
    acilis.TamYetki = acilis.Erisim = acilis.Kayit = acilis.Duzelt = acilis.Sil = acilis.Yazdir = true;
    b.Hazirla(2026, {acilis});
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    TOrtam::Calistir(
        a->Veritabani(),
        QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, CARI_KOD, TUTAR, "
                       "BELGE_NO) VALUES (31, 0, 0, '2026-06-30', 'C1', 75, 'ÇK-31')"));
    TOrtam::Calistir(
        a->Veritabani(),
        QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, KAMBIYO_ID, "
                       "BELGE_NO) VALUES (9001, 9001, 25, 13, '2026-01-05', 31, 'B1')"));
    bool goruldu = false;
    TestSupport::modalIcinde([&] {
        TCekHareketleri_Sanal* l = CekHareketleri_SanalOrnegi();
        goruldu = l->isVisible();
        EXPECT_EQ(l->Grid()->RecordCount(), 1);
        EXPECT_EQ(l->aBelgeNo()->Caption(), QStringLiteral("BELGE NO. : ÇK-31"));
        l->reject();
    });
    CariIslemleri::CariEkranlari().KambiyoHareketleriniGoster(31, 13);
    EXPECT_TRUE(goruldu);
    // A statement's opening row opens the account's opening slip in the work area.
    CariIslemleri::CariEkranlari().SatirBelgesiniAc(9001, 55, 1);
    QWidget* fis = FrameBul(FrameSinifiBul(QStringLiteral("TCari_HesapAcilisFisi")));
    ASSERT_TRUE(fis);
    EXPECT_TRUE(fis->isVisible());
    const qsizetype mesajlar = b.O.Mesajlar.Metinler.size();
    CariIslemleri::TCariEkranlariArayuzu& e = CariIslemleri::CariEkranlari();
    // The cheque and note slips and the cash collection: without the user's right to them, each is
    // refused and not shown.
    for (auto [ac, sinif] :
         {std::pair{&CariIslemleri::TCariEkranlariArayuzu::AlinanCekGirisAc, "TAlinanCek_Giris_Cari"},
          std::pair{&CariIslemleri::TCariEkranlariArayuzu::VerilenSenetCikisAc, "TVerilenSenet_Cikis"}}) {
        (e.*ac)(QStringLiteral("C1"));
        QWidget* bordro = FrameBul(FrameSinifiBul(QString::fromLatin1(sinif)));
        EXPECT_TRUE(!bordro || !bordro->isVisible()) << sinif;
    }
    EXPECT_EQ(b.O.Mesajlar.Metinler.size(), mesajlar + 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    e.CariNakitTahsilatAc(QStringLiteral("C1"));
    EXPECT_EQ(b.O.Mesajlar.Metinler.size(), mesajlar + 3);
    QWidget* tahsilat = FrameBul(FrameSinifiBul(QStringLiteral("TBazIslemGenel_CariNakitTahsilat")));
    EXPECT_TRUE(!tahsilat || !tahsilat->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The document screen's stock movements and labels reach the stock wing through the main window:
// the statement on the line's stock and the document's account, the labels of the saved lines.
TEST(AnaPencere, DocumentScreenReachesTheStockMovementsAndTheLabels) {
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026, {ErisimYetkisi(mdStok, 60)});
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    TOrtam::Calistir(a->Veritabani(), QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES "
                                                     "('EKS-C1', 'EKSTRE TİCARET') MATCHING (KODU)"));
    TOrtam::Calistir(a->Veritabani(),
                     QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD) "
                                    "VALUES ('EKS-S1', 'Demlik', '869') MATCHING (STOK_KODU)"));
    TOrtam::Calistir(
        a->Veritabani(),
        QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, CARI_KOD, "
                       "STOK_KOD, GIREN_MIKTAR, BORC) VALUES (98765, 11, 3, '2026-03-02', 'EKS-C1', "
                       "'EKS-S1', 3, 30)"));
    OrtakIslemler::BelgeEkranlari().StokHareketleriAc(QStringLiteral("EKS-S1"), QStringLiteral("EKS-C1"));
    TStok_Hareketler* h = Stok_HareketlerOrnegi();
    EXPECT_EQ(h->aStokKod->EditText().trimmed(), QStringLiteral("EKS-S1"));
    EXPECT_EQ(h->aCariKodu->EditText().trimmed(), QStringLiteral("EKS-C1"));
    EXPECT_EQ(h->aStokAdi->Caption(), QStringLiteral("Demlik"));
    EXPECT_EQ(h->grHareketler->RecordCount(), 2) << "the carried-forward row of the period and the line";

    int satir = -1;
    QString adet;
    TestSupport::modalIcinde([&] {
        TEtiketBasimi_Sanal* d = EtiketBasimi_SanalOrnegi();
        satir = d->isVisible() ? d->grListe->RecordCount() : -1;
        if (satir > 0) adet = d->grListe->DisplayText(0, 8);
        d->btnKapat->click();
    });
    EXPECT_TRUE(OrtakIslemler::BelgeEkranlari().EtiketBasimiAc(98765));
    EXPECT_EQ(satir, 1);
    EXPECT_EQ(adet, QStringLiteral("3,00"));
}

// The e-invoice user query the account card and the document screen ask of the main window goes to
// the firm's integrator through the documents wing's query.
TEST(AnaPencere, AnswersTheEInvoiceUserQueryThroughTheIntegrator) {
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    ASSERT_NE(dynamic_cast<TAnaBelgeEkranlari*>(&OrtakIslemler::BelgeEkranlari()), nullptr);

    SahteEntegrator::TSahteEntegrator sunucu;
    sunucu.Baslat();
    SahteEntegrator::TMukellef m;
    m.Unvan = QStringLiteral("ARACI DIŞ TİCARET AŞ");
    m.AliciKutulari = {QStringLiteral("urn:mail:YolcuBeraberPK@araci")};
    sunucu.MukellefEkle(QStringLiteral("9876543210"), m);
    EntegratorBaglantisi::TEntegratorAdresleri adres;
    adres.DigitalPlanetUretim = sunucu.Adres();
    adres.SertifikaDosyasi = sunucu.SertifikaDosyasi();
    TEntegratorSorgulari sorgular(adres, false);
    sorgular.AyarlariOku = [] {
        EntegratorBaglantisi::TEntegratorAyarlari k;
        k.ENTEGRATOR = EntegratorBaglantisi::EntegratorDigitalPlanet;
        k.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
        k.ENTEGRATOR_SIFRE = QStringLiteral("parola");
        return k;
    };
    TEntegratorSorgulari* onceki = EBelgeSorgulari();
    EBelgeSorgulariAyarla(&sorgular);
    TScopeGuard geri([onceki] { EBelgeSorgulariAyarla(onceki); });

    EntegratorBaglantisi::TBasitSonuc s;
    ASSERT_TRUE(OrtakIslemler::BelgeEkranlari().EFaturaMukellefiSorgula(QStringLiteral("9876543210"), s))
        << s.HataMesaji.toStdString();
    EXPECT_TRUE(s.Basarili);
    EXPECT_TRUE(s.Sonuc.toBool());
    EXPECT_EQ(s.Unvan, QStringLiteral("ARACI DIŞ TİCARET AŞ"));
    EXPECT_EQ(s.GelenPostaKutusuYolcuBeraberiURN, QStringLiteral("urn:mail:yolcuberaberpk@araci"));
    EXPECT_EQ(sunucu.IstekSayisi(QStringLiteral("CheckCustomerTaxId")), 2);

    EBelgeSorgulariAyarla(nullptr);
    EXPECT_FALSE(OrtakIslemler::BelgeEkranlari().EFaturaMukellefiSorgula(QStringLiteral("9876543210"), s));
    sunucu.Durdur();
}

// The ribbon's "E-Fatura Mükellefi Sorgulama": the firm's checks, a number asked for, the answer of
// the firm's integrator in the box of its kind.
TEST(AnaPencere, TheRibbonsTaxpayerQueryAsksTheIntegrator) {
    TOrtam o;
    TBaslangic b(o);
    b.Hazirla(2026);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->Veritabani().Connected()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    SahteEntegrator::TSahteEntegrator sunucu;
    sunucu.Baslat();
    sunucu.MukellefEkle(QStringLiteral("9876543210"),
                        {QStringLiteral("KAYITLI AŞ"), {QStringLiteral("urn:mail:defaultpk@k")}, {}});
    EntegratorBaglantisi::TEntegratorAdresleri adres;
    adres.DigitalPlanetUretim = sunucu.Adres();
    adres.SertifikaDosyasi = sunucu.SertifikaDosyasi();
    TEntegratorSorgulari sorgular(adres, false);
    sorgular.AyarlariOku = [] {
        EntegratorBaglantisi::TEntegratorAyarlari k;
        k.ENTEGRATOR = EntegratorBaglantisi::EntegratorDigitalPlanet;
        k.ENTEGRATOR_KULLANICI_ADI = QStringLiteral("kullanici");
        return k;
    };
    TEntegratorSorgulari* onceki = EBelgeSorgulari();
    EBelgeSorgulariAyarla(&sorgular);
    bool internet = false;
    OrtakIslemler::EFaturaOnKosulKaynagiAyarla({[](QString& No) {
                                                    No = QStringLiteral("1111111111");
                                                    return true;
                                                },
                                                [&] { return internet; }});
    TScopeGuard geri([onceki] {
        EBelgeSorgulariAyarla(onceki);
        OrtakIslemler::EFaturaOnKosulKaynagiAyarla({});
    });
    QStringList girilecek;
    int sorulan = 0;
    a->BelgeEkranlari().MukellefNoSor = [&](QString& No) {
        ++sorulan;
        if (girilecek.isEmpty()) return false;
        No = girilecek.takeFirst();
        return true;
    };
    QAction* komut = a->Komutlar().Aksiyon(QStringLiteral("actEFATURA_KullaniciSorgulama"));
    ASSERT_TRUE(komut);
    EXPECT_TRUE(komut->isEnabled());
    b.O.Mesajlar.Basliklar.clear();
    b.O.Mesajlar.Metinler.clear();
    komut->trigger(); // offline: not even asked
    EXPECT_EQ(sorulan, 0);
    internet = true;
    girilecek = {QStringLiteral(" 987654321 "), QStringLiteral("9876543210"), QStringLiteral("1234567890")};
    for (int i = 0; i < 4; ++i) // the last one is cancelled
        komut->trigger();
    EXPECT_EQ(sorulan, 4);
    EXPECT_EQ(b.O.Mesajlar.Basliklar, (QStringList{QStringLiteral("İNTERNET YOK"), QStringLiteral("DİKKAT !"),
                                                   QStringLiteral("E-FATURA MÜKELLEFİ"),
                                                   QStringLiteral("E-FATURA MÜKELLEFİ DEĞİL")}));
    EXPECT_EQ(b.O.Mesajlar.Metinler.mid(1),
              (QStringList{
                  QStringLiteral("Girdiğiniz değer en az 10 hane olmalıdır."),
                  QStringLiteral("Bu firma E-Fatura Mükellefidir."),
                  QStringLiteral("1234567890 Vergi/TC kimlik numaralı firma E-Fatura mükellefi değildir.")}));
    // Two numbers asked, each with its title and aliases.
    EXPECT_EQ(sunucu.IstekSayisi(QStringLiteral("CheckCustomerTaxId")), 4);
    sunucu.Durdur();
}

#include "AnaTest.moc"
#include "core/lib/KitaplikOturum.h"

// Every registered screen that is a dialog, opened in the logged-in program: it fits a 1366 × 768
// screen with its buttons in view, Alt+letter reaches one item, and Esc closes it.
TEST(AnaPencere, KayitliDiyaloglarinHepsi) {
    TOrtam o;
    TBaslangic b(o);
    b.YalnizKullanici(2024);
    b.Gir();
    TAna* a = b.Ana();
    ASSERT_TRUE(a && a->isVisible()) << b.O.Mesajlar.Metinler.join(u'\n').toStdString();
    QStringList adlar;
    for (const auto& k : ModulKaydi::Komutlar())
        if (*k.Ekran) adlar << QString::fromLatin1(k.Ekran);
    for (const auto& y : ModulKaydi::Yetkiler())
        if (y.EkranAdi && *y.EkranAdi) adlar << QString::fromLatin1(y.EkranAdi);
    adlar.removeDuplicates();
    const QRect ekran(0, 0, 1366, 768 - 40); // a laptop's screen less its panel
    int sayi = 0;
    for (const QString& ad : adlar) {
        const TFrameSinifi* s = FrameSinifiBul(ad);
        if (!s) continue;
        std::unique_ptr<QWidget> w(s->Olustur());
        auto* d = qobject_cast<QDialog*>(w.get());
        if (!d) continue;
        SCOPED_TRACE(ad.toStdString());
        ++sayi;
        d->setParent(a, d->windowFlags());
        d->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        DiyalogYerlesimi::Yerlestir(d, ekran);
        QApplication::processEvents();
        EXPECT_TRUE(ekran.contains(d->frameGeometry()))
            << d->frameGeometry().width() << "×" << d->frameGeometry().height();
        for (QPushButton* p : d->findChildren<QPushButton*>()) {
            if (p->isVisibleTo(d)) {
                EXPECT_TRUE(d->rect().contains(QRect(p->mapTo(d, QPoint()), p->size())))
                    << p->text().toStdString();
            }
        }
        EXPECT_EQ(TestSupport::CakisanMnemonikler(d).join(u'|').toStdString(), "");
        d->activateWindow();
        (void)QTest::qWaitForWindowActive(d);
        QWidget* odak = QApplication::focusWidget() ? QApplication::focusWidget() : d;
        QTest::keyClick(odak, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), 2000);
    }
    EXPECT_GT(sayi, 20) << "the registry's dialogs were not found";
}
