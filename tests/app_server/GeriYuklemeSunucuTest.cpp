// The restore of a firm-year through the test server.
#include "tests/app/GeriYuklemeDenemesi.h"

#include <gtest/gtest.h>

TEST(GeriYuklemeSunucu, RestoreKeepsTheOldFirmYearOnEveryFailureThroughTheServer) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    GeriYuklemeDenemesi::Calistir(TestSupport::testServer());
}
