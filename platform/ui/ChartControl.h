#pragma once
// A bar chart: categories along one axis, one or more series of amounts, an amount axis, a title and
// a legend. It is drawn by the program's chart module (platform/ui/charts, on Qt Charts), loaded at
// the first chart shown, so that a process that shows no chart maps no chart library. The module
// answers TChartBackend; a missing or broken module shows its reason in place of the chart.
#include <QFont>
#include <QList>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

// One series: a bar per category, in the categories' order.
struct TChartSeries {
    QString Name; // in the legend and the bar's tip
    QList<double> Values;
};

// What a chart shows.
struct TChartContent {
    QString Title;
    // The slots, first at the left (horizontal bars: first at the top).
    QStringList Categories;
    QList<TChartSeries> Series;
    bool Horizontal = false;
    bool Legend = true;
    Qt::Alignment LegendAlignment = Qt::AlignTop;
    std::optional<QMargins> Margins; // none: the chart's own
    // The amount axis from Min to Max; unset, the range of the values as the chart finds it.
    std::optional<double> Min, Max;
    QString ValueAxisTitle; // beside the amount axis; empty: none
    QString LabelFormat;    // printf form of the amount labels ("%.0f"); empty: the chart's own
    // The range widened to round steps, and a small range given one step per unit so that whole-number
    // labels do not repeat.
    bool NiceNumbers = false;
    // The category labels: their font's size against the chart's, cut to their slot or whole, and
    // turned when they do not fit side by side (vertical bars only).
    double CategoryFontScale = 1;
    bool TruncateLabels = true;
    bool TurnLabels = false;
};

// The chart module's side: one chart view and what it shows. Made by KavlorChartMake.
class TChartBackend {
public:
    virtual ~TChartBackend() = default;
    virtual QWidget* Widget() = 0;
    virtual void Show(const TChartContent& Content) = 0;
    virtual void Clear() = 0;
    // What the chart shows, read from the chart itself: categories and values in the content's order,
    // the amount axis' labels from the lowest, the category labels' angle, font and slot width.
    virtual QString Title() const = 0;
    virtual QString ValueAxisTitle() const { return {}; }
    virtual QStringList Categories() const = 0;
    virtual QList<QList<double>> Values() const = 0;
    virtual QStringList ValueLabels() const = 0;
    virtual int CategoryLabelAngle() const = 0;
    virtual QFont CategoryLabelFont() const = 0;
    virtual double CategorySlotWidth() const = 0;
};

// A bar under the mouse (Over) or left: its series and its category in the content's order.
using TChartHover = std::function<void(int Series, int Category, bool Over)>;

// The module's one entry: a chart view made as a child of Parent.
extern "C" TChartBackend* KavlorChartMake(QWidget* Parent, TChartHover Hover);

class TdxChartControl : public QWidget {
    Q_OBJECT
public:
    explicit TdxChartControl(QWidget* Parent = nullptr);
    ~TdxChartControl() override;

    // Replaces what the chart shows; the module is loaded at the first call.
    void SetContent(const TChartContent& Content);
    // Empties the chart (nothing is loaded for a chart never shown).
    void Clear();

    // The tip of a bar under the mouse; unset or empty: none.
    std::function<QString(int Series, int Category)> ToolTip;
    // The module tells a bar under the mouse here.
    void BarHovered(int Series, int Category, bool Over);

    // What the chart shows (see TChartBackend); empty while no chart could be made.
    QString Title() const;
    QString ValueAxisTitle() const;
    QStringList Categories() const;
    QList<QList<double>> Values() const;
    QStringList ValueLabels() const;
    int CategoryLabelAngle() const;
    QFont CategoryLabelFont() const;
    double CategorySlotWidth() const;
    // The reason shown in place of the chart when the module could not be loaded; empty otherwise.
    QString Error() const;

    // Makes the module's chart (tests replace it); throws Exception with the reason.
    static inline std::function<TChartBackend*(QWidget* Parent, TChartHover Hover)> Make;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TChartBackend* Backend();

    std::unique_ptr<TChartBackend> fBackend;
    QLabel* fError = nullptr;
    bool fTried = false;
};
