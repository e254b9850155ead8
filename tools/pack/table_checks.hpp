#pragma once

#include "pack/importer.hpp"

/// All throw `ContentError`, with the file, the row and the column.
namespace pack {

/// The tables name only each other's rows, keep the orders that the rules rely on, and hold values that those can use.
void CheckTableRules(const Packing& packing);

/// The tables name only sprites, models and effects that exist. For the stage `Check`.
void CheckTableArt(Packing& packing);

/// Likewise for the animation clips.
void CheckTableClips(Packing& packing);

/// The packed fonts can draw every text for the player.
void CheckTableGlyphs(Packing& packing);

}  // namespace pack
