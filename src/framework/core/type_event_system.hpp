#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "framework/core/easy_event.hpp"

namespace Velmora {

/// Delivers an event, at once, to the handlers of exactly its type. Main thread only, except `SendToMainThread`.
class TypeEventSystem {
public:
    static TypeEventSystem& Global();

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
        mMainThreadEvents.emplace_back([this, event = std::move(event)] { Send(event); });
    }

    /// Performs the oldest queued send, and no more.
    void TriggerEventOnMainThread();
    void Clear() { mEvents.Clear(); }

private:
    EasyEvents mEvents;
    std::mutex queueMutex;
    std::deque<std::function<void()>> mMainThreadEvents;
};

}  // namespace Velmora
