#pragma once
// The print-preview form: the one place where every report of the program is prepared,
// previewed, printed, exported and mailed. Screens fill its report (AktifRapor) and call
// RaporYazdir; the form picks the design file (the standard design or a copy of the user's),
// applies the printer settings remembered for that design and shows or prints the pages.
//
// Files: the shipped designs in the report folder, the user's copies and edited designs in the user's
// report folder (FrxCxReport::TasarimKlasoru); the default design per report and the printer settings
// per design in the user's "RaporVar.ini".
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/OlcekliForm.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QRadioButton;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class QToolButton;
class TdxRibbonBackstageView;

namespace FrxPreview {

class TBaskiOnIzleme;

// The page setup of the previewed report: paper, orientation and margins.
class TSayfaYapisiPenceresi : public QDialog {
    Q_OBJECT
public:
    explicit TSayfaYapisiPenceresi(QWidget* Parent = nullptr);
    struct TKagit {
        QString Ad;
        int No;                     // the paper number of report pages; 256: a size of the user's own
        double Genislik, Yukseklik; // upright, in millimetres
    };
    static const QList<TKagit>& Kagitlar();
    void SayfadanAl(const report::ReportPage& Sayfa);
    void SayfayaYaz(report::ReportPage& Sayfa) const;

    QComboBox* Kagit = nullptr;
    QDoubleSpinBox *Genislik = nullptr, *Yukseklik = nullptr;
    QRadioButton *Dikey = nullptr, *Yatay = nullptr;
    QDoubleSpinBox *Sol = nullptr, *Ust = nullptr, *Sag = nullptr, *Alt = nullptr;
    QDialogButtonBox* Dugmeler = nullptr;

private:
    void KagidaGoreBoyut();
    bool fAyarlaniyor = false;
};

// Sharing kind of designs and settings; same ordinals as TFrameRaporPaylasimTuru.
enum TRaporPaylasimTuru { rptProgram, rptFirma, rptKullanici, rptKullaniciVeFirma };
using TRaporDegiskenleriniDoldurProc = std::function<void()>;

inline const QString OrjinalTasarimMetni = QStringLiteral("Orjinal Tasarım");
inline const QString VarsayilanRaporlarBolumu = QStringLiteral("VARSAYILAN RAPORLAR");
inline constexpr int TasarimResmi = 19;

// "<program folder>/RaporVar.ini".
QString RaporVarIniDosyasi();
// Prefix of the keys and sections: none, "<firm>_", "<user>_" or "<firm>_<user>_".
QString AyarOneki(TRaporPaylasimTuru Tur, const QString& FirmaKodu, const QString& KullaniciKodu);
// The file name without folder and extension.
QString DosyaKokAdi(const QString& Dosya);
// The text a design file is listed under: the name after its last "-", else the whole name.
QString TasarimMetni(const QString& Dosya);

struct TTasarimOgesi {
    QString Metin;
    QString Dosya;
    int Resim = TasarimResmi;
    int Etiket = 0; // 1: the standard design
};
// The standard design first, then every "<standard>-*.fr3" of the shipped and the user's report folders,
// each name once (the user's file when both have it).
QList<TTasarimOgesi> TasarimListesi(const QString& RaporDosyaAdi);

// Remembered printer settings of one design.
struct TBaskiAyarlari {
    QString Yazici;
    int Kopya = 1;
    int Harmanla = 0; // 0 collated, 1 not collated
    int Duplex = 0;   // 0 one side, 1 long edge, 2 short edge
};

// The form's current print (the part the global entries and the design commands read).
class TBaskiOnIzleme : public TOlcekliForm {
    Q_OBJECT
public:
    explicit TBaskiOnIzleme(QWidget* Parent = nullptr);
    ~TBaskiOnIzleme() override;

    FrxCxReport::TfrxcxReport* AktifRapor() const { return fAktifRapor.get(); }
    report::PreviewWidget* fPreview = nullptr;
    QPointer<QWidget> fBackStageTab;

    QString CariUnvani;
    QString RaporDosyaAdi;
    QString RaporAdi;
    QString FirmaKodu, KullaniciKodu;
    QPointer<QAbstractItemView> cxControl;
    TRaporPaylasimTuru RaporPaylasimTuru = rptProgram;
    // The screen of the last print that came through the print hook; cleared by every other print.
    QPointer<TFrameKontrol> FrameKontrol;
    TFrameRaporYazdirmaTuru YazdirmaTuru = fryYazdir;

    // The flow from a screen's request to the previewed or printed pages.
    void RaporYazdir(TRaporDegiskenleriniDoldurProc DegiskenleriDoldurProc, TRaporPaylasimTuru Tur,
                     const QString& RaporDosyaAdi, const QString& RaporAdi, QAbstractItemView* cxControl,
                     report::PreviewWidget* Preview, TFrameRaporYazdirmaTuru YazdirmaTuru,
                     const QString& FirmaKodu, const QString& KullaniciKodu);
    void RaporHazirla(TRaporPaylasimTuru Tur, const QString& RaporDosyaAdi, const QString& RaporAdi,
                      QAbstractItemView* cxControl, const QString& FirmaKodu, const QString& KullaniciKodu);
    bool RaporuHazirla(bool TasarimDegisti);
    void TasarimListesiniHazirla();
    QString VarsayilanTasarim() const;
    void VarsayilanTasarimKaydet(const QString& Ad);
    void OnIzlemeKontrolleriniAyarla();
    void RaporFocus();
    // The application menu whose print tab hosts the form; nullptr for any other host.
    TdxRibbonBackstageView* UygulamaMenusu() const;
    // The form is in sight: its application menu is open on its tab (any other host: visible).
    bool BaskiSekmesiAcik() const;
    // "Sayfa Yapısı": paper, orientation and margins for every page of the report, which is then
    // prepared again and shown; false when the window was cancelled.
    bool SayfaYapisi();

