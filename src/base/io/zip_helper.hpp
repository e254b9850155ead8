#pragma once

#include <memory>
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

/// What each name given to an archive being written loses at its beginning. The writing operations set it and leave
/// it at their root, and every new game empties it; so two archives can't be written at once. Main thread only.
extern std::string rootPath;

/// An archive being written.
class ZipStream {
public:
    ZipStream();
    ~ZipStream();
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;

    /// Two entries of one name are an error.
    void Add(std::string_view name, engine::Bytes content);
    /// The whole archive; the stream is empty again afterwards.
    engine::Bytes Finish();

private:
    struct Writer;

    std::unique_ptr<Writer> writer;
};

/// What is directly in the folder, as the list form adds it.
void CreateZipFiles(const engine::Path& sourceFilePath, ZipStream& zipStream);
/// Files, and folders with all that is below them; an empty folder adds nothing.
void CreateZipFiles(std::span<const engine::Path> filesArray, ZipStream& zipStream);
void CreateZipFiles(std::span<const MemoryFile> memoryInfos, ZipStream& zipStream);

/// The files below a folder, named by their paths in it. Empty folders aren't kept.
engine::Bytes CreateZip(const engine::Path& sourceFolder);
void CreateZip(const engine::Path& sourceFolder, const engine::Path& destinationZipFilePath);
/// `rootPath` becomes `path`. Two files of one name are an error.
engine::Bytes CreateZip(std::string_view path, std::span<const MemoryFile> memoryFiles);
/// Files and whole folders, named without `parentPath`.
void CreateZip(std::span<const engine::Path> files, std::string_view parentPath, const engine::Path& dest);

/// An entry whose name leads out of the folder is a failure; what has been unpacked by then stays.
void UnzipFile(const engine::Path& archiveFile, const engine::Path& destFolder);
void UnzipStream(engine::ByteSpan archive, const engine::Path& destFolder);
/// The files in the archive's order, without its folders.
std::vector<MemoryFile> UnzipStream(engine::ByteSpan archive);

}  // namespace ORVIK::ZipHelper
