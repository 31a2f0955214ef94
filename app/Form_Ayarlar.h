#pragma once
// "AYARLAR / PARAMETRELER": the firm's numbered settings (the one AYARLAR row of the firm-year),
// the account-code templates, the logged-in user's theme, the workstation's scaling and its
// e-signature choices. The main window makes it once and shows it in the "Seçenekler" page of its
// application menu; it can also run as a dialog. Saving writes the row in one transaction and
// makes every cached copy of the settings fresh again.
#include "platform/types/Variant.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace fb {
class Database;
}
namespace os {
class SettingsStore;
}
namespace DijitalImza {
struct TSertifikaSatiri;
}

// What the settings screen needs of the program around it; the main window fills it, tests give
// their own.
struct TAyarlarOrtami {
    fb::Database* Db = nullptr;           // the firm-year database
    os::SettingsStore* Ayarlar = nullptr; // the workstation's session settings
    // The logged-in user's colour scheme (TEMA) and style (TEMA_STIL); none when no user row is open.
    std::function<std::optional<std::pair<QString, int>>()> TemaOku;
    std::function<void(const QString& Tema, int TemaStil)> TemaYaz;
    // After a save: the main window re-applies the theme (when it changed) and re-reads the values
    // it keeps of the settings.
    std::function<void(bool TemaDegisti)> AyarlarKaydedildi;
    std::function<void()> UygulamaMenusunuKapat;
    // The certificate store's folder; empty: the user's own.
    QString SertifikaKlasoru;
};

class TAyarlar_Sanal final : public QDialog {
    Q_OBJECT
public:
    explicit TAyarlar_Sanal(const TAyarlarOrtami& Ortam, QWidget* parent = nullptr);
    ~TAyarlar_Sanal() override;

    // Shows the screen: inside Yer (the application menu's settings page) when UygulamaMenusunden,
    // else as a modal dialog. False when the user has no right to it; in a dialog, true when the
    // settings were saved.
    bool Execute(bool UygulamaMenusunden, QWidget* Yer = nullptr);
    // The user's value right "TKisiselAyar" is false: told, and nothing is loaded.
    bool GirisYetkisiYok();
    void AyarlariYukle();
    void btnKaydetClick();
    void btnVarsayilanaDonClick();
    // The application menu closes: an open card connection ends and the e-signature tab is to be
    // loaded again.
    void Kapat();
    void btnBakim_VeritabaniniIndeksleClick();
    // The re-indexing's work: deactivates every user index but the primary keys, then activates
    // them again. Devam is asked between indexes; once false, nothing more is done.
    void islem_VeriTabaniniYenidenIndeksleGerceklestir(const std::function<bool()>& Devam = {});

    // ---- the e-signature tab ----
    void EImzaAyarlariniYukle();
    void SertifikalariListele();
    bool PKCS11Ac();
    void KartOkuyuculariDoldur();
    void VarsayilanSertifikaYap();
    // Takes a PKCS#12 file into the certificate store (its password asked for) and lists again.
    bool SertifikaEkle(const QString& Dosya, const QString& Parola);

    // ---- the account-code tab ----
    void OtomatikTanimlariYap();
    void TanimlariBosalt();
    // The four clearing actions: 0 current accounts, 1 banks, 2 stock, 3 cash boxes.
    bool KartKodlariniSil(int Tablo);

