// The grid printer against a report built straight on the engine: a 100 000-row grid view with
// four columns and a footer total, laid out, prepared and written to PDF, against a hand-made
// report of the same rows and columns (header, framed cells, running totals, page footer) read
// from the same view. Prints both times and their ratio (target: at most 1.3).
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/types/Currency.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/Hedefler.h"
#include "ui/framework/GridYazdir.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <cstdio>

using namespace report;

namespace {

// Neither report sees a filter on the view, so both walk this many rows.
constexpr int kRows = 100000;

// Columns are known by position from here on: direct() reads the values by the indexes 0 to 3 and
// treats 3 as money, so a change in the order or number of columns has to be made there too.
void fill(TcxGridTableView& v) {
    const char* names[] = {"Kod", "Unvan", "Sehir", "Tutar"};
    const int widths[] = {90, 260, 120, 110};
    for (int c = 0; c < 4; ++c) {
        TcxGridColumn* col = v.CreateColumn(QString::fromLatin1(names[c]));
        col->SetCaption(QString::fromLatin1(names[c]));
        col->SetWidth(widths[c]);
        if (c == 3) col->SetValueType(QStringLiteral("Currency"));
    }
    v.SetRecordCount(kRows);
    for (int r = 0; r < kRows; ++r) {
        // Padded to six digits, so row 42 becomes 120.000042 and every code has the same length up
        // to the last row, 99999.
        v.SetValue(r, 0, Variant(QStringLiteral("120.%1").arg(r, 6, 10, QLatin1Char('0'))));
        v.SetValue(r, 1, Variant(QStringLiteral("Çağlar Ticaret Ltd. Şti. %1").arg(r)));
        v.SetValue(r, 2, Variant(r % 2 ? QStringLiteral("İstanbul") : QStringLiteral("Ankara")));
        // Amounts repeat every 997 rows: row 0 gives 0.25, row 1 gives 14.00, row 996 gives
        // 13695.25 and row 997 starts again at 0.25. All are multiples of 0.25, which a double
        // holds exactly.
        v.SetValue(r, 3, Variant(Currency::fromDouble((r % 997) * 13.75 + 0.25)));
    }
    // Needs column 3 to exist already. It is the same column that the hand-made report sums in its
    // own footer.
    v.AddFooterSummary(v.Columns(3), skSum);
    v.SetShowFooter(true);
}

// The same rows and columns as a report of the engine's own, built by hand.
double direct(TcxGridTableView& v, int* pages) {
    // The clock starts before the report is built, so building, preparing and exporting all count,
    // as they do in gridPrinter.
    QElapsedTimer t;
    t.start();
    Report r;
    UserDataSet ds;
    ds.UserName = QStringLiteral("TableData");
    // The field names are column indexes written as text. OnGetValue turns them back with toInt,
    // and the expressions in the cells below quote the same names.
    ds.Fields = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    ds.RangeEnd = reCount;
    ds.RangeEndCount = v.FilteredRecordCount();
    // Called while the report is prepared, so the view must stay alive and unchanged until then.
    // The record number counts filtered rows and is mapped to the view's own record first. Field 3
    // is returned as a number for the numeric format and the sum, the others as text.
    ds.OnGetValue = [&v](const QString& f, int rec) -> QVariant {
        const Variant x = v.Value(v.FilteredRecordIndex(rec), f.toInt());
        if (f == QLatin1String("3")) return x.toCurrency().toDouble();
        return x.toString();
    };
    r.dataSets().add(&ds);
    // The page footer prints the number of pages, which is known only after all rows have been
    // laid out once.
    r.DoublePass = true;
    ReportPage* p = r.addPage();
    p->LeftMargin = 15;
    p->BottomMargin = 15;
    // Cells are placed side by side from these: the left edges are 0, 29, 113 and 152, and the row
    // ends at 185.
    const double widths[] = {29, 84, 39, 33};
    Band* h = p->addBand(BandKind::ColumnHeader, QStringLiteral("H"));
    // The footer's SUM refers to this band by name, so the two must be changed together.
    Band* m = p->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    Band* f = p->addBand(BandKind::ColumnFooter, QStringLiteral("F"));
    Band* pf = p->addBand(BandKind::PageFooter, QStringLiteral("PF"));
    for (Band* b : {h, m, f})
        b->Height = 5.3;
    m->DataSet = &ds;
    double x = 0;
    for (int c = 0; c < 4; ++c) {
        auto frame = [](ReportView* view) {
            view->Frame.Left = view->Frame.Top = view->Frame.Right = view->Frame.Bottom = true;
        };
        auto* hv = h->add<TextView>(QStringLiteral("H%1").arg(c));
        hv->Left = x;
        hv->Width = widths[c];
        hv->Text = v.Columns(c)->Caption();
        // A caption is printed as it stands, even if it contains square brackets.
        hv->AllowExpressions = false;
        frame(hv);
        auto* dv = m->add<TextView>(QStringLiteral("D%1").arg(c));
        dv->Left = x;
        dv->Width = widths[c];
        dv->Height = 5.3;
        dv->WordWrap = false;
        dv->Text = QStringLiteral("[TableData.\"%1\"]").arg(c);
        // The money column alone gets a footer cell. Its format is copied from the data cell, so
        // the data cell's format has to be set first.
        if (c == 3) {
            dv->Format.Kind = FormatKind::Numeric;
            dv->Format.FormatStr = QStringLiteral("%2.2n");
            auto* fv = f->add<TextView>(QStringLiteral("F%1").arg(c));
            fv->Left = x;
            fv->Width = widths[c];
            fv->Text = QStringLiteral("[SUM(<TableData.\"3\">,MasterData1,2)]");
            fv->Format = dv->Format;
            frame(fv);
        }
        frame(dv);
        x += widths[c];
    }
    pf->add<TextView>(QStringLiteral("P"))->Text = QStringLiteral("Sayfa [Page#] / [TotalPages#]");
    r.prepare();
    // The PDF goes to memory, which keeps disk speed out of the comparison.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PdfExport::exportToDevice(r.prepared(), &out);
    *pages = r.prepared().pageCount();
    return double(t.nsecsElapsed()) / 1e9;
}

double gridPrinter(TcxGridTableView& v, int* pages) {
    QElapsedTimer t;
    t.start();
    GridYazdir::TcxGridFrPrinter printer;
    // The view and both titles are set before Hazirla is called, and the report is prepared after
    // it.
    printer.fView = &v;
    printer.fFirmaAdi = QStringLiteral("Kavlor Set Deneme Ltd.");
    printer.fRaporBasligi = QStringLiteral("Cari Liste");
    printer.Hazirla();
    printer.Report()->prepare();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PdfExport::exportToDevice(printer.Report()->prepared(), &out);
    *pages = printer.Report()->prepared().pageCount();
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    // Must run before QApplication is constructed, which reads the variable. A platform chosen by
    // the caller is kept; otherwise no display is needed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    TcxGridTableView view;
    fill(view);
    int pg = 0, pd = 0;
    // One warm-up of each, then the measured runs alternating.
    direct(view, &pd);
    gridPrinter(view, &pg);
    // Times are in seconds. The page counts hold the value of the latest run and are printed for
    // the reader, not checked.
    std::vector<double> tds, tgs;
    for (int i = 0; i < 3; ++i) {
        tds.push_back(direct(view, &pd));
        tgs.push_back(gridPrinter(view, &pg));
    }
    const double td = bench::median(tds), tg = bench::median(tgs);
    std::printf("grid printer, %d rows to PDF: %d pages in %.2f s; engine report by hand: %d pages in %.2f s "
                "(medians of 3 alternating rounds)\n",
                kRows, pg, tg, pd, td);
    bench::Targets targets;
    targets.atMost("grid printer / direct", tg / td, 1.30);
    return targets.exitCode();
}
