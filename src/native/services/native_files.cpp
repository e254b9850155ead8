#include "native/services/native_files.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK {
namespace {

engine::Path FullPath(std::string_view path) {
    const std::string root = engine::AppFolders().persistent;
    return path.find(root) == std::string_view::npos ? fmt::format("{}/{}", root, path) : std::string(path);
}

void ThrowIfFailed(std::error_code error, const char* what, const engine::Path& path) {
    if (error) throw std::filesystem::filesystem_error(what, path, error);
}

}  // namespace

std::string NativeFiles::GetWritableFolderPath(std::string_view folder) {
    std::string path = fmt::format("{}/{}", engine::AppFolders().persistent.native(), folder);
    if (!folder.empty()) CreatePath(path);
    if (!path.ends_with('/')) path += '/';
    return path;
}

bool NativeFiles::IsPathExist(std::string_view path) {
    const engine::Path full = FullPath(engine::ReplaceAll(path, "//", "/"));
    return engine::FileExists(full) || engine::FolderExists(full);
}

bool NativeFiles::CreatePath(std::string_view path) {
    if (IsPathExist(path)) return true;
    const engine::Path full = FullPath(path);
    ThrowIfFailed(engine::Files().CreateFolders(full), "cannot create the folder", full);
    return true;
}

bool NativeFiles::WriteFile(std::string_view path, engine::ByteSpan bytes) {
    const engine::Path full = FullPath(path);
    CreatePath(full.parent_path().native());
    ThrowIfFailed(engine::WriteFileAtomically(full, bytes), "cannot write the file", full);
    return true;
}

bool NativeFiles::WriteFileString(std::string_view path, std::string_view text) {
    return WriteFile(path, engine::AsBytes(text));
}

std::optional<engine::Bytes> NativeFiles::ReadFile(std::string_view path) {
    const engine::Path full = FullPath(path);
    if (!engine::FileExists(full)) {
        engine::LogError("FILE NOT EXIST:" + full.native());
        return std::nullopt;
    }
    engine::Bytes bytes;
    ThrowIfFailed(engine::Files().Read(full, bytes), "cannot read the file", full);
    return bytes;
}

std::optional<std::string> NativeFiles::ReadFileString(std::string_view path) {
    const auto bytes = ReadFile(path);
    return bytes ? std::optional(std::string(engine::AsText(*bytes))) : std::nullopt;
}

void NativeFiles::DeleteFile(std::string_view path) {
    const engine::Path full = FullPath(path);
    if (engine::FileExists(full)) ThrowIfFailed(engine::Files().Remove(full), "cannot delete the file", full);
}

}  // namespace ORVIK
