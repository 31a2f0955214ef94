// The grid printer: a report laid out from a table view of the grid, checked in its prepared
// pages and in the text of the PDF it makes.
#include "ui/framework/GridYazdir.h"

#include "platform/report/ExprFormat.h"
#include "platform/report/PdfExport.h"
#include "platform/types/Currency.h"
#include "platform/ui/GridTableView.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace GridYazdir;

namespace {

struct Liste {
    TcxGridTableView view;
    TcxGridColumn *kod, *unvan, *tutar;
    explicit Liste(int satir, int tutarGenislik = 120, bool toplam = true) {
        kod = view.CreateColumn(QStringLiteral("Kod"));
        kod->SetCaption(QStringLiteral("Cari_Kodu"));
        kod->SetWidth(90);
        unvan = view.CreateColumn(QStringLiteral("Unvan"));
        unvan->SetCaption(QStringLiteral("[Unvanı]"));
        unvan->SetWidth(300);
        tutar = view.CreateColumn(QStringLiteral("Tutar"));
        tutar->SetCaption(QStringLiteral("Tutar"));
        tutar->SetValueType(QStringLiteral("Currency"));
        tutar->SetWidth(tutarGenislik);
        view.SetRecordCount(satir);
        for (int r = 0; r < satir; ++r) {
            view.SetValue(r, 0, Variant(QStringLiteral("K%1").arg(r, 4, 10, QLatin1Char('0'))));
            view.SetValue(r, 1, Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti. %1").arg(r)));
            view.SetValue(r, 2, Variant(Currency::fromDouble(1000.25 + r * 17.5)));
        }
        if (toplam) view.AddFooterSummary(tutar, skSum);
        view.SetShowFooter(true);
    }
    double tutarOf(int r) const { return 1000.25 + r * 17.5; }
};

QString pdfMetni(const QString& pdf, int sayfa) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(sayfa), QStringLiteral("-l"),
             QString::number(sayfa), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList dolular(const QString& metin) {
    QStringList s;
    for (const QString& l : metin.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) s.append(l.simplified());
    return s;
}

const report::PreparedItem* ogeBul(const report::PreparedPage& p, const QString& ad, int satir) {
    for (const report::PreparedItem& i : p.items)
        if (i.objectName == ad && i.row == satir && i.kind == report::ItemKind::Text) return &i;
    return nullptr;
}

} // namespace

TEST(GridYazdir, CarriedTotalsOpenEveryFollowingPage) {
    Liste liste(150);
    TcxGridFrPrinter yazici;
    yazici.fView = &liste.view;
    yazici.fFirmaAdi = QStringLiteral("Kavlor [1+1] Ltd.");
    yazici.fRaporBasligi = QStringLiteral("Cari Liste <Page#>");
    yazici.fRaporTarihi = QStringLiteral("27.12.2026");
    yazici.Hazirla();
    report::Report& r = *yazici.Report();
    ASSERT_TRUE(r.prepare());
    ASSERT_TRUE(r.errors().isEmpty()) << r.errors().join('\n').toStdString();
    const report::PreparedReport& hazir = r.prepared();
    ASSERT_GE(hazir.pageCount(), 3);

    // Page 1's rows and their total, from the prepared pages.
    QSet<int> ilkSayfa;
    for (const report::PreparedItem& i : hazir.pages[0].items)
        if (i.bandName == QLatin1String("MasterData1")) ilkSayfa.insert(i.row);
    double toplam1 = 0;
    for (int row : ilkSayfa)
        toplam1 += liste.tutarOf(row);
    const QString toplam1Metni = report::formatNumber(toplam1, QStringLiteral("%2.2n"));
    double genel = 0;
    for (int row = 0; row < 150; ++row)
        genel += liste.tutarOf(row);

    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("liste.pdf"));
    QString hata;
    ASSERT_TRUE(report::PdfExport::exportToFile(hazir, pdf, {}, &hata)) << hata.toStdString();

    const QStringList s1 = dolular(pdfMetni(pdf, 1));
    EXPECT_FALSE(s1.join('\n').contains(NakliYekunMetni));
    EXPECT_TRUE(s1.join('\n').contains(QStringLiteral("Kavlor [1+1] Ltd.")));
    EXPECT_TRUE(s1.join('\n').contains(QStringLiteral("Cari Liste <Page#>")));
    EXPECT_TRUE(s1.join('\n').contains(QStringLiteral("Cari Kodu [Unvanı] Tutar")));
    EXPECT_TRUE(s1.join('\n').contains(QStringLiteral("Sayfa 1 / %1").arg(hazir.pageCount())));

    const QStringList s2 = dolular(pdfMetni(pdf, 2));
    ASSERT_GE(s2.size(), 3);
    EXPECT_EQ(s2[0], QStringLiteral("Cari Kodu [Unvanı] Tutar"));
    EXPECT_EQ(s2[1], NakliYekunMetni + QLatin1Char(' ') + toplam1Metni) << s2[1].toStdString();
    EXPECT_TRUE(s2[2].startsWith(QStringLiteral("K%1").arg(ilkSayfa.size(), 4, 10, QLatin1Char('0'))))
        << s2[2].toStdString();

    const QStringList son = dolular(pdfMetni(pdf, hazir.pageCount()));
    EXPECT_TRUE(son.join('\n').contains(report::formatNumber(genel, QStringLiteral("%2.2n"))));
}

