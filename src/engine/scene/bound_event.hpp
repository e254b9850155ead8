#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/listeners.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A declared handler that a template has bound to an event.
struct HandlerBinding {
    Ref<Component> target;
    std::string handler;
    /// Given in place of the event's value.
    std::optional<HandlerArgument> fixedArgument;
};

namespace detail {
std::vector<HandlerBinding> ReadBindings(const Value& value, const ReadContext& context, const HandlerArgument& sample);
void RemapBindings(std::vector<HandlerBinding>& bindings, const CloneMap& copies);
void CallBindings(std::vector<HandlerBinding> bindings, const HandlerArgument& value);
}  // namespace detail

/// An event of a widget, with one value or none. Templates bind declared handlers to it and code adds listeners; a
/// clone keeps the former only. It is authored as one binding or a list of them:
///
///     onClick: OnClickBuy                               the nearest component at or above that declares it
///     onClick: {handler: OnClickTab, int: 2}            with a fixed number
///     onClick: {handler: Show, target: tips, node: .}   on another object, with a fixed node
template <class... Args>
class BoundEvent {
public:
    BoundEvent() = default;
    BoundEvent(const BoundEvent& other) : bindings(other.bindings) {}
    BoundEvent& operator=(const BoundEvent& other) {
        bindings = other.bindings;
        return *this;
    }

    Connection Add(Handler<Args...> handler) { return listeners.Add(std::move(handler)); }
    Connection Add(const Referable& owner, Handler<Args...> handler) {
        return listeners.Add(owner, std::move(handler));
    }
    void Remove(const Handler<Args...>& handler) { listeners.Remove(handler); }
    /// Leaves what the template has bound.
    void RemoveAllListeners() { listeners.Clear(); }

    /// The bound handlers first. What one throws is logged.
    void Send(const Args&... args) const {
        if (!bindings.empty()) detail::CallBindings(bindings, HandlerArgument(args...));
        listeners.SendGuarded(args...);
    }

    const std::vector<HandlerBinding>& Bindings() const { return bindings; }

private:
    friend struct FieldCodec<BoundEvent>;

    std::vector<HandlerBinding> bindings;
    Listeners<Args...> listeners;
};

template <class... Args>
struct FieldCodec<BoundEvent<Args...>> {
    static void Read(BoundEvent<Args...>& event, const Value& value, const ReadContext& context) {
        event.bindings = detail::ReadBindings(value, context, HandlerArgument(Args{}...));
    }
    static void Remap(BoundEvent<Args...>& event, const CloneMap& copies) {
        detail::RemapBindings(event.bindings, copies);
    }
};

}  // namespace engine
