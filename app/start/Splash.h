#pragma once
// The start window: the first window of the program and its hidden owner for the whole run. It
// connects to the management database of the chosen data location (creating and upgrading it),
// logs the user in, lists the firm-years the user may open, loads the rights and hands over to the
// main window; its other pages show the server, the machine, the backup and the workstation's
// settings.
#include "app/start/OturumAyarlari.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "ui/framework/OlcekliForm.h"

#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QWidget;
class TSplashAyarlarSayfasi;
class TSplashFirmaSayfasi;
class TSplashIlerlemeSayfasi;
class TSplashOturumSayfasi;
class TSplashSistemSayfasi;
class TSplashSunucuSayfasi;
class TSplashYedeklemeSayfasi;

namespace crypto {
class SecretStore;
}
namespace os {
class SettingsStore;
}

class TSplash;

// The main window as the start window hands over to it: created once, it opens the chosen firm-year
// and shows itself. False when it could not load; the start window then stays.
class TAnaPencereGecisi {
public:
    virtual ~TAnaPencereGecisi() = default;
    virtual bool AnaFormuYukle(TSplash& Splash) = 0;
    // Ends the run from the main window, writing nothing more (the connection to the server is
    // lost); nothing while the window was never made.
    virtual void ProgramiKapat() {}
    // The end signal reaches the main window: it closes without questions. False when the window
    // was never made (the start window then closes instead).
    virtual bool SinyalleKapat() { return false; }
};

// The connection to the database server was lost; the program is ending.
extern bool BaglantiKoptu;

// Tells that the connection to the database server is lost and why that may be, once for the
// run: false when it was already told (the program is ending).
bool BaglantiKopmasiniBildir();

// The administration panel of the start window's management database (it guards itself with the
// administrator password and asks for a first one on a fresh database).
class TYonetimPaneli {
public:
    virtual ~TYonetimPaneli() = default;
    virtual void Goster(TSplash& Splash) = 0;
};

struct TSplashOrtami {
    os::SettingsStore* Ayarlar = nullptr;
    const crypto::SecretStore* Kasa = nullptr;
    QString ProgramKlasoru;        // with a trailing separator
    QString VarsayilanVeriKlasoru; // the local location written at the first start
    QString TasarimDosyasi;        // the management design (Yonetim.xml)
    TAnaPencereGecisi* AnaPencere = nullptr;
    TYonetimPaneli* Yonetim = nullptr;
    // Called once as the window is about to lay out its first text (the program start waits there for
    // the font configuration it reads on a thread of its own); none in tests.
    std::function<void()> IlkMetinOncesi;
};

class TSplash : public TOlcekliForm {
    Q_OBJECT
public:
    enum TSayfa {
        spOturum,
        spFirmaListesi,
        spSunucu,
        spIsletimSistemi,
        spYedekleme,
        spIlerlemeDurumu,
        spAyarlar
    };

    explicit TSplash(const TSplashOrtami& Ortam, QWidget* parent = nullptr);
    ~TSplash() override;

    bool Onaylandi = false;
    bool VeriKlasorleriDegisti = false;

    // Services for other windows.
    void Durum(const QString& Metin);
    QString KullaniciAdiSoyadi(const QString& KullaniciKodu);
    QString SonKayitEdenMetni(const QString& KullaniciKodu);
    fb::Database& dbYonetim() { return fDbYonetim; }
    const TSplashOrtami& Ortam() const { return fOrtam; }
    // The chosen location's folder as last connected ("host:path" for a server).
    QString VeriKlasoru() const { return fVeriKlasoru; }
    fb::Transaction& taYonetim() { return fTaYonetim; }
    QString VarsayilanFirmaKodu() const;
    // The firm-year chosen on the firm page (or by the location): year, code, name and rights id.
    // They are the run's session's (Kitaplik::Oturum().FirmaYili), which the firm page fills.
    int SeciliYil() const { return Kitaplik::Oturum().FirmaYili.GirisYili; }
    QString SeciliFirmaKodu() const { return Kitaplik::Oturum().FirmaYili.FirmaKodu; }
    QString SeciliFirmaAdi() const { return Kitaplik::Oturum().FirmaYili.FirmaAdi; }

    // Operations of the window.
    void YuklemeBitti();
    bool YonetimVeritabaninaBaglan(bool KapatHatada);
    bool KullaniciDogrula(const QString& KullaniciKodu, const QString& Parola);
    bool FirmaListesiniDoldur(const QString& FirmaYili);
    void FirmaListesiniGoster();
    void YetkileriYukle(int YetkiID);
    void UygulamayiYukle();
    void YonetimEkraniniAc();
    void GirisYap();     // "&Giriş" of the login page
    void FirmayaGiris(); // "&Giriş" of the firm page
    void SayfaGoster(TSayfa Sayfa);
    TSayfa AktifSayfa() const;

