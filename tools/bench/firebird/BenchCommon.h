/*
 * Prepares databases for the Firebird benchmarks and opens them in two ways: through the program's
 * own fb::Database, and through the engine's object interface, which serves as the baseline. Both
 * log in with the same user and password. A benchmark creates its file first and can then attach
 * to it by the DBName of the returned object.
 */
#pragma once
// Shared by the Firebird benchmarks: a scratch embedded database and a clock.
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <firebird/Interface.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace bench {

// The caller owns the result. The file lies in dir, so the folder object has to outlive the
// database.
inline std::unique_ptr<fb::Database> createDatabase(const QTemporaryDir& dir, const QString& name) {
    auto db = std::make_unique<fb::Database>();
    db->DBName = dir.path() + u'/' + name + QStringLiteral(".fdb");
    db->UserName = QStringLiteral("SYSDBA");
    db->Password = adminPassword();
    db->CreateDatabase();
    return db;
}

// An existing benchmark database, connected.
inline void openDatabase(fb::Database& db, const QString& dbName) {
    db.DBName = dbName;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.Open();
}

// The six columns of the benchmarks' tables.
inline const char* tableDdl() {
    return "(ID INTEGER NOT NULL, KODU VARCHAR(20), ADI VARCHAR(60) COLLATE PXW_TURK, TUTAR NUMERIC(18,4),"
           " TARIH DATE, MIKTAR DOUBLE PRECISION)";
}

// Plain OO API objects of the benchmarks' baseline.
struct Raw {
    // Members are initialised in the order they are declared, and each of the next two needs the
    // one before it, so the order matters.
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::IStatus* status = master->getStatus();
    Firebird::ThrowStatusWrapper st{status};
    Firebird::IAttachment* att = nullptr;

    // forcedWritesOff: the database file is written without syncing from now on (scratch data).
    explicit Raw(const QString& dbName, bool forcedWritesOff = false) {
        Firebird::IUtil* util = master->getUtilInterface();
        Firebird::IXpbBuilder* dpb = util->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_password, adminPassword().toUtf8().constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        // The setting is stored in the database itself, so it lasts after this attachment ends; a
        // temporary Raw is enough to switch it.
        if (forcedWritesOff) dpb->insertInt(&st, isc_dpb_force_write, 0);
        att = master->getDispatcher()->attachDatabase(&st, dbName.toUtf8().constData(),
                                                      dpb->getBufferLength(&st), dpb->getBuffer(&st));
        dpb->dispose();
    }
    // Detaching still reports through st, which wraps status, so status is disposed of last.
    ~Raw() {
        att->detach(&st);
        status->dispose();
    }
    // The caller must end the returned transaction before this object is destroyed. With nowait, a
    // lock conflict fails at once instead of stalling a measurement.
    Firebird::ITransaction* start(bool write) {
        Firebird::IXpbBuilder* tpb =
            master->getUtilInterface()->getXpbBuilder(&st, Firebird::IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(&st, write ? isc_tpb_write : isc_tpb_read);
        tpb->insertTag(&st, isc_tpb_read_committed);
        tpb->insertTag(&st, isc_tpb_rec_version);
        tpb->insertTag(&st, isc_tpb_nowait);
        Firebird::ITransaction* t =
            att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        tpb->dispose();
        return t;
    }
};

inline double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace bench
