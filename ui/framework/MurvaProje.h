#pragma once
// The project component: ties the program's forms together. It opens forms by name, class, form
// link or action into a work area, keeps the modules and form links, broadcasts firm, year, period,
// settings, staff, cash-register and branch-list changes to the open forms' command components,
// loads the language texts and fills the navigation bar with the active form's commands.
#include "platform/types/DateTime.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Ribbon.h"
#include "ui/framework/MurvaForm.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class TcxRichEdit;
class TdxLayoutItem;
class TdxNavBar;
class TdxRibbon;
class TdxRibbonTab;

namespace MurvaExpress {

class TMurvaProje;

// The project's stored texts: each byte becomes eight decimal digits, part of them drawn at random,
// so that the same value is stored differently each time. Obfuscation only, never protection:
// nothing secret is stored this way.
QByteArray KarisikMetinUret(const QByteArray& Metin);
// Raises std::invalid_argument on a text that no encoding gives.
QByteArray KarisikMetinCoz(const QByteArray& Metin);

class TMurvaModul {
public:
    QString ModulAdi;
    int ModulID = 0;
    QString AksiyonAdi;
    QString SekmeAdi;
    QString SesKomutu;
    QString DefaultFormAdi;
    QString SonFormAdi;
    TMurvaProje* Proje = nullptr;
    // The action named AksiyonAdi: in the project's action list, else among the project owner's
    // children, else the main window's (a module without a project takes the current project).
    QAction* Aksiyon() const;
};

class TMurvaModuller {
public:
    explicit TMurvaModuller(TMurvaProje* Proje) : fProje(Proje) {}
    TMurvaModul* Add();
    TMurvaModul* Items(int Sira) const { return fOgeler.at(size_t(Sira)).get(); }
    int Count() const { return int(fOgeler.size()); }
    void Clear() { fOgeler.clear(); }
    TMurvaModul* Bul(int ModulID) const;
    TMurvaModul* Bul(const QString& ModulAdi) const;
    TMurvaModul* Bul(const QAction* Aksiyon) const;
    TMurvaModul* Bul(const TdxRibbonTab* Sekme) const;

private:
    TMurvaProje* fProje;
    std::vector<std::unique_ptr<TMurvaModul>> fOgeler;
};

class TMurvaFormBaglantisi {
public:
    int FormID = 0;
    QString FormAdi; // the class name without its leading "T"; also the form's object name
    int ModulID = 0;
    QString EkranAdi;
    QString FormBasligi;
    YetkiKontrol::TYetkiTurleri Yetkiler; // not stored
    QString AksiyonAdi;
    QString SesKomutu;
    QString OzelKod1, OzelKod2, OzelKod3;
    TMurvaProje* Proje = nullptr;
    QAction* Aksiyon() const;
    QAction* ModulAksiyonu() const;
    // The open form whose object name is FormAdi (any case).
    QWidget* Form() const;
};

class TMurvaFormBaglantilari {
public:
    explicit TMurvaFormBaglantilari(TMurvaProje* Proje) : fProje(Proje) {}
    TMurvaFormBaglantisi* Add();
    TMurvaFormBaglantisi* Items(int Sira) const { return fOgeler.at(size_t(Sira)).get(); }
    int Count() const { return int(fOgeler.size()); }
    void Clear() { fOgeler.clear(); }
    TMurvaFormBaglantisi* Bul(const QString& FormAdi) const;
    TMurvaFormBaglantisi* BulID(int FormID) const;
    TMurvaFormBaglantisi* Bul(const QAction* Aksiyon) const;
    TMurvaFormBaglantisi* Bul(const TFrameSinifi* Sinif) const;
    // The open form of the class; with YoksaOlustur one is opened hidden when none is open.
    QWidget* FormBul(const TFrameSinifi* Sinif, bool YoksaOlustur);

private:
    TMurvaProje* fProje;
    std::vector<std::unique_ptr<TMurvaFormBaglantisi>> fOgeler;
};

struct TProjeVersion {
    int Major = 0, Minor = 0, Build = 0, Data = 0;
    TDateTime Tarih;
};

struct TMurvaProjeFormTasarimi {
    QString IniDosya;
    bool Aktif = false;
};

enum TMurvaProjePencereSistemiOgesi { ppsCalismaAlani, ppsTileControl, ppsRibbon };
using TMurvaProjePencereSistemi = Set<TMurvaProjePencereSistemiOgesi, 4>;

struct TDilDegeri {
    QString Adi, Degeri;
};

class TMurvaProje : public QObject {
    Q_OBJECT
public:
    explicit TMurvaProje(QObject* Owner = nullptr);
    ~TMurvaProje() override;

    QPointer<QObject> VeriTasarimi; // stored, not used here
    // Where module and form-link actions are looked up first (its QAction children, by name).
    QPointer<QObject> ActionList;
    QPointer<QWidget> CalismaAlani;
    TdxRibbon* Ribbon() const { return fRibbon; }
    void SetRibbon(TdxRibbon* Ribbon);
    QPointer<TdxNavBar> NavBar;
    TcxRichEdit* IpucuBileseni() const { return fIpucuBileseni; }
    void SetIpucuBileseni(TcxRichEdit* R) { fIpucuBileseni = R; }
    QPointer<TdxLayoutItem> OzelPanel;
    TMurvaProjeFormTasarimi FormTasarimi;
    // The action of each generic command (unset: a separator in the navigation bar).
    std::array<QPointer<QAction>, IslemSayisi> IslemAksiyonlari;
    // The main window (its font for the quick help; the last place actions are looked up).
    QPointer<QWidget> AnaForm;
    QWidget* AnaPencere() const;

