#pragma once
// A suite over one embedded firm-year database of its own with the design's tables the suite names
// (TSuit::VeritabaniAdi(), TSuit::Tablolar()), made once for the suite; each test starts with them
// empty.
#include "tests/core/schema/TohumTestVeritabani.h"

#include <gtest/gtest.h>

namespace TohumTest {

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
