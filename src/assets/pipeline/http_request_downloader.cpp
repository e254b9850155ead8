#include "assets/pipeline/http_request_downloader.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "assets/pipeline/downloader_system.hpp"
#include "assets/settings/addressable_log.hpp"
#include "assets/settings/constants.hpp"
#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
#include "engine/platform/http.hpp"

namespace ORVIK::Addressable {
namespace {

/// The piece in which kept bytes are read back for their check, once per resumed attempt.
constexpr std::size_t KeptReadCount = 256 << 10;
constexpr int PartialContent = 206;
constexpr int RangeNotSatisfiable = 416;
/// The partial file's own buffer in front of the disk.
constexpr std::size_t FileBufferBytes = 4096;

/// Posts to the download queue, once a second on a thread of its own, how many bytes have come since the last time.
class SpeedSampler {
public:
    SpeedSampler(const std::atomic<std::int64_t>& byteCount, std::shared_ptr<SpeedSampleQueue> samples)
        : byteCount(byteCount), samples(std::move(samples)), last(byteCount) {}

    void Start() {
        timer = std::jthread([this](const std::stop_token& stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any tick;
            while (!tick.wait_for(lock, stop, Period, [&] { return stop.stop_requested(); })) Post();
        });
    }

    /// The last sample is taken once the timer has stopped, so the two never race for `last`.
    void Stop() {
        if (!timer.joinable()) return;
        timer.request_stop();
        timer.join();
        Post();
    }

private:
    static constexpr std::chrono::milliseconds Period{1000};

    void Post() {
        const std::int64_t now = byteCount;
        samples->Post(now - last);
        last = now;
    }

    const std::atomic<std::int64_t>& byteCount;
    const std::shared_ptr<SpeedSampleQueue> samples;
    std::int64_t last;
    /// Stops before the rest goes.
    std::jthread timer;
};

}  // namespace

/// One try at one URL. The main thread makes it and then only reads the atomics, and the failure once it is done.
class HttpRequestDownloader::Attempt {
public:
    Attempt(std::string url, const FileRequest& task, engine::Path partialPath, const DownloaderSystem& system)
        : url(std::move(url)),
          target(task.localPath),
          partial(std::move(partialPath)),
          expectedSize(task.totalByteCount),
          expectedCrc(task.crc),
          runningCount(system.SharedTaskCount()),
          speedSamples(system.SpeedSamples()) {
        std::error_code missing;
        const std::uintmax_t kept = std::filesystem::file_size(partial, missing);
        if (missing) engine::Files().Remove(target);
        byteCount = missing ? 0 : static_cast<std::int64_t>(kept);
    }

