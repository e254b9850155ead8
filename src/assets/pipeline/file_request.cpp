#include "assets/pipeline/file_request.hpp"

#include "assets/launch/update_queries.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/pipeline/downloader.hpp"
#include "assets/settings/constants.hpp"

namespace ORVIK::Addressable {
namespace {

void TakeDomains(const UpdateQueries::HotUpdate& update) {
    Constants::SetRemoteDomains(update.serverUrl);
}

}  // namespace

FileRequest::FileRequest(AddressableSystem& system, std::string fileName)
    : fileName(std::move(fileName)), system(system) {}

FileRequest::~FileRequest() = default;

void FileRequest::Succeed() {
    isCompleted = true;
    system->SendEvent(RequestEvents::SucceedEvent{shared_from_this()});
}

void FileRequest::Failed(EErrorCode code) {
    if (isCompleted) return;
    LogFailure(code);
    Fault(code);
}

void FileRequest::OnDownloadFailed(EErrorCode code) {
    if (isCompleted) return;
    LogDownloadFailure();
    Fault(code);
}

void FileRequest::Fault(EErrorCode code) {
    errorCode = code;
    isCompleted = true;
    system->SendEvent(RequestEvents::FailedEvent{shared_from_this()});
}

void FileRequest::Progress(std::int64_t byteCount) {
    loadedByteCount = byteCount;
    system->SendEvent(RequestEvents::ProgressEvent{shared_from_this()});
}

engine::Routine FileRequest::CheckDomainAndNetworkThenCreateDownloader() {
    const FileTask self = shared_from_this();
    const bool remote = Constants::UsesRemoteServer();
    if (remote && Constants::RemoteDomains().empty()) co_await UpdateQueries::HotUpdateServerRequest(TakeDomains);
    serverDomains = remote ? Constants::RemoteDomains() : Constants::LocalDomains();
    if (serverDomains.empty()) co_return OnDownloadFailed(EErrorCode::NetProblem);
    system->SendEvent(DownloadEvents::CreateEvent{self});
}

}  // namespace ORVIK::Addressable
