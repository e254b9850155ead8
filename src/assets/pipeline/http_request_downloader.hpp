#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <stop_token>
#include <string_view>

#include "assets/pipeline/downloader.hpp"

namespace ORVIK::Addressable {

/// Downloads on a thread of its own into a partial file beside the target, which is renamed when it is whole. The
/// partial file outlives a failure and the process, and the next attempt asks only for the rest.
class HttpRequestDownloader final : public Downloader {
public:
    /// Ends the name of the partial file.
    static constexpr std::string_view TEMP_FILE_EXTENSION = ".ov";

    ~HttpRequestDownloader() override;

    /// Also names the partial file.
    void Initialize(FileRequest& task, DownloaderSystem& system) override;
    engine::Routine SendRequest() override;

    /// The wait after a read of up to `READ_BUFFER_COUNT` bytes that keeps the running transfers together under the
    /// cap, cut to whole milliseconds; a cap of 0 or less is none.
    static std::chrono::milliseconds PauseAfter(std::size_t byteCount, std::int64_t bytesPerSecond, int runningCount);

    /// Also counts the transfer as complete, and stops what runs of it.
    void MarkCancel(EErrorCode errorCode, std::string cancelException) override;

    /// One try at one URL, which runs on a thread of the download pool.
    class Attempt;

private:
    /// Prepares the attempt here, runs it on the pool and waits for it; the attempt stops when the token is cancelled.
    engine::Routine DownloadAsync(std::stop_token cancellationToken);

    /// The target's path with `TEMP_FILE_EXTENSION`.
    engine::Path _tempFileSavePath;
    /// Made anew for each attempt; cancelling it stops the attempt's network, pause and file operations.
    std::stop_source _cancelSource;
    /// All that the main thread and the pool's thread share; the pool keeps it until it is done.
    std::shared_ptr<Attempt> attempt;
};

}  // namespace ORVIK::Addressable
