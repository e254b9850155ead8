#pragma once

#include <memory>
#include <vector>

#include "engine/core/listeners.hpp"
#include "framework/core/unregister.hpp"

namespace Velmora {

using engine::Handler;

class IEasyEvent {
public:
    virtual ~IEasyEvent() = default;

    /// For a listener that doesn't care what the value is.
    virtual IUnRegister RegisterIgnoringValue(Handler<> onEvent) = 0;
};

/// The handlers of one event, with the delivery rules of `engine::Listeners`.
template <class... Args>
class EasyEvent final : public IEasyEvent {
public:
    IUnRegister Register(Handler<Args...> onEvent) { return mOnEvent.Add(std::move(onEvent)); }
    void UnRegister(const Handler<Args...>& onEvent) { mOnEvent.Remove(onEvent); }
    void Trigger(const Args&... args) const { mOnEvent.Send(args...); }

    IUnRegister RegisterIgnoringValue(Handler<> onEvent) override {
        const engine::OwnerRef owner = onEvent.Owner();
        return owner ? mOnEvent.Add(*owner, std::move(onEvent)) : mOnEvent.Add(std::move(onEvent));
    }

private:
    engine::Listeners<Args...> mOnEvent;
};

/// At most one handler list of each type. The types are numbered as they are first used, so a lookup is an index.
class EasyEvents {
public:
    EasyEvents() = default;
    EasyEvents(const EasyEvents&) = delete;
    EasyEvents& operator=(const EasyEvents&) = delete;
    EasyEvents(EasyEvents&&) noexcept = default;
    EasyEvents& operator=(EasyEvents&&) noexcept = default;
    ~EasyEvents() = default;

    template <class List>
    static List* Get() {
        return mGlobalEvents.GetEvent<List>();
    }

    template <class List>
    static void Register() {
        mGlobalEvents.AddEvent<List>();
    }

    template <class List>
    List* GetEvent() const {
        const std::size_t number = NumberOf<List>();
        return number < mTypeEvents.size() ? static_cast<List*>(mTypeEvents[number].get()) : nullptr;
    }

    template <class List>
    List& GetOrAddEvent() {
        if (!GetEvent<List>()) AddEvent<List>();
        return *GetEvent<List>();
    }

    /// Throws when there is one already.
    template <class List>
    void AddEvent() {
        Add(NumberOf<List>(), std::make_unique<List>());
    }

    void Clear();

private:
    /// The process-wide lists, which the game leaves alone: it has the architecture's. Empty again at every reset.
    static EasyEvents mGlobalEvents;
    static const bool globalEventsReset;
    static std::size_t NextNumber();

    template <class List>
    static std::size_t NumberOf() {
        static const std::size_t number = NextNumber();
        return number;
    }

    void Add(std::size_t number, std::unique_ptr<IEasyEvent> list);

    std::vector<std::unique_ptr<IEasyEvent>> mTypeEvents;
};

}  // namespace Velmora
