// The chart module: TChartBackend on Qt Charts. Built as a library of its own, loaded by the chart
// control at the first chart shown (platform/ui/ChartControl.h); the program is not linked to it.
#include "platform/ui/ChartControl.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QHorizontalBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Labels of the category axis turned when they do not fit side by side (the month names at 1024
// pixels), level again when they do.
void EtiketleriYerlestir(QChart* Grafik, QBarCategoryAxis* Eksen) {
    // Measures the widest category name against the width one slot gets; with no categories there
    // is nothing to divide the plot by, so it leaves early.
    const QStringList k = Eksen->categories();
    if (k.isEmpty()) return;
    const QFontMetrics fm(Eksen->labelsFont());
    int enGenis = 0;
    for (const QString& e : k)
        enGenis = std::max(enGenis, fm.horizontalAdvance(e));
    const double yer = Grafik->plotArea().width() / k.size();
    // One average character is kept as the gap between neighbours. Twelve names on a 600 pixel
    // plot get 50 pixels each: a 48 pixel name with a 7 pixel gap needs 55, so the labels turn.
    const int aci = enGenis + fm.averageCharWidth() > yer ? -45 : 0;
    // Turning the labels can change the plot area, which calls this function again through
    // plotAreaChanged; setting the angle only when it differs lets that come to rest.
    if (Eksen->labelsAngle() != aci) Eksen->setLabelsAngle(aci);
}

// Keeps no copy of the content it was given: the reading methods ask the live chart. Since Show
// reverses the order of horizontal bars, every method that hands out categories, values or slot
// numbers turns it back, so callers see the order they passed in.
class TQtGrafik final : public TChartBackend {
public:
    TQtGrafik(QWidget* Ust, TChartHover Ustunde) : fUstunde(std::move(Ustunde)) {
        fGrafik = new QChart;
        fGorunum = new QChartView(fGrafik, Ust);
        fGorunum->setRenderHint(QPainter::Antialiasing);
    }
    // The view is a child of the control, which frees it.
    ~TQtGrafik() override = default;

    QWidget* Widget() override { return fGorunum; }

    void Clear() override {
        // Frees the series with their bar sets, and so ends the hover connections made in Show.
        fGrafik->removeAllSeries();
        // The chart gives up a removed axis: it is freed here, as the removed series are.
        for (QAbstractAxis* a : fGrafik->axes()) {
            fGrafik->removeAxis(a);
            delete a;
        }
        fYatay = false;
    }

    void Show(const TChartContent& Icerik) override {
        Clear();
        fYatay = Icerik.Horizontal;
        fGrafik->setTitle(Icerik.Title);
        if (Icerik.Margins) fGrafik->setMargins(*Icerik.Margins);
        fGrafik->legend()->setAlignment(Icerik.LegendAlignment);
        fGrafik->legend()->setVisible(Icerik.Legend);
        QAbstractBarSeries* seri = fYatay ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                          : static_cast<QAbstractBarSeries*>(new QBarSeries);
        // Both start at 0, so a bound taken from the data never leaves zero outside: values 5 to 9
        // give 0 and 9.
        double enBuyuk = 0, enKucuk = 0;
        for (int s = 0; s < Icerik.Series.size(); ++s) {
            auto* kume = new QBarSet(Icerik.Series[s].Name);
            // Horizontal bars are drawn from the bottom: the first slot goes on top.
            QList<double> sirali = Icerik.Series[s].Values;
            if (fYatay) std::reverse(sirali.begin(), sirali.end());
            for (double d : sirali) {
                *kume << d;
                enBuyuk = std::max(enBuyuk, d);
                enKucuk = std::min(enKucuk, d);
            }
            // The bar set is the context object, so the connection ends with it. The slot is
            // counted back for horizontal bars: of 12 bars, drawn slot 11 is reported as 12 - 1 -
            // 11 = 0.
            QObject::connect(kume, &QBarSet::hovered, kume, [this, s, kume](bool Uzerinde, int Sira) {
                if (fUstunde) fUstunde(s, fYatay ? int(kume->count()) - 1 - Sira : Sira, Uzerinde);
            });
            seri->append(kume);
        }
        // The series goes into the chart before its axes are attached: attachAxis takes only an
        // axis and a series that are in the same chart.
        fGrafik->addSeries(seri);
        auto* x = new QBarCategoryAxis;
        QStringList kategoriler = Icerik.Categories;
        if (fYatay) std::reverse(kategoriler.begin(), kategoriler.end());
        x->append(kategoriler);
        x->setTruncateLabels(Icerik.TruncateLabels);
        if (Icerik.CategoryFontScale != 1) {
            QFont yazi = x->labelsFont();
            yazi.setPointSizeF(yazi.pointSizeF() * Icerik.CategoryFontScale);
            x->setLabelsFont(yazi);
        }
        fGrafik->addAxis(x, fYatay ? Qt::AlignLeft : Qt::AlignBottom);
        seri->attachAxis(x);
        if (Icerik.TurnLabels && !fYatay) {
            // The axis is the context object, so deleting it in Clear ends the connection. The
            // direct call below covers a plot area that does not change after this point.
            QObject::connect(fGrafik, &QChart::plotAreaChanged, x,
                             [g = fGrafik, x] { EtiketleriYerlestir(g, x); });
            EtiketleriYerlestir(fGrafik, x);
        }
        auto* y = new QValueAxis;
        // A missing bound comes from the data: Min 10 alone with a largest value of 80 gives 10 to
        // 80.
        if (Icerik.Min || Icerik.Max) y->setRange(Icerik.Min.value_or(enKucuk), Icerik.Max.value_or(enBuyuk));
        if (!Icerik.LabelFormat.isEmpty()) y->setLabelFormat(Icerik.LabelFormat);
        if (!Icerik.ValueAxisTitle.isEmpty()) y->setTitleText(Icerik.ValueAxisTitle);
        if (Icerik.NiceNumbers) {
            y->applyNiceNumbers();
            // Whole-number labels must not repeat ("1 1 1 0 0 0" with no data): a small range gets one
            // tick per unit.
            if ((y->max() - y->min()) / std::max(1, y->tickCount() - 1) < 1) {
                // A range of 0 to 2.5 in steps of 0.5 becomes 0 to 3 with four ticks. An empty
                // range of 0 to 0 is widened by the alt + 1 to 0 to 1 with two ticks, so the tick
                // count never falls below two.
                const double alt = std::floor(y->min()), ust = std::max(std::ceil(y->max()), alt + 1);
                y->setRange(alt, ust);
                y->setTickCount(int(ust - alt) + 1);
            }
        }
        fGrafik->addAxis(y, fYatay ? Qt::AlignBottom : Qt::AlignLeft);
        seri->attachAxis(y);
    }

