#pragma once

#include <atomic>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/platform/http.hpp"

namespace AssetBundleBrowser {

/// The temporary file of one download: the target's path and ".download". When it ends unfinished after an answer has
/// come, it stays, with the server's time of the file behind the bytes; before that it is deleted.
class ContentDownload {
public:
    enum class ContentStateEnum { Downloading, Canceling, Completed, Failed };

    static constexpr const char* TEMP_EXTENSION_NAME = ".download";
    /// The digits of the server's time behind the bytes.
    static constexpr std::size_t FILE_LAST_MODIFIED_SIZE = 32;
    /// The most that one read of the body takes.
    static constexpr std::size_t BUFFER_SIZE = 1024;
    /// What `lastModified` holds when nothing is kept: the start of the year 1.
    static const engine::CalendarTime MinTime;

    /// A new file, or takes over what an earlier download has left if that has its time. Throws `IO::IOError` when the
    /// target's folder can't be made.
    ContentDownload(engine::Path fileName, bool isNew);
    /// Closes it as `Close` does, keeping the bytes of a download that was cut off.
    ~ContentDownload();

    /// Ends the file by how the download stands, with the answer's time of the file, then lets go of the answer.
    void Close();
    /// In state `Completed` the file takes the target's place; otherwise it stays for a resume only when `lastModified`
    /// is a time.
    void CloseFile(engine::CalendarTime lastModified);
    /// Opens the file anew, or behind what it already holds. A file that can't be opened is deleted and, with
    /// `failedRetry`, opened once more as a new one; after a second failure it stays closed.
    void OpenFile(bool isNew, bool failedRetry);
    bool IsOpen() const { return fs.is_open(); }
    void Write(engine::ByteSpan bytes);

    /// The answer and its body, read until the download ends.
    void SetWebResponse(std::unique_ptr<engine::HttpStream> response);
    engine::HttpStream* ResponseStream() const { return responseStream.get(); }

    std::uint64_t LastTimeCompletedLength() const { return lastTimeCompletedLength; }
    /// `MinTime` when nothing is kept.
    engine::CalendarTime LastModified() const { return lastModified; }
    const engine::Path& TempFileFullName() const { return tempFileFullName; }

    /// Any thread may read and set it.
    ContentStateEnum State() const { return state; }
    void SetState(ContentStateEnum value) { state = value; }

private:
    /// The time behind the bytes of the open file; false when there is none.
    bool ReadLastModified(engine::CalendarTime& time);
    /// Puts the time behind the bytes; false when no file is open.
    bool WriteLastModified(engine::CalendarTime time);
    void RequireWritten() const;

    engine::Path fileFullName;
    engine::Path tempFileFullName = engine::Path(fileFullName) += TEMP_EXTENSION_NAME;
    std::fstream fs;
    engine::CalendarTime lastModified = MinTime;
    std::uint64_t lastTimeCompletedLength = 0;
    std::atomic<ContentStateEnum> state = ContentStateEnum::Downloading;
    std::unique_ptr<engine::HttpStream> responseStream;
    std::optional<engine::HttpResponse> _webResponse;
    bool closed = false;
};

}  // namespace AssetBundleBrowser
