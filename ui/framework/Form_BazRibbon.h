#pragma once
// The base of the detail windows that open over the main window with a ribbon of their own: OK,
// save, close and print buttons (hidden until a window shows the ones it needs), the window's
// form page, a print page in the application menu with an embedded preview, and a title that
// reads "Yeni" for a new record.
#include "platform/types/Variant.h"
#include "ui/framework/OlcekliRibbonForm.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAbstractItemView;
class QAction;
class QStackedWidget;
class TdxRibbonBackstageView;
class TdxRibbonBackstageViewTabSheet;
class TdxRibbonGroup;
class TdxRibbonTab;
namespace FrxCxReport {
class TfrxcxReport;
}
using FrxCxReport::TfrxcxReport;
namespace FrxPreview {
class TBaskiOnIzleme;
}
namespace report {
class PreviewWidget;
}

class TBazRibbonForm : public TOlcekliRibbonForm {
    Q_OBJECT
public:
    explicit TBazRibbonForm(QWidget* parent = nullptr);
    ~TBazRibbonForm() override;

    // The record on show; -1 for a new one.
    int ID() const { return fID; }
    void SetID(int ID) { fID = ID; }
    // 1 when the window was accepted (Tamam, Kaydet), 0 when closed through Kapat; the window's
    // close box leaves it as it was. Read it from Kapaniyor: the window frees itself when closed.
    int Tag = 0;
    bool AnaformdanBagimsiz = false;
    bool AnaFormKuculunceTopla = false;

    TdxRibbonTab* tabGiris = nullptr;
    TdxRibbonGroup* barGiris = nullptr;
    QAction* biKaydet = nullptr;
    QAction* biKapat = nullptr;
    QAction* biTamam = nullptr;
    QAction* biYazdir = nullptr;
    QStackedWidget* GizliSayfalar = nullptr;
    QWidget* tabFormTasarimi = nullptr; // the page windows fill
    QWidget* tabUygulamaMenusu = nullptr;
    TdxRibbonBackstageView* UygulamaMenusu = nullptr;
    TdxRibbonBackstageViewTabSheet* ritabYazdir = nullptr;
    QAction* UygulamaMenusuKapat = nullptr;
    // The print-preview form on the print page (made on the first print) and its preview.
    FrxPreview::TBaskiOnIzleme* OnIzlemeFormu() const;
    report::PreviewWidget* OnIzleme() const;

    // The window's own caption (the title bar shows the document name before it).
    QString Caption() const { return fCaption; }
    void SetCaption(const QString& Caption);
    // "Yeni" for a new record, else the text of Baslik, as the ribbon's document name.
    void PencereBasligi(const Variant& Baslik);

    // Shows the print page, makes the print-preview form in it on first use and prints through
    // it (designs, default design, printer settings, exports); false, with RaporHatasi, when the
    // report could not be prepared.
    bool RaporYazdir(const std::function<void(TfrxcxReport&)>& DegiskenleriDoldurProc, int RaporPaylasimTuru,
                     const QString& RaporDosyaAdi, const QString& RaporAdi, QAbstractItemView* cxControl,
                     QWidget* Preview, const QString& KullaniciKodu);
    bool RaporYazdir(const std::function<void(TfrxcxReport&)>& DegiskenleriDoldurProc,
                     const QString& RaporDosyaAdi, const QString& RaporAdi, QAbstractItemView* cxControl);
    // Why the last print failed.
    QString RaporHatasi;

    void biKapatClick();
    void biKaydetClick();
    void biTamamClick();

signals:
    void Kapaniyor(int Tag);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int fID = -1;
    QString fCaption;
    QPointer<FrxPreview::TBaskiOnIzleme> fOnIzleme;
};
