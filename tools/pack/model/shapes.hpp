#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace pack {

/// A flat polygon, clockwise when seen from outside.
using Face = std::vector<engine::Vec3>;

struct ShapeOptions {
    /// 0 suits the shape's size.
    int sides = 0;
    float bevel = 0;
    /// For a mesh's far form: round shapes get about half their sides.
    bool far = false;
};

struct ShapeKind {
    std::string_view name;
    /// What it takes, for messages.
    std::string_view usage;
    std::size_t fewestNumbers;
    std::size_t mostNumbers;
    /// Whether gentle edges are shaded as curves.
    bool smooth;
    std::vector<Face> (*build)(std::span<const float> numbers, const ShapeOptions& options);
};

const ShapeKind* FindShape(std::string_view name);

/// Along its normal, and as long as its area.
engine::Vec3 AreaVector(const Face& face);
/// Three indices for each triangle. The face may be concave.
std::vector<int> Triangulate(const Face& face);

}  // namespace pack
