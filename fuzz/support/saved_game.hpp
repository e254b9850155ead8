#pragma once

#include <map>
#include <string>

#include "support/fuzz_support.hpp"

/// Starts the game on save files as the program does, and plays on a little.
namespace fuzz {

/// The files of a save folder by name ("s_user.dat").
using SaveFiles = std::map<std::string, engine::Bytes>;
/// The six files of a game that was played a little on this build's tables.
const SaveFiles& PlayedGame();

/// Lays the files in an empty save folder, starts the game and plays a few moves that read every model, and saves. A
/// save that the game kept must then load again without being set aside. Stops the run on a fault.
void StartGameOn(const SaveFiles& files);

/// The played game with the bytes in the model's place, when its model takes them.
void FuzzSaveFile(const std::string& model, engine::ByteSpan bytes);
/// The played game's file of the model.
void WriteSaveSeed(const engine::Path& folder, const std::string& model);

}  // namespace fuzz
