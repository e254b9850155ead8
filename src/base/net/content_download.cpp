#include "base/net/content_download.hpp"

#include <cerrno>

#include "base/io/io_error.hpp"
#include "base/time/date_time.hpp"
#include "engine/core/log.hpp"

namespace AssetBundleBrowser {
namespace {

using ORVIK::IO::ThrowIfFailed;
using ORVIK::Time::Ticks;

/// Where the ticks of the trailer count from: the start of the year 1.
constexpr engine::CalendarTime TickOrigin = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

}  // namespace

ContentDownload::ContentDownload(engine::Path fileName) : fileFullName(std::move(fileName)), lastModified(TickOrigin) {
    ThrowIfFailed(engine::Files().CreateFolders(fileFullName.parent_path()), fileFullName);
    const bool resuming = engine::FileExists(tempFileFullName);
    engine::LogInfo(fmt::format("WebRequestDownload - OpenFile - {}\n{}",
                                resuming ? "read old file" : "create new file", tempFileFullName.string()));
    if (resuming) ReadLastModified();
}

ContentDownload::~ContentDownload() {
    // Without the server's time, kept bytes could not be vouched for when resuming.
    if (!fs.is_open() || length == 0 || lastModified == TickOrigin) {
        engine::Files().Remove(tempFileFullName);
    } else {
        WriteLastModified();
    }
}

void ContentDownload::WriteLastModified() {
    fs << fmt::format("{:0{}}", Ticks(lastModified - TickOrigin).count(), FILE_LAST_MODIFIED_SIZE);
}

void ContentDownload::ReadLastModified() {
    std::ifstream file(tempFileFullName, std::ios::binary);
    const std::streamoff kept = file.seekg(-std::streamoff{FILE_LAST_MODIFIED_SIZE}, std::ios::end).tellg();
    std::string trailer(FILE_LAST_MODIFIED_SIZE, '\0');
    if (kept <= 0 || !file.read(trailer.data(), FILE_LAST_MODIFIED_SIZE)) return;

    const auto ticks = engine::ParseNumber<std::int64_t>(trailer);
    if (!ticks) return engine::LogInfo("WebRequestDownload - ReadLastModified: the file doesn't end in a time");
    length = static_cast<std::uint64_t>(kept);
    lastModified = TickOrigin + std::chrono::floor<std::chrono::milliseconds>(Ticks(*ticks));
}

void ContentDownload::BeginWriting(std::uint64_t keptLength, engine::CalendarTime serverTime) {
    lastModified = serverTime;
    if (OpenFile(keptLength)) return;
    fs = {};
    ThrowIfFailed(engine::Files().Remove(tempFileFullName), tempFileFullName);
    OpenFile(0);
    RequireWritten();
}

bool ContentDownload::OpenFile(std::uint64_t keptLength) {
    length = keptLength;
    std::error_code error;
    if (length > 0) std::filesystem::resize_file(tempFileFullName, length, error);
    if (!error) {
        errno = 0;
        fs.open(tempFileFullName, std::ios::binary | (length > 0 ? std::ios::app : std::ios::trunc));
        if (!fs) error = {errno ? errno : EIO, std::generic_category()};
    }
    if (error)
        engine::LogError(
            fmt::format("WebRequestDownload - OpenFile:{}\n{}", error.message(), tempFileFullName.string()));
    return !error;
}

void ContentDownload::Write(engine::ByteSpan bytes) {
    fs << engine::AsText(bytes) << std::flush;
    RequireWritten();
    length += bytes.size();
}

bool ContentDownload::Complete() {
    fs.close();
    RequireWritten();
    state = ContentStateEnum::Completed;
    if (!engine::FileExists(tempFileFullName)) return false;
    ThrowIfFailed(engine::Files().Flush(tempFileFullName), tempFileFullName);
    ThrowIfFailed(engine::Files().Rename(tempFileFullName, fileFullName), fileFullName);
    return true;
}

void ContentDownload::RequireWritten() const {
    if (!fs) ThrowIfFailed({errno ? errno : EIO, std::generic_category()}, tempFileFullName);
}

}  // namespace AssetBundleBrowser
