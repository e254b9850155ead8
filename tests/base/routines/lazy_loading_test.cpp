#include "base/routines/lazy_loading.hpp"

#include "support/engine_test.hpp"

namespace LazyLoading {
namespace {

using DeferredWork = support::EngineTest;

TEST_F(DeferredWork, OneLiveRequestRunsInEachFrame) {
    auto& manager = LazyLoadingManager::Instance();
    manager.Init(10);
    manager.Init(10);
    std::string ran;
    const auto first = manager.RegisterRequest([&] { ran += 'a'; });
    manager.UnRegisterRequest(manager.RegisterRequest([&] { ran += 'b'; }));
    manager.RegisterRequest([&] { ran += 'c'; });
    ASSERT_TRUE(TickUntil([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, "a");

    manager.RegisterRequest([&] { ran += 'd'; });
    manager.UnRegisterRequest(first);
    Tick(2);
    EXPECT_EQ(ran, "acd");
}

}  // namespace
}  // namespace LazyLoading