    QString Title() const override { return fGrafik->title(); }

    QString ValueAxisTitle() const override {
        for (QAbstractAxis* a : fGrafik->axes())
            if (auto* v = qobject_cast<QValueAxis*>(a)) return v->titleText();
        return {};
    }

    QStringList Categories() const override {
        QStringList r;
        if (QBarCategoryAxis* x = Kategori()) r = x->categories();
        if (fYatay) std::reverse(r.begin(), r.end());
        return r;
    }

    QList<QList<double>> Values() const override {
        QList<QList<double>> r;
        // The cast holds because Show adds nothing but bar series.
        for (QAbstractSeries* s : fGrafik->series())
            for (QBarSet* k : static_cast<QAbstractBarSeries*>(s)->barSets()) {
                QList<double> d;
                for (int i = 0; i < k->count(); ++i)
                    d << k->at(i);
                if (fYatay) std::reverse(d.begin(), d.end());
                r << d;
            }
        return r;
    }

    // Works the labels out again from the axis, evenly spaced: 0 to 3 with four ticks gives 0, 1,
    // 2 and 3. A double is passed, so the format has to be of a floating kind.
    QStringList ValueLabels() const override {
        QStringList r;
        for (QAbstractAxis* a : fGrafik->axes())
            if (auto* v = qobject_cast<QValueAxis*>(a))
                for (int i = 0; i < v->tickCount(); ++i)
                    r << QString::asprintf(v->labelFormat().toLatin1().constData(),
                                           v->min() + i * (v->max() - v->min()) / (v->tickCount() - 1));
        return r;
    }

    int CategoryLabelAngle() const override {
        QBarCategoryAxis* x = Kategori();
        return x ? x->labelsAngle() : 0;
    }

    QFont CategoryLabelFont() const override {
        QBarCategoryAxis* x = Kategori();
        return x ? x->labelsFont() : QFont();
    }

    double CategorySlotWidth() const override {
        QBarCategoryAxis* x = Kategori();
        if (!x || x->count() == 0) return 0;
        // Slots of horizontal bars are stacked, so their share is of the plot's height.
        return (fYatay ? fGrafik->plotArea().height() : fGrafik->plotArea().width()) / x->count();
    }

private:
    // Null before the first Show and after Clear; the callers answer with an empty or zero result
    // then.
    QBarCategoryAxis* Kategori() const {
        for (QAbstractAxis* a : fGrafik->axes())
            if (auto* x = qobject_cast<QBarCategoryAxis*>(a)) return x;
        return nullptr;
    }

    // May be empty; it is tested before each call.
    TChartHover fUstunde;
    QChart* fGrafik;
    QChartView* fGorunum;
    bool fYatay = false;
};

} // namespace

// The C linkage keeps the name unmangled, so it can be looked up in the loaded library. The caller
// owns the returned object, while the view inside belongs to Parent.
extern "C" __attribute__((visibility("default"))) TChartBackend* KavlorChartMake(QWidget* Parent,
                                                                                 TChartHover Hover) {
    return new TQtGrafik(Parent, std::move(Hover));
}
