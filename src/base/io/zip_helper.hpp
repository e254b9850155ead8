#pragma once

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/files.hpp"

/// Zip archives, written with deflate at its best level. A failure is raised to the caller; an unpacking logs it first,
/// once it has the archive open.
namespace ORVIK::ZipHelper {

/// A file in memory: its name in an archive, and a stream of its content.
struct MemoryFile {
    MemoryFile(std::string name, std::shared_ptr<std::iostream> stream);
    /// A stream of a copy of the bytes, at its start.
    MemoryFile(std::string name, engine::ByteSpan content = {});

    /// The stream's whole content, wherever it stands; it is left at its end.
    engine::Bytes Content() const;

    std::string name;
    std::shared_ptr<std::iostream> stream;
};

/// What each name given to an archive being written loses at its beginning. The writing operations set it and leave
/// it at their root, and every new game empties it; so two archives can't be written at once. Main thread only.
extern std::string rootPath;

/// An archive being written into a stream.
class ZipStream {
public:
    explicit ZipStream(std::ostream& stream);
    ~ZipStream();
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;

    /// Two entries of one name are an error.
    void Add(std::string_view name, engine::Bytes content);
    /// Writes the whole archive to the stream and flushes it; the caller's stream object closes it.
    void Finish();

private:
    struct Writer;

    std::ostream& stream;
    std::unique_ptr<Writer> writer;
};

/// What is directly in the folder, as the list form adds it.
void CreateZipFiles(const engine::Path& sourceFilePath, ZipStream& zipStream);
/// Files, and folders with all that is below them; an empty folder adds nothing.
void CreateZipFiles(std::span<const engine::Path> filesArray, ZipStream& zipStream);
void CreateZipFiles(std::span<const MemoryFile> memoryInfos, ZipStream& zipStream);

/// The files below a folder, named by their paths in it. Empty folders aren't kept.
void CreateZip(const engine::Path& sourceFilePath, const engine::Path& destinationZipFilePath);
void CreateZip(const engine::Path& sourceFilePath, std::ostream& stream);
/// `rootPath` becomes `path`. Two files of one name are an error. Each file gives its stream's whole content, however
/// far it has been read.
void CreateZip(std::string_view path, std::span<const MemoryFile> memoryFiles, std::ostream& stream);
/// The archive itself, for callers that hold it in memory.
engine::Bytes CreateZip(std::string_view path, std::span<const MemoryFile> memoryFiles);
/// Files and whole folders, named without `parentPath`.
void CreateZip(std::span<const engine::Path> files, std::string_view parentPath, const engine::Path& dest);

/// An entry whose name leads out of the folder is a failure; what has been unpacked by then stays.
void UnzipFile(const engine::Path& srcDirPath, const engine::Path& destDirPath);
void UnzipStream(std::istream& stream, const engine::Path& destDirPath);
/// The files in the archive's order, without its folders; each stream stands at its end.
std::vector<MemoryFile> UnzipStream(std::istream& stream);

}  // namespace ORVIK::ZipHelper
