#include "base/net/content_download.hpp"

#include <cerrno>

#include "base/io/io_error.hpp"
#include "base/time/date_time.hpp"
#include "engine/core/log.hpp"

namespace AssetBundleBrowser {
namespace {

using ORVIK::IO::ThrowIfFailed;
using ORVIK::Time::Ticks;

/// The trailer is this many decimal digits: the ticks since the start of the year 1.
constexpr std::size_t TrailerSize = 32;
constexpr engine::CalendarTime TickOrigin = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

}  // namespace

ContentDownload::ContentDownload(engine::Path fileFullName)
    : target(std::move(fileFullName)), lastModified(TickOrigin) {
    ThrowIfFailed(engine::Files().CreateFolders(target.parent_path()), target);
    const bool resuming = engine::FileExists(temporary);
    engine::LogInfo(fmt::format("WebRequestDownload - OpenFile - {}\n{}",
                                resuming ? "read old file" : "create new file", temporary.string()));
    if (resuming) ReadTrailer();
}

ContentDownload::~ContentDownload() {
    // Without the server's time, kept bytes could not be vouched for when resuming.
    if (!stream.is_open() || length == 0 || lastModified == TickOrigin) {
        engine::Files().Remove(temporary);
    } else {
        stream << fmt::format("{:0{}}", Ticks(lastModified - TickOrigin).count(), TrailerSize);
    }
}

void ContentDownload::ReadTrailer() {
    std::ifstream file(temporary, std::ios::binary);
    const std::streamoff kept = file.seekg(-std::streamoff{TrailerSize}, std::ios::end).tellg();
    std::string trailer(TrailerSize, '\0');
    if (kept <= 0 || !file.read(trailer.data(), TrailerSize)) return;

    const auto ticks = engine::ParseNumber<std::int64_t>(trailer);
    if (!ticks) return engine::LogInfo("WebRequestDownload - ReadLastModified: the file doesn't end in a time");
    length = static_cast<std::uint64_t>(kept);
    lastModified = TickOrigin + std::chrono::floor<std::chrono::milliseconds>(Ticks(*ticks));
}

void ContentDownload::BeginWriting(std::uint64_t keptLength, engine::CalendarTime serverTime) {
    lastModified = serverTime;
    if (OpenFile(keptLength)) return;
    stream = {};
    ThrowIfFailed(engine::Files().Remove(temporary), temporary);
    OpenFile(0);
    RequireWritten();
}

bool ContentDownload::OpenFile(std::uint64_t keptLength) {
    length = keptLength;
    std::error_code error;
    if (length > 0) std::filesystem::resize_file(temporary, length, error);
    if (!error) {
        errno = 0;
        stream.open(temporary, std::ios::binary | (length > 0 ? std::ios::app : std::ios::trunc));
        if (!stream) error = {errno ? errno : EIO, std::generic_category()};
    }
    if (error)
        engine::LogError(fmt::format("WebRequestDownload - OpenFile:{}\n{}", error.message(), temporary.string()));
    return !error;
}

void ContentDownload::Write(engine::ByteSpan bytes) {
    stream << engine::AsText(bytes) << std::flush;
    RequireWritten();
    length += bytes.size();
}

bool ContentDownload::Complete() {
    stream.close();
    RequireWritten();
    state = ContentStateEnum::Completed;
    if (!engine::FileExists(temporary)) return false;
    ThrowIfFailed(engine::Files().Flush(temporary), temporary);
    ThrowIfFailed(engine::Files().Rename(temporary, target), target);
    return true;
}

void ContentDownload::RequireWritten() const {
    if (!stream) ThrowIfFailed({errno ? errno : EIO, std::generic_category()}, temporary);
}

}  // namespace AssetBundleBrowser
