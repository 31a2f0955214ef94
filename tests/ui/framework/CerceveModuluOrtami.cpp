// The suite's set-up: the framework's module registers its classes and rights once, as the
// program's start does.
#include "ui/framework/CerceveModulu.h"

#include <gtest/gtest.h>

namespace {

struct TCerceveModuluOrtami final : testing::Environment {
    void SetUp() override { CerceveModulunuKaydet(); }
};

testing::Environment* const kOrtam = testing::AddGlobalTestEnvironment(new TCerceveModuluOrtami);

} // namespace
