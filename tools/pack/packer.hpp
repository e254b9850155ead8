#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/files.hpp"

namespace pack {

/// The files of a data folder, by their paths in it.
using DataFolder = std::map<std::string, engine::Bytes>;

/// The same sources give the same bytes. It loads every asset as the game would, through the engine's resource library,
/// and throws `engine::ContentError` at the first mistake.
DataFolder Pack(std::vector<engine::Path> contentFolders);

/// Makes the folder hold exactly these files, and touches only those that differ. Throws `std::runtime_error`, also for
/// a folder that holds something other than packed content.
void WriteDataFolder(const DataFolder& files, const engine::Path& folder);

}  // namespace pack
