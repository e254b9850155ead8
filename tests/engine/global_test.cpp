#include "engine/core/global.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/listeners.hpp"

namespace engine {
namespace {

std::string field = "first";
const bool fieldResets = ResetsWithGlobals(field);
// A listener list can't be copied, so it comes back empty rather than as it was.
Listeners<int> listeners;
const bool listenersReset = ResetsWithGlobals(listeners);

struct Service {
    int calls = 0;
};

TEST(Globals, EveryResetGivesAStaticFieldItsFirstValueBack) {
    ASSERT_TRUE(fieldResets && listenersReset);
    for (int round = 0; round < 2; ++round) {
        field = "changed";
        int heard = 0;
        listeners.Add([&heard](int value) { heard += value; });
        ++Global<Service>().calls;
        ResetGlobals();
        EXPECT_EQ(field, "first");
        EXPECT_EQ(ExistingGlobal<Service>(), nullptr);
        listeners.Send(1);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(listeners.Count(), 0U);
    }
}

}  // namespace
}  // namespace engine
