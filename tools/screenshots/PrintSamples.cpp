// Sample windows of the printing chain: the print-preview form showing a list laid out by the
// grid printer and a filtered list of the component printer, an entry window printing in its
// application menu, the print dialog and the page setup.
#include "tools/screenshots/Samples.h"

#include "platform/report/ReportObjects.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/types/Currency.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/Form_BazRibbon.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/YaziciAyar.h"
#include <QAction>
#include <QTableView>

namespace {

TcxGridTableView* ornekListe(QWidget* sahip) {
    auto* v = new TcxGridTableView(sahip);
    v->hide();
    const char* adlar[] = {"Cari Kodu", "Ünvanı", "Şehir", "Bakiye"};
    const int en[] = {90, 280, 110, 110};
    for (int c = 0; c < 4; ++c) {
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("S%1").arg(c));
        col->SetCaption(QString::fromUtf8(adlar[c]));
        col->SetWidth(en[c]);
        if (c == 3) col->SetValueType(QStringLiteral("Currency"));
    }
    const char* unvanlar[] = {"Çağlar Ticaret Ltd. Şti.", "Öztürk Gıda San. A.Ş.", "İlkay Yapı Malzemeleri",
                              "Güneş Otomotiv", "Şahin Kırtasiye"};
    const char* sehirler[] = {"İstanbul", "Ankara", "İzmir", "Bursa", "Eskişehir"};
    v->SetRecordCount(80);
    for (int r = 0; r < 80; ++r) {
        v->SetValue(r, 0, Variant(QStringLiteral("120.01.%1").arg(r + 1, 3, 10, QLatin1Char('0'))));
        v->SetValue(r, 1, Variant(QString::fromUtf8(unvanlar[r % 5])));
        v->SetValue(r, 2, Variant(QString::fromUtf8(sehirler[r % 5])));
        v->SetValue(r, 3, Variant(Currency::fromDouble(1234567.89 / (r + 1))));
    }
    v->AddFooterSummary(v->Columns(3), skSum);
    v->SetShowFooter(true);
    return v;
}

} // namespace

KAVLOR_SAMPLE("print-preview-grid") {
    auto* sekme = new QWidget;
    sekme->resize(1100, 760);
    FrxPreview::TBaskiOnIzleme* form = FrxPreview::BaskiOnIzlemeOlustur(sekme);
    auto* yazici = new GridYazdir::TcxGridFrPrinter(form);
    yazici->fView = ornekListe(sekme);
    yazici->fFirmaAdi = QStringLiteral("Çağlar Ticaret Ltd. Şti.");
    yazici->fRaporBasligi = QStringLiteral("CARİ HESAP BAKİYE LİSTESİ");
    yazici->fRaporTarihi = QStringLiteral("27.12.2026");
    yazici->Hazirla();
    yazici->Report()->prepare();
    form->fPreview->setReport(yazici->Report()->prepared());
    form->fPreview->setZoom(1.0);
    return sekme;
}

// The print page of the application menu on a 1024 × 768 screen: what is left beside the menu.
KAVLOR_SAMPLE("print-preview-grid-1024") {
    auto* sekme = new QWidget;
    sekme->resize(1024 - 170, 700);
    FrxPreview::TBaskiOnIzleme* form = FrxPreview::BaskiOnIzlemeOlustur(sekme);
    auto* yazici = new GridYazdir::TcxGridFrPrinter(form);
    yazici->fView = ornekListe(sekme);
    yazici->fFirmaAdi = QStringLiteral("Çağlar Ticaret Ltd. Şti.");
    yazici->fRaporBasligi = QStringLiteral("CARİ HESAP BAKİYE LİSTESİ");
    yazici->fRaporTarihi = QStringLiteral("27.12.2026");
    yazici->Hazirla();
    yazici->Report()->prepare();
    form->fPreview->setReport(yazici->Report()->prepared());
    return sekme;
}

KAVLOR_SAMPLE("print-dialog") {
    auto* d = new YaziciAyar::TfrxYazdir_Sanal;
    d->setWindowFlags(Qt::Widget);
    return d;
}

// A filtered list printed through the component printer: the filter bar under the last row.
KAVLOR_SAMPLE("print-preview-filtered-list") {
    auto* sekme = new QWidget;
    sekme->resize(1100, 760);
    FrxPreview::TBaskiOnIzleme* form = FrxPreview::BaskiOnIzlemeOlustur(sekme);
    TcxGridTableView* v = ornekListe(sekme);
    v->Filtering().SetShowFilterRow(true);
    v->Filtering().SetFilterRowText(v->Columns(2), QStringLiteral("İzmir"));
    form->RaporYazdir(nullptr, FrxPreview::rptProgram, QString(), QStringLiteral("Cari Liste"), v->Site(),
                      nullptr, fryYazdir, {}, {});
    form->fPreview->setZoom(1.0);
    return sekme;
}

KAVLOR_SAMPLE("print-page-setup") {
    auto* d = new FrxPreview::TSayfaYapisiPenceresi;
    report::ReportPage sayfa;
    sayfa.PaperSize = 11;
    sayfa.PaperWidth = 210;
    sayfa.PaperHeight = 148;
    sayfa.PageOrientation = report::Orientation::Landscape;
    sayfa.LeftMargin = 15;
    d->SayfadanAl(sayfa);
    d->setWindowFlags(Qt::Widget);
    return d;
}

// An entry window's print: its application menu opened on the print tab, the preview form in it.
KAVLOR_SAMPLE("print-entry-window") {
    auto* f = new TBazRibbonForm;
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->SetCaption(QStringLiteral("Cari Hesap Kartı"));
    f->biYazdir->setVisible(true);
    f->resize(1100, 760);
    f->show();
    TcxGridTableView* v = ornekListe(f->tabFormTasarimi);
    f->RaporYazdir({}, QString(), QStringLiteral("Cari Liste"), v->Site());
    f->OnIzleme()->setZoom(0.8);
    return f;
}
