/*
 * Moves one event space into another and runs queued sends one per call. Worker threads fill the
 * queue through `SendToMainThread`, so only the queue is locked.
 */
#include "framework/core/type_event_system.hpp"

#include "engine/core/global.hpp"

namespace Velmora {

TypeEventSystem TypeEventSystem::Global;

namespace {
[[maybe_unused]] const bool globalResets = engine::ResetsWithGlobals(TypeEventSystem::Global);
}  // namespace

TypeEventSystem& TypeEventSystem::operator=(TypeEventSystem&& other) noexcept {
    if (this == &other) return *this;
    decltype(mMainThreadEvents) queue;
    {
        // The two locks are held one after the other, so two spaces assigned to each other can't
        // deadlock.
        const std::scoped_lock lock(other.queueMutex);
        queue = std::exchange(other.mMainThreadEvents, {});
    }
    mEvents = std::move(other.mEvents);
    const std::scoped_lock lock(queueMutex);
    mMainThreadEvents.swap(queue);
    return *this;
}

void TypeEventSystem::TriggerEventOnMainThread() {
    std::unique_lock lock(queueMutex);
    if (mMainThreadEvents.empty()) return;
    const auto send = std::move(mMainThreadEvents.front());
    mMainThreadEvents.pop_front();
    // A handler may queue another send, which takes this same non-recursive mutex.
    lock.unlock();
    send(*this);
}

}  // namespace Velmora