    // Printer settings of the selected design (section = prefix + design file name).
    QString AyarBolumu() const;
    void BaskiAyarlariniKaydet();
    void BaskiAyarlariniUygula();
    // The print boxes onto the report's print options.
    void BaskiKontrolleriniUygula();
    // Prints the prepared report with the print boxes; false (LastError of the report) on failure.
    bool Yazdir();

    // The design box: the selected item's file and text; choosing another item loads it.
    QString SeciliTasarimDosyasi() const;
    QString SeciliTasarimMetni() const;
    bool StandartTasarimSecili() const;
    void TasarimSec(int Index);

    // Design commands (the pop-up menu under btnTasarim).
    bool TasarimKopyala(const QString& YeniAd);
    void VarsayilanTasarimYap();
    bool TasarimDuzenle();
    bool TasarimSil();
    bool TasarimPaylas();
    int PaylasilanTasarimlariYukle();
    void TasarimMenusunuAyarla();

    // Export and e-mail.
    void PostaAlicilariTemizle();
    void PostaAlicisiEkle(const QString& EPosta, const QString& AdiSoyadi, const QString& FirmaUnvani);
    QStringList SeciliAlicilar() const;
    bool DisaAktar(const QString& DosyaAdi, bool Ac, QStringList* Yazilanlar = nullptr);
    bool DosyaKaydet(const QString& DosyaAdi = QString());
    bool EPostaGonder();

    // Controls (public for the screens and tests that drive them).
    QComboBox* aTasarim = nullptr;
    QComboBox* aYaziciListesi = nullptr;
    QComboBox* aSayfaAraligi = nullptr;
    QLineEdit* aSayfaAraligiNumaralar = nullptr;
    QComboBox* aHarmanla = nullptr;
    QComboBox* aDuplex = nullptr;
    QSpinBox* aKopyaSayisi = nullptr;
    QComboBox* aSayfaTipi = nullptr;
    QLabel* cxLabel1 = nullptr;
    QPushButton* btnYazdir = nullptr;
    QToolButton* btnTasarim = nullptr;
    QToolButton* btnYaziciOzellikleri = nullptr;
    QMenu* TasarimMenusu = nullptr;
    QComboBox* aZoom = nullptr;
    QLineEdit* aSayfa = nullptr;
    QLabel* aSayfaSayisi = nullptr;
    QToolButton* cxButton16 = nullptr; // "Ön İzlemeyi Düzenle": the prepared texts edited in place
    QComboBox* aExport = nullptr;
    QPushButton* aDosyaKaydet = nullptr;
    QPushButton* ePostaGonder = nullptr;
    QLineEdit* aGonderilecekKisiler = nullptr;
    QTableWidget* grPostaListe = nullptr;
    QWidget* dxOnizlemeYeri = nullptr;
    QWidget* biOnIzlemeYazdir = nullptr;
    QWidget* lgTasarim = nullptr;
    QTimer* Timer1 = nullptr;
    report::ComponentPrinter* dxComponentPrinter1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The printers are asked of the system when the page is first shown or a print needs them
    // (asking starts the print system's client), not when the program starts.
    void YaziciListesiniDoldur();
    void YazicilariHazirla();
    bool fYazicilarHazir = false;
    void SayfaAraligiDegisti();
    QString HazirTasarimDosyasi(bool TasarimDegisti);

    std::unique_ptr<FrxCxReport::TfrxcxReport> fAktifRapor;
    TRaporDegiskenleriniDoldurProc fDegiskenleriDoldurProc;
    bool fTasarimDegisiyor = false;
    bool fKancadanGeliyor = false;
    friend void FrameYazdirmaKancasi(TFrameKontrol*, TFrameRaporYazdirmaTuru);
};

// The main form (made by the main window at start-up); nullptr until then.
extern QPointer<TBaskiOnIzleme> BaskiOnIzleme;
// Set by callers that want the next hooked print sent straight to the printer; consumed by the hook.
extern bool DirekYazdirIstendi;

FrxCxReport::TfrxcxReport* AktifRapor();
void RaporYazdir(TRaporDegiskenleriniDoldurProc DegiskenleriDoldurProc, TRaporPaylasimTuru Tur,
                 const QString& RaporDosyaAdi, const QString& RaporAdi,
                 QAbstractItemView* cxControl = nullptr, report::PreviewWidget* Preview = nullptr,
                 TFrameRaporYazdirmaTuru YazdirmaTuru = fryYazdir, const QString& FirmaKodu = QString(),
                 const QString& KullaniciKodu = QString());
// A form inside a backstage tab (any widget that hosts it).
TBaskiOnIzleme* BaskiOnIzlemeOlustur(QWidget* Sayfa);
void FrameRaporYazdir(TFrameKontrol* FrameKontrol, const QList<report::ReportDataSet*>& DataSetler,
                      QAbstractItemView* cxControl, TRaporPaylasimTuru Tur, report::PreviewWidget* Preview,
                      TFrameRaporYazdirmaTuru YazdirmaTuru, const QString& FirmaKodu,
                      const QString& KullaniciKodu);
void FrameYazdirmaKancasi(TFrameKontrol* FrameKontrol, TFrameRaporYazdirmaTuru YazdirmaTuru);
void PostaAlicilariTemizle();
void PostaAlicisiEkle(const QString& EPosta, const QString& AdiSoyadi, const QString& FirmaUnvani);

} // namespace FrxPreview
