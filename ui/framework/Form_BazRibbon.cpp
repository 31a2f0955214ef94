#include "ui/framework/Form_BazRibbon.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/Ribbon.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/MurvaFrames.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

std::function<bool(const TBazRibbonYazdirma&)> BazRibbonYazdirmaKancasi;

namespace {
// Known by its class name to the openers.
const bool kKayitli = (FrameSinifiKaydet(FrameSinifi<TBazRibbonForm>()), true);
} // namespace

TBazRibbonForm::TBazRibbonForm(QWidget* parent) : TOlcekliRibbonForm(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    resize(886, 771);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    TdxRibbon* r = Ribbon();
    r->SetStyle(TdxRibbonStyle::rs2013);
    r->SetColorSchemeName(QStringLiteral("White"));
    r->SetApplicationButtonText(QStringLiteral("DOSYA"));
    // The colour scheme of the main window's ribbon, when the window opens over it.
    if (parent)
        if (auto* ana = parent->window()->findChild<TdxRibbon*>(); ana && ana != r) {
            r->SetColorSchemeName(ana->ColorSchemeName());
            r->SetColorSchemeAccent(ana->ColorSchemeAccent());
        }
    tabGiris = r->AddTab(QStringLiteral("tabGiris"), QStringLiteral("GİRİŞ"));
    barGiris = tabGiris->AddGroup(QStringLiteral("barGiris"), QStringLiteral("İşlemler"));
    const auto dugme = [this](const char* ad, const QString& baslik, QStyle::StandardPixmap resim,
                              const QKeySequence& kisayol) {
        auto* a = new QAction(style()->standardIcon(resim), baslik, this);
        a->setObjectName(QLatin1String(ad));
        a->setToolTip(baslik);
        a->setShortcut(kisayol);
        a->setVisible(false); // shown by the windows that use it
        return a;
    };
    biTamam = dugme("biTamam", QStringLiteral("Tamam"), QStyle::SP_DialogOkButton, QKeySequence(Qt::Key_F2));
    biKaydet =
        dugme("biKaydet", QStringLiteral("Kaydet"), QStyle::SP_DialogSaveButton, QKeySequence(Qt::Key_F2));
    biKapat = dugme("biKapat", QStringLiteral("Kapat"), QStyle::SP_DialogCloseButton, QKeySequence());
    biYazdir = dugme("biYazdir", QStringLiteral("Yazdır"), QStyle::SP_FileDialogDetailedView,
                     QKeySequence(Qt::Key_F4));
    barGiris->AddLargeButton(biTamam);
    barGiris->AddLargeButton(biKaydet);
    barGiris->AddLargeButton(biKapat);
    barGiris->AddSeparator();
    barGiris->AddLargeButton(biYazdir);
    connect(biKapat, &QAction::triggered, this, &TBazRibbonForm::biKapatClick);
    connect(biKaydet, &QAction::triggered, this, &TBazRibbonForm::biKaydetClick);
    connect(biTamam, &QAction::triggered, this, &TBazRibbonForm::biTamamClick);

    // The pages below the ribbon, their tabs hidden: the form page and the application menu's.
    auto* l = new QVBoxLayout(IstemciAlani());
    l->setContentsMargins(0, 0, 0, 0);
    GizliSayfalar = new QStackedWidget(IstemciAlani());
    GizliSayfalar->setObjectName(QStringLiteral("GizliSayfalar"));
    tabFormTasarimi = new QWidget;
    tabFormTasarimi->setObjectName(QStringLiteral("tabFormTasarimi"));
    tabFormTasarimi->setWindowTitle(QStringLiteral("Form"));
    tabUygulamaMenusu = new QWidget;
    tabUygulamaMenusu->setObjectName(QStringLiteral("tabUygulamaMenusu"));
    tabUygulamaMenusu->setWindowTitle(QStringLiteral("Uygulama Menüsü"));
    GizliSayfalar->addWidget(tabFormTasarimi);
    GizliSayfalar->addWidget(tabUygulamaMenusu);
    GizliSayfalar->setCurrentWidget(tabFormTasarimi);
    l->addWidget(GizliSayfalar);

    UygulamaMenusu = new TdxRibbonBackstageView(this);
    UygulamaMenusu->setObjectName(QStringLiteral("UygulamaMenusu"));
    ritabYazdir = UygulamaMenusu->AddTab(QStringLiteral("ritabYazdir"), QStringLiteral("Yazdır / Gönder"));
    ritabYazdir->SetTabVisible(false);
    UygulamaMenusuKapat = UygulamaMenusu->AddButton(QStringLiteral("biKapat"), QStringLiteral("Kapat"));
    connect(UygulamaMenusuKapat, &QAction::triggered, this, &TBazRibbonForm::biKapatClick);
    r->SetApplicationMenu(UygulamaMenusu);
    SetCaption(QStringLiteral("Üste Açılan Ribbon Form"));
}

