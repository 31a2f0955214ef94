// The restore of a firm-year through the test server.
#include "tests/app/GeriYuklemeDenemesi.h"

#include <gtest/gtest.h>

TEST(GeriYuklemeSunucu, RestoreKeepsTheOldFirmYearOnEveryFailureThroughTheServer) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    GeriYuklemeDenemesi::Calistir(TestSupport::testServer());
}

// A server of another machine: its files are reached only through it, and a refused restore leaves
// nothing beside the old database there either.
TEST(GeriYuklemeSunucu, RestoreThroughAServerWhoseFilesAreOutOfReachLeavesNothingBehind) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    GeriYuklemeDenemesi::Calistir(TestSupport::testServer(), true);
}
