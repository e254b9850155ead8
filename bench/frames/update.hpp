#pragma once

#include "support/figures.hpp"

namespace bench {

/// The update side of a frame: frames without drawing on the full maps and in battles of 100 and 400 units, beside
/// the drawn floor in milliseconds, and the allocations of the drawn frames of a full map in which no text changed.
void AddUpdateFigures(Figures& figures, int frames, double floor, std::string_view floorName);

}  // namespace bench
