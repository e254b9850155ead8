#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/files.hpp"

/// Zip archives, written with deflate at its best level. Every operation throws `IO::IOError`; the reading ones log it
/// first.
namespace ORVIK::ZipHelper {

struct MemoryFile {
    bool operator==(const MemoryFile&) const = default;

    std::string name;
    engine::Bytes content;
};

/// The files below a folder, named by their paths in it. Empty folders aren't kept.
engine::Bytes CreateZip(const engine::Path& sourceFolder);
void CreateZip(const engine::Path& sourceFolder, const engine::Path& destinationZipFilePath);
/// A name that begins with `rootPath` loses that beginning. Two files of one name are an error.
engine::Bytes CreateZip(std::string_view rootPath, std::span<const MemoryFile> memoryFiles);
/// Files and whole folders, named without `parentPath`.
void CreateZip(std::span<const engine::Path> files, std::string_view parentPath, const engine::Path& dest);

/// An entry whose name leads out of the folder is a failure; what has been unpacked by then stays.
void UnzipFile(const engine::Path& archiveFile, const engine::Path& destFolder);
void UnzipStream(engine::ByteSpan archive, const engine::Path& destFolder);
/// The files in the archive's order, without its folders.
std::vector<MemoryFile> UnzipStream(engine::ByteSpan archive);

}  // namespace ORVIK::ZipHelper
