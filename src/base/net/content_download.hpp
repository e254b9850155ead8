#pragma once

#include <atomic>
#include <cstdint>
#include <fstream>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"

namespace AssetBundleBrowser {

/// The temporary file of one download: the target's path and ".download". When it ends unfinished after a body has
/// begun, it stays, with the server's time of the file behind the bytes; before that it is deleted. Failures throw
/// `IO::IOError`.
class ContentDownload {
public:
    enum class ContentStateEnum { Downloading, Canceling, Completed, Failed };

    static constexpr const char* TEMP_EXTENSION_NAME = ".download";
    /// The digits of the server's time behind the bytes.
    static constexpr std::size_t FILE_LAST_MODIFIED_SIZE = 32;
    /// The most that one read of the body takes.
    static constexpr std::size_t BUFFER_SIZE = 1024;

    /// Takes over what an earlier download has left, if that has its time.
    explicit ContentDownload(engine::Path fileName);
    ~ContentDownload();

    std::uint64_t Length() const { return length; }
    /// The start of the year 1 when nothing is kept.
    engine::CalendarTime LastModified() const { return lastModified; }

    /// Any thread may read and set it.
    ContentStateEnum State() const { return state; }
    /// For a download that is being cancelled or has failed; the file's fate follows from its end.
    void SetState(ContentStateEnum value) { state = value; }

    /// Cuts the file to the bytes that are still good. A file that can't be opened is deleted and opened once more as a
    /// new one, and then `Length` says that the kept bytes are gone.
    void BeginWriting(std::uint64_t keptLength, engine::CalendarTime serverTime);
    void Write(engine::ByteSpan bytes);
    /// Puts it in the target's place. False when it has vanished.
    bool Complete();

private:
    /// Logs what went wrong when it can't.
    bool OpenFile(std::uint64_t keptLength);
    void ReadLastModified();
    /// The server's time of the file, behind the bytes.
    void WriteLastModified();
    void RequireWritten() const;

    engine::Path fileFullName;
    engine::Path tempFileFullName = engine::Path(fileFullName) += TEMP_EXTENSION_NAME;
    std::ofstream fs;
    std::uint64_t length = 0;
    engine::CalendarTime lastModified;
    std::atomic<ContentStateEnum> state = ContentStateEnum::Downloading;
};

}  // namespace AssetBundleBrowser
