/*
 * Places a canvas over the screen or its camera's view and converts between world, screen and
 * local space. Enabling or a new parent leads to FindRole, which decides whether the canvas is
 * outermost and registers it with UiOrder. Fit then sets the size, position and scale that the
 * conversions rely on. PassDown takes part in the walk that builds the draw order.
 */
#include "engine/canvas/canvas.hpp"

#include "engine/canvas/canvas_renderer.hpp"
#include "engine/canvas/canvas_scaler.hpp"
#include "engine/canvas/draw_order.hpp"
#include "engine/canvas/pointer_router.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/platform/screen.hpp"

namespace engine {
namespace {

const RegisterComponents<Canvas> registration;

Mat4 ScaleThenMove(float scale, Vec2 offset) {
    Mat4 matrix(scale);
    // Replaces the whole last column, because Mat4(scale) has put the scale in its w as well,
    // where 1 is needed.
    matrix[3] = Vec4(offset, 0, 1);
    return matrix;
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("camera", &Canvas::camera)
        .Add("planeDistance", &Canvas::planeDistance)
        .Add("sortOrder", &Canvas::sortOrder)
        .Add("overrideSorting", &Canvas::overrideSorting);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    // Asks the parents first, so the topmost canvas wins over any below it. The recursion ends at
    // an object without a parent.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

void Canvas::SetSortOrder(int value) {
    sortOrder = value;
    UiOrder().Invalidate();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting = value;
    UiOrder().Invalidate();
}

Mat4 Canvas::WorldToScreen() const {
    return ScaleThenMove(scaleFactor, Vec2(Screen().Size()) / 2.0f) * GetTransform().WorldToLocal();
}

Mat4 Canvas::ScreenToWorld() const {
    // The inverse of WorldToScreen, written out. With a scale factor of 2 and a screen 1000 pixels
    // wide, local x 100 lies at pixel 100 * 2 + 500 = 700, and 700 / 2 - 250 gives 100 again.
    return GetTransform().LocalToWorld() * ScaleThenMove(1 / scaleFactor, Vec2(Screen().Size()) / (-2 * scaleFactor));
}

void Canvas::Fit() {
    if (!isRoot) return;
    const Vec2 screen = Screen().Size();
    const auto* scaler = Owner().GetComponent<CanvasScaler>();
    scaleFactor = scaler ? scaler->ScaleFor(screen) : 1;
    GetRect().SetSize(screen / scaleFactor);

    Transform& transform = GetTransform();
    if (!camera) {
        transform.SetPosition({screen / 2.0f, 0});
        transform.SetLocalScale(Vec3(scaleFactor));
        return;
    }
    const Transform& eye = camera->GetTransform();
    transform.SetPosition(eye.Position() + eye.Forward() * planeDistance);
    transform.SetRotation(eye.Rotation());
    // Makes the rectangle exactly as high as the view at that distance. With half a view of 5, a
    // scale factor of 2 and 1000 pixels, a unit is 2 * 5 * 2 / 1000 = 0.02 high, and the 500 units
    // of the rectangle make 10.
    transform.SetLocalScale(Vec3(2 * camera->HalfViewAt(planeDistance).y * scaleFactor / screen.y));
}

void Canvas::OnEnabled() {
    UiComponent::OnEnabled();
    FindRole();
}

void Canvas::OnDisabled() {
    UiComponent::OnDisabled();
    UiOrder().RemoveRoot(*this);
    isRoot = false;
}

void Canvas::OnParentChanged() {
    if (IsActiveAndEnabled()) FindRole();
}

void Canvas::FindRole() {
    // Taken off the list first, so that a canvas that has moved below another doesn't stay a root,
    // and one that remains a root is added afresh.
    UiOrder().RemoveRoot(*this);
    isRoot = RootOf(Owner()) == this;
    if (!isRoot) return;
    if (!camera) camera = Owner().GetComponentInParent<Camera>();
    // The conversions put the local origin at the middle of the screen, which holds only with the
    // pivot in the centre.
    GetRect().SetPivot(Vec2(0.5f));
    Owner().GetOrAddComponent<CanvasRenderer>();
    UiOrder().AddRoot(*this);
    UiPointers();
    Fit();
}

void Canvas::PassDown(UiEntry& entry) {
    if (isRoot) {
        entry.root = this;
        entry.cameraDepth = camera ? camera->depth : 0;
    }
    // A nested canvas without the override leaves the entry alone, so its graphics keep the outer
    // sort order and clip.
    if (isRoot || overrideSorting) {
        entry.sortOrder = sortOrder;
        entry.clip = nullptr;
    }
}

Rect ScreenRectOf(const UiRect& rect) {
    const Canvas* root = Canvas::RootOf(rect.Owner());
    return TransformRect((root ? root->WorldToScreen() : Mat4(1)) * rect.GetTransform().LocalToWorld(),
                         rect.LocalRect());
}

Vec2 ScreenToLocal(const UiRect& rect, Vec2 screenPoint) {
    const Canvas* root = Canvas::RootOf(rect.Owner());
    const Vec4 point(screenPoint, 0, 1);
    return rect.GetTransform().InverseTransformPoint(root ? root->ScreenToWorld() * point : point);
}

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
    const Vec2 center = matrix * Vec4(rect.Center(), 0, 1);
    // Each side of the box is the sum of what both turned edges cover along it. A rectangle of 4
    // by 2 after a quarter turn gives (0, 4) + (2, 0), a box of 2 by 4.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height);
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace engine
