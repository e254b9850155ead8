#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.hpp"

namespace ORVIK {

/// Files of the persistent folder. A path that doesn't already hold that folder's path is taken as relative to it.
/// What can't be created, written or deleted throws `std::filesystem::filesystem_error`.
class NativeFiles {
public:
    /// Creates the folder, and answers its full path with a final "/".
    static std::string GetWritableFolderPath(std::string_view folder = {});
    /// The same: there is one writable folder here, so asking for the default one changes nothing.
    static std::string GetWritableFolderPath(std::string_view folder, bool /*useDefault*/) {
        return GetWritableFolderPath(folder);
    }
    static std::string GetCachesFolderPath(std::string_view folder = {}) {
        return GetWritableFolderPath(folder, false);
    }

    // The forms with `useDefault`, and the length of `ReadFile`, are the bridge's; their extra arguments change nothing
    // here. Creating and writing answer true, as a failure throws.

    static bool IsPathExist(std::string_view path);
    static bool IsPathExist(std::string_view path, bool /*useDefault*/) { return IsPathExist(path); }
    /// Nothing to create where a file or folder is already.
    static bool CreatePath(std::string_view path);
    static bool CreatePath(std::string_view path, bool /*useDefault*/) { return CreatePath(path); }
    static bool WriteFile(std::string_view path, engine::ByteSpan bytes);
    static bool WriteFile(std::string_view path, engine::ByteSpan bytes, bool /*useDefault*/) {
        return WriteFile(path, bytes);
    }
    static bool WriteFileString(std::string_view path, std::string_view text);
    /// A missing file is logged.
    static std::optional<engine::Bytes> ReadFile(std::string_view path);
    static std::optional<engine::Bytes> ReadFile(std::string_view path, int /*length*/, bool /*useDefault*/) {
        return ReadFile(path);
    }
    static std::optional<std::string> ReadFileString(std::string_view path);
    static void DeleteFile(std::string_view path);
};

}  // namespace ORVIK
