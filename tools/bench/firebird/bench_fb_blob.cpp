// Opening and fetching 100 000 rows that carry a 50 KB blob which nobody reads, against the same
// rows selected without the blob column: the Firebird data set keeps only the blob ids until a
// value is needed, so the ratio is the cost of carrying them. Target: at most 1.2.
#include "BenchCommon.h"
#include "platform/firebird/FbDataSet.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr int kRows = 100000;
constexpr int kBlobBytes = 50 * 1024;

const QString kColumns = QStringLiteral("ID, KODU, ADI, TUTAR, TARIH, MIKTAR");

struct Run {
    double ms = 0;
    int rows = 0;
    size_t bufferBytes = 0;
};

Run openAndFetch(const QString& dbName, const QString& columns) {
    fb::Database db;
    bench::openDatabase(db, dbName);
    fb::FbDataSet ds(&db);
    ds.SelectSQL = QStringLiteral("SELECT %1 FROM BLOBLU").arg(columns);
    ds.PacketRecords = -1;
    QElapsedTimer t;
    t.start();
    ds.Open();
    ds.FetchAll();
    Run r;
    r.ms = bench::ms(t);
    r.rows = ds.RecordCount();
    r.bufferBytes = ds.BufferBytes();
    ds.Close();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    auto db = bench::createDatabase(dir, QStringLiteral("blob"));
    const QString name = db->DBName;
    db->Close();
    bench::Raw(name, true); // the 5 GB of blobs are written once and go with the folder
    db->Open();
    QElapsedTimer fill;
    fill.start();
    QString ddl = QString::fromLatin1(bench::tableDdl());
    ddl.chop(1);
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE BLOBLU ") + ddl +
                         QStringLiteral(", ICERIK BLOB SUB_TYPE 0)"));
    db->DefaultUpdateTransaction()->Commit();
    // The blob is built from 1 KB pieces (a longer text is beyond the engine's string limit).
    db->ExecuteImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE B BLOB SUB_TYPE 0 = '';"
                       " BEGIN WHILE (I < %2) DO BEGIN B = B || RPAD('', 1024, ASCII_CHAR(65 + MOD(I, 26))); "
                       "I = I + 1; END"
                       " I = 0; WHILE (I < %1) DO BEGIN"
                       " INSERT INTO BLOBLU VALUES (:I, 'C' || LPAD(:I, 7, '0'), 'Müşteri Şirketi ' || :I || "
                       "' Ltd. Şti.',"
                       " :I * 1.2345, DATE '2020-01-01' + MOD(:I, 2000), :I / 7.0, :B); I = I + 1; END END")
            .arg(kRows)
            .arg(kBlobBytes / 1024));
    db->DefaultUpdateTransaction()->Commit();
    db->Close();
    std::printf("filled %d rows with a %d-byte blob in %.1f s\n", kRows, kBlobBytes, bench::ms(fill) / 1000);

    openAndFetch(name, kColumns + QStringLiteral(", ICERIK")); // warms the page cache for both
    Run plain, withBlob;
    std::vector<double> plainMs, blobMs;
    for (int round = 0; round < 5; ++round) {
        plain = openAndFetch(name, kColumns);
        plainMs.push_back(plain.ms);
        withBlob = openAndFetch(name, kColumns + QStringLiteral(", ICERIK"));
        blobMs.push_back(withBlob.ms);
    }
    const double p = bench::median(plainMs), b = bench::median(blobMs);
    std::printf("rows: %d / %d (medians of 5 alternating rounds)\n", plain.rows, withBlob.rows);
    std::printf("open + fetch-all without the blob column: %.1f ms (buffer %.1f MB)\n", p,
                double(plain.bufferBytes) / 1048576.0);
    std::printf("open + fetch-all with the unread blob column: %.1f ms (buffer %.1f MB)\n", b,
                double(withBlob.bufferBytes) / 1048576.0);
    bench::Targets targets;
    targets.atMost("fetch, with the blob / without", b / p, 1.20);
    return targets.exitCode();
}
