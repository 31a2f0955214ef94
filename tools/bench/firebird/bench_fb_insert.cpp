// 100 000 inserts in one transaction: a prepared, parameterised fb::Statement against the same
// insert through the plain OO API.
#include "BenchCommon.h"
#include "platform/firebird/Statement.h"
#include "platform/types/DateTime.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <cstring>

using namespace Firebird;

namespace {

// Times the same kRows inserts through two client layers. plain() fills a raw message buffer by
// hand, while ours() sets named parameters on fb::Statement; both derive their values from the row
// number, so the data match. In both, the clock covers preparing, the inserts and the commit, but
// not connecting or starting the transaction. main() creates an empty table for each run
// beforehand and compares the medians of the two sides.
constexpr int kRows = 100000;

QString name(int i) {
    return QStringLiteral("Müşteri Şirketi %1 Ltd. Şti.").arg(i);
}

double plain(const QString& dbName, const QString& table) {
    bench::Raw raw(dbName);
    ITransaction* tra = raw.start(true);
    const QByteArray sql =
        QStringLiteral("INSERT INTO %1 (ID, KODU, ADI, TUTAR, TARIH, MIKTAR) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(table)
            .toUtf8();
    QElapsedTimer t;
    t.start();
    IStatement* stmt =
        raw.att->prepare(&raw.st, tra, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    // The input metadata describes the six parameters in the order of the question marks, so index
    // 0 is ID and index 5 is MIKTAR.
    IMessageMetadata* meta = stmt->getInputMetadata(&raw.st);
    std::vector<unsigned char> buf(meta->getMessageLength(&raw.st));
    unsigned off[6], nul[6];
    for (unsigned i = 0; i < 6; ++i) {
        off[i] = meta->getOffset(&raw.st, i);
        nul[i] = meta->getNullOffset(&raw.st, i);
    }
    unsigned char* m = buf.data();
    for (int i = 0; i < kRows; ++i) {
        // A zero indicator marks the column as not NULL.
        for (unsigned c = 0; c < 6; ++c)
            *reinterpret_cast<int16_t*>(m + nul[c]) = 0;
        const int32_t id = i;
        std::memcpy(m + off[0], &id, 4);
        // Pads the number to seven digits: i = 7 gives C0000007.
        const QByteArray kodu = QStringLiteral("C%1").arg(i, 7, 10, QChar(u'0')).toUtf8();
        const uint16_t l1 = uint16_t(kodu.size());
        std::memcpy(m + off[1], &l1, 2);
        std::memcpy(m + off[1] + 2, kodu.constData(), l1);
        const QByteArray adi = name(i).toUtf8();
        // The length is in bytes, not characters: name(7) has 27 characters but takes 31 bytes in
        // UTF-8. It also hides what a longer earlier text left in the buffer.
        const uint16_t l2 = uint16_t(adi.size());
        std::memcpy(m + off[2], &l2, 2);
        std::memcpy(m + off[2] + 2, adi.constData(), l2);
        // Widened before multiplying, since a 32-bit product would overflow once i passes 173955.
        // ours() passes the same raw number to Currency::fromRaw.
        const int64_t amount = int64_t(i) * 12345;
        std::memcpy(m + off[3], &amount, 8);
        // The dates repeat every 2000 rows: i = 2001 gives 58850, which is 2020-01-02.
        const int32_t date = 58849 + i % 2000; // 2020-01-01 as a Firebird day number
        std::memcpy(m + off[4], &date, 4);
        const double qty = i / 7.0;
        std::memcpy(m + off[5], &qty, 8);
        stmt->execute(&raw.st, tra, meta, m, nullptr, nullptr);
    }
    meta->release();
    stmt->free(&raw.st);
    // The commit comes before the clock is read, so its cost counts, as it does in ours().
    tra->commit(&raw.st);
    return bench::ms(t);
}

double ours(const QString& dbName, const QString& table) {
    fb::Database db;
    bench::openDatabase(db, dbName);
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    QElapsedTimer t;
    t.start();
    fb::Statement s(&db, &tr);
    s.SetSQL(QStringLiteral("INSERT INTO %1 (ID, KODU, ADI, TUTAR, TARIH, MIKTAR) VALUES (:ID, :KODU, :ADI, "
                            ":TUTAR, :TARIH, :MIKTAR)")
                 .arg(table));
    s.Prepare();
    // Parameters are looked up by name once, after Prepare(); the loop reuses the pointers and
    // pays only for setting values and executing.
    fb::Param* id = s.ParamByName(QStringLiteral("ID"));
    fb::Param* kodu = s.ParamByName(QStringLiteral("KODU"));
    fb::Param* adi = s.ParamByName(QStringLiteral("ADI"));
    fb::Param* tutar = s.ParamByName(QStringLiteral("TUTAR"));
    fb::Param* tarih = s.ParamByName(QStringLiteral("TARIH"));
    fb::Param* miktar = s.ParamByName(QStringLiteral("MIKTAR"));
    const TDateTime base = DateTimeUtils::EncodeDate(2020, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        id->SetAsInteger(i);
        kodu->SetAsString(QStringLiteral("C%1").arg(i, 7, 10, QChar(u'0')));
        adi->SetAsString(name(i));
        tutar->SetAsCurrency(Currency::fromRaw(int64_t(i) * 12345));
        // The value counts days, so adding i % 2000 gives the same dates as the day numbers in
        // plain().
        tarih->SetAsDate(TDateTime(base.value + i % 2000));
        miktar->SetAsDouble(i / 7.0);
        s.ExecQuery();
    }
    tr.Commit();
    return bench::ms(t);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    auto db = bench::createDatabase(dir, QStringLiteral("insert"));
    const int rounds = 5;
    // Makes P0 to P4 for plain() and O0 to O4 for ours(), so no run inserts into a table that
    // already holds rows.
    for (int r = 0; r < rounds; ++r)
        for (const char* kind : {"P", "O"})
            db->ExecuteImmediate(QStringLiteral("CREATE TABLE %1%2 ").arg(QLatin1String(kind)).arg(r) +
                                 QString::fromLatin1(bench::tableDdl()));
    // Other connections can use the new tables only after this commit.
    db->DefaultUpdateTransaction()->Commit();
    const QString dbName = db->DBName;
    db->Close();

    std::vector<double> plainMs, oursMs;
    for (int r = 0; r < rounds; ++r) {
        plainMs.push_back(plain(dbName, QStringLiteral("P%1").arg(r)));
        oursMs.push_back(ours(dbName, QStringLiteral("O%1").arg(r)));
    }
    const double p = bench::median(plainMs), o = bench::median(oursMs);
    std::printf("rows: %d per run, medians of %d alternating rounds\n", kRows, rounds);
    std::printf("plain OO API prepared insert: %.1f ms\n", p);
    std::printf("fb::Statement prepared insert: %.1f ms\n", o);
    bench::Targets targets;
    // The ratio of medians may reach 1.20: against 1000 ms for plain(), up to 1200 ms for ours().
    targets.atMost("insert, Statement / plain", o / p, 1.20);
    return targets.exitCode();
}
