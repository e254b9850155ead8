#pragma once

#include "engine/canvas/pointer_event.hpp"
#include "engine/canvas/scrollbar.hpp"

namespace engine {

/// Lets the player drag its content about inside the content's parent, the viewport, which it clips. The content
/// glides on after a flick, and springs back from beyond its ends.
class ScrollView final : public UiComponent, public DragHandler, public WheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    UiRect& Content() const { return *content; }
    UiRect& Viewport() const { return *content->ParentRect(); }
    bool Scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    void SetDirections(bool alongX, bool alongY);

    /// How much of the content lies beyond the viewport's left and top edges.
    Vec2 Offset() const;
    /// Stops the content there.
    void SetOffset(Vec2 offset);

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    /// The pointer that holds the content, where it pressed, and the content's offset then.
    struct Grip {
        int pointerId;
        Vec2 point;
        Vec2 offset;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    Vec2 Range() const;
    Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0), Range()); }
    void MoveTo(Vec2 offset);
    void Glide(float seconds);

    Ref<UiRect> content;
    Ref<Scrollbar> scrollbar;
    bool horizontal = false;
    bool vertical = true;

    std::optional<Grip> grip;
    Vec2 velocity{0};
    Vec2 lastOffset{0};
};

}  // namespace engine
