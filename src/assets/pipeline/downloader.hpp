#pragma once

#include <optional>
#include <string>

#include "assets/pipeline/file_request.hpp"

namespace ORVIK::Addressable {

class DownloaderSystem;

/// The transfer of one file, which its request owns and the download queue drives. It may run again, on the next
/// domain.
class Downloader {
public:
    /// The step of a transfer, in bytes, by which the bandwidth cap is counted.
    static constexpr std::size_t READ_BUFFER_COUNT = 4096;

    virtual ~Downloader() = default;

    /// Ties the transfer to its request and to the queue that runs it; the queue does so right after making it.
    virtual void Initialize(FileRequest& task, DownloaderSystem& system);
    std::string Url() const;

    /// One attempt. When it ends without a failure, the file is at the request's local path. This first step only
    /// counts the transfer as started; each kind goes on from there.
    virtual engine::Routine SendRequest();
    /// The first failure stays.
    virtual void MarkFailed(EErrorCode errorCode, std::string failedException);
    /// What still runs of the transfer ends soon by itself: the caller doesn't wait for it. Nothing to one that is
    /// cancelled or complete already.
    virtual void MarkCancel(EErrorCode errorCode, std::string cancelException) = 0;
    bool HasNextDomain() const { return domainIndex + 1 < task->serverDomains.size(); }
    /// Clears the outcome, so that the transfer may run again.
    void Reinitialize();

    bool IsStarted() const { return isStarted; }
    bool IsCanceled() const { return isCanceled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsCompletedSuccessfully() const { return isCompletedSuccessfully; }
    bool IsFaulted() const { return isFaulted; }
    /// Why it failed or was cancelled; none while neither has happened.
    const std::optional<std::string>& FailedException() const { return failedException; }
    EErrorCode ErrorCode() const { return errorCode; }
    /// With what an earlier attempt has left.
    std::int64_t DownloadedByteCount() const { return downloadedByteCount; }

protected:
    /// Records the cancel and logs it; false, doing nothing, for a transfer that is cancelled or complete.
    bool RecordCancel(EErrorCode code, std::string cancelException);
    /// Ends the attempt: it has succeeded unless it failed or was cancelled.
    void Complete();
    /// Makes the next attempt begin with nothing recorded.
    void ClearFailure();

    /// Fails the transfer when the disk hasn't the room.
    bool RequireSpace(std::int64_t byteCount);
    /// Tells the request how far the transfer is, where its size is known.
    void Report(std::int64_t byteCount);

    FileRequest* task = nullptr;
    DownloaderSystem* system = nullptr;
    std::int64_t downloadedByteCount = 0;
    bool isStarted = false;
    bool isCanceled = false;
    bool isCompleted = false;
    bool isCompletedSuccessfully = false;
    bool isFaulted = false;

private:
    /// Which moves it on to the next domain.
    friend class DownloaderSystem;

    std::size_t domainIndex = 0;
    std::optional<std::string> failedException;
    EErrorCode errorCode = EErrorCode::None;
};

}  // namespace ORVIK::Addressable
