#pragma once

#include <span>
#include <vector>

#include "engine/canvas/ui_component.hpp"
#include "engine/core/ref_list.hpp"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectClip;
class Widget;

/// A graphic that is in play, with the nearest of each thing above it that has a say in how it is drawn and hit.
struct UiEntry {
    Ref<Graphic> graphic;
    /// The outermost canvas.
    Ref<Canvas> root;
    Ref<CanvasGroup> group;
    Ref<RectClip> clip;
    Ref<Widget> widget;
    /// The depth of the root's camera, which outranks the sort order.
    float cameraDepth = 0;
    int sortOrder = 0;
};

/// Every shown graphic from back to front, for both drawing and hit tests: by camera, by sort order, and then as the
/// hierarchy has them. The list is made again only after the hierarchy has changed.
class DrawOrder {
public:
    /// The component's object is a top of the UI. It is listed until `RemoveRoot`.
    void AddRoot(UiComponent& canvas);
    void RemoveRoot(const UiComponent& canvas);
    void Invalidate() { stale = true; }

    /// Valid until the next call.
    std::span<const UiEntry> Entries();

private:
    void Collect(const SceneObject& object, UiEntry entry);

    RefList<UiComponent> roots;
    std::vector<UiEntry> entries;
    bool stale = false;
};

DrawOrder& UiOrder();

}  // namespace engine
