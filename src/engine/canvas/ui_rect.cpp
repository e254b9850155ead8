/*
 * Works out where a rectangle sits in its parent's and writes that to the transform. Read fills
 * the placement from a template. The setters change it, and those that may affect the size or
 * pivot go through PlaceIn, which stores the origin and size and carries a change of size or pivot
 * on to the children. The transform can also be moved directly, so AnchoredPosition looks there
 * before it relies on the stored position.
 */
#include "engine/canvas/ui_rect.hpp"

#include "engine/canvas/draw_order.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/canvas/ui_component.hpp"

namespace engine {
namespace {

const RegisterComponents<UiRect> registration;

/// The corners, as shares of the parent's rectangle, that an object is pinned to.
struct Anchors {
    Vec2 min;
    Vec2 max;
};

// Alignment shares count from the top and anchors from the bottom, so y is turned over: the top
// left, (0, 0), becomes (0, 1).
Anchors ReadPreset(const Value& name) {
    if (const auto alignment = ParseAlignment(name.Text())) {
        const Vec2 share = LeadingShare(*alignment);
        return {{share.x, 1 - share.y}, {share.x, 1 - share.y}};
    }
    constexpr std::pair<std::string_view, Anchors> stretches[] = {
        {"stretch", {{0, 0}, {1, 1}}},       {"stretchTop", {{0, 1}, {1, 1}}},  {"stretchX", {{0, 0.5f}, {1, 0.5f}}},
        {"stretchBottom", {{0, 0}, {1, 0}}}, {"stretchLeft", {{0, 0}, {0, 1}}}, {"stretchY", {{0.5f, 0}, {0.5f, 1}}},
        {"stretchRight", {{1, 0}, {1, 1}}},
    };
    for (const auto& [known, anchors] : stretches) {
        if (known == name.Text()) return anchors;
    }
    name.Fail(fmt::format("'{}' is no anchor", name.Text()));
}

/// A rectangle as a template writes it: by a named anchor, or by corners, with a pivot, size and position.
struct AuthoredUiRect {
    static void Describe(Fields<AuthoredUiRect>& fields) {
        fields.Add("anchor", &AuthoredUiRect::anchor)
            .Add("anchorMin", &AuthoredUiRect::anchorMin)
            .Add("anchorMax", &AuthoredUiRect::anchorMax)
            .Add("pivot", &AuthoredUiRect::pivot)
            .Add("position", &AuthoredUiRect::position)
            .Add("size", &AuthoredUiRect::size)
            .Add("margins", &AuthoredUiRect::margins);
    }

