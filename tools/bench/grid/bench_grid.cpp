// The grid's own cost, each against a baseline measured in the same run:
//  1. a grid over a 1 000 000-row Firebird data set: open, first paint, scroll to the end (every
//     row fetched) and paint, against a plain QTableView over the same data-set item model
//     (target <= 1.2);
//  2. one find-panel keystroke over 100 000 rows against one plain pass of the same matching over
//     the same cell texts read from the item model (target <= 2);
//  3. heap held by a fetched 1 000 000-row data set with a grid over it, painted and scrolled,
//     against the data set alone (target <= 1.1);
//  4. grouping the rows of a grid by one column against sorting them by another, at 25 000 and
//     400 000 rows (targets: grouping 400 000 rows <= 2 times sorting them; 16 times the rows
//     <= 20 times the time).
#include "platform/data/DataSetModel.h"
#include "platform/data/MemData.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

constexpr int kRows = 1000000;
constexpr int kFindRows = 100000;

using bench::adminPassword;

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

size_t heapInUse() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

const char* kSelect = "SELECT ID, KODU, UNVANI, SEHIR, BAKIYE FROM CARI";

// Open, paint, fetch to the end, scroll there and paint: what a user does on a long list.
template <typename TMake> double openPaintScroll(fb::Database& db, TMake make) {
    QElapsedTimer t;
    t.start();
    fb::FbDataSet ds(&db);
    ds.SelectSQL = QString::fromLatin1(kSelect);
    ds.Open();
    auto [w, table] = make(&ds);
    w->resize(900, 600);
    w->show();
    (void)w->grab(); // the first paint
    ds.FetchAll();
    table->scrollToBottom();
    (void)w->grab();
    const double r = ms(t);
    delete w;
    ds.Close();
    return r;
}

double plainFind(TDataSetModel& model, const TFindPanelQuery& q, int& found) {
    QElapsedTimer t;
    t.start();
    found = 0;
    std::vector<QString> texts(size_t(model.columnCount()));
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c)
            texts[size_t(c)] = model.data(model.index(r, c), Qt::DisplayRole).toString();
        found += q.Matches(texts) ? 1 : 0;
    }
    return ms(t);
}

struct TGrupSure {
    double Sirala = 0, Grupla = 0;
};

// An unbound grid of n rows: sorted by its name column, then (sorting cleared) grouped by its
// city column; each painted. The median of three rounds.
TGrupSure GrupVeSiralama(int n) {
    TcxGridTableView v;
    TcxGridColumn* kod = v.CreateColumn(QStringLiteral("KODU"));
    TcxGridColumn* ad = v.CreateColumn(QStringLiteral("UNVANI"));
    TcxGridColumn* sehir = v.CreateColumn(QStringLiteral("SEHIR"));
    kod->SetValueType(QStringLiteral("String"));
    ad->SetValueType(QStringLiteral("String"));
    sehir->SetValueType(QStringLiteral("String"));
    v.BeginUpdate();
    v.SetRecordCount(n);
    for (int r = 0; r < n; ++r) {
        const int k = int((uint32_t(r) * 2654435761u) % uint32_t(n));
        v.SetValue(r, 0, Variant(QStringLiteral("120.%1").arg(r)));
        v.SetValue(r, 1, Variant(QStringLiteral("Çağlar Ticaret Şubesi %1").arg(k)));
        v.SetValue(r, 2, Variant(QStringLiteral("Şehir %1").arg(k % 81)));
    }
    v.EndUpdate();
    v.resize(900, 600);
    v.show();
    (void)v.grab();
    std::vector<double> sirala, grupla;
    for (int tur = 0; tur < 3; ++tur) {
        QElapsedTimer t;
        t.start();
        ad->SetSortOrder(soAscending);
        (void)v.grab();
        sirala.push_back(ms(t));
        v.ClearSorting();
        (void)v.grab();
        t.restart();
        sehir->SetGroupIndex(0);
        (void)v.grab();
        grupla.push_back(ms(t));
        v.Groups().ClearGrouping();
        (void)v.grab();
    }
    std::sort(sirala.begin(), sirala.end());
    std::sort(grupla.begin(), grupla.end());
    return {sirala[1], grupla[1]};
}

