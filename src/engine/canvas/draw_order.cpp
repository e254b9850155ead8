/*
 * Builds the list of graphics by walking down from each root, and keeps it until Invalidate is
 * called. Every object gets its own copy of the entry, so what its components change reaches its
 * children but not its siblings.
 */
#include "engine/canvas/draw_order.hpp"

#include "engine/core/global.hpp"

namespace engine {

void DrawOrder::AddRoot(UiComponent& canvas) {
    roots.Add(canvas);
    Invalidate();
}

void DrawOrder::RemoveRoot(const UiComponent& canvas) {
    roots.Remove(canvas);
    Invalidate();
}

std::span<const UiEntry> DrawOrder::Entries() {
    if (std::exchange(stale, false)) {
        entries.clear();
        roots.ForEach([this](const UiComponent& root) { Collect(root.Owner(), {}); });
        // Stable, so that equal depths and sort orders keep the order of the walk.
        std::ranges::stable_sort(entries, {},
                                 [](const UiEntry& entry) { return std::pair(entry.cameraDepth, entry.sortOrder); });
    }
    return entries;
}

void DrawOrder::Collect(const SceneObject& object, UiEntry entry) {
    // The copy still holds the parent's graphic, which would otherwise be listed again for an
    // object without one.
    entry.graphic = nullptr;
    for (Component* component : object.Components()) {
        auto* part = dynamic_cast<UiComponent*>(component);
        if (part && part->IsActiveAndEnabled()) part->PassDown(entry);
    }
    if (entry.graphic) entries.push_back(entry);
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) Collect(*child, entry);
    }
}

DrawOrder& UiOrder() {
    return Global<DrawOrder>();
}

}  // namespace engine
