/*
 * Joins files to a batch and turns their single outcomes into one for the batch. The batch owns
 * its files while they point back weakly, so neither keeps the other alive in a circle.
 */
#include "assets/pipeline/files_requests.hpp"

#include "assets/pipeline/addressable_system.hpp"
#include "assets/util/extensions.hpp"

namespace ORVIK::Addressable {

FilesRequests::FilesRequests(AddressableSystem& system, std::int64_t totalByteCount)
    : system(system), totalByteCount(totalByteCount) {}

void FilesRequests::Add(const FileTask& task) {
    if (Extensions::AddIfNotExist(subRequests, task)) task->mainRequests.push_back(weak_from_this());
}

void AssetBundlesRequest::OnSubRequestSucceed(const FileTask& /*task*/) {
    ++succeedCount;
    if (succeedCount == subRequests.size()) Succeed();
}

void AssetBundlesRequest::OnSubRequestFailed(const FileTask& task) {
    // Only the first failure is kept and announced; later ones change nothing.
    if (isFaulted) return;
    failedSubRequest = task;
    Failed();
}

void AssetBundlesRequest::OnProgress() {
    // Summed afresh, since each file reports its total so far: files at 300 and 500 bytes give
    // 800.
    loadedByteCount = 0;
    for (const FileTask& task : subRequests) loadedByteCount += task->LoadedByteCount();
    SendEvent(MultipleFilesLoadEvents::ProgressEvent{shared_from_this()});
}

void AssetBundlesRequest::Succeed() {
    isFaulted = false;
    isComplete = isCompleteSuccessfully = true;
    SendEvent(MultipleFilesLoadEvents::SucceedEvent{shared_from_this()});
}

void AssetBundlesRequest::Failed() {
    isFaulted = isComplete = true;
    isCompleteSuccessfully = false;
    // The failed file must be stored before this call, as its code becomes the batch's.
    errorCode = failedSubRequest->ErrorCode();
    SendEvent(MultipleFilesLoadEvents::FailedEvent{shared_from_this()});
}

}  // namespace ORVIK::Addressable
