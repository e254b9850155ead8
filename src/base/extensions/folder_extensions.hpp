#pragma once

#include <string>
#include <string_view>

#include "engine/core/files.hpp"

namespace ORVIK::Extensions {

/// Backslashes become slashes, and then pairs of slashes one.
std::string FormatPath(std::string_view path);

/// Whether the path is the folder or lies below it, once links have been followed.
bool IsSameOrInside(const engine::Path& path, const engine::Path& folder);

/// With all that is in it. A link is removed and never followed. Throws `IO::IOError`, also for a missing folder.
void DeleteDirectory(const engine::Path& folder);

/// Moves every file to the same place below `target`, over what is there, and then deletes `source`; empty folders
/// don't come along. Throws `IO::IOError`, before anything has moved when one folder is or holds the other.
void MoveDirectory(const engine::Path& source, const engine::Path& target);

}  // namespace ORVIK::Extensions
