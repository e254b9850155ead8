#include "framework/core/type_event_system.hpp"

#include "engine/core/global.hpp"

namespace Velmora {

TypeEventSystem& TypeEventSystem::Global() {
    return engine::Global<TypeEventSystem>();
}

void TypeEventSystem::TriggerEventOnMainThread() {
    std::unique_lock lock(queueMutex);
    if (mMainThreadEvents.empty()) return;
    const auto send = std::move(mMainThreadEvents.front());
    mMainThreadEvents.pop_front();
    lock.unlock();
    send();
}

}  // namespace Velmora
