#pragma once
// One embedded firm-like database per suite, with the design that names it as its default.
#include "core/db/SorguCalistir.h"
#include "core/db/VeriKatmani.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/SahteVeriMesajlari.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace DbOrtami {

struct TOrtam {
    std::unique_ptr<fb::Database> Db;
    std::unique_ptr<VeriTasarimi::TVeriTAsarimi> Tasarim;
    QStringList Mesajlar;                          // what the plain message box was given
    VeriTasarimi::TVeriTAsarimi* Onceki = nullptr; // the default design before Kur
};

inline TOrtam& Ortam() {
    static TOrtam o;
    return o;
}

// Names the suite's design as the default (another suite may have restarted the data layer,
// which clears it); Birak puts the earlier default back when the suite ends.
inline void Kur(const QString& Ad) {
    TOrtam& o = Ortam();
    if (o.Db) {
        if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
        o.Onceki = VeriTasarimi::VarsayilanVeriTasarimi;
        VeriTasarimi::VarsayilanVeriTasarimi = o.Tasarim.get();
        return;
    }
    o.Onceki = VeriTasarimi::VarsayilanVeriTasarimi;
    MurvaDB::VeriKatmaniniBaslat();
    o.Db = TestSupport::createEmbeddedDatabase(Ad);
    const char* ddl[] = {
        "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(40), A INTEGER, B INTEGER)",
        "CREATE TABLE ANAHTARSIZ (KODU VARCHAR(10), AD VARCHAR(40))",
        "CREATE TABLE IKI (YIL INTEGER NOT NULL, SIRA INTEGER NOT NULL, AD VARCHAR(20), PRIMARY KEY (YIL, "
        "SIRA))",
        "CREATE TABLE KUCUK (ID INTEGER NOT NULL PRIMARY KEY, \"ad\" VARCHAR(20))",
        "CREATE TABLE TIPLER (ID INTEGER NOT NULL PRIMARY KEY, METIN VARCHAR(40), KUCUKSAYI SMALLINT,"
        " TAMSAYI INTEGER, BUYUK BIGINT, PARA NUMERIC(18,4), ONDALIK DOUBLE PRECISION, TEKSAYI FLOAT,"
        " TARIH DATE, SAAT TIME, ZAMAN TIMESTAMP, MANTIK BOOLEAN, NOTLAR BLOB SUB_TYPE TEXT,"
        " KIMLIK CHAR(16) CHARACTER SET OCTETS, SILINDI SMALLINT DEFAULT 0)",
        "CREATE TABLE SATIR (ID INTEGER NOT NULL PRIMARY KEY, FIRMA_KODU VARCHAR(10), YIL INTEGER,"
        " KODU VARCHAR(10), SILINDI SMALLINT DEFAULT 0)",
    };
    for (const char* s : ddl)
        o.Db->ExecuteImmediate(QString::fromUtf8(s));
    o.Db->DefaultUpdateTransaction()->Commit();
    o.Tasarim = std::make_unique<VeriTasarimi::TVeriTAsarimi>();
    o.Tasarim->SetDefaultDatabase(o.Db.get());
    VeriTasarimi::VarsayilanVeriTasarimi = o.Tasarim.get();
    static TSahteVeriMesajlari mesajlar([](const QString& m) { Ortam().Mesajlar << m; });
}

inline void Birak() {
    VeriTasarimi::VarsayilanVeriTasarimi = Ortam().Onceki;
}

// Runs one statement and commits it.
inline void Calistir(const QString& Sql) {
    Ortam().Db->ExecuteImmediate(Sql);
    Ortam().Db->DefaultUpdateTransaction()->Commit();
}

} // namespace DbOrtami
