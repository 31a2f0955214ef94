/*
 * Lists the printers of the print system in a four-column model and offers an action that starts
 * the desktop's printer set-up. Yenile rebuilds the whole list, once at the end of the constructor
 * and again on each show event. The action runs through a TOzelIslem, whose OnGerceklestir calls
 * the replaceable ProgramBaslat.
 */
#include "modules/tools/screens/Frame_Yazicilar.h"

#include "modules/tools/screens/KabukListesi.h"
#include "platform/report/ui/Printer.h"
#include "ui/framework/MurvaExpressIslem.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QProcess>
#include <QStandardItemModel>
#include <QVBoxLayout>

TYazicilar::TYazicilar() {
    setObjectName(QStringLiteral("Yazicilar"));
    setWindowTitle(QStringLiteral("YAZICILAR"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("YAZICILAR");
    FrameKontrol1->AktifKontroluHatirla = false;
    FrameKontrol1->DegisiklikKontrolu = false;
    auto* panel = new QWidget;
    auto* ph = new QHBoxLayout(panel);
    fGorunumSecici = GorunumSecici(panel);
    ph->addWidget(fGorunumSecici);
    FrameKontrol1->SetOzelPanel(panel);

    // Runs detached, so the set-up program outlives this screen and nothing waits for it.
    ProgramBaslat = [](const QString& Program, const QStringList& Parametreler) {
        QProcess::startDetached(Program, Parametreler); // a missing set-up program is not reported
    };

    auto* lay = new QVBoxLayout(this);
    // The column order here must match the order of the items in the rows that Yenile builds.
    fModel = new QStandardItemModel(0, 4, this);
    fModel->setHorizontalHeaderLabels(
        {QStringLiteral("Ad"), QStringLiteral("Açıklama"), QStringLiteral("Konum"), QStringLiteral("Model")});
    fListe = new TKabukListesi(this);
    fListe->setObjectName(QStringLiteral("ShellListView1"));
    fListe->SetModel(fModel);
    fListe->SetCokluSecim(true);
    // The chooser's index is passed on unchanged as the view, here and on each change, so its
    // entries must keep the order SetGorunum expects.
    fListe->SetGorunum(fGorunumSecici->currentIndex());
    lay->addWidget(fListe, 1);
    FrameKontrol1->AktifKontrol = fListe;

    auto* islem = new MurvaExpress::TOzelIslem(this);
    islem->setObjectName(QStringLiteral("Islem_YaziciEkle"));
    islem->SetForm(this);
    fEkle = new QAction(QStringLiteral("Yazıcı Ekle"), this);
    fEkle->setObjectName(QStringLiteral("actYaziciEkle"));
    fEkle->setProperty("Category", QStringLiteral("Yazıcılar"));
    addAction(fEkle);
    islem->SetAksiyon(fEkle);
    // The desktop's printer set-up, as the add-printer wizard of the system.
    islem->OnGerceklestir = [this] {
        if (ProgramBaslat) ProgramBaslat(QStringLiteral("system-config-printer"), {});
    };
    connect(fEkle, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    connect(fGorunumSecici, &QComboBox::currentIndexChanged, this, [this](int i) { fListe->SetGorunum(i); });
    Yenile();
}

// A printer added in the set-up program appears the next time the screen is shown.
void TYazicilar::showEvent(QShowEvent* e) {
    TOlcekliFrame::showEvent(e);
    Yenile();
}

void TYazicilar::Yenile() {
    // Rows go before the print system is checked, so without one the list is empty rather than out
    // of date.
    fModel->removeRows(0, fModel->rowCount());
    const QIcon simge = QIcon::fromTheme(QStringLiteral("printer"));
    report::PrintSystem* sistem = report::printing();
    if (!sistem) return;
    const QString varsayilan = sistem->defaultPrinterName();
    for (const report::PrinterInfo& p : sistem->printers()) {
        QList<QStandardItem*> satir{new QStandardItem(simge, p.name), new QStandardItem(p.description),
                                    new QStandardItem(p.location), new QStandardItem(p.makeAndModel)};
        // The default printer is marked by a bold name only; with three printers, one of them the
        // default, one first cell of three is bold.
        if (p.name == varsayilan) {
            QFont f = satir.first()->font();
            f.setBold(true);
            satir.first()->setFont(f);
        }
        // Standard items are editable by default, and an edit would change only the text in the
        // list, not the printer.
        for (QStandardItem* o : satir)
            o->setEditable(false);
        // The model takes ownership of the items, and removeRows deletes them at the next refresh.
        fModel->appendRow(satir);
    }
}
