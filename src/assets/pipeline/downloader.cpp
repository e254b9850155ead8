/*
 * Keeps the state of one download on behalf of its request: the address in use, the flags for its
 * course, and the reason if it fails or is cancelled. Failure and cancellation are recorded first,
 * and Complete then derives success from the absence of both. The SendRequest here only marks the
 * start and transfers nothing.
 */
#include "assets/pipeline/downloader.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/settings/constants.hpp"

namespace ORVIK::Addressable {

void Downloader::Initialize(FileRequest& task, DownloaderSystem& system) {
    this->task = &task;
    this->system = &system;
}

std::string Downloader::Url() const {
    // When there are domains, `domainIndex` must lie within the list, as it isn't checked here.
    return task->serverDomains.empty() ? task->address : task->serverDomains[domainIndex] + task->address;
}

engine::Routine Downloader::SendRequest() {
    isStarted = true;
    co_return;
}

void Downloader::MarkFailed(EErrorCode errorCode, std::string failedException) {
    // The first failure keeps its code and reason; a later one is only logged.
    if (isFaulted) {
        Logger::Info("重复标记失败：{}，已存在失败原因：{}，新失败原因为：{}，请检查代码", Url(),
                     this->failedException.value_or(""), failedException);
        return;
    }
    this->failedException = std::move(failedException);
    isFaulted = true;
    this->errorCode = errorCode;
}

bool Downloader::RecordCancel(EErrorCode code, std::string cancelException) {
    // False tells the caller that nothing changed, because the download had already ended or been
    // cancelled. A recorded fault doesn't prevent cancelling, and its code and reason are then
    // replaced.
    if (isCanceled || isCompleted) return false;
    failedException = std::move(cancelException);
    isCanceled = true;
    errorCode = code;
    if (isStarted) {
        Logger::Info("下载过程中被取消：{}，原因是：{}", Url(), *failedException);
    } else {
        Logger::Info("等待队列中被取消：{}，原因是：{}", Url(), *failedException);
    }
    return true;
}

void Downloader::Complete() {
    // Worked out once, at this moment, so a failure must be marked before this call to count.
    isCompletedSuccessfully = !isFaulted && !isCanceled;
    isCompleted = true;
}

void Downloader::ClearFailure() {
    errorCode = EErrorCode::None;
    failedException.reset();
}

void Downloader::Reinitialize() {
    // Resets only the flags; the error code and reason are left to ClearFailure.
    isFaulted = isStarted = isCanceled = isCompleted = isCompletedSuccessfully = false;
}

bool Downloader::RequireSpace(std::int64_t byteCount) {
    // A count of zero or less needs no room and passes without asking.
    if (byteCount <= 0 || AddressableHelper::RequireSpace(byteCount)) return true;
    MarkFailed(EErrorCode::DiskFull, std::string(Constants::DISK_FULL));
    return false;
}

void Downloader::Report(std::int64_t byteCount) {
    downloadedByteCount = byteCount;
    // With an unknown total the count is kept here, but the request isn't told.
    if (task->totalByteCount > 0) task->Progress(byteCount);
}

}  // namespace ORVIK::Addressable
