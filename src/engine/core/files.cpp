/*
 * Wraps POSIX file calls so that failures come back as error codes. Whole-file operations go
 * through the replaceable object that Files returns, and WriteFileAtomically builds on it, so a
 * replacement sees each of its steps. ReadableFile and StreamedFile instead hold a descriptor of
 * their own, call the system directly and remember a failed open, which later calls then report.
 * Reads and writes loop throughout, because the system may transfer less than asked or be
 * interrupted by a signal.
 */
#include "engine/core/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/core/global.hpp"

namespace engine {
namespace {

// Must run straight after the failed call, before another one overwrites errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code ResultOf(int status) {
    return status == 0 ? std::error_code() : LastError();
}

/// Closing counts too: some file systems report a failed write only then.
template <class Use>
std::error_code WithOpenFile(const Path& path, int flags, Use use) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0) return LastError();
    const std::error_code used = use(descriptor);
    const std::error_code closed = ResultOf(close(descriptor));
    // The error from the work itself wins over one from closing, as it came first.
    return used ? used : closed;
}

/// The file operations that a test has put in place of the real ones, if any.
struct CurrentOperations {
    std::shared_ptr<FileOperations> replacement;
};

/// From where the descriptor stands to the end.
std::error_code ReadToEnd(int descriptor, Bytes& content) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return LastError();
    // Opening a folder read-only succeeds, so it has to be turned away here.
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    // One byte more than expected lets the read that finds the end do so without growing the buffer.
    content.resize(static_cast<std::size_t>(status.st_size) + 1);
    // The reported size is only a first guess. For 100 bytes the buffer has 101: one read fills
    // 100, the next returns 0 and the buffer is cut to 100. A file that turns out longer doubles
    // the buffer. After a failure the content is still padded and must not be used.
    for (std::size_t filled = 0;;) {
        if (filled == content.size()) content.resize(filled * 2);
        const ssize_t count = read(descriptor, content.data() + filled, content.size() - filled);
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) filled += static_cast<std::size_t>(count);
        if (count == 0) {
            content.resize(filled);
            return {};
        }
    }
}

}  // namespace

std::error_code FileOperations::Read(const Path& file, Bytes& content) {
    return WithOpenFile(file, O_RDONLY, [&](int descriptor) { return ReadToEnd(descriptor, content); });
}

std::error_code FileOperations::Write(const Path& file, ByteSpan content) {
    return WithOpenFile(file, O_WRONLY | O_CREAT | O_TRUNC, [&](int descriptor) -> std::error_code {
        // A write may accept only part of the bytes, so the span shrinks by what was taken until
        // nothing is left.
        while (!content.empty()) {
            const ssize_t count = write(descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) return LastError();
            if (count > 0) content = content.subspan(static_cast<std::size_t>(count));
        }
        return {};
    });
}

std::error_code FileOperations::Flush(const Path& fileOrFolder) {
    // Read-only, because a folder can't be opened for writing, and fsync doesn't need write
    // access.
    return WithOpenFile(fileOrFolder, O_RDONLY, [](int descriptor) { return ResultOf(fsync(descriptor)); });
}

std::error_code FileOperations::Rename(const Path& from, const Path& to) {
    return ResultOf(std::rename(from.c_str(), to.c_str()));
}

std::error_code FileOperations::Remove(const Path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return error;
}

std::error_code FileOperations::CreateFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error;
}

std::error_code FileOperations::FreeSpace(const Path& folder, std::uint64_t& byteCount) {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return LastError();
    // Widened before multiplying so that the product is computed in 64 bits.
    byteCount = std::uint64_t{disk.f_bavail} * disk.f_frsize;
    return {};
}

FileOperations& Files() {
    static FileOperations real;
    // Only looked up, so that worker threads may call this too.
    const auto* current = ExistingGlobal<CurrentOperations>();
    return current && current->replacement ? *current->replacement : real;
}

void SetFileOperations(std::shared_ptr<FileOperations> operations) {
    Global<CurrentOperations>().replacement = std::move(operations);
}

bool FileExists(const Path& file) {
    std::error_code ignored;
    // An error while looking, such as a folder that may not be searched, counts as not there.
    return std::filesystem::is_regular_file(file, ignored);
}

bool FolderExists(const Path& folder) {
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

namespace {

/// Writes back this many bytes at a time, so that the disk keeps up with a transfer.
constexpr std::uint64_t WriteBackBytes = 4 << 20;

}  // namespace

ReadableFile::ReadableFile(const Path& file) : descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor < 0) error = LastError();
}

