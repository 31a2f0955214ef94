// The suite's set-up: every module registers its screens, commands and rights once, as the
// program's start does.
#include "app/ModulKayitlari.h"

#include <gtest/gtest.h>

namespace {

struct TModulOrtami final : testing::Environment {
    void SetUp() override { ModulleriKaydet(); }
};

testing::Environment* const kOrtam = testing::AddGlobalTestEnvironment(new TModulOrtami);

} // namespace
