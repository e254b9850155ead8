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
    Abort();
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
    // Made here, so that a folder that can't be made is the caller's to hear of.
    nextFile = std::make_unique<ContentDownload>(FullName());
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
    Stop(Code::Cancel);
    const std::scoped_lock lock(fileMutex);
    if (contentFile && contentFile->State() == ContentDownload::ContentStateEnum::Downloading) {
        contentFile->SetState(ContentDownload::ContentStateEnum::Canceling);
    }
    if (workerId != std::this_thread::get_id() && !worker.joinable()) _isDone = true;
}

void WebRequestDownload::Abort() {
    Stop(Code::Abort);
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
        const std::unique_ptr<ContentDownload> owned = std::move(nextFile);
        ContentDownload& file = *owned;
        {
            const std::scoped_lock lock(fileMutex);
            contentFile = &file;
        }
        try {
            code = Download(file, false);
        } catch (...) {
            if (!*gone) {
                const std::scoped_lock lock(fileMutex);
                file.SetState(ContentDownload::ContentStateEnum::Failed);
                contentFile = nullptr;
            }
            throw;
        }
        if (*gone) return;
        const std::scoped_lock lock(fileMutex);
        if (code != Code::None) file.SetState(ContentDownload::ContentStateEnum::Failed);
        contentFile = nullptr;
    } catch (const std::exception& failure) {
        if (*gone) return;
        code = CodeOf(failure);
        // A time-out is told by the failure report alone.
        if (!stop.stop_requested() && code != Code::TimeOut) {
            engine::LogError(
                fmt::format("WebRequestDownload - \"{}\" download failed!\nMessage:{}", localName, failure.what()));
        }
    }
    Finish(code);
    if (*gone) return;
    workerId = std::thread::id();
    _isDone = true;
}

void WebRequestDownload::Finish(Code code) {
    errorCode = code;
    // A body that came to its end is reported as finished, also when the file it made is not the whole one.
    if (code == Code::None || code == Code::UnmatchedLength || code == Code::FileMissing) {
        OnFinish();
    } else {
        OnFailed(code);
    }
}

void WebRequestDownload::OnFinish() {
    const std::shared_ptr<std::atomic<bool>> gone = destroyed;
    // Copies, since a callback that destroys this destroys the callbacks that it holds as well.
    const ErrorCallback onError = onDownloadError;
    const UpdateCallback onUpdate = onDownloadUpdate;
    if (errorCode != Code::None && onError) engine::Guarded(onError, *this);
    if (!*gone && onUpdate) engine::Guarded(onUpdate, *this, 0, 0.0f, 1.0f);
}

void WebRequestDownload::OnFailed(Code code) {
    const ErrorCallback onError = onDownloadError;
    const std::string_view name = engine::EnumName(code);
    engine::LogError(fmt::format("OnFailed: {}", name));
    engine::LogError(fmt::format("{}{}\n==>ERROR_CODE:{}", url, localName, name));
    if (onError) engine::Guarded(onError, *this);
}

/// First asks whether the file has changed since the kept bytes came, and if it hasn't, for the rest.
Code WebRequestDownload::Download(ContentDownload& file, bool validated) {
    engine::HttpRequest request{.url = url + localName, .headers = {"Accept-Encoding: identity"}};
    request.headers.push_back((validated ? "If-Range: " : "If-Modified-Since: ") +
                              engine::HttpDate(file.LastModified()));
    if (validated) request.rangeStart = file.Length();
    beginTime = std::chrono::steady_clock::now();
    engine::HttpStream stream(request, timeoutSeconds, stop.get_token());

    switch (stream.Response().status) {
        case Ok: return Receive(stream, file);
        case PartialContent:
            return stream.Response().rangeStart == file.Length() ? Receive(stream, file) : Code::DownloadError;
        case NotModified: return validated || file.Length() == 0 ? Code::Abort : Download(file, true);
        case NotFound: return Code::NotFound;
        case Forbidden: return Code::Forbidden;
        default: return Code::NoResponse;
    }
}

Code WebRequestDownload::Receive(engine::HttpStream& stream, ContentDownload& file) {
    const engine::HttpResponse& response = stream.Response();
    stream.SetIdleSeconds(0);
    const std::uint64_t kept = response.status == PartialContent ? file.Length() : 0;
    file.BeginWriting(kept, response.lastModified.value_or(engine::Time::UtcNow()));
    // The rest of a file is no use once the file had to begin again.
    if (file.Length() != kept) return Code::DownloadError;
    keptSize = static_cast<std::int64_t>(file.Length());
    // Without a stated length no file can be told whole: -1 then matches no length that a file can have.
    totalSize = response.contentLength ? static_cast<std::int64_t>(file.Length() + *response.contentLength) : -1;

    const std::shared_ptr<std::atomic<bool>> gone = destroyed;
    const UpdateCallback onUpdate = onDownloadUpdate;
    for (engine::ByteSpan piece; !(piece = stream.Read(ContentDownload::BUFFER_SIZE)).empty();) {
        if (file.State() == ContentDownload::ContentStateEnum::Canceling) return Code::Cancel;
        file.Write(piece);
        completedSize += std::ssize(piece);
        const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - beginTime;
        const float speed = static_cast<float>(completedSize) / 1024 / elapsed.count();
        if (speedLimit > 0 && speed > static_cast<float>(speedLimit)) std::this_thread::sleep_for(ThrottlePause);
        if (onUpdate) onUpdate(*this, std::ssize(piece), speed, Progress());
        if (*gone) return Code::Abort;
    }

    if (file.Length() == 0 || (totalSize != 0 && keptSize + completedSize != totalSize)) return Code::UnmatchedLength;
    return file.Complete() ? Code::None : Code::FileMissing;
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