// Section 4; its own run with `bench_grid 4`.
void GruplamaOlc(bench::Targets& targets) {
    {
        const TGrupSure az = GrupVeSiralama(25000), cok = GrupVeSiralama(400000);
        std::printf("bench_grid sort/group 25 000 rows: sort %.1f ms, group %.1f ms\n", az.Sirala, az.Grupla);
        std::printf(
            "bench_grid sort/group 400 000 rows: sort %.1f ms, group %.1f ms, group/sort %.2f (medians)\n",
            cok.Sirala, cok.Grupla, cok.Grupla / cok.Sirala);
        std::printf("bench_grid 16x the rows: sort %.1fx, group %.1fx the time\n", cok.Sirala / az.Sirala,
                    cok.Grupla / az.Grupla);
        targets.atMost("grouping 400 000 rows / sorting them", cok.Grupla / cok.Sirala, 2.0);
        targets.atMost("grouping 16x the rows / 25 000 rows (sorting inside: n log n)",
                       cok.Grupla / az.Grupla, 20.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Targets targets;
    if (argc > 1 && qstrcmp(argv[1], "4") == 0) {
        GruplamaOlc(targets);
        return targets.exitCode();
    }
    QTemporaryDir dir;
    fb::Database db;
    db.DBName = dir.path() + QStringLiteral("/bench_grid.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.CreateDatabase();
    db.ExecuteImmediate(QStringLiteral("CREATE TABLE CARI (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(20),"
                                       " UNVANI VARCHAR(60), SEHIR VARCHAR(20), BAKIYE NUMERIC(18,4))"));
    db.DefaultUpdateTransaction()->Commit();
    db.ExecuteImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                       "INSERT INTO CARI VALUES (:I, '120.' || :I, 'Çağlar Ticaret Şubesi ' || :I, "
                       "CASE MOD(:I, 4) WHEN 0 THEN 'İstanbul' WHEN 1 THEN 'Ankara' WHEN 2 THEN 'İzmir' "
                       "ELSE 'Bursa' END, :I * 1.25); I = I + 1; END END")
            .arg(kRows));
    db.DefaultUpdateTransaction()->Commit();

    // ---- 1. open, first paint, scroll to the end
    std::vector<double> plains, grids;
    for (int round = 0; round < 3; ++round) {
        plains.push_back(openPaintScroll(db, [](TDataSet* ds) {
            auto* v = new QTableView;
            v->setModel(new TDataSetModel(ds, v));
            v->verticalHeader()->hide();
            return std::pair<QWidget*, QTableView*>(v, v);
        }));
        grids.push_back(openPaintScroll(db, [](TDataSet* ds) {
            auto* v = new TcxGridDBTableView;
            v->SetDataSet(ds);
            v->CreateAllColumns();
            return std::pair<QWidget*, QTableView*>(v, v->Site());
        }));
    }
    // Medians of the alternating rounds.
    const double plain = bench::median(plains), grid = bench::median(grids);
    std::printf(
        "bench_grid open+paint+scroll: %d rows, QTableView %.0f ms, grid %.0f ms, ratio %.3f (medians)\n",
        kRows, plain, grid, grid / plain);
    targets.atMost("grid open+paint+scroll / QTableView", grid / plain, 1.2);

    // ---- 2. one find-panel keystroke over 100 000 rows
    {
        fb::FbDataSet ds(&db);
        // Text and integer columns: their texts are the model's own in both passes (the grid shows
        // money grouped, the plain model does not).
        ds.SelectSQL =
            QStringLiteral("SELECT ID, KODU, UNVANI, SEHIR FROM CARI WHERE ID <= %1").arg(kFindRows);
        ds.Open();
        ds.FetchAll();
        TDataSetModel model(&ds);
        TcxGridDBTableView view;
        view.SetDataSet(&ds);
        view.CreateAllColumns();
        view.resize(900, 600);
        view.show();
        (void)view.grab();
        const QString keys[] = {QStringLiteral("şubesi 12"), QStringLiteral("şubesi 123"),
                                QStringLiteral("izmir +şubesi -99"), QStringLiteral("ANKARA 7")};
        std::vector<double> bases, finds;
        bool same = true;
        for (int round = 0; round < 3; ++round)
            for (const QString& k : keys) {
                int found = 0;
                bases.push_back(plainFind(model, TFindPanelQuery(k, true), found));
                QElapsedTimer t;
                t.start();
                view.SetFindText(k);
                (void)view.grab();
                finds.push_back(ms(t));
                same = same && found == view.FilteredRecordCount();
                view.SetFindText(QString());
            }
        const double base = bench::median(bases), find = bench::median(finds);
        // Sorting and grouping the same rows, for the record (no baseline).
        QElapsedTimer t;
        t.start();
        view.ColumnByFieldName(QStringLiteral("UNVANI"))->SetSortOrder(soAscending);
        (void)view.grab();
        const double sortMs = ms(t);
        t.restart();
        view.ColumnByFieldName(QStringLiteral("SEHIR"))->SetGroupIndex(0);
        (void)view.grab();
        std::printf("bench_grid sort %d rows %.0f ms, group them %.0f ms\n", kFindRows, sortMs, ms(t));
        std::printf(
            "bench_grid find keystroke: %d rows, plain pass %.1f ms, grid %.1f ms, ratio %.3f (medians)\n",
            kFindRows, base, find, find / base);
        targets.holds("find keystroke: the grid keeps the plain pass's rows", same);
        targets.atMost("find keystroke: grid / plain pass", find / base, 2.0);
    }

    // ---- 3. memory of the grid over a fetched data set
    {
        const size_t start = heapInUse();
        fb::FbDataSet ds(&db);
        ds.SelectSQL = QString::fromLatin1(kSelect);
        ds.Open();
        ds.FetchAll();
        const size_t alone = heapInUse() - start;
        {
            TcxGridDBTableView view;
            view.SetDataSet(&ds);
            view.CreateAllColumns();
            view.resize(900, 600);
            view.show();
            (void)view.grab();
            view.Site()->scrollToBottom();
            (void)view.grab();
            const size_t with = heapInUse() - start;
            std::printf("bench_grid memory: %d rows, data set %.1f MB, with grid %.1f MB, ratio %.3f\n",
                        kRows, double(alone) / 1e6, double(with) / 1e6, double(with) / double(alone));
            targets.atMost("memory: data set with grid / data set alone", double(with) / double(alone), 1.1);
        }
        ds.Close();
    }

    GruplamaOlc(targets);
    return targets.exitCode();
}
