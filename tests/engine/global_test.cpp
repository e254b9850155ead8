#include "engine/core/global.hpp"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string field = "first";
const bool fieldResets = ResetsWithGlobals(field);

struct Service {
    int calls = 0;
};

TEST(Globals, EveryResetGivesAStaticFieldItsFirstValueBack) {
    ASSERT_TRUE(fieldResets);
    for (int round = 0; round < 2; ++round) {
        field = "changed";
        ++Global<Service>().calls;
        ResetGlobals();
        EXPECT_EQ(field, "first");
        EXPECT_EQ(ExistingGlobal<Service>(), nullptr);
    }
}

}  // namespace
}  // namespace engine
