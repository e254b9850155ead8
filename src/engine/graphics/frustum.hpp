#pragma once

#include <vector>

#include "engine/graphics/drawable.hpp"

namespace engine {

/// False only when the box is certain to be out of view.
bool MayBeVisible(const Bounds& bounds, const Mat4& toClipSpace);

/// Adds the item unless it is out of view; of a mesh with clusters, one item for each run of those in view.
void AddVisibleParts(const DrawItem& item, const Mat4& viewProjection, std::vector<DrawItem>& visible);

}  // namespace engine
