#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/bytes.hpp"

namespace engine {

using Path = std::filesystem::path;

/// The file operations that anything precious goes through. Each reports failure as a value, and none flushes unless
/// asked. Tests put a subclass in its place to make them fail, or to forget what was not flushed.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual std::error_code Read(const Path& file, Bytes& content);
    /// Creates the file or replaces its content.
    virtual std::error_code Write(const Path& file, ByteSpan content);
    /// Waits until a file's content, or the names in a folder, are on the disk.
    virtual std::error_code Flush(const Path& fileOrFolder);
    /// Replaces `to` in one step if it exists.
    virtual std::error_code Rename(const Path& from, const Path& to);
    /// Removes a file, a link or an empty folder. What doesn't exist counts as removed.
    virtual std::error_code Remove(const Path& path);
    virtual std::error_code CreateFolders(const Path& folder);
    /// What this user may still write on the disk that holds the folder.
    virtual std::error_code FreeSpace(const Path& folder, std::uint64_t& byteCount);
};

FileOperations& Files();
/// Null brings the real ones back.
void SetFileOperations(std::shared_ptr<FileOperations> operations);

bool FileExists(const Path& file);
bool FolderExists(const Path& folder);

/// A file kept open to read from as its pieces are needed. Replacing or removing the file by its name doesn't change
/// what is read, since the open file stays the one that was there. Failures are values.
class ReadableFile {
public:
    explicit ReadableFile(const Path& file);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    std::error_code ReadAll(Bytes& content) const;
    /// Fills all of `content` from that offset; a file that ends before fails.
    std::error_code ReadAt(std::uint64_t offset, std::span<std::uint8_t> content) const;

private:
    int descriptor = -1;
    /// Of opening it.
    std::error_code error;
};

/// A file written in pieces from its start, or after what it holds, such as a download. What is written starts on its
/// way to the disk as it comes, so that a flush at the end has little left to wait for. Failures are values; after one,
/// writing does nothing.
class StreamedFile {
public:
    /// Opened for reading and writing. With a buffer, writes gather in it until it is full; closing sends the rest.
    StreamedFile(const Path& file, bool append, std::size_t bufferBytes = 0);
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    std::error_code Write(ByteSpan bytes);
    /// The first failure of any write, or of closing.
    std::error_code Close();

private:
    void Send(ByteSpan bytes);

    int descriptor = -1;
    std::error_code error;
    std::size_t bufferBytes;
    Bytes buffer;
    /// Offsets in the file: where the bytes begin that haven't been sent on to the disk yet, and its end.
    std::uint64_t unsent = 0;
    std::uint64_t written = 0;
};

/// Writes beside the file and renames, flushing both: after a crash or a power cut it is all old or all new.
std::error_code WriteFileAtomically(const Path& file, ByteSpan content);

/// Whether a path from outside stays below the folder that it is joined to: relative, not empty, without "..".
bool StaysInside(std::string_view relativePath);

/// Where the application keeps things. The program sets them before the first scene.
struct Folders {
    /// The player's: saves, preferences, bundles.
    Path persistent;
    /// The packed content that came with the program.
    Path readOnly;
    /// May be emptied between runs.
    Path temporary;
};

Folders& AppFolders();

}  // namespace engine
