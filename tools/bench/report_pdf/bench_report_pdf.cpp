// Report engine against plain painting: a 10 000-row list (about 250 pages) prepared and written
// to PDF, against the same texts painted straight into a QPdfWriter. Prints the time ratio and
// the memory the prepared pages take per page, at two report sizes.
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "tools/bench/common/Hedefler.h"

#include <QBuffer>
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <malloc.h>

using namespace report;

namespace {

// Height of one list row in mm, shared by the MasterData band and the row step of paintDirect.
// Both sides need the same value, or they would fit different numbers of rows on a page and the
// times would no longer compare like with like.
constexpr double kRowHeight = 6.4;
const QString kFont = QStringLiteral("DejaVu Sans");

// left and width are in mm from the left edge of the page body; paintDirect adds its 10 mm margin
// itself. field is both the data set's field name and the name of the view made for it.
struct Column {
    const char* field;
    double left, width;
    bool right;
};
// The order matters to paintDirect, which matches its texts array to these entries by position;
// buildReport goes by the field name.
const Column kColumns[] = {{"NO", 0, 15, true},
                           {"KOD", 17, 25, false},
                           {"UNVAN", 44, 80, false},
                           {"TARIH", 126, 22, false},
                           {"TUTAR", 150, 40, true}};

QString unvan(int i) {
    return QStringLiteral("Müşteri Şirketi %1 Ltd. Şti. İstanbul").arg(i);
}
// Runs from 0.25 up to 996 * 13.75 + 0.25 = 13695.25 and then repeats, so many amounts need a
// thousands separator.
double tutar(int i) {
    return (i % 997) * 13.75 + 0.25;
}
// 2024 has 366 days, so the dates run from 1 January to 31 December and start over at i = 366.
QDate tarih(int i) {
    return QDate(2024, 1, 1).addDays(i % 366);
}

// Heap bytes in use: unlike the resident size it does not hide memory reused from earlier runs.
long heapKb() {
    // uordblks counts the blocks in use inside the arenas, hblkhd the large blocks malloc maps
    // separately; without the second, big allocations would be missing from the growth.
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
}

class Rows : public UserDataSet {
public:
    explicit Rows(int n) {
        Name = UserName = QStringLiteral("Cari");
        Fields = {QStringLiteral("NO"), QStringLiteral("KOD"), QStringLiteral("UNVAN"),
                  QStringLiteral("TARIH"), QStringLiteral("TUTAR")};
        RangeEnd = reCount;
        RangeEndCount = n;
        // Records count from 0: record 0 gives NO 1 and KOD 120.00001, record 9999 gives KOD
        // 120.10000. Numbers and dates leave as typed values, to be formatted by the views. The
        // last return serves TUTAR and any name not tested above it.
        OnGetValue = [](const QString& f, int r) -> QVariant {
            if (f == QLatin1String("NO")) return r + 1;
            if (f == QLatin1String("KOD"))
                return QStringLiteral("120.%1").arg(r + 1, 5, 10, QLatin1Char('0'));
            if (f == QLatin1String("UNVAN")) return unvan(r + 1);
            if (f == QLatin1String("TARIH")) return tarih(r);
            return tutar(r);
        };
    }
};

void buildReport(Report& r, Rows& ds) {
    ReportPage* page = r.addPage();
    Band* header = page->addBand(BandKind::PageHeader, QStringLiteral("PageHeader1"));
    header->Height = 10;
    auto* h = header->add<TextView>(QStringLiteral("Baslik"));
    h->Text = QStringLiteral("Cari Hesap Listesi");
    h->setRect(QRectF(0, 0, 190, 8));
    h->Font = QFont(kFont);
    h->Font.setPointSizeF(12);
    Band* md = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    md->Height = kRowHeight;
    md->DataSetName = ds.UserName;
    for (const Column& c : kColumns) {
        auto* t = md->add<TextView>(QString::fromLatin1(c.field));
        // For NO this gives [Cari."NO"]; the part before the dot has to match the UserName set in
        // Rows.
        t->Text = QStringLiteral("[Cari.\"%1\"]").arg(QLatin1String(c.field));
        t->setRect(QRectF(c.left, 0, c.width, 5));
        t->Font = QFont(kFont);
        t->Font.setPointSizeF(9);
        t->Alignment = (c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        if (QLatin1String(c.field) == QLatin1String("TUTAR")) {
            t->Format.Kind = FormatKind::Numeric;
            t->Format.FormatStr = QStringLiteral("#,##0.00");
        } else if (QLatin1String(c.field) == QLatin1String("TARIH")) {
            t->Format.Kind = FormatKind::DateTime;
            t->Format.FormatStr = QStringLiteral("dd.mm.yyyy");
        }
    }
    Band* footer = page->addBand(BandKind::PageFooter, QStringLiteral("PageFooter1"));
    footer->Height = 8;
    auto* f = footer->add<TextView>(QStringLiteral("SayfaNo"));
    // The total is known only once the last page is laid out; paintDirect has it beforehand from
    // the row count.
    f->Text = QStringLiteral("Sayfa [Page#] / [TotalPages#]");
    f->setRect(QRectF(0, 2, 190, 5));
    f->Font = QFont(kFont);
    f->Font.setPointSizeF(8);
    f->Alignment = Qt::AlignRight | Qt::AlignTop;
    // The report is given the address of ds, so ds must stay alive while r uses it. runEngine
    // declares ds before r, and r is therefore destroyed first.
    r.dataSets().add(&ds);
}

// The same pages painted by hand: every text already known, no engine in between.
int paintDirect(int rows, QIODevice* out) {
    QPdfWriter w(out);
    w.setResolution(600);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p(&w);
    // Dots per mm: at 600 dpi about 23.6. All positions below are in mm and go through this
    // factor.
    const double s = w.width() / 210.0;
    auto font = [&](double pt) {
        QFont f(kFont);
        // s * 25.4 is the dots per inch measured on the page width, so the factor is close to 1
        // and ties the letter size to the same mm scale as the rectangles.
        f.setPointSizeF(pt * s * 25.4 / w.logicalDpiY());
        return f;
    };
    const QFont rowFont = font(9), headFont = font(12), footFont = font(8);
    auto rect = [&](double x, double y, double wmm, double hmm) {
        return QRectF(x * s, y * s, wmm * s, hmm * s);
    };
    const QLocale tr(QLocale::Turkish);
    // 297 mm less the top margin and heading (20), the bottom margin (10) and the footer (8)
    // leaves 259 mm; 259 / 6.4 = 40.4, so 40 whole rows.
    const int perPage = int((297 - 20 - 10 - 8) / kRowHeight);
    // Rounds up: 10 000 rows give 250 pages, 2 500 rows give 63 with the last one half full.
    const int pages = (rows + perPage - 1) / perPage;
    int row = 0;
    for (int pg = 0; pg < pages; ++pg) {
        // Starting the painter has already opened the first page; a call here for page 0 would
        // leave a blank one in front.
        if (pg > 0) w.newPage();
        p.setFont(headFont);
        p.drawText(rect(10.5, 10, 189, 8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Cari Hesap Listesi"));
        p.setFont(rowFont);
        for (int i = 0; i < perPage && row < rows; ++i, ++row) {
            const double y = 20 + i * kRowHeight;
            // Must follow the order of kColumns. In Qt's date format MM is the month, while mm
            // would be minutes.
            const QString texts[] = {QString::number(row + 1),
                                     QStringLiteral("120.%1").arg(row + 1, 5, 10, QLatin1Char('0')),
                                     unvan(row + 1), tarih(row).toString(QStringLiteral("dd.MM.yyyy")),
                                     tr.toString(tutar(row), 'f', 2)};
            int c = 0;
            for (const Column& col : kColumns) {
                p.drawText(rect(10 + col.left + 0.5, y, col.width - 1, 5),
                           (col.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap,
                           texts[c++]);
            }
        }
        p.setFont(footFont);
        p.drawText(rect(10.5, 297 - 10 - 8 + 2, 189, 5), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Sayfa %1 / %2").arg(pg + 1).arg(pages));
    }
    p.end();
    return pages;
}

struct EngineRun {
    double prepareMs = 0, pdfMs = 0;
    int pages = 0;
    long growthKb = 0;
    qint64 bytes = 0;
};

EngineRun runEngine(int rows) {
    EngineRun run;
    Rows ds(rows);
    Report r;
    buildReport(r, ds);
    // Read after the report is designed and again before the PDF buffer exists, so the growth
    // covers what prepare() leaves on the heap and neither the design nor the file.
    const long before = heapKb();
    QElapsedTimer t;
    t.start();
    r.prepare();
    run.prepareMs = double(t.nsecsElapsed()) / 1e6;
    run.growthKb = heapKb() - before;
    run.pages = r.prepared().pageCount();
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    t.restart();
    PdfExport::exportToDevice(r.prepared(), &buf);
    run.pdfMs = double(t.nsecsElapsed()) / 1e6;
    run.bytes = buf.size();
    // Errors are only printed; the run's figures still enter the medians.
    if (!r.errors().isEmpty()) std::printf("errors: %s\n", qPrintable(r.errors().join(QLatin1Char(' '))));
    return run;
}

} // namespace

int main(int argc, char** argv) {
    // Has to happen before QGuiApplication is built, since that is when the platform plugin is
    // chosen. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rows = 10000;

    // Warm the font caches once for both sides.
    {
        QBuffer warm;
        warm.open(QIODevice::WriteOnly);
        paintDirect(200, &warm);
        runEngine(200);
    }
    std::vector<double> directMs, engineMs;
    EngineRun last;
    int directPages = 0;
    for (int round = 0; round < 5; ++round) {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QElapsedTimer t;
        t.start();
        directPages = paintDirect(rows, &buf);
        directMs.push_back(double(t.nsecsElapsed()) / 1e6);
        last = runEngine(rows);
        // Building the design and reading the heap are left out of the engine's time.
        engineMs.push_back(last.prepareMs + last.pdfMs);
    }
    const double direct = bench::median(directMs), engine = bench::median(engineMs);
    std::printf("rows %d, pages: engine %d, direct %d (medians of 5 alternating rounds)\n", rows, last.pages,
                directPages);
    std::printf("direct QPainter to PDF: %.1f ms\n", direct);
    std::printf("engine: %.1f ms (last round: prepare %.1f ms, two passes, + PDF %.1f ms, %lld bytes)\n",
                engine, last.prepareMs, last.pdfMs, static_cast<long long>(last.bytes));
    bench::Targets targets;
    targets.atMost("engine / direct", engine / direct, 2.00);

    // Memory of the prepared pages: the growth per page stays the same as the report grows.
    const EngineRun quarter = runEngine(rows / 4);
    const EngineRun full = runEngine(rows);
    // max(1, ...) keeps the division defined when a run has no pages. These figures are printed
    // only; the exit code rests on the time ratio.
    std::printf("memory growth per page: %.1f KB at %d pages, %.1f KB at %d pages\n",
                double(quarter.growthKb) / std::max(1, quarter.pages), quarter.pages,
                double(full.growthKb) / std::max(1, full.pages), full.pages);
    return targets.exitCode();
}
