/*
 * Sets up a ribbon window with hidden standard buttons, a form page for derived windows and an
 * application menu that holds the print preview. The closing buttons store their outcome in Tag
 * and then close the window, and closeEvent reports that value through Kapaniyor. RaporYazdir
 * creates the preview on first use, keeps it for later prints and leaves the reason for a failure
 * in RaporHatasi.
 */
#include "ui/framework/Form_BazRibbon.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/ui/Backstage.h"
#include "platform/ui/Ribbon.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/MurvaFrames.h"

#include <QAction>
#include <QCloseEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

TBazRibbonForm::TBazRibbonForm(QWidget* parent) : TOlcekliRibbonForm(parent, Qt::Window) {
    // Qt deletes the window after an accepted close, so create it with new and take the outcome
    // from Kapaniyor instead of reading the window afterwards.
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
    // Tamam and Kaydet share F2. A hidden action does not answer its shortcut, so a window should
    // show just one of them: with both visible Qt finds the key ambiguous and triggers neither.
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
    // The pages start without a parent; adding them to the stack gives it their ownership.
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
    // The print tab stays hidden until RaporYazdir has something to show in it.
    ritabYazdir->SetTabVisible(false);
    UygulamaMenusuKapat = UygulamaMenusu->AddButton(QStringLiteral("biKapat"), QStringLiteral("Kapat"));
    connect(UygulamaMenusuKapat, &QAction::triggered, this, &TBazRibbonForm::biKapatClick);
    r->SetApplicationMenu(UygulamaMenusu);
    SetCaption(QStringLiteral("Üste Açılan Ribbon Form"));
}

TBazRibbonForm::~TBazRibbonForm() = default;

// The plain caption becomes the window title only while no document is named, so a later change of
// caption does not wipe out a title that includes the document.
void TBazRibbonForm::SetCaption(const QString& Caption) {
    fCaption = Caption;
    Ribbon()->SetApplicationTitle(Caption);
    if (Ribbon()->DocumentName().isEmpty()) setWindowTitle(Caption);
}

// An fID of -1 marks a new record: the document is then called "Yeni" and Baslik is ignored.
void TBazRibbonForm::PencereBasligi(const Variant& Baslik) {
    Ribbon()->SetDocumentName(fID == -1 ? QStringLiteral("Yeni") : Donusumler::VarMetin(Baslik));
    Ribbon()->SetApplicationTitle(fCaption); // the title bar again from the caption
}

void TBazRibbonForm::biKapatClick() {
    // Tag must be set before close(), because closeEvent emits it while close() is still running.
    // The same holds for the two methods below.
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

// The base class decides first, and the signal is sent only for an accepted close. A derived
// window that wants to refuse should do so before calling this, or listeners hear of a closing
// that does not happen.
void TBazRibbonForm::closeEvent(QCloseEvent* e) {
    TOlcekliRibbonForm::closeEvent(e);
    if (e->isAccepted()) emit Kapaniyor(Tag);
}

void TBazRibbonForm::showEvent(QShowEvent* e) {
    TOlcekliRibbonForm::showEvent(e);
    // Whichever page was current before, showing the window brings back the form page.
    GizliSayfalar->setCurrentWidget(tabFormTasarimi);
}

// Success means at least one prepared page. Otherwise it returns false with the report's errors in
// RaporHatasi, one per line, or a general text when the report gives none; the field is cleared at
// the start so that an earlier failure does not linger.
bool TBazRibbonForm::RaporYazdir(const std::function<void(TfrxcxReport&)>& DegiskenleriDoldurProc,
                                 int RaporPaylasimTuru, const QString& RaporDosyaAdi, const QString& RaporAdi,
                                 QAbstractItemView* cxControl, QWidget* Preview,
                                 const QString& KullaniciKodu) {
    RaporHatasi.clear();
    ritabYazdir->SetTabVisible(true);
    UygulamaMenusu->SetActiveTab(ritabYazdir);
    if (!fOnIzleme) fOnIzleme = FrxPreview::BaskiOnIzlemeOlustur(ritabYazdir);
    FrxPreview::TBaskiOnIzleme* form = fOnIzleme;
    FrxPreview::TRaporDegiskenleriniDoldurProc doldur;
    // The caller's function is copied into the wrapper, which therefore does not depend on the
    // caller's object. The QPointer turns null if the preview is destroyed, and the call then does
    // nothing. Without a function, doldur stays empty.
    if (DegiskenleriDoldurProc)
        doldur = [DegiskenleriDoldurProc, f = QPointer<FrxPreview::TBaskiOnIzleme>(form)] {
            if (f) DegiskenleriDoldurProc(*f->AktifRapor());
        };
    // Without a preview of the caller's the form opens this window's application menu on its tab.
    form->RaporYazdir(doldur, FrxPreview::TRaporPaylasimTuru(RaporPaylasimTuru), RaporDosyaAdi, RaporAdi,
                      cxControl, qobject_cast<report::PreviewWidget*>(Preview), fryYazdir, QString(),
                      KullaniciKodu);
    const TfrxcxReport& rapor = *form->AktifRapor();
    if (rapor.prepared().pageCount() > 0) return true;
    RaporHatasi =
        rapor.errors().isEmpty() ? QStringLiteral("Rapor hazırlanamadı.") : rapor.errors().join(u'\n');
    return false;
}

// Shorthand for the common case: sharing kind 0, this window's own preview and the user code of
// the current session.
bool TBazRibbonForm::RaporYazdir(const std::function<void(TfrxcxReport&)>& DegiskenleriDoldurProc,
                                 const QString& RaporDosyaAdi, const QString& RaporAdi,
                                 QAbstractItemView* cxControl) {
    return RaporYazdir(DegiskenleriDoldurProc, 0, RaporDosyaAdi, RaporAdi, cxControl, nullptr,
                       Kitaplik::Oturum().Kullanici.Kod);
}

FrxPreview::TBaskiOnIzleme* TBazRibbonForm::OnIzlemeFormu() const {
    return fOnIzleme;
}

// Null until the first RaporYazdir has created the preview form, so callers check it before use.
report::PreviewWidget* TBazRibbonForm::OnIzleme() const {
    return fOnIzleme ? fOnIzleme->fPreview : nullptr;
}
