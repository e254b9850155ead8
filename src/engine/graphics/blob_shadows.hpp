#pragma once

#include <vector>

#include "engine/graphics/drawable.hpp"

namespace engine {

/// The soft patches of shade under the things that move, all in one draw. Each lies at the height of its object's
/// origin, so a model that hops or is lifted by its bones leaves it on the ground.
class BlobShadows {
public:
    /// Adds one item for all those in the list that ask for a blob.
    void AddTo(std::vector<DrawItem>& items);

private:
    Mesh mesh;
};

}  // namespace engine
