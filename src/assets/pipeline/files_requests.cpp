#include "assets/pipeline/files_requests.hpp"

#include "assets/pipeline/addressable_system.hpp"
#include "assets/util/extensions.hpp"

namespace ORVIK::Addressable {

FilesRequests::FilesRequests(AddressableSystem& system) : system(system) {}

void FilesRequests::Add(const FileTask& task) {
    if (!Extensions::AddIfNotExist(subRequests, task)) return;
    task->mainRequests.push_back(weak_from_this());
    totalByteCount += task->totalByteCount;
}

void FilesRequests::OnSubRequestSucceed() {
    ++succeedCount;
    if (IsCompleteSuccessfully()) Succeed();
}

void FilesRequests::OnSubRequestFailed(const FileTask& task) {
    if (IsFaulted()) return;
    failedSubRequest = task;
    Failed();
}

void FilesRequests::Succeed() {
    system->SendEvent(MultipleFilesLoadEvents::SucceedEvent{shared_from_this()});
}

void FilesRequests::Failed() {
    system->SendEvent(MultipleFilesLoadEvents::FailedEvent{shared_from_this()});
}

void FilesRequests::OnProgress() {
    system->SendEvent(MultipleFilesLoadEvents::ProgressEvent{shared_from_this()});
}

std::int64_t FilesRequests::LoadedByteCount() const {
    std::int64_t sum = 0;
    for (const FileTask& task : subRequests) sum += task->LoadedByteCount();
    return sum;
}

}  // namespace ORVIK::Addressable