    // ---- for the main window and the tests ----
    QTabWidget* Sayfa() const { return fSayfa; }
    QWidget* tsGenel() const { return fGenel; }
    QWidget* tsTema() const { return fTema; }
    QWidget* tsEntegrasyon() const { return fEntegrasyon; }
    QWidget* tsEImza() const { return fEImza; }
    QWidget* tsBakim() const { return fBakim; }
    QPushButton* btnKaydet() const { return fKaydet; }
    QPushButton* btnVarsayilanaDon() const { return fVarsayilan; }
    QTreeWidget* grAyarlar() const { return fGrid; }
    QTreeWidget* vgHesapKodlari() const { return fHesapKodlari; }
    QTreeWidget* grSertifikaListesi() const { return fSertifikalar; }
    QComboBox* aTema() const { return fTemaSecimi; }
    QComboBox* aTemaStili() const { return fTemaStili; }
    QComboBox* aOlcekleme() const { return fOlcekleme; }
    QComboBox* aUyumlulukCozunurlugu() const { return fCozunurluk; }
    QComboBox* cbSertifikaKaynagi() const { return fKaynak; }
    QLineEdit* aPKCS11Kitapligi() const { return fKitaplik; }
    QComboBox* cbKartOkuyucu() const { return fOkuyucu; }
    QLineEdit* aKartSifresi() const { return fPin; }
    // The editor of a general-tab column (nullptr for a column the tab does not show).
    QWidget* Editor(const QString& Alan) const { return fEditorler.value(Alan); }
    // The value a general-tab editor holds, as it would be stored.
    Variant EditorDegeri(const QString& Alan) const;
    void EditorDegeriAyarla(const QString& Alan, const Variant& Deger);
    // The template row of a column in the account-code tab.
    QTreeWidgetItem* HesapKoduSatiri(const QString& Alan) const { return fSablonSatirlari.value(Alan); }
    // Whether the e-signature tab was loaded in this showing.
    bool EImzaYuklendi() const { return fEImzaYuklendi; }

    bool fUygulamaMenusunden = false;
    bool NoterSifreDegisti = false;
    bool feImzaAyarlariDegisti = false;
    QString VarsayilanEImzaSeriNo;
    int Tag = 0;

    // The file dialog of the PKCS#11 library's browse button (tests replace it).
    std::function<QString()> KitaplikSor;

private:
    void GenelSekmeyiKur();
    void TemaSekmesiniKur();
    void EntegrasyonSekmesiniKur();
    void EImzaSekmesiniKur();
    void BakimSekmesiniKur();
    void SayfaChange();
    void Degisti();
    void EImzaDegisti();
    void SertifikaKaynagiDegisti();
    void KitaplikDegisti();
    void SatirlariGoster();
    void HesapKoduSec(const QString& Alan);
    void SablonGorunumunuYenile(QTreeWidgetItem* Satir);
    void SifreDegisti(const QString& Alan);
    QString SertifikaKlasoru() const;

    TAyarlarOrtami fOrtam;
    QTabWidget* fSayfa = nullptr;
    QWidget *fGenel = nullptr, *fTema = nullptr, *fEntegrasyon = nullptr, *fEImza = nullptr,
            *fBakim = nullptr;
    QPushButton *fKaydet = nullptr, *fVarsayilan = nullptr;
    QTreeWidget* fGrid = nullptr;
    QTreeWidget* fHesapKodlari = nullptr;
    QTreeWidget* fSertifikalar = nullptr;
    QComboBox *fTemaSecimi = nullptr, *fTemaStili = nullptr, *fOlcekleme = nullptr, *fCozunurluk = nullptr;
    QComboBox *fKaynak = nullptr, *fOkuyucu = nullptr;
    QLineEdit *fKitaplik = nullptr, *fPin = nullptr;
    QList<QWidget*> fPKCS11Satirlari;
    QTreeWidgetItem* fKilitTarihiSatiri = nullptr;
    QHash<QString, QWidget*> fEditorler;
    QHash<QString, QTreeWidgetItem*> fSablonSatirlari;
    QHash<QString, Variant> fSatir; // the stored row as loaded
    QStringList fDegisenSifreler;   // password columns typed into in this showing
    Variant fSatirID;               // Null: the firm-year has no AYARLAR row yet
    QString fYuklenenTema;
    int fYuklenenTemaStili = 0;
    bool fEImzaYuklendi = false;
    bool fYukleniyor = false;
    bool fKaydedildi = false;
};

// The colour-scheme text shown for a stored TEMA: a text longer than three characters, or none,
// counts as "0".
QString GosterilenTema(const Variant& Tema);