    std::function<void(const QString& FormAdi, TMurvaFormBaglantisi* Baglanti, bool& Onay)> OnFormAc;
    std::function<void(QWidget* Form)> OnFormAcildi;
    std::function<void(const TKullanilanKomutlar&)> OnIslemDugmeleri;

    TMurvaModuller& Moduller() { return fModuller; }
    TMurvaFormBaglantilari& Formlar() { return fFormlar; }
    int ProgramID = 0;
    TProjeVersion Version;
    QStringList* IpucuSatirlari = nullptr;
    QStringList DegisecekHizliYardimRenkleri;

    QPointer<QWidget> AktifForm;
    QPointer<TMurvaForm> AktifMurvaForm;
    TMurvaModul* AktifModul = nullptr;
    bool Ribbon_ModalFormAcik = false;
    QPointer<TdxRibbonTab> Ribbon_ModalFormSekmesi;
    bool FormAciliyor() const { return fFormAciliyor; }
    QWidget* OncekiAktifForm() const { return fOncekiAktifForm; }

    // ---- opening forms ----
    bool FormAc(const QString& FormAdi, TMurvaFormBaglantisi* FormBaglantisi, bool Modal,
                const TFrameSinifi* Sinif = nullptr, bool Gizli = false);
    bool FormAc(const TFrameSinifi* FormSinifi, bool Modal);
    bool FormAc(QAction* Aksiyon, bool Modal);
    bool Ribbon_ModalFormAc(const QString& FormAdi) { return FormAc(FormAdi, nullptr, true); }
    bool Ribbon_ModalFormAc(const TFrameSinifi* FormSinifi) { return FormAc(FormSinifi, true); }
    bool Ribbon_ModalFormAc(QAction* Aksiyon) { return FormAc(Aksiyon, true); }
    void Ribbon_ModalFormKapat();
    void OncekiEkranaDon();
    bool AksiyonCalistir(QAction* Aksiyon);
    void IslemDugmeleriniGuncelle(TMurvaForm* Form = nullptr);
    // The open forms: those this project made (freed with it), then the other forms with a
    // command component.
    QList<QWidget*> AcikFormlar() const;
    QWidget* AcikFormBul(const TFrameSinifi* Sinif) const;

    // ---- broadcasts ----
    void YilDegisti();
    void DonemDegisti();
    void FirmaDegisti();
    void AyarlarDegisti();
    void PersonelDegisti();
    void SubeListesiDegisti();
    // Skips the forms of the class (and its descendants) that caused the change.
    void YazarKasaDegisti(const QMetaObject* AtlanacakFormSinifi = nullptr);

    // ---- language ----
    // The folder (with a trailing separator) the "Languages" folder is found under: the program's data.
    QString ProgramKlasoru;
    // Reads "Languages/<DosyaAdi>.txt" (key|value lines, UTF-8 or code page 1254). A line without "|"
    // is skipped and named in DilHatalari; a missing file leaves the table empty. Every open form's
    // command component is told. Always true.
    bool DilYukle(const QString& DosyaAdi);
    QString DilDegeri(const QString& DegerAdi) const;
    const std::vector<TDilDegeri>& DilDegerleri() const { return fDilDegerleri; }
    const QStringList& DilHatalari() const { return fDilHatalari; }

    // ---- others ----
    void ModulSekmeleriVisible(bool Visible, const QList<TdxRibbonTab*>& Haricler);
    TMurvaProjePencereSistemi PencereSistemi() const;
    int SiradakiModulID() { return ++fSonModulID; }
    int SonModulID() const { return fSonModulID; }

    // The stored entries (Data1 … Data9, modules' and links' own entries). Reading keeps a field's
    // previous value when its entry cannot be read.
    QJsonObject Kaydet() const;
    void Oku(const QJsonObject& Kayit);

private:
    void RibbonSekmeDegisiyor(TdxRibbonTab* Yeni, bool& Izin);
    void NavBarDoldur();
    void Yayinla(const std::function<void(TMurvaForm*)>& Bildir, const QMetaObject* Atla = nullptr);

    QPointer<TdxRibbon> fRibbon;
    QPointer<TcxRichEdit> fIpucuBileseni;
    TMurvaModuller fModuller;
    TMurvaFormBaglantilari fFormlar;
    std::vector<TDilDegeri> fDilDegerleri;
    QStringList fDilHatalari;
    int fSonModulID = 0;
    QPointer<QWidget> fOncekiAktifForm;
    QList<QPointer<QWidget>> fAcikFormlar;
    bool fFormAciliyor = false;
    std::function<void(TdxRibbonTab*, bool&)> fOrjinalRibbonTabChanging;
};

// The first project made in the process (until it goes).
TMurvaProje* AktifProje();
// Shows the form modally and returns its result.
int ModalGoster(QWidget* Form);

} // namespace MurvaExpress
