#pragma once

#include "engine/scene/component.hpp"

/// Markers for editing tools. They do nothing in the game.
namespace EngineToolKit {

/// Marks a field as the name of a sorting layer.
struct SortingLayerAttribute {};

/// Marks an object whose sorting layer a tool should show.
class SortingLayerExposed final : public engine::Component {};

}  // namespace EngineToolKit
