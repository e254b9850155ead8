#pragma once

#include "engine/scene/destruction.hpp"

namespace torvane {

/// For a node whose first child is the template of the others: removes those others.
inline void DestroyCopies(engine::SceneObject& root) {
    while (root.ChildCount() > 1) engine::DestroyImmediate(root.Child(root.ChildCount() - 1));
}

}  // namespace torvane
