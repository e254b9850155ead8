/*
 * Checks listener lists under changes made in the middle of a send: handlers that add, remove,
 * send again, throw, or destroy an owner or the list. It also follows the global counts of live
 * entries and referables back to where they started.
 */
#include "engine/core/listeners.hpp"

#include <optional>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Being Referable lets a list notice that the owner of a handler has ended.
struct Counter : Referable {
    void Count() { ++calls; }
    int calls = 0;
};

TEST(Listeners, ASendReachesThoseListedWhenItBegan) {
    Listeners<int> listeners;
    std::string heard;
    Connection second;
    listeners.Add([&](int round) {
        heard += 'a';
        if (round != 1) return;
        second.Disconnect();
        listeners.Add([&] { heard += 'c'; });
        listeners.Send(2);
    });
    second = listeners.Add([&] { heard += 'b'; });

    listeners.Send(1);
    // The inner send runs a and c, as b is already disconnected and c already added. The outer one
    // began with a and b and still reaches b, but not c: a, then a and c, then b.
    EXPECT_EQ(heard, "aacb");
    EXPECT_EQ(listeners.Count(), 2u);
}

TEST(Listeners, RemovalByHandlerTakesOneRegistration) {
    Listeners<> listeners;
    Counter first;
    Counter other;
    listeners.Add({&first, &Counter::Count});
    listeners.Add({&first, &Counter::Count});
    // Same method but another object, so nothing matches.
    listeners.Remove({&other, &Counter::Count});
    listeners.Remove({&first, &Counter::Count});
    listeners.Send();
    EXPECT_EQ(first.calls, 1);
}

TEST(Listeners, SurvivesTheEndOfAnOwnerAndOfItselfInMidSend) {
    auto listeners = std::make_unique<Listeners<>>();
    auto doomed = std::make_unique<Counter>();
    Counter last;
    // Destroys the next handler's owner and the list that is sending. The send must skip the
    // former without touching it and still reach the last handler.
    const Connection token = listeners->Add([&] {
        doomed.reset();
        listeners.reset();
    });
    listeners->Add({doomed.get(), &Counter::Count});
    listeners->Add({&last, &Counter::Count});

    listeners->Send();
    EXPECT_EQ(last.calls, 1);
    EXPECT_FALSE(token.IsConnected());
    token.Disconnect();
}

TEST(Listeners, TheLiveCountsComeBackAsOwnersTokensAndListsEnd) {
    // Only differences are compared, since other live objects may be counted too.
    const int listenersBefore = LiveListenerCount();
    const int referablesBefore = LiveReferableCount();
    auto listeners = std::make_unique<Listeners<>>();
    auto owner = std::make_unique<Counter>();
    listeners->Add({owner.get(), &Counter::Count});
    // Held in an optional so that the token can be ended before the test does.
    std::optional<Connection> token = listeners->Add([] {});
    EXPECT_EQ(LiveListenerCount(), listenersBefore + 2);
    EXPECT_EQ(LiveReferableCount(), referablesBefore + 1);

    owner.reset();
    // The count is read after a send, by which time the dead owner's entry has been dropped.
    listeners->Send();
    EXPECT_EQ(LiveListenerCount(), listenersBefore + 1);
    EXPECT_EQ(LiveReferableCount(), referablesBefore);
    // The token holds its entry after the list has gone.
    listeners.reset();
    EXPECT_EQ(LiveListenerCount(), listenersBefore + 1);
    token.reset();
    EXPECT_EQ(LiveListenerCount(), listenersBefore);
}

TEST(Listeners, AThrowEndsTheSendAndLeavesTheListSound) {
    Listeners<> listeners;
    Counter later;
    const Connection thrower = listeners.Add([] { throw std::runtime_error("no"); });
    listeners.Add({&later, &Counter::Count});
    EXPECT_THROW(listeners.Send(), std::runtime_error);
    EXPECT_EQ(later.calls, 0);
    thrower.Disconnect();
    // The list has to work again after the throw.
    listeners.Send();
    EXPECT_EQ(later.calls, 1);
}

}  // namespace
}  // namespace engine
