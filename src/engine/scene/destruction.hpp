#pragma once

#include <memory>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// Ends it at the end of the frame, or of the frame in which that much game time has passed. Asking twice is harmless.
void Destroy(SceneObject& object, float afterSeconds = 0);
void Destroy(Component& component, float afterSeconds = 0);

/// Ends it now: its callbacks run and references to it turn null. Safe from inside its own callbacks.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

/// The last step of a frame.
void FinishDestruction();

namespace detail {
void FreeAtEndOfFrame(std::unique_ptr<Referable> ended);
}

}  // namespace engine
