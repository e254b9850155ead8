#pragma once

#include <vector>

#include "engine/canvas/pointer_event.hpp"

namespace engine {

struct Pointer;

/// Turns each frame's input into presses, clicks and drags on the canvas's objects. The first canvas starts it.
class PointerRouter final : public Referable {
public:
    /// How many pixels a pointer moves before that counts as a drag.
    float dragThreshold = 10;

    PointerRouter();

private:
    /// One pointer, from its press to its release.
    struct Touch {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> hovered;
    };

    void Route();
    void Route(const Pointer& pointer);
    static void Hover(Touch& touch, SceneObject* object);
    static void Press(Touch& touch);
    void Drag(Touch& touch) const;
    static void Release(Touch& touch, bool mayClick);

    std::vector<Touch> touches;
};

PointerRouter& UiPointers();

}  // namespace engine
