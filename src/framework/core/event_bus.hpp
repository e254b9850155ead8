#pragma once

#include <string>

#include "engine/core/global.hpp"
#include "engine/core/strings.hpp"
#include "framework/core/type_event_system.hpp"

namespace Orvik {

/// A named event space, apart from the architecture's and from every other bus. Buses last as long as the process.
class EventBus {
public:
    static EventBus& GetOrCreate(const std::string& key) { return mEventBusMap()[key]; }

    template <class Event>
    Velmora::IUnRegister RegisterEvent(engine::Handler<Event> onEvent) {
        return mEventSystem.Register<Event>(std::move(onEvent));
    }

    template <class Event>
    void UnRegisterEvent(const engine::Handler<Event>& onEvent) {
        mEventSystem.UnRegister<Event>(onEvent);
    }

    template <class Event>
    void SendEvent(const Event& event = {}) const {
        mEventSystem.Send(event);
    }

private:
    /// Every bus made so far, by its key.
    static engine::StringMap<EventBus>& mEventBusMap() { return engine::Global<engine::StringMap<EventBus>>(); }

    Velmora::TypeEventSystem mEventSystem;
};

}  // namespace Orvik
