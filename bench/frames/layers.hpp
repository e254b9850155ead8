#pragma once

#include "frames/stage.hpp"

namespace bench {

/// The floor of a drawn frame: the engine in the game's window, with its content but without the game, drawing three
/// textured, half see-through layers that each cover the screen. Nothing else may be running in the engine.
FrameRecord TimeThreeLayers(int frames);

}  // namespace bench
