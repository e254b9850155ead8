#include "base/net/web_request_download.hpp"

#include <fmt/format.h>

#include "base/io/io_error.hpp"
#include "base/net/content_download.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/core/log.hpp"

namespace AssetBundleBrowser {
namespace {

using namespace std::chrono_literals;
using Code = WebRequestDownload::ErrorCodeEnum;

constexpr auto ThrottlePause = 100ms;

enum Status { Ok = 200, PartialContent = 206, NotModified = 304, Forbidden = 403, NotFound = 404 };

}  // namespace

WebRequestDownload::WebRequestDownload(std::string url, float timeoutSeconds)
    : url(std::move(url)), timeoutSeconds(timeoutSeconds) {}

WebRequestDownload::~WebRequestDownload() {
    if (workerId == std::this_thread::get_id() && worker.joinable()) {
        *destroyed = true;
        Stop(Code::Abort);
        worker.detach();
        return;
    }
    // Whatever it waits for, a download being destroyed ends now.
    Stop(Code::Abort);
    if (worker.joinable()) worker.join();
}

void WebRequestDownload::Start(engine::Path root, std::string localFileName, std::int64_t /*fullLength*/,
                               UpdateCallback notify, ErrorCallback error, std::int64_t kilobytesPerSecond) {
    if (workerId == std::this_thread::get_id()) throw std::logic_error("a download's callback can't start it again");
    if (root.empty() || !engine::StaysInside(localFileName)) {
        throw std::invalid_argument(fmt::format("'{}' is no file below '{}'", localFileName, root.string()));
    }
    Abort();
    rootPath = std::move(root);
    localName = std::move(localFileName);
    onDownloadUpdate = std::move(notify);
    onDownloadError = std::move(error);
    speedLimit = kilobytesPerSecond;
    keptSize = completedSize = totalSize = 0;
    errorCode = stopReason = Code::None;
    _isDone = false;
    {
        // Made here, so that a folder that can't be made is the caller's to hear of.
        const std::scoped_lock lock(fileMutex);
        contentFile = std::make_unique<ContentDownload>(FullName(), false);
    }
    stop = {};
    worker = std::thread(&WebRequestDownload::Run, this);
}

engine::Routine WebRequestDownload::StartYield(engine::Path root, std::string localFileName, std::int64_t fullLength,
                                               UpdateCallback notify, ErrorCallback error,
                                               std::int64_t kilobytesPerSecond) {
    Start(std::move(root), std::move(localFileName), fullLength, std::move(notify), std::move(error),
          kilobytesPerSecond);
    co_await WaitForWebRequestDownload(*this);
}

void WebRequestDownload::Cancel() {
    const std::scoped_lock lock(fileMutex);
    if (!contentFile || contentFile->State() != ContentDownload::ContentStateEnum::Downloading) {
        _isDone = true;
        return;
    }
    contentFile->SetState(ContentDownload::ContentStateEnum::Canceling);
    // The answer still has its own say: only a body that is being read ends here, also one whose next piece never
    // comes.
    if (contentFile->ResponseStream() != nullptr) Stop(Code::Cancel);
}

void WebRequestDownload::Abort() {
    {
        const std::scoped_lock lock(fileMutex);
        // A cancelled download still waits for its answer, which decides how it ends.
        if (contentFile && contentFile->State() == ContentDownload::ContentStateEnum::Downloading) Stop(Code::Abort);
    }
    if (workerId != std::this_thread::get_id() && worker.joinable()) worker.join();
}

void WebRequestDownload::Stop(Code reason) {
    Code none = Code::None;
    stopReason.compare_exchange_strong(none, reason);
    stop.request_stop();
}

float WebRequestDownload::Progress() const {
    return totalSize > 0 ? static_cast<float>(keptSize + completedSize) / static_cast<float>(totalSize) : 0;
}

void WebRequestDownload::Run() {
    workerId = std::this_thread::get_id();
    // Nothing of this may be touched once a callback has destroyed it.
    const std::shared_ptr<std::atomic<bool>> gone = destroyed;
    Code code = Code::None;
    try {
        code = Download(0);
        if (code == Code::None && !*gone) {
            // A copy, since a callback that destroys this destroys the callback that it holds as well.
            const UpdateCallback onUpdate = onDownloadUpdate;
            OnFinish();
            if (!*gone && onUpdate) engine::Guarded(onUpdate, *this, 0, 0.0f, 1.0f);
        }
    } catch (const std::exception& failure) {
        if (*gone) return;
        code = CodeOf(failure);
        // A time-out is told by the failure report alone.
        if (!stop.stop_requested() && code != Code::TimeOut) {
            engine::LogError(
                fmt::format("WebRequestDownload - \"{}\" download failed!\nMessage:{}", localName, failure.what()));
        }
    }
    if (*gone) return;
    if (code != Code::None) OnFailed(code);
    if (*gone) return;
    workerId = std::thread::id();
}

std::unique_ptr<ContentDownload> WebRequestDownload::TakeFile() {
    const std::scoped_lock lock(fileMutex);
    // With no file in flight, the progress counts no earlier bytes.
    keptSize = 0;
    return std::move(contentFile);
}

void WebRequestDownload::OnFinish() {
    const std::int64_t received = keptSize + completedSize;
    // An unfinished file never takes the target's place: it stays as a failed one does, for its rest to come later.
    const bool whole = received > 0 && (received == totalSize || totalSize == 0);
    bool arrived = false;
    if (const std::unique_ptr<ContentDownload> file = TakeFile()) {
        arrived = engine::FileExists(file->TempFileFullName());
        file->SetState(whole ? ContentDownload::ContentStateEnum::Completed
                             : ContentDownload::ContentStateEnum::Failed);
        file->Close();
    }
    // The target's place is only taken by a whole file, so a file that isn't is told by its length alone.
    errorCode = !whole                                        ? Code::UnmatchedLength
                : !arrived || !engine::FileExists(FullName()) ? Code::FileMissing
                                                              : Code::None;

    const std::shared_ptr<std::atomic<bool>> gone = destroyed;
    const ErrorCallback onError = onDownloadError;
    if (errorCode != Code::None && onError) engine::Guarded(onError, *this);
    if (!*gone) _isDone = true;
}

void WebRequestDownload::OnFailed(Code code) {
    const std::string_view name = engine::EnumName(code);
    engine::LogError(fmt::format("OnFailed: {}", name));
    if (const std::unique_ptr<ContentDownload> file = TakeFile()) {
        file->SetState(ContentDownload::ContentStateEnum::Failed);
        engine::Guarded([&] { file->Close(); });
    }
    errorCode = code;
    engine::LogError(fmt::format("{}{}\n==>ERROR_CODE:{}", url, localName, name));
    const std::shared_ptr<std::atomic<bool>> gone = destroyed;
    const ErrorCallback onError = onDownloadError;
    if (onError) engine::Guarded(onError, *this);
    if (!*gone) _isDone = true;
}

Code WebRequestDownload::Download(std::int64_t range) {
    ContentDownload& file = *contentFile;
    engine::HttpRequest request{.url = url + localName, .headers = {"Accept-Encoding: identity", "Connection: close"}};
    if (range != 0) {
        request.rangeStart = static_cast<std::uint64_t>(range);
        // Should the file change between the two requests, the server then sends it whole instead of a rest of the
        // new one behind the bytes of the old.
        request.headers.push_back("If-Range: " + engine::HttpDate(file.LastModified()));
    } else {
        request.headers.push_back("If-Modified-Since: " + engine::HttpDate(file.LastModified()));
    }
    beginTime = std::chrono::steady_clock::now();
    auto stream = std::make_unique<engine::HttpStream>(request, timeoutSeconds, stop.get_token());
    const engine::HttpResponse response = stream->Response();
    const std::uint64_t kept = file.LastTimeCompletedLength();

    switch (response.status) {
        case Ok: {
            // A whole file for one that already holds bytes: it begins again, so that none of them stays behind.
            std::error_code error;
            if (std::filesystem::file_size(file.TempFileFullName(), error) > 0 && !error) file.OpenFile(true, true);
            // Without a stated length no file can be told whole: -1 then matches no length that a file can have.
            totalSize = response.contentLength ? static_cast<std::int64_t>(*response.contentLength) : -1;
            HandOver(file, std::move(stream));
            return Receive(file);
        }
        case PartialContent:
            // A rest that doesn't begin where the kept bytes end would be glued to them at the wrong place.
            if (response.rangeStart != kept) return Code::DownloadError;
            totalSize = response.contentLength ? static_cast<std::int64_t>(kept + *response.contentLength) : -1;
            HandOver(file, std::move(stream));
            return Receive(file);
        case NotModified:
            // With nothing kept, the rest is the whole file, and asking for it would bring the same answer forever.
            if (range != 0 || kept == 0) return Code::Abort;
            stream.reset();
            return Download(static_cast<std::int64_t>(kept));
        case NotFound: return Code::NotFound;
        case Forbidden: return Code::Forbidden;
        default: return Code::NoResponse;
    }
}

void WebRequestDownload::HandOver(ContentDownload& file, std::unique_ptr<engine::HttpStream> stream) {
    // Under the lock, so that a cancel tells the answer's wait from the body's.
    const std::scoped_lock lock(fileMutex);
    file.SetWebResponse(std::move(stream));
}

Code WebRequestDownload::Receive(ContentDownload& file) {
    engine::HttpStream& stream = *file.ResponseStream();
    stream.SetIdleSeconds(0);
    keptSize = static_cast<std::int64_t>(file.LastTimeCompletedLength());

    const std::shared_ptr<std::atomic<bool>> gone = destroyed;
    const UpdateCallback onUpdate = onDownloadUpdate;
    for (;;) {
        // A cancelled download reads nothing more, not even its first piece.
        if (file.State() == ContentDownload::ContentStateEnum::Canceling) return Code::Cancel;
        const engine::ByteSpan piece = stream.Read(ContentDownload::BUFFER_SIZE);
        if (piece.empty()) break;
        if (!file.IsOpen()) {
            engine::LogError("WebRequestDownload - rs.FS==null  " + localName);
            return Code::DownloadError;
        }
        file.Write(piece);
        completedSize += std::ssize(piece);
        const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - beginTime;
        const float speed = static_cast<float>(completedSize) / 1024 / elapsed.count();
        if (speedLimit > 0 && speed > static_cast<float>(speedLimit)) std::this_thread::sleep_for(ThrottlePause);
        if (onUpdate) onUpdate(*this, std::ssize(piece), speed, Progress());
        if (*gone) return Code::Abort;
    }
    return Code::None;
}

Code WebRequestDownload::CodeOf(const std::exception& failure) const {
    if (const auto* http = dynamic_cast<const engine::HttpError*>(&failure)) {
        if (http->kind == engine::HttpError::Kind::Cancelled) return stopReason;
        if (http->kind == engine::HttpError::Kind::TimedOut) return Code::TimeOut;
    }
    const auto* io = dynamic_cast<const ORVIK::IO::IOError*>(&failure);
    return io && io->code == std::errc::no_space_on_device ? Code::SpaceNotEnough : Code::DownloadError;
}

}  // namespace AssetBundleBrowser
