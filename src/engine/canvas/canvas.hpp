#pragma once

#include "engine/canvas/ui_component.hpp"

namespace engine {

class Camera;

/// The outermost canvas fits its rectangle over its camera's view and has all the graphics below it drawn. A canvas
/// inside another only gives its part a sort order of its own.
class Canvas final : public UiComponent {
public:
    static void Describe(Fields<Canvas>& fields);
    /// The outermost one at or above the object; null when there is none.
    static Canvas* RootOf(const SceneObject& object);

    /// The authored one, else the nearest above. Without any, nothing is drawn and the world's units are pixels.
    Camera* GetCamera() const { return RootOf(Owner())->camera.Get(); }
    /// Screen pixels for each unit.
    float ScaleFactor() const { return RootOf(Owner())->scaleFactor; }

    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value);
    /// Whether a nested canvas uses its own sort order. It then escapes the clipping above it too.
    void SetOverrideSorting(bool value);

    /// On the outermost canvas: between the world and the screen's pixels.
    Mat4 WorldToScreen() const;
    Mat4 ScreenToWorld() const;

    /// Catches up with the screen, the scaler and the camera. It does so by itself in every frame.
    void Fit();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void OnLateUpdate() override { Fit(); }
    void PassDown(UiEntry& entry) override;
    void FindRole();

    Ref<Camera> camera;
    float planeDistance = 10;
    int sortOrder = 0;
    bool overrideSorting = false;
    bool isRoot = false;
    float scaleFactor = 1;
};

/// Where a rectangle lies on the screen, in pixels from the bottom left; the box round it when it is turned.
Rect ScreenRectOf(const UiRect& rect);
/// The point of the rectangle's own space that lies under a point of the screen.
Vec2 ScreenToLocal(const UiRect& rect, Vec2 screenPoint);

/// The box round a rectangle after the transformation.
Rect TransformRect(const Mat4& matrix, const Rect& rect);

}  // namespace engine