    void Run(const std::stop_token& stop) {
        try {
            Receive(stop);
            if (auto wrongSize = FileRequest::WrongSize(byteCount, expectedSize)) throw std::runtime_error(*wrongSize);
            if (auto wrongCrc = FileRequest::WrongCrc(crc, expectedCrc)) {
                // Bytes that are wrong somewhere can't be resumed from: the next try begins afresh.
                engine::Files().Remove(partial);
                throw std::runtime_error(*wrongCrc);
            }
            IO::ThrowIfFailed(engine::Files().Flush(partial), partial);
            IO::ThrowIfFailed(engine::Files().Rename(partial, target), partial);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        done = true;
    }

    const engine::Path& Target() const { return target; }

    std::atomic<std::int64_t> byteCount;
    std::atomic<bool> done = false;
    std::optional<std::string> failure;

private:
    void Receive(const std::stop_token& stop) {
        // Opened before the request goes, at the resume point, which is its end.
        const bool resumed = byteCount > 0;
        std::optional<engine::StreamedFile> file(std::in_place, partial, resumed, FileBufferBytes);
        engine::HttpStream stream({.url = url, .rangeStart = byteCount, .secureOnly = true}, silenceSeconds, stop);
        CheckAnswer(stream.Response(), stop);
        // A server that sends the whole file in place of the rest has it written from the start.
        if (resumed && byteCount == 0) file.emplace(partial, false, FileBufferBytes);
        // The check is made as the bytes come, so that a finished transfer needn't read its file again.
        crc = expectedCrc && byteCount > 0 ? CrcOfKept() : 0;

        SpeedSampler sampler(byteCount, speedSamples);
        sampler.Start();
        for (engine::ByteSpan piece; !(piece = stream.Read(READ_BUFFER_COUNT)).empty();) {
            if (expectedSize > 0 && byteCount + std::ssize(piece) > expectedSize) {
                file->Close();
                engine::Files().Remove(partial);
                throw std::runtime_error(fmt::format("the server's file is longer than {} bytes", expectedSize));
            }
            KeepToCap(piece.size(), stop);
            // A stop that came in the pause ends the attempt as one in a read does, and the piece isn't kept.
            if (stop.stop_requested()) {
                throw engine::HttpError(engine::HttpError::Kind::Cancelled, "the transfer was cancelled");
            }
            if (file->Write(piece)) break;
            if (expectedCrc) crc = engine::Crc32(piece, crc);
            byteCount += std::ssize(piece);
        }
        sampler.Stop();
        IO::ThrowIfFailed(file->Close(), partial);
    }

    std::uint32_t CrcOfKept() const {
        const engine::ReadableFile file(partial);
        engine::Bytes piece;
        std::uint32_t kept = 0;
        for (std::int64_t done = 0; done < byteCount; done += std::ssize(piece)) {
            piece.resize(static_cast<std::size_t>(std::min<std::int64_t>(KeptReadCount, byteCount - done)));
            IO::ThrowIfFailed(file.ReadAt(static_cast<std::uint64_t>(done), piece), partial);
            kept = engine::Crc32(piece, kept);
        }
        return kept;
    }

    void CheckAnswer(const engine::HttpResponse& response, const std::stop_token& stop) {
        if (response.status == RangeNotSatisfiable) {
            // A cancelled transfer keeps its partial file, as after any other answer.
            if (stop.stop_requested()) {
                throw engine::HttpError(engine::HttpError::Kind::Cancelled, "the transfer was cancelled");
            }
            Logger::Info("产生416错误：{}", url);
            if (const std::error_code error = engine::Files().Remove(partial)) {
                Logger::Info("416错误需要删除文件：{}，但删除失败，错误为：{}", partial.string(), error.message());
            }
            throw std::runtime_error(Constants::REQUESTED_RANGE_NOT_SATISFIABLE);
        }
        if (!response.IsSuccess()) throw std::runtime_error(fmt::format("HTTP status {}", response.status));
        if (response.status != PartialContent) {
            // The server has ignored the range, and sends the whole file.
            byteCount = 0;
        } else if (response.rangeStart != static_cast<std::uint64_t>(byteCount)) {
            throw std::runtime_error("the server sent another range than was asked for");
        }
    }

    /// Holds the transfer to its share of the cap; a stop ends the pause at once.
    void KeepToCap(std::size_t received, const std::stop_token& stop) const {
        const std::chrono::milliseconds pause = PauseAfter(received, bytesPerSecond, runningCount->load());
        if (pause.count() == 0) return;
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, pause, [] { return false; });
    }

    const std::string url;
    const engine::Path target;
    const engine::Path partial;
    const std::int64_t expectedSize;
    const std::optional<std::uint32_t> expectedCrc;
    /// Of the bytes in the partial file so far.
    std::uint32_t crc = 0;
    /// A domain that says nothing for so long is given up before the queue's watchdog, whose cancel is final, has
    /// its turn: so the next domain is tried.
    const float silenceSeconds = static_cast<float>(Constants::Timeout()) / 2;
    const std::int64_t bytesPerSecond = Constants::Setting()->maxDownloadBytePerSecond;
    const std::shared_ptr<const std::atomic<int>> runningCount;
    const std::shared_ptr<SpeedSampleQueue> speedSamples;
};

namespace {

/// The few threads on which the attempts run, and the attempts that are not done yet. A cancelled attempt winds down on
/// its thread while the frame goes on; the pool keeps it until it is done.
class TransferPool {
public:
    /// The queue runs four transfers at once; as many again may be winding down after a cancel.
    static constexpr int ThreadCount = 8;

