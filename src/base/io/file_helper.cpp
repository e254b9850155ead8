#include "base/io/file_helper.hpp"

#include <algorithm>
#include <vector>

#include "base/crypt/crypt_utils.hpp"
#include "base/extensions/folder_extensions.hpp"
#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace AssetBundleBrowser {

namespace Platform {

engine::Path STREAMING_ASSETS_PATH;
engine::Path PERSISTENT_DATA_PATH;

namespace {

[[maybe_unused]] const bool pathsReset =
    engine::ResetsWithGlobals(STREAMING_ASSETS_PATH) && engine::ResetsWithGlobals(PERSISTENT_DATA_PATH);

/// Nothing is taken while the program hasn't set the folder yet.
const engine::Path& Captured(engine::Path& field, const engine::Path& folder) {
    if (field.empty()) field = folder;
    return field;
}

}  // namespace

const engine::Path& StreamingAssetsPath() {
    return Captured(STREAMING_ASSETS_PATH, engine::AppFolders().readOnly);
}

const engine::Path& PersistentDataPath() {
    return Captured(PERSISTENT_DATA_PATH, engine::AppFolders().persistent);
}

}  // namespace Platform

namespace FileHelper {
namespace {

namespace fs = std::filesystem;
using engine::FileExists;
using engine::FolderExists;
using engine::Path;
using ORVIK::Extensions::IsSameOrInside;
using ORVIK::IO::IOError;
using ORVIK::IO::ThrowIfFailed;

/// Listed at once, in the order the file system gives them, so that what is added or removed meanwhile doesn't
/// matter.
template <class Iterator = fs::directory_iterator>
std::vector<Path> Entries(const Path& folder) {
    return {Iterator{folder}, Iterator{}};
}

template <class Action>
bool Succeeds(const Action& action) {
    try {
        action();
        return true;
    } catch (const std::runtime_error& error) {
        engine::LogError(error.what());
        return false;
    }
}

bool HasAny(const Path& entry, FileAttributes attributes) {
    return (attributes.hidden && entry.filename().string().starts_with('.')) ||
           (attributes.directory && FolderExists(entry)) ||
           (attributes.readOnly && (fs::status(entry).permissions() & fs::perms::owner_write) == fs::perms::none);
}

}  // namespace

bool IsIgnoreFile(const Path& fileName, Names ignoreExtensions) {
    // The library gives a name such as ".meta" no extension.
    const std::string name = fileName.filename();
    return std::ranges::count(ignoreExtensions, name.substr(std::min(name.rfind('.'), name.size()))) > 0;
}

bool IsIgnoreFolder(const Path& fullName, Names ignoreFolders) {
    return std::ranges::count(ignoreFolders, (fullName / "").parent_path().filename().string()) > 0;
}

bool CopyFile(const Path& src, const Path& dest, bool overwrite) {
    if (!FileExists(src)) return false;
    ConfirmDirectory(dest.parent_path());
    return fs::copy_file(src, dest, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

bool CopyDirectoryAllChildren(const Path& srcFolder, const Path& destFolder, Names ignoreExtensions,
                              Names ignoreFolders, bool isCover, const PathCallback& notify) {
    const std::function<void(const Path&, const Path&)> copy = [&](const Path& from, const Path& to) {
        if (IsIgnoreFolder(from, ignoreFolders)) return;
        if (IsSameOrInside(destFolder, from)) throw IOError("can't copy a folder into itself: " + from.string());
        const std::vector<Path> entries = Entries(from);
        bool made = false;
        for (const Path& entry : entries) {
            const Path target = to / entry.filename();
            if (FolderExists(entry) || IsIgnoreFile(entry, ignoreExtensions) || (!isCover && FileExists(target)))
                continue;
            // A folder is made only for a file that goes into it.
            if (!FolderExists(to)) {
                ConfirmDirectory(to);
                made = true;
            }
            if (CopyFile(entry, target, true) && notify) notify(target);
        }
        for (const Path& entry : entries) {
            // As deleting a folder does, a link to a folder is not followed: one that leads back up never ends.
            if (FolderExists(entry) && !fs::is_symlink(fs::symlink_status(entry))) copy(entry, to / entry.filename());
        }
        // The folder takes its source's access rights only once it is filled: a read-only source would otherwise
        // give a folder that its own files can't be written into.
        if (made) fs::permissions(to, fs::status(from).permissions());
    };
    return Succeeds([&] { copy(srcFolder, destFolder); });
}

bool CopyDirectoryToFlatFolder(const Path& src, const Path& dest, Names ignoreExtensions) {
    return Succeeds([&] {
        if (IsSameOrInside(src, dest) || IsSameOrInside(dest, src)) {
            throw IOError(fmt::format("can't flatten {} into {}: one holds the other", src.string(), dest.string()));
        }
        const std::vector<Path> entries = Entries<fs::recursive_directory_iterator>(src);
        ConfirmDirectory(dest);
        if (std::ranges::any_of(Entries(dest), FileExists)) DeleteAllChild(dest);
        // The source with forward slashes and one at its end, which every name loses.
        std::string root = engine::ReplaceAll(src.string(), "\\", "/");
        if (!root.ends_with('/')) root += '/';
        for (const Path& file : entries) {
            if (!FileExists(file) || IsIgnoreFile(file, ignoreExtensions)) continue;
            const std::string name = engine::ReplaceAll(engine::ReplaceAll(file.string(), "\\", "/"), root, "");
            const Path target = dest / engine::ReplaceAll(name, "/", "_");
            engine::LogInfo(fmt::format("{}\n=>\n{}", file.string(), target.string()));
            CopyFile(file, target, true);
        }
    });
}

void WriteTextToFile(const Path& path, std::string_view text) {
    WriteBytesToFile(path, engine::AsBytes(text));
}

void WriteBytesToFile(const Path& path, engine::ByteSpan bytes) {
    ConfirmDirectory(path.parent_path());
    CreateAssetbundleFile(path, bytes);
}

void CreateAssetbundleFile(const Path& path, engine::ByteSpan bytes) {
    ThrowIfFailed(engine::Files().Write(path, bytes), path);
}

int GetAllFileSize(const Path& folder) {
    if (!FolderExists(folder)) return 0;
    std::int64_t kibibytes = 0;
    for (const Path& entry : Entries<fs::recursive_directory_iterator>(folder)) kibibytes += GetFileSize(entry) / 1024;
    return static_cast<int>(kibibytes);
}

std::int64_t GetFileSize(const Path& filePath) {
    return FileExists(filePath) ? static_cast<std::int64_t>(fs::file_size(filePath)) : 0;
}

std::uint32_t GetFileCrc(const Path& filePath) {
    return FileExists(filePath)
               ? static_cast<std::uint32_t>(ORVIK::CryptUtils::CRC32(ORVIK::IO::ReadAllBytes(filePath)))
               : 0;
}

void ConfirmDirectory(const Path& folder) {
    if (!folder.empty()) ThrowIfFailed(engine::Files().CreateFolders(folder), folder);
}

void DeleteFile(const std::string& path, const std::string& name) {
    ThrowIfFailed(engine::Files().Remove(path + name), path + name);
}

bool DeleteFiles(const Path& folder, const std::string& fileName) {
    const Path file = (folder / "") += fileName;
    return FolderExists(folder) && FileExists(file) && !engine::Files().Remove(file);
}

void DeleteAllChild(const Path& folder, FileAttributes filter) {
    if (!FolderExists(folder)) return;
    const std::vector<Path> entries = Entries(folder);
    for (const Path& file : entries) {
        if (!FolderExists(file) && !HasAny(file, filter)) fs::remove(file);
    }
    for (const Path& subfolder : entries) {
        if (FolderExists(subfolder) && !HasAny(subfolder, filter)) fs::remove_all(subfolder);
    }
}

std::string AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath) {
    std::string path = engine::ReplaceAll(absolutePath, "\\", "/");
    const std::size_t root = path.rfind(rootPath);
    if (root == std::string::npos) return path;
    path.erase(0, root + rootPath.size());
    return path.starts_with('/') ? path.substr(1) : path;
}

std::string_view GetPathWithoutExtension(std::string_view fullName) {
    return fullName.substr(0, fullName.rfind('.'));
}

std::string CreateFileName(std::string_view path, int number, std::string_view suffix, int minDigits) {
    return fmt::format("{}{:0{}}{}", path, number, std::max(minDigits, 1) + (number < 0), suffix);
}

Path GetWritableFolderPath(const std::string& folder) {
    Path path = (Platform::PersistentDataPath() / "") += folder;
    ConfirmDirectory(path);
    return path;
}

Path GetCachesFolderPath(const std::string& folder) {
    return GetWritableFolderPath(folder);
}

Path GetTemporaryFolderPath() {
    return engine::AppFolders().temporary / "";
}

}  // namespace FileHelper
}  // namespace AssetBundleBrowser
