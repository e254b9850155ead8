#pragma once

#include <string_view>

#include "engine/graphics/bitmap.hpp"
#include "pack/importer.hpp"

namespace pack {

/// One pixel for each unit of the picture's size, times `scale`. The style sheet applies on top of the picture's own.
engine::Bitmap RenderSvg(const Source& source, std::string_view styleSheet, float scale);

}  // namespace pack
