#pragma once
// The main window: made by the start window after the log-in, it opens the chosen firm-year
// (creating or upgrading it), loads the shared parts, shows one work-area screen at a time under
// its ribbon and hands the generic commands to that screen. It fills every hook the screen
// framework and the lower layers call. A different firm or year is a new start of the program.
#include "app/AnaBelgeEkranlari.h"
#include "app/AnaDurumSatiri.h"
#include "app/AnaGridServisleri.h"
#include "app/AnaHesapSecici.h"
#include "app/AnaHizliErisim.h"
#include "app/AnaKlavye.h"
#include "app/AnaKomutlari.h"
#include "app/AnaTema.h"
#include "app/AnaUygulamaMenusu.h"
#include "app/start/Splash.h"
#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/documents/BelgeEkranlariArayuzu.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/EventAlerter.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"
#include "platform/ui/Ribbon.h"
#include "ui/controls/vxDugme.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/IslemGunluguArayuzu.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/OlcekliRibbonForm.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class TAnaIslemGunlugu;
class TAnaPencereAdaptoru;
class TAnaKomutPenceresi;
class TBildirimler;
class QComboBox;
class QFrame;
class QLabel;
class QTextBrowser;
class QToolButton;
class TAyar;
class TAyarlar_Sanal;
class TIslemMesaji;
class TdxNavBar;
class TdxRibbonBackstageView;
class TdxRibbonBackstageViewTabSheet;
namespace FrxCxReport {
class TfrxcxReport;
}
namespace FrxPreview {
class TBaskiOnIzleme;
}
namespace KavData {
class TKavlorData;
}
namespace AyarlarTablosu {
class TAyarlarTablosuKaynagi;
}
namespace OrtakIslemler {
class TOrtak;
}
namespace Envanter {
class TStok_Envanter;
}
namespace os {
class SettingsStore;
}

// Whether the user may open the screen class (a class the registry does not define is open to
// everyone, YetkiKontrol::EkranKomutYetkileri). The screen opener and the hidden keys ask this.
bool EkranErisimiVar(const QString& EkranAdi);

// An editor refused the value typed into it: told as a plain message, never as a crash.
class EcxEditValidationError : public Exception {
public:
    using Exception::Exception;
};

// The skin, accent, ribbon style and grid colour a user's theme number and style give.
struct TTemaSecimi {
    int TemaNo = 0;
    bool TLYuvarlama = false; // setting 95
    QString Deri, Sema;
    TSkinAccent Vurgu = TSkinAccent::Blue;
    TdxRibbonStyle Stil = TdxRibbonStyle::rs2016;
    QColor A, G; // accent and grid colours
};
TTemaSecimi TemaSecimi(const QString& Tema, int TemaStil);

struct TAnaOrtami {
    os::SettingsStore* Ayarlar = nullptr;
    QString ProgramKlasoru; // with a trailing separator
    QString TasarimDosyasi; // the firm-year design (FirmaYili.xml)
    int VeriVersiyonu = -1; // -1: the program's own data version
    // The web search page that quick access falls back to; the typed text follows "#q=".
    QString AramaAdresi = QStringLiteral("https://www.google.com/search");
    // Puts the program's message box and pop-up behind the lower layers (tests keep their own).
    bool EkranArayuzleriniKur = true;
};

// The window holds its parts, each with its own state: the commands on the ribbon and in the module
// menus (TAnaKomutlari), the quick access (TAnaHizliErisim), the status bar (TAnaDurumSatiri), the
// theme (TAnaTema), the keys (TAnaKlavye) and the application menu (TAnaUygulamaMenusu). What the
// screen framework, the account editors, the command objects and the document and accounts wings
// ask of the main window goes through the parts installed with the window's hooks
// (TAnaPencereAdaptoru, TAnaHesapSecici, TAnaIslemGunlugu, TAnaBelgeEkranlari, TAnaCariEkranlari).
class TAna final : public TOlcekliRibbonForm {
    Q_OBJECT
public:
    explicit TAna(const TAnaOrtami& Ortam, QWidget* parent = nullptr);
    ~TAna() override;

    // The live main window (nullptr before it is made and after it is gone).
    static TAna* Ana();

    // Components others place into the window once it is made (the welcome page, the clock
    // and notices, the grid layout menu); each runs once for every main window made.
    static void EklentiEkle(const std::function<void(TAna&)>& Eklenti);
    const TAnaOrtami& Ortam() const { return fOrtam; }

