#pragma once
// Suites over the firm-year design's tables: the tables a suite needs made where the database lacks
// them, and a suite over one embedded database of its own with the tables it names
// (TSuit::VeritabaniAdi(), TSuit::Tablolar()), made once for the suite, each test starting with them
// empty.
#include "tests/core/schema/TohumTestVeritabani.h"

#include <gtest/gtest.h>

namespace TohumTest {

// Creates, as the design gives them, those of the tables the database lacks.
inline void EksikTablolariOlustur(fb::Database& db, const QStringList& tablolar) {
    QStringList eksik;
    for (const QString& t : tablolar)
        if (SatirSayisi(db, QStringLiteral("RDB$RELATIONS"),
                        QStringLiteral("RDB$RELATION_NAME = '%1'").arg(t)) == 0)
            eksik << t;
    TablolariOlustur(db, eksik);
}

template <class TSuit> class TTohumSuiti : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        VeriKlasorunuAyarla();
        fDb = TestSupport::createEmbeddedDatabase(TSuit::VeritabaniAdi()).release();
        TablolariOlustur(*fDb, TSuit::Tablolar());
    }
    static void TearDownTestSuite() {
        delete fDb;
        fDb = nullptr;
    }
    void SetUp() override {
        for (const QString& t : TSuit::Tablolar())
            TohumTest::Calistir(*fDb, QStringLiteral("DELETE FROM ") + t);
    }
    static fb::Database& Db() { return *fDb; }
    static inline fb::Database* fDb = nullptr;
};

} // namespace TohumTest
