#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/files.hpp"
#include "engine/core/routine.hpp"
#include "engine/platform/http.hpp"

namespace AssetBundleBrowser {

class ContentDownload;

/// Downloads one file into a folder, on a thread of its own. What a failed download has received is kept, and the next
/// start fetches only the rest unless the server's file has changed. The target is replaced only by a whole file.
///
/// The callbacks come on that thread. They may read the state, cancel and abort, but not start.
class WebRequestDownload {
public:
    enum class ErrorCodeEnum {
        None,
        Cancel,
        NoResponse,
        DownloadError,
        TimeOut,
        Abort,
        NotFound,
        Forbidden,
        SpaceNotEnough,
        FileMissing,
        UnmatchedLength,
    };

    /// The bytes of this piece, the mean speed in KB/s, and the progress from 0 to 1.
    using UpdateCallback = std::function<void(WebRequestDownload&, std::int64_t bytes, float speed, float progress)>;
    using ErrorCallback = std::function<void(WebRequestDownload&)>;

    /// In milliseconds.
    static constexpr int TIMEOUT_TIME = 30000;

    /// The file's name is appended to `url` as it is. The time-out is for the answer only: once it has come, the body
    /// may take as long as it takes, and only `Cancel` or `Abort` end a silent one. Tests shorten it.
    explicit WebRequestDownload(std::string url, float timeoutSeconds = TIMEOUT_TIME / 1000.0F);
    /// A callback may destroy its own download; the worker then ends by itself.
    ~WebRequestDownload();

    /// Aborts a running download first. `fullLength` is not used: the length that counts is the server's. `speedLimit`
    /// is in KB/s, and 0 for none. Throws `std::invalid_argument` for a name that leads out of the root, and
    /// `IO::IOError` when the target's folder can't be made.
    void Start(engine::Path root, std::string localFileName, std::int64_t fullLength, UpdateCallback notify = {},
               ErrorCallback error = {}, std::int64_t speedLimit = 0);
    /// Also waits until it is done.
    engine::Routine StartYield(engine::Path root, std::string localFileName, std::int64_t fullLength,
                               UpdateCallback notify = {}, ErrorCallback error = {}, std::int64_t speedLimit = 0);
    /// Once the answer has come, the download fails with `Cancel` at its next piece, which it then no longer waits
    /// for; an answer that brings no body ends as it does. With no file downloading, the download counts as done.
    void Cancel();
    /// Fails a file that is still downloading with `Abort`; a cancelled one is left to its answer. Returns once the
    /// download has ended.
    void Abort();

    bool IsDone() const { return _isDone; }
    ErrorCodeEnum ErrorCode() const { return errorCode; }
    /// Of the whole file; 0 until the answer has come, and -1 when the server didn't say.
    std::int64_t Length() const { return totalSize; }
    /// Since the last start.
    std::int64_t CompletedSize() const { return completedSize; }
    float Progress() const;
    const std::string& LocalName() const { return localName; }
    const engine::Path& RootPath() const { return rootPath; }
    /// Empty while either part is.
    engine::Path FullName() const {
        return rootPath.empty() || localName.empty() ? engine::Path() : rootPath / localName;
    }

private:
    void Stop(ErrorCodeEnum reason);
    void Run();
    /// The body has come to its end: the file takes the target's place if it is whole, and `errorCode` says whether it
    /// was.
    void OnFinish();
    void OnFailed(ErrorCodeEnum code);
    /// Asks for the file from byte `range` on, or, from 0, whether it has changed since the kept bytes came. Answers
    /// how the download ended; the worker runs the answer and the body inside it.
    ErrorCodeEnum Download(std::int64_t range);
    void HandOver(ContentDownload& file, std::unique_ptr<engine::HttpStream> stream);
    ErrorCodeEnum Receive(ContentDownload& file);
    ErrorCodeEnum CodeOf(const std::exception& failure) const;
    std::unique_ptr<ContentDownload> TakeFile();

    std::string url;
    float timeoutSeconds;
    engine::Path rootPath;
    std::string localName;
    UpdateCallback onDownloadUpdate;
    ErrorCallback onDownloadError;
    std::int64_t speedLimit = 0;

    std::atomic<std::int64_t> keptSize = 0;
    std::atomic<std::int64_t> completedSize = 0;
    std::atomic<std::int64_t> totalSize = 0;
    std::atomic<ErrorCodeEnum> errorCode = ErrorCodeEnum::None;
    std::atomic<ErrorCodeEnum> stopReason = ErrorCodeEnum::None;
    std::atomic<bool> _isDone = false;
    std::atomic<std::thread::id> workerId;
    /// Of the request in flight, for the speed.
    std::chrono::steady_clock::time_point beginTime;
    /// Guards `contentFile` for `Cancel`; only the worker changes it once `Start` has made it.
    std::mutex fileMutex;
    /// The temporary file from `Start` until the download ends.
    std::unique_ptr<ContentDownload> contentFile;
    /// Set when a callback has destroyed this; the worker holds it too.
    std::shared_ptr<std::atomic<bool>> destroyed = std::make_shared<std::atomic<bool>>(false);
    std::stop_source stop;
    std::thread worker;
};

inline engine::Wait WaitForWebRequestDownload(const WebRequestDownload& request) {
    return engine::Until([&request] { return request.IsDone(); });
}

}  // namespace AssetBundleBrowser