    Value anchor = "center";
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    Vec2 position{0};
    Vec2 size{100};
    Margins margins;
};

}  // namespace

void UiRect::Describe(Fields<UiRect>& fields) {
    fields.ReadWith(&UiRect::Read, &UiRect::placement);
}

void UiRect::Read(const Value& map) {
    const auto authored = ValueAs<AuthoredUiRect>(map);
    const Anchors preset = ReadPreset(authored.anchor);
    placement.anchorMin = authored.anchorMin.value_or(preset.min);
    // An anchorMin given alone pins both anchors to that point.
    placement.anchorMax = authored.anchorMax.value_or(authored.anchorMin ? *authored.anchorMin : preset.max);
    placement.pivot = authored.pivot.value_or((placement.anchorMin + placement.anchorMax) / 2.0f);
    placement.position = authored.position;
    placement.sizeDelta = authored.size;
    const Vec2 low(authored.margins.left, authored.margins.bottom);
    for (const Axis axis : {AxisX, AxisY}) {
        // A stretched axis takes its margins instead of the size. Margins of 10 and 30 with a
        // pivot of 0.5 give a size delta of -40 and a position of -10, so in a parent 200 wide it
        // spans 10 to 170.
        if (placement.anchorMin[axis] == placement.anchorMax[axis]) continue;
        placement.sizeDelta[axis] = -authored.margins.Total()[axis];
        placement.position[axis] += low[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
    }
    WriteTransform();
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec2 local = GetTransform().LocalPosition();
    // While the transform is where it was last written, the stored position is returned as it is,
    // free of rounding. Otherwise the transform was moved, and its distance from the origin
    // counts.
    if (local == placement.origin + placement.position) return placement.position;
    return local - (placed ? placement.origin : OriginIn(ParentArea()));
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, because a rectangle that isn't placed yet may work it out
    // from them.
    const Vec2 position = AnchoredPosition();
    placement.anchorMin = min;
    placement.anchorMax = max;
    PlaceIn(ParentArea(), position);
}

void UiRect::SetPivot(Vec2 value) {
    const Vec2 position = AnchoredPosition();
    placement.pivot = value;
    PlaceIn(ParentArea(), position);
}

void UiRect::SetSizeDelta(Vec2 value) {
    if (std::exchange(placement.sizeDelta, value) != value) Place();
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    // A placed rectangle only moves, which leaves its size and so its children alone.
    if (!placed) return PlaceIn(ParentArea(), value);
    placement.position = value;
    WriteTransform();
}

void UiRect::SetSize(Axis axis, float length) {
    Vec2 delta = placement.sizeDelta;
    // What the anchors span is taken off: a length of 150 in a parent of 200 with anchors 0 and 1
    // gives -50.
    delta[axis] = length - ParentArea().Size()[axis] * (placement.anchorMax[axis] - placement.anchorMin[axis]);
    SetSizeDelta(delta);
}

void UiRect::SetInsetAndSize(Axis axis, float inset, float length) {
    Vec2 position = AnchoredPosition();
    // An inset of 10, a length of 40 and a pivot of 0.5 give 30 along x, but -30 along y, which
    // counts down from the top edge.
    position[axis] = axis == AxisX ? inset + length * Pivot().x : -inset - length * (1 - Pivot().y);
    placement.anchorMin[axis] = placement.anchorMax[axis] = axis == AxisX ? 0 : 1;
    placement.sizeDelta[axis] = length;
    PlaceIn(ParentArea(), position);
}

Rect UiRect::LocalRect() const {
    const Vec2 extent = Size();
    return {-extent.x * Pivot().x, -extent.y * Pivot().y, extent.x, extent.y};
}

UiRect* UiRect::ParentRect() const {
    return Owner().Parent() ? Owner().Parent()->GetComponent<UiRect>() : nullptr;
}

void UiRect::OnEnabled() {
    MarkLayoutDirty(Owner());
}

void UiRect::OnDisabled() {
    if (Owner().Parent()) MarkLayoutDirty(*Owner().Parent());
}

void UiRect::OnCarriedOver() {
    const Rect area = ParentArea();
    // Here the transform's position is kept and the anchored position follows from it.
    PlaceIn(area, Vec2(GetTransform().LocalPosition()) - OriginIn(area));
}

void UiRect::OnChildrenChanged() {
    if (!Owner().ActiveInHierarchy()) return;
    MarkLayoutDirty(Owner());
    UiOrder().Invalidate();
}

Rect UiRect::ParentArea() const {
    const UiRect* parent = ParentRect();
    // Without a parent rectangle the anchors add nothing, so the size is the size delta alone.
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 UiRect::SizeIn(const Rect& area) const {
    return area.Size() * (AnchorMax() - AnchorMin()) + SizeDelta();
}

Vec2 UiRect::OriginIn(const Rect& area) const {
    return area.Min() + area.Size() * (AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot());
}

void UiRect::PlaceIn(const Rect& area, Vec2 position) {
    placement.position = position;
    placement.origin = OriginIn(area);
    WriteTransform();

    const Vec2 newSize = SizeIn(area);
    // The children's places depend on this size and pivot, so a mere move ends here.
    if (placed && size == newSize && placedPivot == Pivot()) return;
    size = newSize;
    placedPivot = Pivot();
    placed = true;
    // This has the new size only because size and placed are set above.
    const Rect own = LocalRect();
    for (SceneObject* child : Owner().Children()) {
        if (auto* rect = child->GetComponent<UiRect>()) rect->PlaceIn(own, rect->AnchoredPosition());
    }
    for (Component* component : Owner().Components()) {
        if (auto* part = dynamic_cast<UiComponent*>(component)) part->OnResized();
    }
    MarkLayoutDirty(Owner());
}

void UiRect::WriteTransform() {
    GetTransform().SetLocalPosition({placement.origin + placement.position, GetTransform().LocalPosition().z});
}

}  // namespace engine
