#pragma once
// The main window: made by the start window after the log-in, it opens the chosen firm-year
// (creating or upgrading it), loads the shared parts, shows one work-area screen at a time under
// its ribbon and hands the generic commands to that screen. It fills every hook the screen
// framework and the lower layers call. A different firm or year is a new start of the program.
#include "app/AnaGridServisleri.h"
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
#include "ui/framework/HesapSeciciArayuzu.h"
#include "ui/framework/IslemGunluguArayuzu.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/OlcekliRibbonForm.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class QAction;
class TAnaBelgeEkranlari;
class TAnaHesapSecici;
class TAnaIslemGunlugu;
class TAnaPencereAdaptoru;
class TAnaKomutPenceresi;
class TBildirimler;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QToolButton;
class TAyar;
class TAyarlar_Sanal;
class TIslemMesaji;
class TcxGridTableView;
class TdxNavBar;
class TdxRibbonBackstageView;
class TdxRibbonBackstageViewTabSheet;
class TdxRibbonGroup;
class TdxRibbonTab;
struct TcxGridTableViewStyleSheet;
namespace MurvaExpress {
class TvxFilterHesapKoduProperties;
}
class TcxCustomEdit;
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

// What Esc does on a screen.
enum TESCDavranisSekli { escNormal, escOncekiEkranaDon, escGerialveOncekiEkranaDon };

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

