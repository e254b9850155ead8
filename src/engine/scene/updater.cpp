/*
 * Makes the per-frame calls on components. A new one waits in the pending list until
 * `StartPending` marks it as started and adds it again, this time to the lists that its flags ask
 * for.
 */
#include "engine/scene/updater.hpp"

#include "engine/core/log.hpp"

namespace engine {

void Updater::Add(Component& component) {
    if (!component.started) {
        pendingStarts.emplace_back(component);
        return;
    }
    if (component.updates) updating.Add(component);
    if (component.lateUpdates) lateUpdating.Add(component);
}

void Updater::Remove(Component& component) {
    // The pending entry stays behind; `StartPending` skips it if the component isn't running by
    // then, or has started through another entry.
    if (!component.started) return;
    if (component.updates) updating.Remove(component);
    if (component.lateUpdates) lateUpdating.Remove(component);
}

void Updater::StartPending() {
    // NOLINTNEXTLINE(modernize-loop-convert): a start may bring further components into play, which lengthens the list.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i].Get();
        if (!component || !component->running || component->started) continue;
        // Set before `Add`, which would otherwise queue it again. Being listed before `OnStart`
        // lets that call disable the component and have it removed.
        component->started = true;
        Add(*component);
        Guarded([&] { component->OnStart(); });
    }
    pendingStarts.clear();
}

void Updater::Update() {
    updating.ForEach([](Component& component) { Guarded([&] { component.OnUpdate(); }); });
}

void Updater::LateUpdate() {
    lateUpdating.ForEach([](Component& component) { Guarded([&] { component.OnLateUpdate(); }); });
}

}  // namespace engine
