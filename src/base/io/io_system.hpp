#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string_view>

#include "base/io/io_error.hpp"
#include "framework/core/members.hpp"

namespace ORVIK::IO {

namespace IOEvents {
/// Sent at most once a frame.
struct DiskFull {};
}  // namespace IOEvents

/// What a `Safe` operation gives instead of throwing. True on success.
struct [[nodiscard]] Outcome {
    explicit operator bool() const { return !error; }

    std::optional<IOError> error;
};

struct ReadOutcome : Outcome {
    engine::Bytes bytes;
};

/// File writes that first make sure of the room, moves that say why they failed, and a crash-safe write and read of
/// one file. The plain operations throw `IOError`.
class IOSystem final : public Velmora::AbstractSystem {
public:
    // The companions' suffixes, and the text of every disk-full failure.
    static constexpr std::string_view TEMP = ".temp";
    static constexpr std::string_view LOCK = ".lock";
    static constexpr std::string_view BACKUP = ".bak";
    static constexpr std::string_view SUCCEED = ".succeed";
    static constexpr std::string_view DISK_FULL = "磁盘已满";

    /// Measures once a frame, however often it is asked.
    bool IsDiskEnough();

    /// The content is on the disk when this returns. The file's name is only once its folder has been flushed.
    void WriteAllBytes(const engine::Path& filePath, engine::ByteSpan bytes);
    /// An existing target is deleted first, with `overwrite`.
    void MoveFile(const engine::Path& srcFilePath, const engine::Path& dstFilePath, bool overwrite);

    /// Wherever this is interrupted, `SafeReadAllBytes` then gives the old content or the new. It works through
    /// companions of the file: ".temp" and ".bak" hold the two contents, ".lock" marks a replacement under way and
    /// ".succeed" a finished one. The `Safe` operations answer a failure in `exception`, which is empty on success.
    bool SafeWriteAllBytes(const engine::Path& filePath, engine::ByteSpan bytes, std::optional<IOError>& exception);
    /// None on failure.
    std::optional<engine::Bytes> SafeReadAllBytes(const engine::Path& filePath, std::optional<IOError>& exception);
    /// A missing file counts as deleted.
    bool SafeDeleteFile(const engine::Path& filePath, std::optional<IOError>& exception);
    bool SafeMoveFile(const engine::Path& srcFilePath, const engine::Path& dstFilePath,
                      std::optional<IOError>& exception, bool overwrite);

    /// The same, with the failure as a value, for callers that pass it on.
    Outcome SafeWriteAllBytes(const engine::Path& filePath, engine::ByteSpan bytes);
    ReadOutcome SafeReadAllBytes(const engine::Path& filePath);
    Outcome SafeDeleteFile(const engine::Path& filePath);
    Outcome SafeMoveFile(const engine::Path& srcFilePath, const engine::Path& dstFilePath, bool overwrite);

    /// Whether the file can be opened for reading and writing while nobody holds a lock on it.
    static bool IsFileAccessible(const engine::Path& filePath);
    static std::future<bool> IsFileAccessibleAsync(engine::Path filePath);

private:
    void OnInit() override;

    void RequireRoom(const engine::Path& filePath);

    std::int64_t _preFrameCount = -1;
    bool _isDiskEnough = false;
};

}  // namespace ORVIK::IO
