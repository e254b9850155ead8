#pragma once

#include <vector>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// The objects whose graphics take a pointer at that point of the screen, the frontmost first.
std::vector<SceneObject*> UiHitsAt(Vec2 screenPoint);
/// The frontmost alone; null when there is none.
SceneObject* TopUiHitAt(Vec2 screenPoint);

inline bool IsOverUi(Vec2 screenPoint) {
    return TopUiHitAt(screenPoint) != nullptr;
}

}  // namespace engine