    // Settings tab.
    void OturumAyarlariniOku();
    bool OturumAyarlariniYaz(); // false when the store could not be written
    void AyarlarKaydedilemedi();
    bool fAtlananlarBildirildi = false, fYazmaHatasiBildirildi = false;
    const OturumAyarlari::TOturumAyarlari& Ayarlar() const { return fAyarlar; }
    // Adds or edits a location as the dialog returned it; a name another location has is refused
    // with a message. -1 adds.
    bool KonumKaydet(int Sira, const OturumAyarlari::TVeriKonumu& Konum);
    void KonumSil(int Sira);
    void KonumVarsayilan(int Sira);

    // Backup.
    void YedeklemeSayfasiniGoster();
    bool YedeklemeYap();
    // The check before a firm-year is entered; true when the entry goes on at once.
    bool YedeklemeKontrolu(const QString& FirmaKodu);

    // Server and system pages.
    void SunucuSekmesiniYenile();
    void SistemSayfasiniDoldur();

    // The widgets, for the program's own tests and the sample windows. (A page's widget is made
    // with its page: asking for it builds the page, which stays where it is in the stack.)
    QComboBox* cbVeritabani() const;
    QLineEdit* edKullaniciKodu() const;
    QLineEdit* edParola() const;
    QLabel* lblBuyukHarf() const;
    QPushButton* btnGiris() const;
    QTreeWidget* tlFirmalar();
    QPushButton* btnFirmaGiris();
    QPlainTextEdit* mmYedek();
    QLabel* lblSunucu();
    QLabel* lblPort();
    QLabel* lblDisIp();
    QLabel* lblIsletimSistemi();
    QLabel* lblHafiza();
    QLabel* lblIslemci();
    QLabel* lblDurum();
    QPushButton* btnBaslat();
    QPushButton* btnDurdur();
    QTreeWidget* grVeriKlasorleri();
    QLineEdit* edFirebirdKullanicisi();
    QLineEdit* edFirebirdParolasi();
    QLineEdit* edFirebirdYoneticiKullanicisi();
    QLineEdit* edFirebirdYoneticiParolasi();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The window with its frame in the middle of its screen's free area, its top left kept on it.
    void EkranaOrtala();
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The management database's connection is lost: told, and the run ends as when the
    // firm-year's is lost.
    void dbYonetimLostConnect();
    // The area the window's own controls go into.
    QWidget* IstemciAlani() const { return fIstemci; }
    void OturumSayfasiniBagla();
    // The pages built when first shown, in their places of the page stack.
    TSplashFirmaSayfasi& Firma();
    TSplashSunucuSayfasi& Sunucu();
    TSplashSistemSayfasi& Sistem();
    TSplashYedeklemeSayfasi& YedekSayfasi();
    TSplashIlerlemeSayfasi& Ilerleme();
    TSplashAyarlarSayfasi& AyarlarSayfasi();
    void AyarlarSayfasiniDoldur();
    void SayfaYerlestir(TSayfa Sayfa, QWidget* Yeni);
    bool IletisimPortuAcik() const;
    void KonumSecildi(int Sira);
    void BuyukHarfGuncelle();
    void KonumTablosunuDoldur();
    bool FirmaSatiriniSec(bool Yedek);
    QString YedeklemeKlasoruAl();
    void GuncellemeOncesiYedek();

    TSplashOrtami fOrtam;
    OturumAyarlari::TOturumAyarlari fAyarlar;
    fb::Database fDbYonetim;
    fb::Transaction fTaYonetim;
    VeriTasarimi::TVeriTAsarimi fTasarim; // the management design, read at the first connection
    bool fTasarimOkundu = false;
    QString fVeriKlasoru;
    QString fVeriKonumuAdi;
    bool fYedekSonrasiDevam = false;
    bool fYedekAliniyor = false;

    QWidget* fIstemci = nullptr;
    QStackedWidget* fSayfalar = nullptr;
    QWidget* fAltCubuk = nullptr;
    QLabel* fSurum = nullptr;
    TSplashOturumSayfasi* fOturum = nullptr;
    TSplashFirmaSayfasi* fFirma = nullptr;
    TSplashYedeklemeSayfasi* fYedek = nullptr;
    TSplashIlerlemeSayfasi* fIlerlemeSayfasi = nullptr;
    TSplashAyarlarSayfasi* fAyarlarSayfasi = nullptr;
    QTimer* fBuyukHarfZamanlayici = nullptr;
    TSplashSunucuSayfasi* fSunucu = nullptr;
    TSplashSistemSayfasi* fSistem = nullptr;
    bool fIletisimPortuAcik = false; // until the server page is built
    bool fAyarlarDegisti = false;
    bool fSunucuGirisiDegisti = false;
};

// The start window of the run (nullptr before it exists).
TSplash* Splash();