// What the screen framework, the account editors, the command objects and the document and
// accounts wings ask of the main window goes through small adapters beside it (TAnaPencereAdaptoru,
// TAnaHesapSecici, TAnaIslemGunlugu, TAnaBelgeEkranlari, TAnaCariEkranlari), installed with the
// window's hooks.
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

    // ---- firm-year open and life cycle ----
    // The start window's hand-over after the log-in; false when the firm-year could not be opened.
    bool BaslangictanYukle(TSplash& Splash);
    bool VeritabaniniAc();
    void AnaFormuYukle();
    bool OturumAcilisi();
    void BarTasariminiYukle();
    void BarTasariminiKaydet();
    void ProgramiKapat();
    // The end signal of the session (SIGTERM, SIGINT): nothing is asked, work not saved is rolled
    // back with the connections, the ribbon arrangement and the session settings are kept as at a
    // normal close.
    void SinyalleKapat();
    void HesapBilgisiniGoster();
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
    QString VeritabaniDosyasi() const { return fDosya; }

    bool OturumAcildi = false;
    bool IletisimPortuKullanilabilir = true;
    int FormProgress = 0;
    QString FirmaLogosu;
    int SistemKurCinsi = 0;
    int DefaultEntegerAyari = 0;
    TESCDavranisSekli ESCDavranisSekli = escGerialveOncekiEkranaDon;

    // ---- screens and generic commands ----
    // Opens the screen class in the work area; false when refused or not made.
    bool EkranAc(const TFrameSinifi* Sinif, bool ButonEditleriniYenile = false);
    bool EkranAc(const QString& SinifAdi, bool ButonEditleriniYenile = false);
    void KomutlariAyarla(TFrameKontrol* K = nullptr);
    void YetkileriUygula();
    QAction* Aksiyon(const QString& Ad) const; // any action by name (letter case ignored)
    // Gives a command of the table whose work is not a plain screen its handler (the subsystem
    // that builds it); the action is enabled once it has one.
    void OzelKomutAyarla(const QString& Aksiyon, const std::function<void()>& Isleyici);
    QMenu* ModulMenusu(const QString& Dugme) const;
    void ModulMenusuHazirla(const QString& Dugme); // hides the sub-menus left empty by rights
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
    // After a save with "save and new" on: the active screen's new-record command.
    void YeniKayitKomutu();
    // The stock pick list until the stock wing has its quick list.
    bool StokListesindenSec(const QString& Arama, QString& StokKodu);
    void KumSaatiAciklamasiDegisti(const QString& Aciklama);
    void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum);
    void IslemDurumuMaksimum(double Maksimum);
    void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum);
    void IslemDurumuMetni(const QString& Metin);
    void IslemDurumuBitir();
    void FrameGoster(TFrameKontrol* K, bool Goster);
    void FrameGosterildi(TFrameKontrol* K);
    void FrameKomutlariniAyarla(TFrameKontrol* K);
    void DegisiklikGostergesi();
    void DegisiklikAlgilanmadi();
    void KomutSuresiniGoster(TFrameKomutu Komut, int64_t Milisaniye);
    QProgressBar* pIslemDurumu() const { return fIlerleme; }
    QPushButton* btnIslemIptal() const { return fIptal; }
    QLabel* DurumPaneli(int No) const;
    int Topluilerle = 0;
    // Whether the last step moved the bar (the messages were pumped then).
    bool SonAdimGuncelledi() const { return fSonAdimGuncelledi; }

    // ---- the account-code editors ----
    // The code's row in the shared account finder: found, and its kind.
    void HesapBulFunction(const QString& HesapKodu, VxHesapPlaniHesapBilgisi& Bilgi);
    // A missing code of an editor: made directly under the editor's new-account name, else
    // offered through the ledger's new-account dialog. False for a template code ("@").
    bool HesapAcmaOnerisi(QWidget* Sahip, QString& Kod);
    void HesapListesiBagla(MurvaExpress::TvxFilterHesapKoduProperties* P);
    void HesapKoduDugmesi(TcxCustomEdit* Editor, int DugmeIndeksi, int DegisiklikOlayi = 0);
    // The account editors' picker: the general ledger's chart, shared by every screen.
    void HesapListesi(uint8_t Defter, MurvaExpress::TvxFilterHesapKoduProperties* P);
    void HesapBul(uint8_t Defter, const QString& Kod, const QString& FirmaKodu,
                  VxHesapPlaniHesapBilgisi& Bilgi, int Yil);
    // The account-code editors' new-account and edit-account dialogs (the chart's account dialog,
    // set with the working screens); true when the account was written, Kod the new one's code.
    std::function<bool(QString&Kod)> YeniHesapSor, HesapDuzeltSor;

    // ---- services for screens and reports ----
    void BaskiOnIzlemeSabitDegiskenler(FrxCxReport::TfrxcxReport* Rapor);
    void IpucuBalonuGoster(QWidget* Kontrol, const QString& Ipucu, const QString& Baslik,
                           int MaksimumGenislik);
    void IpucuBalonunuGizle();
    static QString ResimFiltresi();
    // The message of an editor's refused value instead of a crash report; true when handled.
    bool DuzenleyiciHatasiIsle(const std::exception& Hata);
    void AyarlardanTemaSecildi();
    void UygulamaMenusuTabChanged(TdxRibbonBackstageViewTabSheet* Sekme);
    TdxRibbonBackstageView* UygulamaMenusu() const { return fUygulamaMenusu; }
    TdxRibbonBackstageViewTabSheet* bstabYazdir() const { return fBsYazdir; }
    TdxRibbonBackstageViewTabSheet* bstabAyarlar() const { return fBsAyarlar; }
    TdxRibbonBackstageViewTabSheet* bstabGuncelle() const { return fBsGuncelle; }
    TdxRibbonBackstageViewTabSheet* bstabHesap() const { return fBsHesap; }
    // The parts the settings and update forms put into their tabs (built by their subsystems).
    std::function<void(int)> AyarlarCalistir, GuncellemeCalistir;
    // "E-Fatura Mükellefi Sorgulama": the number asked for (tests replace the box; unset: an input
    // box; false when cancelled), then put to the firm's integrator.
    std::function<bool(QString& VergiNo)> MukellefNoSor;
    void EFaturaKullaniciSorgula();
    std::function<void()> AyarlarKapat;
    // The settings screen, made once while the working screens are made (nullptr before).
    TAyarlar_Sanal* AyarlarEkrani() const { return fAyarlarEkrani; }
    // The stored files of a record: the file list of its owner.
    void DosyalariAc(int IslemID, int IslemKodu, const QString& BelgeNo, TDateTime Tarih);
    void CariHareketleriAc(const QString& CariKodu);
    void CariDetayliHareketleriAc(const QString& CariKodu);
    void StokHareketleriAc(const QString& StokKodu, const QString& CariKodu);
    bool EtiketBasimiAc(int IslemID);
    void YevmiyeKaydiGoster(int IslemID);
    // The e-invoice user query through the firm's integrator (the documents wing's).
    bool EFaturaMukellefiSorgula(const QString& VergiNo, EntegratorBaglantisi::TBasitSonuc& Sonuc);
    // New documents and vouchers start with the user's own "Entegre" choice.
    int VarsayilanEntegreAyari() const { return DefaultEntegerAyari; }

    // ---- theme ----
    void TemayiUygula();
    QColor TemaZeminRengi, TemaYazirengi;
    int TemaNo = 0;
    bool TLYuvarlama = false; // setting 95
    TcxGridTableViewStyleSheet* GridStili() const { return fGridStili.get(); }
    QColor BelirginAlanRengi, ZorunluAlanRengi, PencereBasligiRengi;

    // ---- keyboard, quick access, screenshot ----
    bool ModulTusu(int Tus, Qt::KeyboardModifiers Shift);
    bool ModalFormTusuIsle(QWidget* Form, int Tus, Qt::KeyboardModifiers Shift);
    void HizliErisimiAc();
    void HizliErisimiKapat();
    void HizliErisimListesiniDoldur();
    void HizliErisimCalistir();
    bool HizliErisimAcik() const;
    QLineEdit* aHizliErisim() const { return fHizliErisim; }
    TcxGridTableView* grHizliErisim() const { return fHizliListe; }
    static QString HizliErisimAramaMetni(const QString& Metin);
    static QString EkranGoruntusuDosyaAdi(const QString& ProgramAdi, const QString& Baslik);
    QImage EkranGoruntusuAl() const;
    void EkranGoruntusuKaydet();
    // Where the quick-access fall-back opens the browser (tests replace it).
    std::function<void(const QUrl&)> TarayiciAc;
    // The save dialog of the screenshot (tests replace it): the suggested name in, the chosen out.
    std::function<QString(const QString&)> GoruntuDosyasiSor;
    QString AktifKontrolGirisDegeri;
    bool AlandaDuzenlemeYapiliyor = false;
    void EscBasildi();
    void KapatKomutu(); // "Kapat": back to the screen shown before
    // The mask of the focused field by the code its name ends in ("_TF", "_TC", "_VN").
    void AlanMaskeleriniAyarla();
    // Ctrl+Alt+Backspace: the journal-view screen's next page (after the last, the first).
    void YevmiyeSayfasiniIlerlet();

    // The hidden keys' screens (the SQL console, the monitor); built by their subsystems, reached
    // only with the rights of their screens.
    std::function<void()> SQLKonsoluGoster, SQLMonitoruGoster;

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
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The shown screen's title, commands, panel and help in the window; it becomes the current one.
    void EkranOnde(const TFrameSinifi* S, QWidget* Ekran);
    void FormCreate();
    void ArayuzuKur();
    void KomutlariKur();
    void KancalariKur();
    void KancalariKaldir();
    void FormShow();
    bool FormCloseQuery();
    void GenelKomutCalistir(const QString& Aksiyon);
    bool KomutCalistirilabilir(QAction* a) const;
    void NavBarKomutuEkle(const QString& Kategori, QAction* a);
    void KisayolTuslariniAyarla();
    void OdakDegisti(QWidget* Eski, QWidget* Yeni);
    bool GizliTus(QKeyEvent* e);
    bool BaskiSekmesiAcik() const; // the application menu shows its print tab
    bool EscYetkisi(const QString& Ekran) const;
    void Durum(const QString& Metin);
    // Columns of the logged-in user's row in the management database (Null when not there).
    QList<Variant> KullaniciAlanlari(const QStringList& Alanlar) const;
    void MesajIsle();

    TAnaOrtami fOrtam;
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
    std::unique_ptr<TcxGridTableViewStyleSheet> fGridStili, fGridStiliBanded;
    TIslemMesaji* fIslemMesaji = nullptr;
    TAyarlar_Sanal* fAyarlarEkrani = nullptr; // owned through the settings page of the application menu
    void AyarlarEkraniniOlustur();            // the settings page's hooks and the firm commands, at login
    void AyarlarEkraniniYap();                // the settings screen itself, when its page is first shown
    QPointer<FrxPreview::TBaskiOnIzleme> fBaskiOnIzleme; // in the print tab of the application menu
    BelgeEntegrasyonu::TYevmiyeServisi fYevmiyeServisi;
    TAyar* fAyar1 = nullptr;
    Kitaplik::TFirmaBilgileri fFirmaBilgileri;
    bool fProgramKapatildi = false;
    // While the window is made and logs in, the commands' handlers come one by one: the rights are
    // applied once, when they are all in.
    int fYetkilerErtelendi = 0;
    bool fYetkilerBekliyor = false;
    void YetkileriYenile();
    bool fBaglantiKopmasiIsleniyor = false;
    bool fSonAdimGuncelledi = false;
    bool fEscIletiliyor = false; // Esc on its way to the focused control

    QHash<QString, QAction*> fAksiyonlar;          // lower-case name
    QHash<QString, QString> fAksiyonEkrani;        // lower-case action → screen class
    QHash<QString, QStringList> fEkranAksiyonlari; // lower-case screen class → its actions, in table order
    QHash<QString, std::function<void()>> fOzelKomutlar;
    QHash<QString, QMenu*> fModulMenuleri;
    QHash<QString, QToolButton*> fModulDugmeleri;
    QSet<QString> fGizliModuller; // sub-items hidden in this program
    TdxRibbonTab* fTabCalisma = nullptr;
    TdxRibbonTab* fTabAraclar = nullptr;
    TdxRibbonTab* fTabSikKullanilanlar = nullptr;
    TdxRibbonGroup* fSikKullanilanlar = nullptr;
    TdxRibbonBackstageView* fUygulamaMenusu = nullptr;
    TdxRibbonBackstageViewTabSheet *fBsHesap = nullptr, *fBsYazdir = nullptr, *fBsAyarlar = nullptr,
                                   *fBsGuncelle = nullptr;
    QLabel* fHesapBilgisi = nullptr;
    QLabel* fIletisimSunucusuDurumu = nullptr;
    QWidget* fSekmeAlani = nullptr;
    TBildirimler* fBildirimler = nullptr; // the clock, the message alerts and notices (owned)
    QToolButton* fKullaniciDugmesi = nullptr;

    QStackedWidget* fSolKenar = nullptr; // 0 commands, 1 quick access
    TdxNavBar* fNavBar = nullptr;
    QLineEdit* fHizliErisim = nullptr;
    QToolButton* fHizliErisimKapat = nullptr;
    TcxGridTableView* fHizliListe = nullptr;
    QComboBox* fCalismaYili = nullptr;
    QWidget* fOzelPanelYeri = nullptr;
    QPointer<QWidget> fOzelPanel;
    QFrame* fBaslikCubugu = nullptr;
    QLabel* fBaslik = nullptr;
    QWidget* fCalismaAlani = nullptr;
    QWidget* fFrameAcilmaAlani = nullptr;
    QTextBrowser* fHizliYardim = nullptr;
    QLabel* fPaneller[6] = {};
    QLabel* fDegisiklikUyarisi = nullptr;
    QProgressBar* fIlerleme = nullptr;
    QPushButton* fIptal = nullptr;
    QFrame* fBalon = nullptr;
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
