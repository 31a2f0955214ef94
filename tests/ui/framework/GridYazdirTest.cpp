// The grid printer: a report laid out from a table view of the grid, checked in its prepared
// pages and in the text of the PDF it makes.
#include "ui/framework/GridYazdir.h"

#include "platform/report/DataSets.h"
#include "platform/report/ExprFormat.h"
#include "platform/report/PdfExport.h"
#include "platform/report/ui/ComponentPrinter.h"
#include "platform/types/Currency.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"

#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace GridYazdir;

// Texts readable in failures.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Grid of satir records whose amount is 1000.25 plus 17.5 times the row number. Both figures are
// exact in binary, so sums made with double in the tests match currency totals. Widths are 90, 300
// and tutarGenislik, and toplam = false leaves the summary list empty for a test to fill.
struct Liste {
    TcxGridTableView view;
    TcxGridColumn *kod, *unvan, *tutar;
    explicit Liste(int satir, int tutarGenislik = 120, bool toplam = true) {
        kod = view.CreateColumn(QStringLiteral("Kod"));
        // The underscore is expected to print as a space, while the square brackets of the next
        // caption must print as they stand and not be taken as an expression.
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
    // Has to stay the same formula as in the constructor, since expected totals are built from it.
    double tutarOf(int r) const { return 1000.25 + r * 17.5; }
};

// Text of one page, counted from 1, taken with the external pdftotext program, which has to be on
// the search path. The layout option keeps the cells of a row on one line, and the last dash sends
// the text to standard output.
QString pdfMetni(const QString& pdf, int sayfa) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(sayfa), QStringLiteral("-l"),
             QString::number(sayfa), pdf, QStringLiteral("-")});
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand in
    // a function that returns one. A missing program fails here.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Drops blank lines and squeezes each run of spaces to one, so the padding between cells does not
// matter and a printed row can be compared as plain text.
QStringList dolular(const QString& metin) {
    QStringList s;
    for (const QString& l : metin.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) s.append(l.simplified());
    return s;
}

// First text item with this object name and row number, or null. The pointer leads into the page's
// own list, so it holds only while the prepared report stays as it is.
const report::PreparedItem* ogeBul(const report::PreparedPage& p, const QString& ad, int satir) {
    for (const report::PreparedItem& i : p.items)
        if (i.objectName == ad && i.row == satir && i.kind == report::ItemKind::Text) return &i;
    return nullptr;
}

} // namespace

TEST(GridYazdir, CarriedTotalsOpenEveryFollowingPage) {
    // Enough rows for three pages or more, so that page 2 is neither the first nor the last.
    Liste liste(150);
    TcxGridFrPrinter yazici;
    yazici.fView = &liste.view;
    yazici.fFirmaAdi = QStringLiteral("Kavlor [1+1] Ltd.");
    yazici.fRaporBasligi = QStringLiteral("Cari Liste <Page#>");
    yazici.fRaporTarihi = QStringLiteral("27.12.2026");
    // Builds the design from the fields set above, so it comes after them; prepare() then lays out
    // the pages.
    yazici.Hazirla();
    report::Report& r = *yazici.Report();
    ASSERT_TRUE(r.prepare());
    ASSERT_TRUE(r.errors().isEmpty()) << r.errors().join('\n').toStdString();
    const report::PreparedReport& hazir = r.prepared();
    ASSERT_GE(hazir.pageCount(), 3);

    // Page 1's rows and their total, from the prepared pages.
    QSet<int> ilkSayfa;
    // A row can have several items, one for each cell, so the set keeps its number once.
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
    // Nothing comes before page 1, so there is no total to carry onto it.
    EXPECT_FALSE(s1.join('\n').contains(NakliYekunMetni));
    EXPECT_TRUE(s1.join('\n').contains(QStringLiteral("Kavlor [1+1] Ltd.")));
    EXPECT_TRUE(s1.join('\n').contains(QStringLiteral("Cari Liste <Page#>")));
    EXPECT_TRUE(s1.join('\n').contains(QStringLiteral("Cari Kodu [Unvanı] Tutar")));
    EXPECT_TRUE(s1.join('\n').contains(QStringLiteral("Sayfa 1 / %1").arg(hazir.pageCount())));

    const QStringList s2 = dolular(pdfMetni(pdf, 2));
    ASSERT_GE(s2.size(), 3);
    EXPECT_EQ(s2[0], QStringLiteral("Cari Kodu [Unvanı] Tutar"));
    EXPECT_EQ(s2[1], NakliYekunMetni + QLatin1Char(' ') + toplam1Metni) << s2[1].toStdString();
    // Rows count from 0, so the number of rows on page 1 is also the number of the first row on
    // page 2: after 60 rows comes K0060.
    EXPECT_TRUE(s2[2].startsWith(QStringLiteral("K%1").arg(ilkSayfa.size(), 4, 10, QLatin1Char('0'))))
        << s2[2].toStdString();

    const QStringList son = dolular(pdfMetni(pdf, hazir.pageCount()));
    // The total of all 150 rows: 150 x 1000.25 + 17.5 x 11175 = 345600.
    EXPECT_TRUE(son.join('\n').contains(report::formatNumber(genel, QStringLiteral("%2.2n"))));
}

