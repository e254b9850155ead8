#include "base/net/web_request_download_test.hpp"

#include "engine/core/log.hpp"

namespace AssetBundleBrowser {
namespace {

constexpr std::int64_t KilobytesPerSecond = 200;

const engine::RegisterComponents<WebRequestDownloadTest> registration;

void LogProgress(WebRequestDownload&, std::int64_t bytes, float speed, float progress) {
    engine::LogInfo(engine::FormatText("---->{0}   {1}KB/S  {2}%", bytes, speed, progress * 100));
}

void LogFailure(WebRequestDownload& request) {
    engine::LogError(engine::EnumName(request.ErrorCode()));
}

}  // namespace

engine::Routine WebRequestDownloadTest::Download() {
    request.emplace(url);
    co_await request->StartYield(engine::AppFolders().persistent, "p001main", 0, LogProgress, LogFailure,
                                 KilobytesPerSecond);
    engine::LogError("----Finished");
}

}  // namespace AssetBundleBrowser
