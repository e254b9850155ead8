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

void Delete(const Path& file) {
    ThrowIfFailed(Files().Remove(file), file);
}

/// A file and its companions. The folder is flushed wherever a later step must not reach the disk before an earlier.
class GuardedFile {
public:
    explicit GuardedFile(const Path& file) : file(file) {}

    void Repair() const {
        if (FileExists(succeed)) {
            RemoveCompanions();
        } else if (FileExists(lock)) {
            if (FileExists(backup)) Move(backup, file);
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
        ThrowIfFailed(Files().Rename(from, to), from);
        FlushFolder();
    }

    void FlushFolder() const { ThrowIfFailed(Files().Flush(folder), folder); }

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
    if (!overwrite && FileExists(dstFilePath)) throw IOError("文件已存在：" + dstFilePath.string());
    ThrowIfFailed(Files().Rename(srcFilePath, dstFilePath), srcFilePath);
}

Outcome IOSystem::SafeWriteAllBytes(const Path& filePath, engine::ByteSpan bytes) {
    return Attempt([&] {
        RequireRoom(filePath);
        const GuardedFile file(filePath);
        // The success marker of an earlier write would otherwise vouch for this one before it is done.
        file.Repair();
        file.Replace(bytes);
    });
}

ReadOutcome IOSystem::SafeReadAllBytes(const Path& filePath) {
    engine::Bytes bytes;
    Outcome outcome = Attempt([&] {
        GuardedFile(filePath).Repair();
        bytes = ReadAllBytes(filePath);
    });
    return {std::move(outcome), std::move(bytes)};
}

Outcome IOSystem::SafeDeleteFile(const Path& filePath) {
    return Attempt([&] {
        if (FileExists(filePath)) Delete(filePath);
    });
}

Outcome IOSystem::SafeMoveFile(const Path& srcFilePath, const Path& dstFilePath, bool overwrite) {
    return Attempt([&] { MoveFile(srcFilePath, dstFilePath, overwrite); });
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
