/*
 * Reads and writes files below the app's persistent folder. The free functions do the work: they
 * turn a path into a full one, act on it, and throw a `filesystem_error` when the file system
 * reports a failure. The `NativeFiles` methods only forward to them and drop the parameters that
 * have no use here. A missing file isn't a failure: reading one gives `nullopt`, and deleting one
 * does nothing.
 */
#include "native/services/native_files.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK {
namespace {

engine::Path FullPath(std::string_view path) {
    const std::string root = engine::AppFolders().persistent;
    // With the root "/data", "a.txt" becomes "/data/a.txt", while "/data/a.txt" stays as it is.
    // Thus a full path can go through here again, as `WriteFile` needs when it calls `CreatePath`.
    return path.find(root) == std::string_view::npos ? fmt::format("{}/{}", root, path) : std::string(path);
}

void ThrowIfFailed(std::error_code error, const char* what, const engine::Path& path) {
    // An error code of zero means success and passes through.
    if (error) throw std::filesystem::filesystem_error(what, path, error);
}

}  // namespace

namespace PersistentFiles {

std::string GetWritableFolderPath(std::string_view folder) {
    std::string path = fmt::format("{}/{}", engine::AppFolders().persistent.native(), folder);
    // "save" under "/data" is created if need be and returned as "/data/save/". An empty name
    // gives "/data/", with nothing created and no second slash added.
    if (!folder.empty()) CreatePath(path);
    if (!path.ends_with('/')) path += '/';
    return path;
}

bool IsPathExist(std::string_view path) {
    const engine::Path full = FullPath(engine::ReplaceAll(path, "//", "/"));
    return engine::FileExists(full) || engine::FolderExists(full);
}

bool CreatePath(std::string_view path) {
    if (IsPathExist(path)) return true;
    const engine::Path full = FullPath(path);
    ThrowIfFailed(engine::Files().CreateFolders(full), "cannot create the folder", full);
    // False is never returned: the path exists, was created, or an exception has left the
    // function.
    return true;
}

bool WriteFile(std::string_view path, engine::ByteSpan bytes) {
    const engine::Path full = FullPath(path);
    // The folder has to exist before the file can be written into it, so a caller may name a new
    // subfolder directly.
    CreatePath(full.parent_path().native());
    ThrowIfFailed(engine::WriteFileAtomically(full, bytes), "cannot write the file", full);
    return true;
}

bool WriteFileString(std::string_view path, std::string_view text) {
    return WriteFile(path, engine::AsBytes(text));
}

std::optional<engine::Bytes> ReadFile(std::string_view path) {
    const engine::Path full = FullPath(path);
    // Checked first so that a missing file is logged and gives `nullopt`; an error while reading
    // one that exists throws.
    if (!engine::FileExists(full)) {
        engine::LogError("FILE NOT EXIST:" + full.native());
        return std::nullopt;
    }
    engine::Bytes bytes;
    ThrowIfFailed(engine::Files().Read(full, bytes), "cannot read the file", full);
    return bytes;
}

std::optional<std::string> ReadFileString(std::string_view path) {
    const auto bytes = ReadFile(path);
    // An empty file gives an empty string, which differs from the `nullopt` of a missing one.
    return bytes ? std::optional(std::string(engine::AsText(*bytes))) : std::nullopt;
}

void DeleteFile(std::string_view path) {
    const engine::Path full = FullPath(path);
    // Only a file is removed; a path that names a folder is left alone.
    if (engine::FileExists(full)) ThrowIfFailed(engine::Files().Remove(full), "cannot delete the file", full);
}

}  // namespace PersistentFiles

std::string NativeFiles::GetWritableFolderPath(std::string_view folder, bool /*useDefault*/) {
    return PersistentFiles::GetWritableFolderPath(folder);
}

std::string NativeFiles::GetCachesFolderPath(std::string_view folder) {
    // The flag is ignored, so this is the same folder that `GetWritableFolderPath` returns, not a
    // separate one for caches.
    return GetWritableFolderPath(folder, false);
}

bool NativeFiles::CreatePath(std::string_view path, bool /*useDefault*/) {
    return PersistentFiles::CreatePath(path);
}

bool NativeFiles::IsPathExist(std::string_view path, bool /*useDefault*/) {
    return PersistentFiles::IsPathExist(path);
}

bool NativeFiles::WriteFile(std::string_view path, engine::ByteSpan bytes, bool /*useDefault*/) {
    return PersistentFiles::WriteFile(path, bytes);
}

bool NativeFiles::WriteFileString(std::string_view path, std::string_view text) {
    return PersistentFiles::WriteFileString(path, text);
}

// Neither the length nor the flag reaches `PersistentFiles::ReadFile`, so a length doesn't limit
// what is read.
std::optional<engine::Bytes> NativeFiles::ReadFile(std::string_view path, int /*length*/, bool /*useDefault*/) {
    return PersistentFiles::ReadFile(path);
}

std::optional<std::string> NativeFiles::ReadFileString(std::string_view path) {
    return PersistentFiles::ReadFileString(path);
}

void NativeFiles::DeleteFile(std::string_view path) {
    PersistentFiles::DeleteFile(path);
}

}  // namespace ORVIK
