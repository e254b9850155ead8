#pragma once

#include <string>
#include <string_view>

#include "base/ui/event_trigger_listener.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/graphics/camera.hpp"
#include "framework/core/extensions.hpp"

namespace ORVIK::Extensions {

using Velmora::GetOrAddComponent;

inline std::string GetHierarchyPath(const engine::SceneObject& object) {
    return object.FullPath();
}

/// With a leading slash.
inline std::string GetHierarchyPath(const engine::Transform& transform) {
    return "/" + transform.Owner().FullPath();
}

/// From the top of the active scene, so without a leading slash. Null when there is none.
engine::SceneObject* FindByHierarchyPath(std::string_view path);

/// Rectangles that don't meet give a negative width or height.
engine::Rect IntersectionWith(const engine::Rect& rect, const engine::Rect& other);

/// How many of its four corners are on the screen.
int CountCornersVisibleFrom(const engine::UiRect& element, const engine::Camera& camera);

inline bool IsFullyVisibleFrom(const engine::UiRect& element, const engine::Camera& camera) {
    return CountCornersVisibleFrom(element, camera) == 4;
}

inline bool IsVisibleFrom(const engine::UiRect& element, const engine::Camera& camera) {
    return CountCornersVisibleFrom(element, camera) > 0;
}

/// Makes the object a button that shrinks when pressed and clicks once it has sprung back. A click is dropped while
/// another such button is still moving.
void OnUpClick(engine::SceneObject& go, MODULE::EventTriggerListener::Callback onClick, bool doScale = true);

}  // namespace ORVIK::Extensions
