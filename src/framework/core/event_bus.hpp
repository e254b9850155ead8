#pragma once

#include <memory>
#include <string>

#include "engine/core/global.hpp"
#include "engine/core/strings.hpp"
#include "framework/core/type_event_system.hpp"

namespace Orvik {

/// A named event space, apart from the architecture's and from every other bus. Buses last until the globals are reset.
class EventBus {
public:
    static EventBus& GetOrCreate(const std::string& key) {
        std::shared_ptr<EventBus>& bus = mEventBusMap[key];
        if (!bus) bus = std::make_shared<EventBus>();
        return *bus;
    }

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
    /// Every bus made so far, by its key; none again at every reset.
    static inline engine::StringMap<std::shared_ptr<EventBus>> mEventBusMap;
    [[maybe_unused]] static inline const bool busesReset = engine::ResetsWithGlobals(mEventBusMap);

    Velmora::TypeEventSystem mEventSystem;
};

}  // namespace Orvik
