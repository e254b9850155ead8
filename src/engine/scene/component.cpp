/*
 * Takes a component through its life and ties its routines to it. `Refresh` compares the wanted
 * state with the flags and makes the callbacks that are due, so `SetEnabled` and `End` just change
 * a flag and call it. Routines belong to a separate `routineOwner`, which lets them all be stopped
 * while the component lives on.
 */
#include "engine/scene/component.hpp"

#include <fmt/format.h>

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/updater.hpp"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine frame keeps them alive across the wait.
Routine CallLater(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before creation the value is only stored; the `Refresh` that creates the component applies
    // it.
    if (created) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !owner->ActiveInHierarchy()) {
        LogError(fmt::format("{} can't start a routine while '{}' is inactive", type->name, owner->Name()));
        return {};
    }
    if (!routineOwner) routineOwner = std::make_unique<Referable>();
    return engine::StartRoutine(*routineOwner, std::move(routine));
}

void Component::StopAllRoutines() {
    if (const auto former = std::move(routineOwner)) StopRoutinesOf(*former);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    // Owned by the component itself and not by `routineOwner`, so `StopAllRoutines` leaves it
    // running.
    return engine::StartRoutine(*this, CallLater(seconds, std::move(action)));
}

bool Component::CallHandler(std::string_view name, const HandlerArgument& argument) {
    const FieldTable::Handler* handler = type->table.FindHandler(name);
    if (!handler || !handler->Accepts(argument)) return false;
    // The cast yields the address of the most derived object, whatever the place of `Component`
    // among its bases.
    Guarded(handler->call, dynamic_cast<void*>(this), argument);
    return true;
}

void Component::OnUpdate() {
    updates = false;
    Global<Updater>().updating.Remove(*this);
}

void Component::OnLateUpdate() {
    lateUpdates = false;
    Global<Updater>().lateUpdating.Remove(*this);
}

void Component::Refresh() {
    const auto inPlay = [this] { return !ending && owner->ActiveInHierarchy(); };
    if (!created && inPlay()) {
        // Set before the callback, so that a `SetEnabled` inside it doesn't create the component
        // twice.
        created = true;
        Guarded([this] { OnObjectCreated(); });
    }
    if (const bool shouldRun = enabled && inPlay(); running != shouldRun) {
        running = shouldRun;
        if (running) {
            Global<Updater>().Add(*this);
            Guarded([this] { OnEnabled(); });
        } else {
            Global<Updater>().Remove(*this);
            Guarded([this] { OnDisabled(); });
        }
    }
    if (!inPlay()) StopAllRoutines();
}

void Component::End() {
    if (std::exchange(ending, true)) return;
    // With `ending` set, this disables a running component before it hears of its destruction.
    Refresh();
    Guarded([this] { created ? OnObjectDestroyed() : OnDiscarded(); });
    StopAllRoutines();
}

}  // namespace engine