TBazRibbonForm::~TBazRibbonForm() = default;

void TBazRibbonForm::SetCaption(const QString& Caption) {
    fCaption = Caption;
    Ribbon()->SetApplicationTitle(Caption);
    if (Ribbon()->DocumentName().isEmpty()) setWindowTitle(Caption);
}

void TBazRibbonForm::PencereBasligi(const Variant& Baslik) {
    Ribbon()->SetDocumentName(fID == -1 ? QStringLiteral("Yeni") : Donusumler::VarMetin(Baslik));
    Ribbon()->SetApplicationTitle(fCaption); // the title bar again from the caption
}

void TBazRibbonForm::biKapatClick() {
    Tag = 0;
    close();
}

void TBazRibbonForm::biKaydetClick() {
    Tag = 1;
    close();
}

void TBazRibbonForm::biTamamClick() {
    Tag = 1;
    close();
}

void TBazRibbonForm::closeEvent(QCloseEvent* e) {
    TOlcekliRibbonForm::closeEvent(e);
    if (e->isAccepted()) emit Kapaniyor(Tag);
}

void TBazRibbonForm::showEvent(QShowEvent* e) {
    TOlcekliRibbonForm::showEvent(e);
    GizliSayfalar->setCurrentWidget(tabFormTasarimi);
}

bool TBazRibbonForm::RaporYazdir(const std::function<void(TfrxcxReport&)>& DegiskenleriDoldurProc,
                                 int RaporPaylasimTuru, const QString& RaporDosyaAdi, const QString& RaporAdi,
                                 QAbstractItemView* cxControl, QWidget* Preview,
                                 const QString& KullaniciKodu) {
    RaporHatasi.clear();
    ritabYazdir->SetTabVisible(true);
    UygulamaMenusu->SetActiveTab(ritabYazdir);
    if (!fOnIzleme) {
        fOnIzleme = new report::PreviewWidget(ritabYazdir);
        auto* l = new QVBoxLayout(ritabYazdir);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(fOnIzleme);
    }
    UygulamaMenusu->Show();
    TBazRibbonYazdirma y{
        DegiskenleriDoldurProc, RaporPaylasimTuru, RaporDosyaAdi, RaporAdi, cxControl, Preview,
        KullaniciKodu,          QString(),         fOnIzleme};
    if (BazRibbonYazdirmaKancasi) return BazRibbonYazdirmaKancasi(y);

    // Without the printing chain: the design, filled by the window, prepared into the page's preview.
    fRapor = std::make_unique<TfrxcxReport>();
    QString yol = RaporDosyaAdi;
    const QString klasor = Kitaplik::CalismaDegerleri().RaporKlasoru;
    if (QFileInfo(yol).isRelative() && !klasor.isEmpty()) yol = FrxCxReport::TasarimDosyasiBul(yol);
    QString hata;
    if (!fRapor->loadFromFile(yol, &hata)) {
        RaporHatasi = QStringLiteral("\"%1\" rapor tasarımı okunamadı: %2").arg(RaporAdi, hata);
        return false;
    }
    if (cxControl) fRapor->GridDataSet()->SetGridView(cxControl);
    if (DegiskenleriDoldurProc) DegiskenleriDoldurProc(*fRapor);
    fRapor->Preview = fOnIzleme;
    if (!fRapor->PrepareReport()) {
        RaporHatasi =
            fRapor->LastError.isEmpty() ? QStringLiteral("Rapor hazırlanamadı.") : fRapor->LastError;
        return false;
    }
    fRapor->ShowReport(false);
    return true;
}

bool TBazRibbonForm::RaporYazdir(const std::function<void(TfrxcxReport&)>& DegiskenleriDoldurProc,
                                 const QString& RaporDosyaAdi, const QString& RaporAdi,
                                 QAbstractItemView* cxControl) {
    return RaporYazdir(DegiskenleriDoldurProc, 0, RaporDosyaAdi, RaporAdi, cxControl, nullptr,
                       Kitaplik::CalismaDegerleri().AktifKullaniciKodu);
}

report::PreviewWidget* TBazRibbonForm::OnIzleme() const {
    return fOnIzleme;
}