    // ---- the parts ----
    TAnaKomutlari& Komutlar() const { return *fKomutlar; }
    TAnaHizliErisim& HizliErisim() const { return *fHizliErisim; }
    TAnaDurumSatiri& DurumSatiri() const { return *fDurumSatiri; }
    TAnaTema& Tema() const { return *fTema; }
    TAnaKlavye& Klavye() const { return *fKlavye; }
    TAnaHesapSecici& HesapSecici() const { return *fHesapSecici; }
    TAnaBelgeEkranlari& BelgeEkranlari() const { return *fBelgeEkranlari; }
    TAnaUygulamaMenusu& AnaMenu() const { return *fAnaMenu; }

    // ---- firm-year open and life cycle ----
    // The start window's hand-over after the log-in; false when the firm-year could not be opened.
    bool BaslangictanYukle(TSplash& Splash);
    bool VeritabaniniAc();
    void AnaFormuYukle();
    bool OturumAcilisi();
    void ProgramiKapat();
    // The end signal of the session (SIGTERM, SIGINT): nothing is asked, work not saved is rolled
    // back with the connections, the ribbon arrangement and the session settings are kept as at a
    // normal close.
    void SinyalleKapat();
    bool ProgramKapatildi() const { return fProgramKapatildi; }
    // The firm-year connection is gone: told once, then the program ends.
    void pFIBDatabase1LostConnect();

    fb::Database& Veritabani() { return fDb; }
    fb::Transaction& taOrtak() { return fTaOrtak; }
    fb::Transaction& taUpdate() { return fTaUpdate; }
    VeriTasarimi::TVeriTAsarimi& Tasarim() { return fTasarim; }
    OrtakIslemler::TOrtak* Ortak() const { return fOrtak.get(); }
    TAyar* Ayar1() const { return fAyar1; }
    const Kitaplik::TFirmaBilgileri& FirmaBilgileri() const { return fFirmaBilgileri; }
    // The session's management database (nullptr before the log-in).
    fb::Database* Yonetim() const { return fYonetim; }
    // Columns of the logged-in user's row in the management database (Null when not there).
    QList<Variant> KullaniciAlanlari(const QStringList& Alanlar) const;
    QString VeritabaniDosyasi() const { return fDosya; }

    bool OturumAcildi = false;
    bool IletisimPortuKullanilabilir = true;
    int FormProgress = 0;
    QString FirmaLogosu;
    int SistemKurCinsi = 0;
    int DefaultEntegerAyari = 0;

    // ---- screens and generic commands ----
    // Opens the screen class in the work area; false when refused or not made.
    bool EkranAc(const TFrameSinifi* Sinif, bool ButonEditleriniYenile = false);
    bool EkranAc(const QString& SinifAdi, bool ButonEditleriniYenile = false);
    void KomutlariAyarla(TFrameKontrol* K = nullptr);
    // A generic command of the table on the showing screen.
    void GenelKomutCalistir(const QString& Aksiyon);
    TdxNavBar* NavBar() const { return fNavBar; }
    const TFrameSinifi* SonFrameClass = nullptr;
    const TFrameSinifi* GecerliFrameClass = nullptr;
    bool OnIzlemeSekmesiAcik = false;
    bool OncekiEkranaDonBasildi = false;
    void btnPencereGeriClick();
    void btnAnaSayfayaDonClick();
    void btnPencereKapatClick();
    QLabel* aBaslik() const { return fBaslik; }

    // ---- progress and framework hooks ----
    // The screen command's start (1) and end (0): the ribbon is disabled meanwhile.
    void FrameKomutMesaji(int WParam);
    // A failed screen work: an editor's own error is handled there, any other shows under "HATA !".
    void IslemHatasi(const std::exception& e);
    void FrameGoster(TFrameKontrol* K, bool Goster);
    void FrameGosterildi(TFrameKontrol* K);
    void FrameKomutlariniAyarla(TFrameKontrol* K);

    // ---- services for screens and reports ----
    void BaskiOnIzlemeSabitDegiskenler(FrxCxReport::TfrxcxReport* Rapor);
    static QString ResimFiltresi();
    // The message of an editor's refused value instead of a crash report; true when handled.
    bool DuzenleyiciHatasiIsle(const std::exception& Hata);
    // The settings screen, made once while the working screens are made (nullptr before).
    TAyarlar_Sanal* AyarlarEkrani() const { return fAyarlarEkrani; }

    // Slots for the components of others.
    QWidget* SekmeAlani() const { return fSekmeAlani; }
    TBildirimler* Bildirimler() const { return fBildirimler; }
    // The database events of the firm-year (YENI_ILETI, AJANDA_DEGISTI) as the alerter hands them.
    void FibEvent_DataEventAlert(const QString& Olay, int Sayi);
    const fb::EventAlerter& FibEvent_Data() const { return fOlaylar; }

signals:
    // A new internal message (the database event YENI_ILETI) and an agenda change (AJANDA_DEGISTI).
    void YeniIletiGeldi();
    void AjandaDegisti();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The shown screen's title, commands, panel and help in the window; it becomes the current one.
    void EkranOnde(const TFrameSinifi* S, QWidget* Ekran);
    void FormCreate();
    void ArayuzuKur();
    void KancalariKur();
    void KancalariKaldir();
    void FormShow();
    bool FormCloseQuery();
    bool KomutCalistirilabilir(QAction* a) const;
    void NavBarKomutuEkle(const QString& Kategori, QAction* a);
    void Durum(const QString& Metin);
    void MesajIsle();

