/*
 * Fills a plain widget with a chart whose code lives in a library loaded late. A first show or a
 * first SetContent goes through Backend(), which makes the chart once and puts its widget into the
 * layout, or puts a label with the reason there when making it throws. Clear and the readers look
 * only at fBackend, so they load nothing and answer with a fallback while there is no chart.
 */
#include "platform/ui/ChartControl.h"

#include "platform/os/LateLibrary.h"

#include <QCursor>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>
#include <exception>

namespace {

os::LateLibrary GrafikModulu("libkavlor-grafik.so");

TChartBackend* ModuldenYap(QWidget* Parent, TChartHover Hover) {
    return OS_LATE_FUNCTION(GrafikModulu, KavlorChartMake)(Parent, std::move(Hover));
}

} // namespace

TdxChartControl::TdxChartControl(QWidget* Parent) : QWidget(Parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

// The members go before the QWidget base deletes its children, so fBackend is destroyed while the
// layout and this widget's children still exist.
TdxChartControl::~TdxChartControl() = default;

TChartBackend* TdxChartControl::Backend() {
    if (fTried) return fBackend.get();
    // Set before the attempt, so a failure is final for this control: later calls return null
    // without loading again or adding a second label.
    fTried = true;
    try {
        const decltype(Make) yap = Make ? Make : decltype(Make)(ModuldenYap);
        fBackend.reset(
            yap(this, [this](int Series, int Category, bool Over) { BarHovered(Series, Category, Over); }));
        if (fBackend) layout()->addWidget(fBackend->Widget());
    } catch (const std::exception& e) {
        // The throw may come after the backend was stored, for example from Widget(); dropping it
        // keeps the readers on their fallbacks while the label shows.
        fBackend.reset();
        fError = new QLabel(QStringLiteral("Grafik gösterilemiyor: ") + QString::fromUtf8(e.what()), this);
        fError->setObjectName(QStringLiteral("GrafikHatasi"));
        fError->setAlignment(Qt::AlignCenter);
        fError->setWordWrap(true);
        layout()->addWidget(fError);
    }
    return fBackend.get();
}

void TdxChartControl::showEvent(QShowEvent* Event) {
    Backend();
    QWidget::showEvent(Event);
}

void TdxChartControl::SetContent(const TChartContent& Content) {
    // After a failed attempt the content is dropped and the label stays.
    if (TChartBackend* b = Backend()) b->Show(Content);
}

void TdxChartControl::Clear() {
    if (fBackend) fBackend->Clear();
}

void TdxChartControl::BarHovered(int Series, int Category, bool Over) {
    if (!Over) {
        QToolTip::hideText();
        return;
    }
    const QString tip = ToolTip ? ToolTip(Series, Category) : QString();
    if (!tip.isEmpty()) QToolTip::showText(QCursor::pos(), tip);
}

QString TdxChartControl::Title() const {
    return fBackend ? fBackend->Title() : QString();
}

QString TdxChartControl::ValueAxisTitle() const {
    return fBackend ? fBackend->ValueAxisTitle() : QString();
}

QStringList TdxChartControl::Categories() const {
    return fBackend ? fBackend->Categories() : QStringList();
}

QList<QList<double>> TdxChartControl::Values() const {
    return fBackend ? fBackend->Values() : QList<QList<double>>();
}

QStringList TdxChartControl::ValueLabels() const {
    return fBackend ? fBackend->ValueLabels() : QStringList();
}

int TdxChartControl::CategoryLabelAngle() const {
    return fBackend ? fBackend->CategoryLabelAngle() : 0;
}

QFont TdxChartControl::CategoryLabelFont() const {
    return fBackend ? fBackend->CategoryLabelFont() : font();
}

double TdxChartControl::CategorySlotWidth() const {
    return fBackend ? fBackend->CategorySlotWidth() : 0;
}

QString TdxChartControl::Error() const {
    return fError ? fError->text() : QString();
}