TEST(GridYazdir, PaperFollowsTheColumnWidths) {
    EXPECT_FALSE(TcxGridFrPrinter::YatayGerekir(0.85));
    EXPECT_TRUE(TcxGridFrPrinter::YatayGerekir(0.849));
    struct Case {
        int tutarGenislik; // 90 + 300 + this: 699 printable pixels on A4 portrait
        report::Orientation yon;
        double oran;
    };
    const Case cases[] = {{432, report::Orientation::Portrait, 699.0 / 822},
                          {433, report::Orientation::Landscape, 1028.0 / 823},
                          {100, report::Orientation::Portrait, 699.0 / 490}};
    for (const Case& c : cases) {
        Liste liste(3, c.tutarGenislik);
        TcxGridFrPrinter yazici;
        yazici.fView = &liste.view;
        yazici.Hazirla();
        report::ReportPage* p = yazici.Report()->page(0);
        EXPECT_EQ(p->PageOrientation, c.yon) << c.tutarGenislik;
        EXPECT_NEAR(yazici.Oran(), c.oran, 1e-9) << c.tutarGenislik;
        // The last column reaches the printable edge.
        auto* son = yazici.Report()->find<report::TextView>(QStringLiteral("Alan2"));
        EXPECT_NEAR(son->Left + son->Width, p->contentWidth(), 1e-9);
    }
    Liste tek(2);
    tek.kod->SetVisible(false);
    tek.unvan->SetVisible(false);
    TcxGridFrPrinter yazici;
    yazici.fView = &tek.view;
    yazici.Hazirla();
    auto* alan = yazici.Report()->find<report::TextView>(QStringLiteral("Alan0"));
    EXPECT_EQ(alan->Left, 0);
    EXPECT_NEAR(alan->Width, yazici.Report()->page(0)->contentWidth(), 1e-9);
}

TEST(GridYazdir, StripesGroupsAndFooterlessLists) {
    Liste liste(6);
    liste.view.SetShowFooter(false);
    for (int r = 0; r < 6; ++r)
        liste.view.SetValue(r, 1, Variant(r < 3 ? QStringLiteral("Ankara") : QStringLiteral("İstanbul")));
    liste.unvan->SetGroupIndex(0);
    TcxGridFrPrinter yazici;
    yazici.fView = &liste.view;
    yazici.Hazirla();
    report::Report& r = *yazici.Report();
    EXPECT_EQ(r.findBand(QStringLiteral("Footer1")), nullptr);
    ASSERT_TRUE(r.prepare());
    ASSERT_TRUE(r.errors().isEmpty()) << r.errors().join('\n').toStdString();
    const report::PreparedPage& p = r.prepared().pages[0];
    const int ilk = liste.view.FilteredRecordIndex(0), ikinci = liste.view.FilteredRecordIndex(1);
    const report::PreparedItem* a = ogeBul(p, QStringLiteral("Alan0"), ilk);
    const report::PreparedItem* b = ogeBul(p, QStringLiteral("Alan0"), ikinci);
    ASSERT_TRUE(a && b);
    // Lines 1, 3 ... in the base colour, 2, 4 ... in the alternate one; white is left to the paper.
    auto boya = [](const QColor& c) { return c == QColor(Qt::white) ? QColor(Qt::transparent) : c; };
    EXPECT_EQ(a->fillColor, boya(liste.view.palette().color(QPalette::Base)));
    EXPECT_EQ(b->fillColor, boya(liste.view.palette().color(QPalette::AlternateBase)));
    EXPECT_NE(a->fillColor, b->fillColor);
    QStringList gruplar;
    for (const report::PreparedItem& i : p.items)
        if (i.objectName == QLatin1String("Grup0")) gruplar.append(i.text);
    EXPECT_EQ(gruplar, (QStringList{QStringLiteral("Ankara"), QStringLiteral("İstanbul")}));

    // The stripes and the first-page rule are design properties: they survive a design file.
    report::Report kopya;
    QString hata;
    ASSERT_TRUE(kopya.loadFromXml(r.saveToXml(), &hata)) << hata.toStdString();
    EXPECT_EQ(kopya.findBand(QStringLiteral("MasterData1"))->EvenLineColor,
              r.findBand(QStringLiteral("MasterData1"))->EvenLineColor);
    EXPECT_FALSE(kopya.findBand(QStringLiteral("Header1"))->PrintOnFirstPage);
}

// A footer the screen writes itself (a total of chosen rows, kind "none") prints as the grid shows
// it, formatted like its column; without a value it stays empty.
TEST(GridYazdir, FootersWrittenByTheScreenPrintTheirValues) {
    Liste liste(3, 120, false);
    liste.view.AddFooterSummary(liste.unvan, skNone);
    liste.view.AddFooterSummary(liste.tutar, skNone);
    liste.view.SetFooterSummaryValue(1, Variant(Currency::fromRaw(62703000)));
    TcxGridFrPrinter yazici;
    yazici.fView = &liste.view;
    yazici.fFirmaAdi = QStringLiteral("Kavlor Ltd.");
    yazici.fRaporBasligi = QStringLiteral("MİZAN");
    yazici.Hazirla();
    report::Report& r = *yazici.Report();
    ASSERT_TRUE(r.prepare());
    ASSERT_TRUE(r.errors().isEmpty()) << r.errors().join('\n').toStdString();
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("mizan.pdf"));
    QString hata;
    ASSERT_TRUE(report::PdfExport::exportToFile(r.prepared(), pdf, {}, &hata)) << hata.toStdString();
    const QStringList s = dolular(pdfMetni(pdf, 1));
    ASSERT_FALSE(s.isEmpty());
    EXPECT_TRUE(s.join('\n').contains(QStringLiteral("6.270,30"))) << s.join('\n').toStdString();
    EXPECT_TRUE(s.join('\n').contains(QStringLiteral("1.000,25"))) << s.join('\n').toStdString();
}