TEST(GridYazdir, PaperFollowsTheColumnWidths) {
    // The limit itself still prints upright; only a ratio below 0.85 turns the paper.
    EXPECT_FALSE(TcxGridFrPrinter::YatayGerekir(0.85));
    EXPECT_TRUE(TcxGridFrPrinter::YatayGerekir(0.849));
    struct Case {
        int tutarGenislik; // 90 + 300 + this: 699 printable pixels on A4 portrait
        report::Orientation yon;
        double oran;
    };
    // One pixel decides: 90 + 300 + 432 = 822 gives 699 / 822 = 0.8504 and stays upright, while
    // 823 gives 0.8493 and turns the page, whose 1028 printable pixels then widen the columns by
    // 1.249. Columns of 490 pixels are stretched by 1.427 on the upright page.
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
    // Fields are numbered over the visible columns, so with two hidden Tutar becomes Alan0 and
    // fills the page width alone.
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
    // With the footer off in the view the design has no footer band at all, not an empty one.
    EXPECT_EQ(r.findBand(QStringLiteral("Footer1")), nullptr);
    ASSERT_TRUE(r.prepare());
    ASSERT_TRUE(r.errors().isEmpty()) << r.errors().join('\n').toStdString();
    const report::PreparedPage& p = r.prepared().pages[0];
    // Prepared items carry the record index as their row, so the first two displayed lines are
    // turned into record indexes before the lookup; under grouping the two need not agree.
    const int ilk = liste.view.FilteredRecordIndex(0), ikinci = liste.view.FilteredRecordIndex(1);
    const report::PreparedItem* a = ogeBul(p, QStringLiteral("Alan0"), ilk);
    const report::PreparedItem* b = ogeBul(p, QStringLiteral("Alan0"), ikinci);
    ASSERT_TRUE(a && b);
    // Lines 1, 3 ... in the base colour, 2, 4 ... in the alternate one; white is left to the paper.
    auto boya = [](const QColor& c) { return c == QColor(Qt::white) ? QColor(Qt::transparent) : c; };
    EXPECT_EQ(a->fillColor, boya(liste.view.palette().color(QPalette::Base)));
    EXPECT_EQ(b->fillColor, boya(liste.view.palette().color(QPalette::AlternateBase)));
    // Fails too when the palette has the same colour for both, as the two checks above could then
    // pass without any stripes.
    EXPECT_NE(a->fillColor, b->fillColor);
    // Each heading must come up once and in display order; one printed for every row would make
    // the list longer.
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
    // toplam is false so that the two summaries added here get the indexes 0 and 1. The value
    // below goes to index 1, the amount column, and index 0 stays without one.
    Liste liste(3, 120, false);
    liste.view.AddFooterSummary(liste.unvan, skNone);
    liste.view.AddFooterSummary(liste.tutar, skNone);
    // Raw 62703000 is 6270.30, which must print as 6.270,30. The rows add up to 3053.25, so a
    // computed sum could not pass for it.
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

namespace {

// The filled lines of every page of a prepared report, through its PDF.
QStringList pdfSatirlari(const report::PreparedReport& hazir, const QString& ad) {
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(ad + QStringLiteral(".pdf"));
    QString hata;
    EXPECT_TRUE(report::PdfExport::exportToFile(hazir, pdf, {}, &hata)) << hata.toStdString();
    QStringList satirlar;
    for (int s = 1; s <= hazir.pageCount(); ++s)
        satirlar += dolular(pdfMetni(pdf, s));
    return satirlar;
}

} // namespace

// A column's numbers print as the grid shows them, through its display format's three sections:
// a zero section's text, '' for nothing, a negative section of its own; a zero the format writes
// as a number stays off the rows as before. The footer takes its summary's format.
TEST(GridYazdir, NumbersPrintThroughTheFormatTheGridShowsThemWith) {
    // The parts of bicim, divided by semicolons, are for positive, negative and zero values. An
    // empty beklenen means that nothing may stand on the row after its code.
    struct Durum {
        const char* tur;
        QString bicim;
        double deger;
        QString beklenen; // printed on the row
    };
    // Two quotes with nothing between them make a zero section with empty text. That differs from
    // a section left blank after the last semicolon, where a zero is written as a number.
    const QString sifirBos = QStringLiteral(",0.00;-,0.00;''");
    const QString yok = QStringLiteral(",0.00;(,0.00);'Yok'");
    const Durum durumlar[] = {
        {"Currency", QStringLiteral(",0.00"), 150, QStringLiteral("150,00")},
        {"Currency", QStringLiteral(",0.00"), -1234.5, QStringLiteral("-1.234,50")},
        {"Currency", QStringLiteral(",0.00"), 0, QString()},
        {"Currency", sifirBos, 150, QStringLiteral("150,00")},
        {"Currency", sifirBos, 0, QString()},
        {"Currency", sifirBos, 0.001, QString()}, // rounds to zero: the zero section
        {"Currency", yok, 0, QStringLiteral("Yok")},
        {"Currency", yok, -5, QStringLiteral("(5,00)")},
        {"Currency", QStringLiteral(",0.00;-,0.00;"), 0, QString()}, // an empty zero part: "0,00", hidden
        {"Float", QStringLiteral("#,##0.000"), 2.5, QStringLiteral("2,500")},
        {"Float", yok, 0, QStringLiteral("Yok")},
        {"Integer", QStringLiteral("0000"), 7, QStringLiteral("0007")},
    };
    for (const Durum& d : durumlar) {
        const QString ad = QStringLiteral("%1 %2 %3").arg(QLatin1String(d.tur), d.bicim).arg(d.deger);
        TcxGridTableView view;
        TcxGridColumn* kod = view.CreateColumn(QStringLiteral("Kod"));
        kod->SetCaption(QStringLiteral("Kod"));
        TcxGridColumn* tutar = view.CreateColumn(QStringLiteral("Tutar"));
        tutar->SetCaption(QStringLiteral("Tutar"));
        tutar->SetValueType(QLatin1String(d.tur));
        tutar->SetDisplayFormat(d.bicim);
        view.SetRecordCount(1);
        view.SetValue(0, 0, Variant(QStringLiteral("R1")));
        const QString tur = QLatin1String(d.tur);
        // The value goes in with the column's own type. Currency keeps four decimals, so 0.001 is
        // stored as raw 10 and is not zero until the format rounds it to two.
        view.SetValue(0, 1,
                      tur == QLatin1String("Currency")  ? Variant(Currency::fromDouble(d.deger))
                      : tur == QLatin1String("Integer") ? Variant(int(d.deger))
                                                        : Variant(d.deger));
        // One record, so the sum equals its value and the footer passes through the same section
        // of the format as the cell.
        view.AddFooterSummary(tutar, skSum, d.bicim);
        view.SetShowFooter(true);
        // What the grid shows (a zero written as a number is kept off the printed rows).
        if (!d.beklenen.isEmpty()) {
            EXPECT_EQ(view.DisplayText(0, 1), d.beklenen) << ad.toStdString();
        }

        TcxGridFrPrinter yazici;
        yazici.fView = &view;
        yazici.fSecenekler = {};
        yazici.Hazirla();
        report::Report& r = *yazici.Report();
        ASSERT_TRUE(r.prepare());
        ASSERT_TRUE(r.errors().isEmpty()) << r.errors().join('\n').toStdString();
        const QStringList satirlar = pdfSatirlari(r.prepared(), QStringLiteral("bicim"));
        // contains on a string list compares whole lines, so R1 alone matches only if nothing is
        // printed after it; a 0,00 on the row would fail the case.
        const QString satir =
            d.beklenen.isEmpty() ? QStringLiteral("R1") : QStringLiteral("R1 ") + d.beklenen;
        EXPECT_TRUE(satirlar.contains(satir))
            << ad.toStdString() << ": " << satirlar.join(" | ").toStdString();
        const report::PreparedItem* toplam = nullptr;
        for (const report::PreparedItem& i : r.prepared().pages[0].items)
            if (i.objectName == QLatin1String("Toplam1") && i.kind == report::ItemKind::Text) toplam = &i;
        ASSERT_TRUE(toplam) << ad.toStdString();
        EXPECT_EQ(toplam->text, view.Summaries().FooterSummaryText(0)) << ad.toStdString();
    }
}

// A design saved from the printer's layout and loaded back prints the rows the layout printed,
// over the grid it is printed with: as the user's copy and as the user's edited standard design,
// and even where a list printed before left a data set of the same name behind.
TEST(GridYazdir, ADesignSavedFromTheLayoutPrintsItsRows) {
    Liste liste(40);
    liste.view.resize(600, 300);
    // Row 3 gets a zero amount, to see that it stays empty before the save and after the load.
    liste.view.SetValue(3, 2, Variant(Currency()));
    // Declared before the reports that are given its address, so it is destroyed after them.
    report::ComponentPrinter printer;
    report::ComponentPrinterLink* link = printer.addLink(liste.view.Site());
    printer.setCurrentLink(link);
    const auto satirlari = [](const QStringList& satirlar) {
        QStringList r;
        for (const QString& s : satirlar)
            if (s.startsWith(QLatin1Char('K'))) r.append(s);
        return r;
    };

    // The built-in layout, as a list screen hands it to the report.
    TcxGridFrPrinter yazici;
    yazici.fView = &liste.view;
    yazici.fRaporBasligi = QStringLiteral("Cari Liste");
    yazici.Hazirla();
    FrxCxReport::TfrxcxReport yerlesik;
    // The report takes the design but reads its rows from the data set of yazici, so yazici has to
    // stay alive while it prepares.
    yerlesik.takeDesign(*yazici.Report());
    yerlesik.dataSets().add(yazici.DataSet());
    yerlesik.YerlesikTasarim = true;
    yerlesik.SetComponentPrinter(&printer);
    ASSERT_TRUE(yerlesik.PrepareReport(true));
    const QStringList beklenen = satirlari(pdfSatirlari(yerlesik.prepared(), QStringLiteral("yerlesik")));
    ASSERT_EQ(beklenen.size(), 40);
    EXPECT_EQ(beklenen[0], QStringLiteral("K0000 Çağlar Ticaret Ltd. Şti. 0 1.000,25"));
    EXPECT_EQ(beklenen[3], QStringLiteral("K0003 Çağlar Ticaret Ltd. Şti. 3")); // a zero stays empty

    QTemporaryDir klasor;
    for (const char* dosyaAdi : {"Cari Liste-Benim.fr3", "Cari Liste.fr3"}) {
        const QString dosya = klasor.filePath(QLatin1String(dosyaAdi));
        QString hata;
        ASSERT_TRUE(yerlesik.saveToFile(dosya, &hata)) << hata.toStdString();

        FrxCxReport::TfrxcxReport rapor;
        ASSERT_TRUE(rapor.loadFromFile(dosya, &hata)) << hata.toStdString();
        // A list printed before left its rows under the same name.
        report::UserDataSet eski;
        // Same name as the data set the design's rows are looked up under, but with one field and
        // no rows given; if the lookup chose it, the 40 lines would be missing.
        eski.UserName = QStringLiteral("TableData");
        eski.Fields = {QStringLiteral("0")};
        rapor.dataSets().add(&eski);
        // As the print preview binds the grid's own data set for the user's designs.
        rapor.GridDataSet()->UserName = QStringLiteral("Grid");
        rapor.GridDataSet()->SetGridView(liste.view.Site());
        rapor.DataSetBagla(rapor.GridDataSet(), FrxCxReport::MasterDataAdi);
        rapor.SetComponentPrinter(&printer);
        ASSERT_TRUE(rapor.PrepareReport(true)) << dosyaAdi;
        EXPECT_TRUE(rapor.errors().isEmpty()) << dosyaAdi << rapor.errors().join('\n').toStdString();
        // Looking the name up and asking the band must lead to the same data set; otherwise
        // expressions that name it and the band that steps through it could read different rows.
        EXPECT_EQ(rapor.dataSets().find(QStringLiteral("TableData")),
                  rapor.findBand(QStringLiteral("MasterData1"))->DataSet.data())
            << dosyaAdi;
        EXPECT_EQ(rapor.lastPage()->findObject(FrxCxReport::ReportLinkAdi), nullptr) << "no page images";
        EXPECT_EQ(satirlari(pdfSatirlari(rapor.prepared(), QStringLiteral("tasarim"))), beklenen) << dosyaAdi;
    }
}
