// Fetching 1 000 000 rows of a six-column table: the Firebird data set (fetch-all) against a plain
// OO API cursor loop that reads every value, and the data set's peak memory against the raw data.
#include "BenchCommon.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Statement.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>

using namespace Firebird;

namespace {

// Builds a table of kRows rows in a temporary database, then reads it back in two ways and
// compares time and memory. plainLoop() and dataSet() get only the database name and run the same
// SELECT, taking turns over five rounds so that drift in the machine touches both alike.
// plainLoop() also measures the size of the raw values, which the memory ratio is based on. The
// medians and the highest peak go to bench::Targets, whose exit code becomes the program's.
constexpr int kRows = 1000000;

// Takes the number after the key: "VmRSS:    5120 kB" becomes "5120 kB" and then 5120. A file that
// can't be opened or a key that isn't found gives 0.
long statusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(int(strlen(key))).trimmed().split(' ').first().toLong();
    return 0;
}

// Writing 5 makes Linux lower VmHWM to the current resident size, so a later reading isn't raised
// by earlier rounds.
void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

struct Baseline {
    double ms = 0;
    int64_t rawBytes = 0; // the values as they are: numbers at their width, texts at their length
    int64_t check = 0;
};

Baseline plainLoop(const QString& dbName) {
    bench::Raw raw(dbName);
    ITransaction* tra = raw.start(false);
    const char* sql = "SELECT ID, KODU, ADI, TUTAR, TARIH, MIKTAR FROM B6";
    QElapsedTimer t;
    t.start();
    // Length 0 tells Firebird that the SQL is null-terminated, and 3 is the SQL dialect.
    IStatement* stmt = raw.att->prepare(&raw.st, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(&raw.st);
    std::vector<unsigned char> buf(meta->getMessageLength(&raw.st));
    // Offsets are looked up once, which keeps the metadata calls out of the row loop.
    unsigned off[6], nul[6];
    for (unsigned i = 0; i < 6; ++i) {
        off[i] = meta->getOffset(&raw.st, i);
        nul[i] = meta->getNullOffset(&raw.st, i);
    }
    // Passing meta makes the rows arrive in the layout that buf and the offsets were taken from.
    IResultSet* rs = stmt->openCursor(&raw.st, tra, nullptr, nullptr, meta, 0);
    Baseline b;
    while (rs->fetchNext(&raw.st, buf.data()) == IStatus::RESULT_OK) {
        const unsigned char* m = buf.data();
        // Firebird keeps a 16-bit indicator per column: 0 means a value is present, -1 means NULL.
        auto notNull = [&](int i) { return *reinterpret_cast<const int16_t*>(m + nul[i]) == 0; };
        int32_t id;
        int64_t amount;
        int32_t date;
        double qty;
        uint16_t l1, l2;
        if (notNull(0)) {
            std::memcpy(&id, m + off[0], 4);
            b.check += id;
            b.rawBytes += 4;
        }
        if (notNull(1)) {
            // A text column starts with a two-byte length, its characters following. 'C0000007'
            // adds 8 to rawBytes; the prefix isn't counted.
            std::memcpy(&l1, m + off[1], 2);
            b.check += m[off[1] + 2];
            b.rawBytes += l1;
        }
        if (notNull(2)) {
            std::memcpy(&l2, m + off[2], 2);
            b.check += m[off[2] + 2];
            b.rawBytes += l2;
        }
        if (notNull(3)) {
            std::memcpy(&amount, m + off[3], 8);
            b.check += amount;
            b.rawBytes += 8;
        }
        if (notNull(4)) {
            std::memcpy(&date, m + off[4], 4);
            b.check += date;
            b.rawBytes += 4;
        }
        if (notNull(5)) {
            std::memcpy(&qty, m + off[5], 8);
            b.check += int64_t(qty);
            b.rawBytes += 8;
        }
    }
    // On success close(), free() and commit() also release their interfaces, so only the metadata
    // needs a release() of its own.
    rs->close(&raw.st);
    meta->release();
    stmt->free(&raw.st);
    b.ms = bench::ms(t);
    tra->commit(&raw.st);
    return b;
}

struct Ours {
    double ms = 0;
    // Growth over the resident size taken just before the open, not the whole process.
    long peakKb = 0;
    size_t bufferBytes = 0;
    int rows = 0;
};

Ours dataSet(const QString& dbName) {
    fb::Database db;
    bench::openDatabase(db, dbName);
    fb::FbDataSet ds(&db);
    ds.SelectSQL = QStringLiteral("SELECT ID, KODU, ADI, TUTAR, TARIH, MIKTAR FROM B6");
    ds.PacketRecords = -1;
    // Taken once the connection is open, so the memory of connecting is left out of the growth.
    const long before = statusKb("VmRSS:");
    resetPeak();
    QElapsedTimer t;
    t.start();
    ds.Open();
    ds.FetchAll();
    Ours o;
    o.ms = bench::ms(t);
    o.peakKb = statusKb("VmHWM:") - before;
    o.bufferBytes = ds.BufferBytes();
    o.rows = ds.RecordCount();
    ds.Close();
    return o;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    auto db = bench::createDatabase(dir, QStringLiteral("fetch"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE B6 ") + QString::fromLatin1(bench::tableDdl()));
    // The table must be committed before the block below can be prepared against it.
    db->DefaultUpdateTransaction()->Commit();
    // One block generates the rows inside the server, without a round trip per row. I = 7 gives
    // 'C0000007', 8.6415 and 2020-01-08.
    db->ExecuteImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN"
            " INSERT INTO B6 VALUES (:I, 'C' || LPAD(:I, 7, '0'), 'Müşteri Şirketi ' || :I || ' Ltd. Şti.',"
            " :I * 1.2345, DATE '2020-01-01' + MOD(:I, 2000), :I / 7.0); I = I + 1; END END")
            .arg(kRows));
    db->DefaultUpdateTransaction()->Commit();
    const QString name = db->DBName;
    db->Close();

    plainLoop(name); // warms the page cache for both
    std::vector<double> plainMs, oursMs;
    Baseline last;
    Ours ours;
    for (int round = 0; round < 5; ++round) {
        last = plainLoop(name);
        plainMs.push_back(last.ms);
        const Ours o = dataSet(name);
        oursMs.push_back(o.ms);
        // The peak is the highest of all rounds, while the other figures come from the last; it is
        // worked out before the assignment below overwrites ours.
        const long peak = std::max(ours.peakKb, o.peakKb);
        ours = o;
        ours.peakKb = peak;
    }
    const double plain = bench::median(plainMs), mine = bench::median(oursMs);
    const double rawMb = double(last.rawBytes) / 1048576.0;
    std::printf("rows: %d (medians of 5 alternating rounds)\n", ours.rows);
    std::printf("plain OO API cursor loop: %.1f ms\n", plain);
    std::printf("FbDataSet open + fetch-all: %.1f ms\n", mine);
    std::printf("raw data: %.1f MB; data set buffer: %.1f MB; peak memory of the fetch-all: %.1f MB\n", rawMb,
                double(ours.bufferBytes) / 1048576.0, double(ours.peakKb) / 1024.0);
    bench::Targets targets;
    targets.atMost("fetch, data set / plain", mine / plain, 1.30);
    targets.atMost("memory, peak / raw", double(ours.peakKb) / 1024.0 / rawMb, 2.00);
    return targets.exitCode();
}
