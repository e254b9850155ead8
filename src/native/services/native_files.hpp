#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.hpp"
#include "native/services/native_core.hpp"

namespace ORVIK {

/// Files of the persistent folder, for the bridge and for the host beside it. A path that doesn't already hold that
/// folder's path is taken as relative to it. What can't be created, written or deleted throws
/// `std::filesystem::filesystem_error`, so creating and writing answer true.
namespace PersistentFiles {

/// Creates the folder, and answers its full path with a final "/".
std::string GetWritableFolderPath(std::string_view folder);
bool IsPathExist(std::string_view path);
/// Nothing to create where a file or folder is already.
bool CreatePath(std::string_view path);
bool WriteFile(std::string_view path, engine::ByteSpan bytes);
bool WriteFileString(std::string_view path, std::string_view text);
/// A missing file is logged.
std::optional<engine::Bytes> ReadFile(std::string_view path);
std::optional<std::string> ReadFileString(std::string_view path);
void DeleteFile(std::string_view path);

}  // namespace PersistentFiles

/// The bridge's file operations. There is one writable folder here, so `useDefault` changes nothing, and `ReadFile`
/// reads the whole file whatever the length.
class NativeFiles : public virtual NativeCore {
public:
    std::string GetWritableFolderPath(std::string_view folder, bool useDefault) override;
    std::string GetCachesFolderPath(std::string_view folder) override;
    bool CreatePath(std::string_view path, bool useDefault) override;
    bool IsPathExist(std::string_view path, bool useDefault) override;
    bool WriteFile(std::string_view path, engine::ByteSpan bytes, bool useDefault) override;
    bool WriteFileString(std::string_view path, std::string_view text) override;
    std::optional<engine::Bytes> ReadFile(std::string_view path, int length, bool useDefault) override;
    std::optional<std::string> ReadFileString(std::string_view path) override;
    void DeleteFile(std::string_view path) override;
};

}  // namespace ORVIK