    TransferPool() {
        for (int i = 0; i < ThreadCount; ++i) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }

    ~TransferPool() {
        // What still runs is cancelled, so that the threads come back to be joined.
        for (Live& entry : live) entry.cancelSource.request_stop();
    }

    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;

    void Run(std::shared_ptr<HttpRequestDownloader::Attempt> attempt, std::stop_source cancelSource) {
        Reap();
        std::stop_token stop = cancelSource.get_token();
        live.push_back({attempt, std::move(cancelSource)});
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back([attempt = std::move(attempt), stop = std::move(stop)] { attempt->Run(stop); });
        }
        wake.notify_one();
    }

    /// Whether an attempt that isn't done yet may still write to that file.
    bool Holds(const engine::Path& target) {
        Reap();
        return std::ranges::any_of(live, [&](const Live& entry) { return entry.attempt->Target() == target; });
    }

private:
    struct Live {
        std::shared_ptr<HttpRequestDownloader::Attempt> attempt;
        std::stop_source cancelSource;
    };

    void Reap() {
        std::erase_if(live, [](const Live& entry) { return entry.attempt->done.load(); });
    }

    void Work(const std::stop_token& stop) {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    /// Main thread only.
    std::vector<Live> live;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    /// Stopped and joined before the rest goes.
    std::vector<std::jthread> workers;
};

TransferPool& Pool() {
    return engine::Global<TransferPool>();
}

}  // namespace

void HttpRequestDownloader::Initialize(FileRequest& task, DownloaderSystem& system) {
    Downloader::Initialize(task, system);
    _tempFileSavePath = engine::Path(task.localPath) += TEMP_FILE_EXTENSION;
}

std::chrono::milliseconds HttpRequestDownloader::PauseAfter(std::size_t byteCount, std::int64_t bytesPerSecond,
                                                            int runningCount) {
    if (bytesPerSecond <= 0) return {};
    const double share = static_cast<double>(bytesPerSecond) / std::max(runningCount, 1);
    // Cut to whole milliseconds, so a cap that a read's pause stays under holds back nothing.
    return std::chrono::milliseconds(static_cast<std::int64_t>(1000 * static_cast<double>(byteCount) / share));
}

HttpRequestDownloader::~HttpRequestDownloader() {
    // An attempt still running winds down on the pool's thread, and the frame needn't wait for it.
    _cancelSource.request_stop();
}

engine::Routine HttpRequestDownloader::SendRequest() {
    co_await Downloader::SendRequest();
    ClearFailure();
    _cancelSource = std::stop_source();
    co_await DownloadAsync(_cancelSource.get_token());
    Complete();
}

engine::Routine HttpRequestDownloader::DownloadAsync(std::stop_token cancellationToken) {
    // A cancelled attempt at this file may still be closing it.
    while (Pool().Holds(task->localPath)) co_await engine::NextFrame();
    if (cancellationToken.stop_requested()) co_return;
    attempt = std::make_shared<Attempt>(Url(), *task, _tempFileSavePath, *system);
    downloadedByteCount = attempt->byteCount;
    if (!RequireSpace(task->totalByteCount - downloadedByteCount)) co_return;

    Pool().Run(attempt, _cancelSource);
    for (bool done = false; !done;) {
        co_await engine::NextFrame();
        done = attempt->done;
        Report(attempt->byteCount);
    }
    if (attempt->failure) MarkFailed(EErrorCode::NetProblem, *attempt->failure);
}

void HttpRequestDownloader::MarkCancel(EErrorCode errorCode, std::string cancelException) {
    if (!RecordCancel(errorCode, std::move(cancelException))) return;
    isCompleted = true;
    isCompletedSuccessfully = isFaulted = false;
    // The attempt ends by itself, soon, and the frame needn't wait for it.
    _cancelSource.request_stop();
}

}  // namespace ORVIK::Addressable
