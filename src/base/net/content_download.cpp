#include "base/net/content_download.hpp"

#include <cerrno>

#include "base/io/io_error.hpp"
#include "base/time/date_time.hpp"
#include "engine/core/log.hpp"

namespace AssetBundleBrowser {
namespace {

using ORVIK::IO::ThrowIfFailed;
using ORVIK::Time::Ticks;

constexpr auto Trailer = static_cast<std::streamoff>(ContentDownload::FILE_LAST_MODIFIED_SIZE);

std::error_code LastError() {
    return {errno ? errno : EIO, std::generic_category()};
}

}  // namespace

const engine::CalendarTime ContentDownload::MinTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

ContentDownload::ContentDownload(engine::Path fileName, bool isNew) : fileFullName(std::move(fileName)) {
    OpenFile(isNew, true);
}

ContentDownload::~ContentDownload() {
    if (closed) return;
    // Only a download whose callback destroyed it gets here unclosed: it was cut off, and what came is still good.
    if (state != ContentStateEnum::Completed) state = ContentStateEnum::Failed;
    engine::Guarded([this] { Close(); });
}

void ContentDownload::Close() {
    // Without an answer nothing vouches for the bytes; an answer without the header counts as a change now.
    CloseFile(_webResponse ? _webResponse->lastModified.value_or(engine::Time::UtcNow()) : MinTime);
    responseStream.reset();
    _webResponse.reset();
}

void ContentDownload::CloseFile(engine::CalendarTime time) {
    closed = true;
    if (state == ContentStateEnum::Failed && time != MinTime) WriteLastModified(time);
    const bool written = !fs.is_open() || static_cast<bool>(fs.flush());
    fs.close();
    if (!engine::FileExists(tempFileFullName)) return;
    if (state == ContentStateEnum::Completed) {
        if (!written) ThrowIfFailed(LastError(), tempFileFullName);
        ThrowIfFailed(engine::Files().Flush(tempFileFullName), tempFileFullName);
        ThrowIfFailed(engine::Files().Remove(fileFullName), fileFullName);
        ThrowIfFailed(engine::Files().Rename(tempFileFullName, fileFullName), fileFullName);
    } else if (time == MinTime) {
        ThrowIfFailed(engine::Files().Remove(tempFileFullName), tempFileFullName);
    }
}

void ContentDownload::OpenFile(bool isNew, bool failedRetry) {
    // Outside the retry: a folder that can't be made fails the start itself.
    ThrowIfFailed(engine::Files().CreateFolders(fileFullName.parent_path()), fileFullName);
    closed = false;
    errno = 0;
    std::error_code error;
    if (isNew || !engine::FileExists(tempFileFullName)) {
        engine::LogInfo("WebRequestDownload - OpenFile - create new file\n" + tempFileFullName.string());
        fs.open(tempFileFullName, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
        if (!fs) error = LastError();
        lastTimeCompletedLength = 0;
        lastModified = MinTime;
    } else {
        engine::LogInfo("WebRequestDownload - OpenFile - read old file\n" + tempFileFullName.string());
        fs.open(tempFileFullName, std::ios::binary | std::ios::in | std::ios::out);
        const std::streamoff kept = fs ? static_cast<std::streamoff>(fs.seekg(0, std::ios::end).tellg()) : -1;
        engine::CalendarTime time;
        if (!fs || kept < 0) {
            error = LastError();
        } else if (kept > Trailer && ReadLastModified(time)) {
            // The trailer is cut off here: a rest shorter than it would leave some of its digits behind the bytes.
            lastTimeCompletedLength = static_cast<std::uint64_t>(kept - Trailer);
            lastModified = time;
            fs.close();
            std::filesystem::resize_file(tempFileFullName, lastTimeCompletedLength, error);
            if (!error) fs.open(tempFileFullName, std::ios::binary | std::ios::in | std::ios::out | std::ios::ate);
            if (!error && !fs) error = LastError();
        } else {
            fs.seekp(0);
            lastTimeCompletedLength = 0;
            lastModified = MinTime;
        }
    }
    if (!error) return;

    engine::LogError(fmt::format("WebRequestDownload - OpenFile:{}\n{}", error.message(), tempFileFullName.string()));
    fs = {};
    lastTimeCompletedLength = 0;
    lastModified = MinTime;
    ThrowIfFailed(engine::Files().Remove(tempFileFullName), tempFileFullName);
    if (failedRetry) OpenFile(true, false);
}

bool ContentDownload::ReadLastModified(engine::CalendarTime& time) {
    if (!fs.is_open()) return false;
    const std::streamoff end = fs.seekg(0, std::ios::end).tellg();
    if (end <= Trailer) return false;
    std::string trailer(FILE_LAST_MODIFIED_SIZE, '\0');
    fs.seekg(end - Trailer).read(trailer.data(), Trailer);
    const auto ticks = fs ? engine::ParseNumber<std::int64_t>(trailer) : std::nullopt;
    fs.clear();
    if (!ticks) {
        engine::LogInfo("WebRequestDownload - ReadLastModified: the file doesn't end in a time");
        time = engine::Time::UtcNow();
        return false;
    }
    time = MinTime + std::chrono::floor<std::chrono::milliseconds>(Ticks(*ticks));
    return true;
}

bool ContentDownload::WriteLastModified(engine::CalendarTime time) {
    if (!fs.is_open()) return false;
    fs << fmt::format("{:0{}}", Ticks(time - MinTime).count(), FILE_LAST_MODIFIED_SIZE);
    return true;
}

void ContentDownload::SetWebResponse(std::unique_ptr<engine::HttpStream> response) {
    _webResponse = response->Response();
    responseStream = std::move(response);
}

void ContentDownload::Write(engine::ByteSpan bytes) {
    fs.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())).flush();
    RequireWritten();
}

void ContentDownload::RequireWritten() const {
    if (!fs) ThrowIfFailed(LastError(), tempFileFullName);
}

}  // namespace AssetBundleBrowser
