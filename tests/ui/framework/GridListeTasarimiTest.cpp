// The built-in list layout: the criteria line from the print variables, the layout taken over only
// by a report without a design, and the rows bound in place of those a list printed before left.
#include "ui/framework/GridListeTasarimi.h"

#include "platform/report/DataSets.h"
#include "platform/report/PreparedReport.h"
#include "platform/types/Currency.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"

#include <QMap>
#include <gtest/gtest.h>

using GridYazdir::TListeTasarimi;

namespace {

struct Liste {
    TcxGridTableView view;
    explicit Liste(int satir) {
        TcxGridColumn* kod = view.CreateColumn(QStringLiteral("Kod"));
        kod->SetCaption(QStringLiteral("Kodu"));
        kod->SetWidth(90);
        TcxGridColumn* tutar = view.CreateColumn(QStringLiteral("Tutar"));
        tutar->SetCaption(QStringLiteral("Tutar"));
        tutar->SetValueType(QStringLiteral("Currency"));
        tutar->SetWidth(120);
        view.SetRecordCount(satir);
        for (int r = 0; r < satir; ++r) {
            view.SetValue(r, 0, Variant(QStringLiteral("K%1").arg(r)));
            view.SetValue(r, 1, Variant(Currency(100 + r)));
        }
    }
};

QStringList metinler(const report::PreparedReport& hazir) {
    QStringList s;
    for (const report::PreparedPage& p : hazir.pages)
        for (const report::PreparedItem& i : p.items)
            if (i.kind == report::ItemKind::Text && !i.text.trimmed().isEmpty())
                s.append(i.text.simplified());
    return s;
}

} // namespace

TEST(GridListeTasarimi, CriteriaWithAValuePrintInTheirOrder) {
    const TListeTasarimi t({{QStringLiteral("Tarih Aralığı"), QStringLiteral("TarihAraligi")},
                            {QStringLiteral("Cari Hesap"), QStringLiteral("CariUnvani")},
                            {QStringLiteral("Cari Kodu"), QStringLiteral("CariKodu")}});
    const struct {
        QMap<QString, QString> Degerler;
        QString Beklenen;
    } durumlar[] = {
        {{{"TarihAraligi", "01.01.2026 - 31.01.2026"}, {"CariUnvani", "Deniz Ltd."}, {"CariKodu", "C1"}},
         "Tarih Aralığı: 01.01.2026 - 31.01.2026    Cari Hesap: Deniz Ltd.    Cari Kodu: C1"},
        {{{"CariKodu", "C1"}, {"TarihAraligi", ""}}, "Cari Kodu: C1"},
        {{{"Baska", "x"}}, ""},
        {{}, ""},
    };
    for (const auto& d : durumlar) {
        const auto oku = [&d](const QString& Degisken) { return d.Degerler.value(Degisken); };
        EXPECT_EQ(t.KriterMetni(oku), d.Beklenen) << d.Beklenen.toStdString();
    }
    EXPECT_EQ(t.KriterMetni(nullptr), QString());
    EXPECT_EQ(TListeTasarimi().KriterMetni([](const QString&) { return QStringLiteral("x"); }), QString());
}

// The layout prints the title, the criteria and the view's rows; the rows a list printed before
// left under the data set's name give way. A report holding a design, or no view, is left alone.
TEST(GridListeTasarimi, ReportsWithoutADesignTakeTheListLayout) {
    Liste liste(3);
    TListeTasarimi t({{QStringLiteral("Cari Hesap"), QStringLiteral("CariUnvani")}});
    const auto oku = [](const QString& Degisken) {
        return Degisken == u"CariUnvani" ? QStringLiteral("Deniz Ltd.") : QString();
    };
    FrxCxReport::TfrxcxReport rapor;
    report::UserDataSet eski;
    eski.UserName = QStringLiteral("TableData");
    rapor.dataSets().add(&eski);

    EXPECT_FALSE(t.Uygula(rapor, nullptr, QStringLiteral("CARİ LİSTE"), oku));
    EXPECT_EQ(rapor.pageCount(), 0);
    ASSERT_TRUE(t.Uygula(rapor, &liste.view, QStringLiteral("CARİ LİSTE"), oku));
    EXPECT_TRUE(rapor.YerlesikTasarim);
    report::ReportDataSet* veri = rapor.dataSets().find(QStringLiteral("TableData"));
    ASSERT_NE(veri, nullptr);
    EXPECT_NE(veri, &eski);
    ASSERT_TRUE(rapor.PrepareReport(true));
    const QStringList yazilar = metinler(rapor.prepared());
    for (const char* beklenen : {"CARİ LİSTE", "Cari Hesap: Deniz Ltd.", "K0", "K2", "102,00"})
        EXPECT_TRUE(yazilar.filter(QString::fromUtf8(beklenen)).size() > 0)
            << beklenen << " / " << yazilar.join(u'|').toStdString();

    // Laid out once, the report holds a design: a second call leaves it.
    const int sayfalar = rapor.pageCount();
    rapor.YerlesikTasarim = false;
    EXPECT_FALSE(t.Uygula(rapor, &liste.view, QStringLiteral("BAŞKA"), oku));
    EXPECT_FALSE(rapor.YerlesikTasarim);
    EXPECT_EQ(rapor.pageCount(), sayfalar);
}
