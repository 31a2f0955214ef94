// The suite runs with the letter-case rule the program installs at start.
#include "core/lib/VeriKumesiHarfKurali.h"

#include <gtest/gtest.h>

namespace {

class HarfKuraliKurulumu : public testing::Environment {
public:
    void SetUp() override { Donusumler::VeriKumesiHarfKuraliniKur(); }
};

[[maybe_unused]] testing::Environment* const kurulum =
    testing::AddGlobalTestEnvironment(new HarfKuraliKurulumu);

} // namespace