ReadableFile::~ReadableFile() {
    if (descriptor >= 0) close(descriptor);
}

std::error_code ReadableFile::ReadAll(Bytes& content) const {
    if (error) return error;
    // An earlier ReadAll leaves the descriptor at the end, so each call rewinds first.
    if (lseek(descriptor, 0, SEEK_SET) != 0) return LastError();
    return ReadToEnd(descriptor, content);
}

std::error_code ReadableFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> content) const {
    if (error) return error;
    while (!content.empty()) {
        // Reads at an explicit offset and leaves the descriptor's own position untouched.
        const ssize_t count = pread(descriptor, content.data(), content.size(), static_cast<off_t>(offset));
        if (count < 0 && errno != EINTR) return LastError();
        // The end came before the span was full, which counts as a failure rather than a short
        // result.
        if (count == 0) return std::make_error_code(std::errc::io_error);
        if (count > 0) {
            content = content.subspan(static_cast<std::size_t>(count));
            offset += static_cast<std::uint64_t>(count);
        }
    }
    return {};
}

StreamedFile::StreamedFile(const Path& file, bool append, std::size_t bufferBytes)
    : descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0666)),
      bufferBytes(bufferBytes) {
    buffer.reserve(bufferBytes);
    if (descriptor < 0) {
        error = LastError();
    } else if (append) {
        const off_t end = lseek(descriptor, 0, SEEK_END);
        // When appending, both offsets start at the existing end, so that old content isn't
        // counted as waiting for the disk.
        unsent = written = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
}

StreamedFile::~StreamedFile() {
    // An error found here is lost; a caller that needs to know must call Close itself first.
    Close();
}

std::error_code StreamedFile::Write(ByteSpan bytes) {
    if (bufferBytes == 0) {
        Send(bytes);
        return error;
    }
    // With a buffer of 4, writing 10 bytes sends 4 and 4 and keeps 2. A full buffer is emptied at
    // once, so there is room for at least one byte on every pass.
    while (!error && !bytes.empty()) {
        const std::size_t taken = std::min(bytes.size(), bufferBytes - buffer.size());
        buffer.insert(buffer.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
        bytes = bytes.subspan(taken);
        if (buffer.size() == bufferBytes) {
            Send(buffer);
            buffer.clear();
        }
    }
    return error;
}

void StreamedFile::Send(ByteSpan bytes) {
    while (!error && !bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) error = LastError();
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
            written += static_cast<std::uint64_t>(count);
        }
    }
    // Counts from the last request, so small writes add up until 4 MiB are waiting and then go out
    // as one range.
    if (!error && written - unsent >= WriteBackBytes) {
        // Only starts the writing, without waiting for it.
        sync_file_range(descriptor, static_cast<off_t>(unsent), static_cast<off_t>(written - unsent),
                        SYNC_FILE_RANGE_WRITE);
        unsent = written;
    }
}

std::error_code StreamedFile::Close() {
    if (descriptor >= 0) {
        // Does nothing after an earlier error, yet the descriptor is still closed below.
        Send(buffer);
        buffer.clear();
        // Setting the descriptor to -1 makes a second Close, or the destructor after it, just
        // return the stored result.
        const std::error_code closed = ResultOf(close(std::exchange(descriptor, -1)));
        if (!error) error = closed;
    }
    return error;
}

std::error_code WriteFileAtomically(const Path& file, ByteSpan content) {
    // The same folder means the same file system, which a rename needs.
    const Path aside = Path(file) += ".writing";
    std::error_code error = Files().Write(aside, content);
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on incomplete data.
    if (!error) error = Files().Flush(aside);
    if (!error) error = Files().Rename(aside, file);
    // The rename itself lasts only once the folder is flushed. An error from this step is returned
    // although the new file is already in place.
    if (!error) return Files().Flush(file.has_parent_path() ? file.parent_path() : ".");
    // The result is dropped so that the caller gets the error that caused the clean-up.
    Files().Remove(aside);
    return error;
}

bool StaysInside(std::string_view relativePath) {
    const Path path(relativePath);
    // A zero byte would cut the path short in system calls. Any ".." is refused, even in "a/../b",
    // and so is "./", which names the folder itself.
    return !path.empty() && path.is_relative() && relativePath.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end() && path.lexically_normal() != ".";
}

Folders& AppFolders() {
    return Global<Folders>();
}

}  // namespace engine
