#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "framework/core/easy_event.hpp"

namespace Velmora {

/// Delivers an event, at once, to the handlers of exactly its type. Main thread only, except `SendToMainThread`.
class TypeEventSystem {
public:
    /// The process-wide event space, which the game leaves alone: it has the architecture's. Empty again at every
    /// reset.
    static TypeEventSystem Global;

    TypeEventSystem() = default;
    TypeEventSystem(const TypeEventSystem&) = delete;
    TypeEventSystem& operator=(const TypeEventSystem&) = delete;
    TypeEventSystem(TypeEventSystem&&) = delete;
    /// Takes the other's handlers and queued sends; each keeps its own lock.
    TypeEventSystem& operator=(TypeEventSystem&& other) noexcept;
    ~TypeEventSystem() = default;

    template <class Event>
    IUnRegister Register(Handler<Event> onEvent) {
        return mEvents.GetOrAddEvent<EasyEvent<Event>>().Register(std::move(onEvent));
    }

    template <class Event>
    void UnRegister(const Handler<Event>& onEvent) {
        if (auto* list = mEvents.GetEvent<EasyEvent<Event>>()) list->UnRegister(onEvent);
    }

    template <class Event>
    void Send(const Event& event = {}) const {
        if (const auto* list = mEvents.GetEvent<EasyEvent<Event>>()) list->Trigger(event);
    }

    template <class Event>
    void SendToMainThread(Event event = {}) {
        const std::scoped_lock lock(queueMutex);
        mMainThreadEvents.emplace_back(
            [event = std::move(event)](const TypeEventSystem& events) { events.Send(event); });
    }

    /// Performs the oldest queued send, and no more.
    void TriggerEventOnMainThread();
    void Clear() { mEvents.Clear(); }

private:
    EasyEvents mEvents;
    std::mutex queueMutex;
    std::deque<std::function<void(const TypeEventSystem&)>> mMainThreadEvents;
};

}  // namespace Velmora
