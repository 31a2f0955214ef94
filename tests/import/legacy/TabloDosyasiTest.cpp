#include "import/legacy/BelvoranDB.h"

#include <gtest/gtest.h>

TEST(TabloDosyasi, Derlenir) {
    BelvoranDB::TMurvaTable t;
    EXPECT_FALSE(t.Active());
}
