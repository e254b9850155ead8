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
    /// Why a transfer ended without its file.
    struct Failure {
        EErrorCode code;
        std::string message;
    };

    /// The step of a transfer, in bytes, by which the bandwidth cap is counted.
    static constexpr std::size_t READ_BUFFER_COUNT = 4096;

    Downloader(FileRequest& task, DownloaderSystem& system) : task(task), system(system) {}
    virtual ~Downloader() = default;

    std::string Url() const;

    /// One attempt. When it ends without a failure, the file is at the request's local path.
    engine::Routine SendRequest();
    /// The first failure stays.
    void MarkFailed(Failure reason);
    /// What still runs of the transfer ends soon by itself: the caller doesn't wait for it. Nothing to one that is
    /// cancelled or complete already.
    virtual void MarkCancel(const Failure& reason) = 0;
    bool HasNextDomain() const { return domainIndex + 1 < task.serverDomains.size(); }
    /// Clears the outcome, so that the transfer may run again.
    void Reinitialize();

    bool IsStarted() const { return isStarted; }
    bool IsCanceled() const { return isCanceled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsCompletedSuccessfully() const { return isCompleted && !failedException; }
    /// Failed by itself; a cancelled transfer isn't.
    bool IsFaulted() const { return failedException && !isCanceled; }
    const std::optional<Failure>& GetFailure() const { return failedException; }
    /// With what an earlier attempt has left.
    std::int64_t DownloadedByteCount() const { return downloadedByteCount; }

protected:
    virtual engine::Routine Transfer() = 0;
    virtual void Stop() = 0;
    /// Records the cancel and stops what runs; false, doing nothing, for a transfer that is cancelled or complete.
    bool Cancel(const Failure& reason);
    /// A cancelled transfer of the resumable kind counts as complete.
    void MarkCompleted() { isCompleted = true; }

    /// Fails the transfer when the disk hasn't the room.
    bool RequireSpace(std::int64_t byteCount);
    /// Tells the request how far the transfer is, where its size is known.
    void Report(std::int64_t byteCount);

    FileRequest& task;
    DownloaderSystem& system;
    std::int64_t downloadedByteCount = 0;

private:
    /// Which moves it on to the next domain.
    friend class DownloaderSystem;

    std::size_t domainIndex = 0;
    /// Why it failed or was cancelled, with the code of it.
    std::optional<Failure> failedException;
    bool isStarted = false;
    bool isCanceled = false;
    bool isCompleted = false;
};

}  // namespace ORVIK::Addressable
