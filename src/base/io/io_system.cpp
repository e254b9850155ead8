#include "base/io/io_system.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/io/disk_utility.hpp"
#include "engine/core/clock.hpp"

namespace ORVIK::IO {
namespace {

using engine::FileExists;
using engine::Files;
using engine::Path;

template <class Action>
Outcome Attempt(const Action& action) {
    try {
        action();
        return {};
    } catch (const IOError& error) {
        return {error};
    }
}

void WriteAndFlush(const Path& file, engine::ByteSpan bytes) {
    ThrowIfFailed(Files().Write(file, bytes), file);
    ThrowIfFailed(Files().Flush(file), file);
}

void Require(std::optional<IOError>& exception) {
    if (exception) throw std::move(*exception);
}

/// A file and its companions, moved and deleted by the system's own operations. The folder is flushed wherever a
/// later step must not reach the disk before an earlier.
class GuardedFile {
public:
    GuardedFile(IOSystem& system, const Path& file) : system(system), file(file) {}

    void Repair() const {
        std::optional<IOError> exception;
        if (FileExists(succeed)) {
            RemoveCompanions();
        } else if (FileExists(lock)) {
            if (FileExists(backup)) {
                system.SafeMoveFile(backup, file, exception, true);
                Require(exception);
                FlushFolder();
            }
            Delete(lock);
        }
    }

    void Replace(engine::ByteSpan bytes) const {
        WriteAndFlush(temp, bytes);
        // A backup without a marker is a leftover, and must not be taken for this write's.
        Delete(backup);
        FlushFolder();
        Mark(lock);
        if (FileExists(file)) Move(file, backup);
        Move(temp, file);
        Mark(succeed);
        RemoveCompanions();
    }

private:
    void RemoveCompanions() const {
        Delete(lock);
        Delete(backup);
        FlushFolder();
        Delete(succeed);
    }

    void Mark(const Path& marker) const {
        ThrowIfFailed(Files().Write(marker, {}), marker);
        FlushFolder();
    }

    void Move(const Path& from, const Path& to) const {
        system.MoveFile(from, to, true);
        FlushFolder();
    }

    void Delete(const Path& companion) const {
        std::optional<IOError> exception;
        system.SafeDeleteFile(companion, exception);
        Require(exception);
    }

    void FlushFolder() const { ThrowIfFailed(Files().Flush(folder), folder); }

    IOSystem& system;
    Path file;
    Path folder = file.has_parent_path() ? file.parent_path() : ".";
    Path temp = Path(file) += IOSystem::TEMP;
    Path lock = Path(file) += IOSystem::LOCK;
    Path backup = Path(file) += IOSystem::BACKUP;
    Path succeed = Path(file) += IOSystem::SUCCEED;
};

}  // namespace

void IOSystem::OnInit() {
    RequireArchitecture().RegisterUtility(std::make_shared<DiskUtility>());
}

bool IOSystem::IsDiskEnough() {
    const std::int64_t frame = engine::Time::FrameCount();
    if (std::exchange(_preFrameCount, frame) == frame) return _isDiskEnough;

    _isDiskEnough = GetUtility<DiskUtility>()->IsDiskEnough();
    if (!_isDiskEnough) {
        LogError(DISK_FULL);
        SendEvent<IOEvents::DiskFull>();
    }
    return _isDiskEnough;
}

void IOSystem::RequireRoom(const Path& filePath) {
    if (IsDiskEnough()) return;
    throw IOError(std::string(DISK_FULL) + ": " + filePath.string(),
                  std::make_error_code(std::errc::no_space_on_device));
}

void IOSystem::WriteAllBytes(const Path& filePath, engine::ByteSpan bytes) {
    RequireRoom(filePath);
    WriteAndFlush(filePath, bytes);
}

void IOSystem::MoveFile(const Path& srcFilePath, const Path& dstFilePath, bool overwrite) {
    if (!FileExists(srcFilePath)) throw IOError("路径不存在：" + srcFilePath.string());
    if (FileExists(dstFilePath)) {
        if (!overwrite) throw IOError("文件已存在：" + dstFilePath.string());
        ThrowIfFailed(Files().Remove(dstFilePath), dstFilePath);
    }
    ThrowIfFailed(Files().Rename(srcFilePath, dstFilePath), srcFilePath);
}

bool IOSystem::SafeWriteAllBytes(const Path& filePath, engine::ByteSpan bytes, std::optional<IOError>& exception) {
    exception = Attempt([&] {
                    RequireRoom(filePath);
                    const GuardedFile file(*this, filePath);
                    // The success marker of an earlier write would otherwise vouch for this one before it is done.
                    file.Repair();
                    file.Replace(bytes);
                }).error;
    return !exception;
}

std::optional<engine::Bytes> IOSystem::SafeReadAllBytes(const Path& filePath, std::optional<IOError>& exception) {
    std::optional<engine::Bytes> bytes;
    exception = Attempt([&] {
                    GuardedFile(*this, filePath).Repair();
                    bytes = ReadAllBytes(filePath);
                }).error;
    return bytes;
}

bool IOSystem::SafeDeleteFile(const Path& filePath, std::optional<IOError>& exception) {
    exception = Attempt([&] {
                    if (FileExists(filePath)) ThrowIfFailed(Files().Remove(filePath), filePath);
                }).error;
    return !exception;
}

bool IOSystem::SafeMoveFile(const Path& srcFilePath, const Path& dstFilePath, std::optional<IOError>& exception,
                            bool overwrite) {
    exception = Attempt([&] { MoveFile(srcFilePath, dstFilePath, overwrite); }).error;
    return !exception;
}

Outcome IOSystem::SafeWriteAllBytes(const Path& filePath, engine::ByteSpan bytes) {
    Outcome outcome;
    SafeWriteAllBytes(filePath, bytes, outcome.error);
    return outcome;
}

ReadOutcome IOSystem::SafeReadAllBytes(const Path& filePath) {
    ReadOutcome outcome;
    outcome.bytes = SafeReadAllBytes(filePath, outcome.error).value_or(engine::Bytes());
    return outcome;
}

Outcome IOSystem::SafeDeleteFile(const Path& filePath) {
    Outcome outcome;
    SafeDeleteFile(filePath, outcome.error);
    return outcome;
}

Outcome IOSystem::SafeMoveFile(const Path& srcFilePath, const Path& dstFilePath, bool overwrite) {
    Outcome outcome;
    SafeMoveFile(srcFilePath, dstFilePath, outcome.error, overwrite);
    return outcome;
}

bool IOSystem::IsFileAccessible(const Path& filePath) {
    const int descriptor = open(filePath.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool alone = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    close(descriptor);
    return alone;
}

std::future<bool> IOSystem::IsFileAccessibleAsync(Path filePath) {
    return std::async(std::launch::async, IsFileAccessible, std::move(filePath));
}

}  // namespace ORVIK::IO