    TAnaOrtami fOrtam;
    std::unique_ptr<TAnaTema> fTema;
    std::unique_ptr<TAnaKomutlari> fKomutlar;
    std::unique_ptr<TAnaHizliErisim> fHizliErisim;
    std::unique_ptr<TAnaDurumSatiri> fDurumSatiri;
    std::unique_ptr<TAnaKlavye> fKlavye;
    std::unique_ptr<TAnaUygulamaMenusu> fAnaMenu;
    std::unique_ptr<TAnaPencereAdaptoru> fPencereAdaptoru;
    std::unique_ptr<TAnaKomutPenceresi> fKomutPenceresi; // for the wings' own command handlers
    std::unique_ptr<TAnaHesapSecici> fHesapSecici;
    std::unique_ptr<TAnaIslemGunlugu> fIslemGunlugu;
    std::unique_ptr<TAnaBelgeEkranlari> fBelgeEkranlari;
    TSplash* fSplash = nullptr;
    fb::Database* fYonetim = nullptr; // the session's management database, taken over at the log-in
    // The session's firm-year connection, let go where the window's own part of it ends.
    struct TFirmaBaglantisiBirakici {
        ~TFirmaBaglantisiBirakici();
    } fFirmaBaglantisiBirakici;
    fb::Database& fDb;
    fb::Transaction& fTaOrtak;
    fb::Transaction& fTaUpdate;
    fb::EventAlerter fOlaylar;
    VeriTasarimi::TVeriTAsarimi fTasarim;
    QString fDosya;
    std::unique_ptr<AyarlarTablosu::TAyarlarTablosuKaynagi> fAyarKaynagi;
    std::unique_ptr<OrtakIslemler::TOrtak> fOrtak;
    std::unique_ptr<TAnaGridServisleri> fGridServisleri; // layouts and menu of the list grids
    std::unique_ptr<KavData::TKavlorData> fKavlorData;
    std::unique_ptr<Envanter::TStok_Envanter> fStokEnvanter; // unit prices for document lines
    TIslemMesaji* fIslemMesaji = nullptr;
    TAyarlar_Sanal* fAyarlarEkrani = nullptr; // owned through the settings page of the application menu
    void AyarlarEkraniniOlustur();            // the settings page's hooks and the firm commands, at login
    void AyarlarEkraniniYap();                // the settings screen itself, when its page is first shown
    QPointer<FrxPreview::TBaskiOnIzleme> fBaskiOnIzleme; // in the print tab of the application menu
    BelgeEntegrasyonu::TYevmiyeServisi fYevmiyeServisi;
    TAyar* fAyar1 = nullptr;
    Kitaplik::TFirmaBilgileri fFirmaBilgileri;
    bool fProgramKapatildi = false;
    bool fBaglantiKopmasiIsleniyor = false;

    QWidget* fSekmeAlani = nullptr;
    TBildirimler* fBildirimler = nullptr; // the clock, the message alerts and notices (owned)
    QToolButton* fKullaniciDugmesi = nullptr;

    TdxNavBar* fNavBar = nullptr;
    QComboBox* fCalismaYili = nullptr;
    QWidget* fOzelPanelYeri = nullptr;
    QPointer<QWidget> fOzelPanel;
    QFrame* fBaslikCubugu = nullptr;
    QLabel* fBaslik = nullptr;
    QWidget* fCalismaAlani = nullptr;
    QWidget* fFrameAcilmaAlani = nullptr;
    QTextBrowser* fHizliYardim = nullptr;
};

// The start window's hand-over: the main window is made at the first "Giriş" and lives for the
// rest of the run.
class TAnaPencereOlusturucu final : public TAnaPencereGecisi {
public:
    explicit TAnaPencereOlusturucu(const TAnaOrtami& Ortam) : fOrtam(Ortam) {}
    ~TAnaPencereOlusturucu() override;
    bool AnaFormuYukle(TSplash& Splash) override;
    void ProgramiKapat() override;
    bool SinyalleKapat() override;
    TAna* Pencere() const { return fAna.get(); }
    // Frees the window before the start window goes (the program's end).
    void Serbest() { fAna.reset(); }

private:
    TAnaOrtami fOrtam;
    std::unique_ptr<TAna> fAna;
};
