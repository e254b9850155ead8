/*
 * Registers `SortingLayerExposed` with the engine as a component.
 */
#include "base/ui/sorting_layer.hpp"

namespace EngineToolKit {
namespace {
const engine::RegisterComponents<SortingLayerExposed> registration;
}
}  // namespace EngineToolKit
