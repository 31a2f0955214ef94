#include "platform/ui/ChartControl.h"
#include "platform/os/LateLibrary.h"
#include "platform/types/ScopeGuard.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TChartContent Yatay() {
    TChartContent c;
    c.Title = QStringLiteral("GİDER DAĞILIMI");
    c.Categories = {QStringLiteral("Kira"), QStringLiteral("Elektrik"), QStringLiteral("Kargo")};
    c.Series = {{QStringLiteral("Gider"), {300, 0, 12.5}}, {QStringLiteral("Bütçe"), {250, 40, 10}}};
    c.Horizontal = true;
    c.Min = 0;
    c.Max = 300;
    c.LabelFormat = QStringLiteral("%.0f");
    c.NiceNumbers = true;
    return c;
}

} // namespace

// The module loaded through the control: what it draws reads back in the content's order, horizontal
// bars drawn from the bottom included, and a bar under the mouse is told by its series and category.
TEST(ChartControl, TheModuleDrawsTheContentAndTellsTheBarUnderTheMouse) {
    TdxChartControl g;
    g.resize(500, 300);
    g.SetContent(Yatay());
    ASSERT_TRUE(g.Error().isEmpty()) << g.Error().toStdString();
    EXPECT_EQ(g.Title(), QStringLiteral("GİDER DAĞILIMI"));
    EXPECT_EQ(g.ValueAxisTitle(), QString());
    EXPECT_EQ(g.Categories(), Yatay().Categories);
    EXPECT_EQ(g.Values(), (QList<QList<double>>{{300, 0, 12.5}, {250, 40, 10}}));
    EXPECT_EQ(g.ValueLabels().first(), QStringLiteral("0"));
    EXPECT_EQ(g.ValueLabels().last(), QStringLiteral("300"));

    QStringList sorulan;
    g.ToolTip = [&](int Seri, int Sira) {
        sorulan << QStringLiteral("%1:%2").arg(Seri).arg(Sira);
        return QString();
    };
    auto* v = g.findChild<QChartView*>();
    ASSERT_NE(v, nullptr);
    QBarSet* butce = static_cast<QAbstractBarSeries*>(v->chart()->series().first())->barSets().at(1);
    emit butce->hovered(true, 0); // the lowest bar: the last category
    emit butce->hovered(false, 0);
    EXPECT_EQ(sorulan, QStringList{QStringLiteral("1:2")});

    // Filled again, vertical and with whole-number steps on an empty range; then emptied.
    TChartContent d;
    d.Categories = {QStringLiteral("Ocak"), QStringLiteral("Şubat")};
    d.Series = {{QStringLiteral("Satışlar"), {0, 0}}};
    d.Min = 0;
    d.Max = 1;
    d.LabelFormat = QStringLiteral("%.0f");
    d.NiceNumbers = true;
    d.TurnLabels = true;
    d.ValueAxisTitle = QStringLiteral("ADET");
    g.SetContent(d);
    EXPECT_EQ(g.ValueAxisTitle(), QStringLiteral("ADET"));
    EXPECT_EQ(g.Categories(), d.Categories);
    EXPECT_EQ(g.ValueLabels(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(g.Title(), QString());
    g.Clear();
    EXPECT_TRUE(g.Categories().isEmpty());
    EXPECT_TRUE(g.Values().isEmpty());
}

// A module that cannot be loaded: its reason in Turkish where the chart would be, and the control
// goes on answering with nothing.
TEST(ChartControl, AMissingModuleIsToldInPlaceOfTheChart) {
    static os::LateLibrary yok("libkavlor-grafik-yok.so");
    TdxChartControl::Make = [](QWidget* Ust, TChartHover Ustunde) {
        return OS_LATE_FUNCTION(yok, KavlorChartMake)(Ust, std::move(Ustunde));
    };
    TScopeGuard geri([] { TdxChartControl::Make = nullptr; });
    TdxChartControl g;
    g.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
    EXPECT_TRUE(g.Error().startsWith(
        QStringLiteral("Grafik gösterilemiyor: libkavlor-grafik-yok.so kitaplığı yüklenemedi")))
        << g.Error().toStdString();
    auto* etiket = g.findChild<QLabel*>(QStringLiteral("GrafikHatasi"));
    ASSERT_NE(etiket, nullptr);
    EXPECT_TRUE(etiket->isVisible());
    g.SetContent(Yatay());
    g.Clear();
    EXPECT_TRUE(g.Categories().isEmpty());
    EXPECT_EQ(g.findChild<QChartView*>(), nullptr);
}
