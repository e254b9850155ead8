#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/core/files.hpp"

namespace AssetBundleBrowser {

namespace Platform {

/// The application's packed read-only content and the player's own folder, as the program set them. Each is taken
/// once, by the first read after the program has set its folders (they are set after start-up, before the first
/// scene), and is empty again after every reset of the globals.
extern engine::Path STREAMING_ASSETS_PATH;
extern engine::Path PERSISTENT_DATA_PATH;

/// The readers of the two paths, which take them on their first read.
const engine::Path& StreamingAssetsPath();
const engine::Path& PersistentDataPath();

}  // namespace Platform

/// Copying, measuring and deleting files and folders. Unless it says otherwise, a failure throws.
namespace FileHelper {

/// Matched exactly; an extension includes its dot.
using Names = std::span<const std::string>;
using PathCallback = std::function<void(const engine::Path&)>;

bool IsIgnoreFile(const engine::Path& fileName, Names ignoreExtensions);
bool IsIgnoreFolder(const engine::Path& fullName, Names ignoreFolders);

/// False when there is no source. Creates the target's folder.
bool CopyFile(const engine::Path& src, const engine::Path& dest, bool overwrite);
/// A file that is there already is replaced only with `isCover`. The callback is told of each copy. False after a
/// failure, which is logged.
bool CopyDirectoryAllChildren(const engine::Path& srcFolder, const engine::Path& destFolder,
                              Names ignoreExtensions = {}, Names ignoreFolders = {}, bool isCover = false,
                              const PathCallback& notify = {});
/// Copies "a/b.txt" to "a_b.txt", after emptying a `dest` that has files. False after a failure, which is logged, and
/// when one folder holds the other.
bool CopyDirectoryToFlatFolder(const engine::Path& src, const engine::Path& dest, Names ignoreExtensions = {});

/// These two create the file's folder, and the third doesn't.
void WriteTextToFile(const engine::Path& path, std::string_view text);
void WriteBytesToFile(const engine::Path& path, engine::ByteSpan bytes);
void CreateAssetbundleFile(const engine::Path& path, engine::ByteSpan bytes);

/// The KiB of a whole tree, each file rounded down. What is missing counts as 0 in all three.
int GetAllFileSize(const engine::Path& folder);
std::int64_t GetFileSize(const engine::Path& filePath);
std::uint32_t GetFileCrc(const engine::Path& filePath);

void ConfirmDirectory(const engine::Path& folder);
/// The two texts are joined as they are.
void DeleteFile(const std::string& path, const std::string& name);
/// False when there was nothing to delete, or it couldn't be.
bool DeleteFiles(const engine::Path& folder, const std::string& fileName);

/// Kinds of entry that `DeleteAllChild` can spare.
struct FileAttributes {
    bool readOnly = false;
    /// The name begins with a dot.
    bool hidden = false;
    bool directory = false;
};

void DeleteAllChild(const engine::Path& folder, FileAttributes filter = {});

/// What follows the last occurrence of the root, or the whole path; with forward slashes.
std::string AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath);
/// Cuts at the last dot, even one in a folder's name.
std::string_view GetPathWithoutExtension(std::string_view fullName);
/// ("img_", 7, ".png", 3) gives "img_007.png".
std::string CreateFileName(std::string_view path, int number, std::string_view suffix, int minDigits);

/// Below the persistent folder, and created if need be.
engine::Path GetWritableFolderPath(const std::string& folder);
engine::Path GetCachesFolderPath(const std::string& folder);
/// With a closing slash.
engine::Path GetTemporaryFolderPath();

}  // namespace FileHelper
}  // namespace AssetBundleBrowser
