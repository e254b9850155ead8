#include "assets/pipeline/downloader.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/settings/constants.hpp"

namespace ORVIK::Addressable {

std::string Downloader::Url() const {
    return task.serverDomains.empty() ? task.address : task.serverDomains[domainIndex] + task.address;
}

engine::Routine Downloader::SendRequest() {
    isStarted = true;
    co_await Transfer();
    isCompleted = true;
}

void Downloader::MarkFailed(Failure reason) {
    if (failedException) {
        Logger::Info("重复标记失败：{}，已存在失败原因：{}，新失败原因为：{}，请检查代码", Url(),
                     failedException->message, reason.message);
    } else {
        failedException = std::move(reason);
    }
}

bool Downloader::Cancel(const Failure& reason) {
    if (isCanceled || isCompleted) return false;
    failedException = reason;
    isCanceled = true;
    if (isStarted) {
        Logger::Info("下载过程中被取消：{}，原因是：{}", Url(), reason.message);
    } else {
        Logger::Info("等待队列中被取消：{}，原因是：{}", Url(), reason.message);
    }
    Stop();
    return true;
}

void Downloader::Reinitialize() {
    failedException.reset();
    isStarted = isCanceled = isCompleted = false;
}

bool Downloader::RequireSpace(std::int64_t byteCount) {
    if (byteCount <= 0 || AddressableHelper::RequireSpace(byteCount)) return true;
    MarkFailed({EErrorCode::DiskFull, Constants::DISK_FULL});
    return false;
}

void Downloader::Report(std::int64_t byteCount) {
    downloadedByteCount = byteCount;
    if (task.totalByteCount > 0) task.Progress(byteCount);
}

}  // namespace ORVIK::Addressable
