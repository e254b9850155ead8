#pragma once

#include "engine/canvas/alignment.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

/// The rectangle of a UI object, tied to that of its parent. Units are the canvas's, and y points up.
///
/// The anchors are two points of the parent, each from 0 to 1. The size is the span between them plus the size delta.
/// The pivot is the point of the rectangle at which the transform sits, so the anchored position and the transform's
/// position are two views of one thing, and either may be set. Changes reach the children at once.
class UiRect final : public Component {
public:
    static void Describe(Fields<UiRect>& fields);

    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    Vec2 Pivot() const { return placement.pivot; }
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    Vec2 AnchoredPosition() const;
    /// These keep the anchored position and the size delta, so the rectangle may move.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);

    Vec2 Size() const { return placed ? size : SizeIn(ParentArea()); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Sets the size itself, whatever the anchors span.
    void SetSize(Axis axis, float length);
    void SetSize(Vec2 value) { SetSizeDelta(value - ParentArea().Size() * (AnchorMax() - AnchorMin())); }
    /// Anchors it along one axis to the parent's left or top edge, that far in from it.
    void SetInsetAndSize(Axis axis, float inset, float length);

    /// In the object's own space, where the pivot is at zero.
    Rect LocalRect() const;
    /// Null when the parent has none.
    UiRect* ParentRect() const;

private:
    /// Everything that places a rectangle in its parent, in the units that a template uses.
    struct Placement {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 sizeDelta{100};
        Vec2 position{0};
        /// What `position` counted from when it was last written to the transform.
        Vec2 origin{0};
    };

    void OnObjectCreated() override { Place(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCarriedOver() override;
    void OnParentChanged() override { Place(); }
    void OnChildrenChanged() override;

    void Read(const Value& authored);
    Rect ParentArea() const;
    Vec2 SizeIn(const Rect& area) const;
    Vec2 OriginIn(const Rect& area) const;
    void Place() { PlaceIn(ParentArea(), AnchoredPosition()); }
    void PlaceIn(const Rect& area, Vec2 position);
    void WriteTransform();

    Placement placement;
    Vec2 size{0};
    Vec2 placedPivot{0};
    /// False until it has met its parent: in a template, and in a copy that was never active.
    bool placed = false;
};

}  // namespace engine
