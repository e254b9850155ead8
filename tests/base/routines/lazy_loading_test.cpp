/*
 * Checks the queue of deferred callbacks behind the one shared manager. Requests run in the order
 * they were registered, one per frame; a request can be withdrawn with the handle that registering
 * returns, and may be registered from several threads while another takes them off.
 */
#include "base/routines/lazy_loading.hpp"

#include <chrono>
#include <thread>
#include <vector>

#include "support/engine_test.hpp"

namespace LazyLoading {
namespace {

using DeferredWork = support::EngineTest;

TEST_F(DeferredWork, OneLiveRequestRunsInEachFrame) {
    auto& manager = LazyLoadingManager::Instance();
    manager.Init(10);
    // If a repeated Init made the queue run twice per frame, ran would already read "ac" at the
    // first check.
    manager.Init(10);
    std::string ran;
    const auto first = manager.RegisterRequest([&] { ran += 'a'; });
    manager.UnRegisterRequest(manager.RegisterRequest([&] { ran += 'b'; }));
    manager.RegisterRequest([&] { ran += 'c'; });
    ASSERT_TRUE(TickUntil([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, "a");

    manager.RegisterRequest([&] { ran += 'd'; });
    // This request has already run, so its handle is spent. Withdrawing it must leave c and d
    // queued, and the next two frames run them.
    manager.UnRegisterRequest(first);
    Tick(2);
    EXPECT_EQ(ran, "acd");
}

TEST_F(DeferredWork, RequestsMayComeFromOtherThreads) {
    auto& manager = LazyLoadingManager::Instance();
    manager.Init(10);
    constexpr int Threads = 4;
    constexpr int EachQueues = 2000;
    std::vector<std::thread> senders;
    for (int i = 0; i < Threads; ++i) {
        senders.emplace_back([&] {
            for (int n = 0; n < EachQueues; ++n) manager.RegisterRequest([] {});
        });
    }
    // The main thread takes requests off meanwhile, as the manager's routine does.
    int taken = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (taken < Threads * EachQueues && std::chrono::steady_clock::now() < deadline) {
        if (manager.ResponseRequest()) ++taken;
    }
    // The count is complete only after the join, as senders may still be adding when the loop ends
    // at its deadline.
    for (auto& sender : senders) sender.join();
    while (manager.ResponseRequest()) ++taken;
    EXPECT_EQ(taken, Threads * EachQueues);
}

}  // namespace
}  // namespace LazyLoading
