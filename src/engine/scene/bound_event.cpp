/*
 * Turns the handler bindings that templates author into `HandlerBinding`s, and later remaps and
 * calls them. `ReadBindings` checks each binding while the template is read, so a missing handler
 * or a wrong kind of argument shows up then and not when the event is sent. `RemapBindings` then
 * serves clones, and `CallBindings` runs the handlers in authored order.
 */
#include "engine/scene/bound_event.hpp"

#include <fmt/format.h>

#include "engine/scene/scene_object.hpp"

namespace engine::detail {
namespace {

/// A handler binding as a template writes it: the handler's name, its target and at most one argument.
struct AuthoredBinding {
    static void Describe(Fields<AuthoredBinding>& fields) {
        fields.Add("handler", &AuthoredBinding::handler)
            .Add("target", &AuthoredBinding::target)
            .Add("int", &AuthoredBinding::number)
            .Add("node", &AuthoredBinding::node);
    }

    std::string handler;
    Ref<SceneObject> target;
    std::optional<int> number;
    Ref<SceneObject> node;
};

// Climbs from the object through its parents, so the nearest declaring component wins. Null when
// the object is null or nothing up to the root declares the handler.
Component* FindDeclaring(const SceneObject* object, std::string_view handler) {
    for (; object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            if (component->Type().table.FindHandler(handler)) return component;
        }
    }
    return nullptr;
}

HandlerBinding ReadBinding(const Value& value, const ReadContext& context, const HandlerArgument& sample) {
    AuthoredBinding authored;
    if (value.IsText()) {
        // The short form, as in `onClick: OnClickBuy`: it has no target or argument, so the search
        // below starts at the object being read.
        authored.handler = value.Text();
    } else {
        ReadValue(authored, value, context);
    }

    HandlerBinding binding{FindDeclaring(authored.target ? authored.target.Get() : context.object, authored.handler),
                           authored.handler};
    if (!binding.target) value.Fail(fmt::format("no component declares the handler '{}'", binding.handler));
    if (authored.number) binding.fixedArgument = *authored.number;
    // Comes second, so a node replaces a number when both are authored.
    if (authored.node) binding.fixedArgument = authored.node;
    // The sample stands in for the event's value when no argument is fixed: `int: 2` is checked as
    // 2, a bare handler name against the sample.
    if (!binding.target->Type().table.FindHandler(binding.handler)->Accepts(binding.fixedArgument.value_or(sample))) {
        value.Fail(fmt::format("the handler '{}' takes another kind of argument", binding.handler));
    }
    return binding;
}

}  // namespace

std::vector<HandlerBinding> ReadBindings(const Value& value, const ReadContext& context,
                                         const HandlerArgument& sample) {
    if (value.IsText() || value.IsMap()) return {ReadBinding(value, context, sample)};
    std::vector<HandlerBinding> bindings;
    for (const Value& item : value.Items()) bindings.push_back(ReadBinding(item, context, sample));
    return bindings;
}

void RemapBindings(std::vector<HandlerBinding>& bindings, const CloneMap& copies) {
    for (HandlerBinding& binding : bindings) {
        RemapValue(binding.target, copies);
        if (!binding.fixedArgument) continue;
        // Only a node refers to an object that may have been copied; a number is the same in each
        // clone.
        if (auto* node = std::get_if<Ref<SceneObject>>(&*binding.fixedArgument)) RemapValue(*node, copies);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, because a handler may change the bindings.
void CallBindings(std::vector<HandlerBinding> bindings, const HandlerArgument& value) {
    for (const HandlerBinding& binding : bindings) {
        // An earlier handler in this loop may have destroyed the target, so it is tested right
        // before its call.
        if (binding.target) binding.target->CallHandler(binding.handler, binding.fixedArgument.value_or(value));
    }
}

}  // namespace engine::detail
