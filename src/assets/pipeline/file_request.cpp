/*
 * Holds the steps that the kinds of file request share: recording an outcome and announcing it,
 * checking received bytes, and handing the file to the download queue. The flags are set before
 * the event goes out, so a listener that polls the request sees its final state.
 */
#include "assets/pipeline/file_request.hpp"

#include <fmt/format.h>

#include "assets/launch/launch_system.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/pipeline/downloader.hpp"
#include "assets/settings/constants.hpp"

namespace ORVIK::Addressable {
namespace {

/// The version and the time-out are not this request's business.
void TakeDomains(const std::string& /*resourceVersion*/, const std::string& serverUrl, int /*timeout*/) {
    Constants::SetRemoteDomains(serverUrl);
}

}  // namespace

FileRequest::FileRequest(AddressableSystem& system, std::string fileName)
    : fileName(std::move(fileName)), system(system) {}

// Defined here because the header only declares Downloader, and the owning pointer needs the whole
// type to delete it.
FileRequest::~FileRequest() = default;

void FileRequest::MarkSucceeded() {
    isFaulted = false;
    isCompleted = isCompletedSuccessfully = true;
    SendEvent(RequestEvents::SucceedEvent{shared_from_this()});
}

void FileRequest::Fault(EErrorCode code) {
    // Set before the event, since a batch copies the code from its failed file.
    errorCode = code;
    isFaulted = isCompleted = true;
    isCompletedSuccessfully = false;
    SendEvent(RequestEvents::FailedEvent{shared_from_this()});
}

void FileRequest::ReportProgress(std::int64_t byteCount) {
    loadedByteCount = byteCount;
    SendEvent(RequestEvents::ProgressEvent{shared_from_this()});
}

std::optional<std::string> FileRequest::WrongBytes(engine::ByteSpan bytes) const {
    // The size comes first, so a cut-off body is refused without summing it.
    if (auto wrongSize = WrongSize(std::ssize(bytes), totalByteCount)) return wrongSize;
    return crc ? WrongCrc(engine::Crc32(bytes), crc) : std::nullopt;
}

std::optional<std::string> FileRequest::WrongSize(std::int64_t byteCount, std::int64_t expected) {
    // An expected size of -1 or 0 lets any count pass; 900 bytes where 1000 are expected do not.
    if (expected <= 0 || byteCount == expected) return std::nullopt;
    return fmt::format("received {} of {} bytes", byteCount, expected);
}

std::optional<std::string> FileRequest::WrongCrc(std::uint32_t byteCrc, std::optional<std::uint32_t> expected) {
    if (!expected || byteCrc == *expected) return std::nullopt;
    return fmt::format("the file has the CRC-32 {}, not {}", byteCrc, *expected);
}

engine::Routine FileRequest::CheckDomainAndNetworkThenCreateDownloader() {
    // Keeps the request alive while the update service is asked, and is then what the queue
    // receives.
    const FileTask self = shared_from_this();
    const bool remote = Constants::UsesRemoteServer();
    if (remote && Constants::RemoteDomains().empty()) co_await LaunchSystem::HotUpdateServerRequest(TakeDomains);
    // Read only after the wait, because the answer fills the list. The request keeps its own list,
    // by which the transfer counts its domains.
    serverDomains = remote ? Constants::RemoteDomains() : Constants::LocalDomains();
    if (serverDomains.empty()) co_return OnDownloadFailed(EErrorCode::NetProblem);
    SendEvent(DownloadEvents::CreateEvent{self});
}

}  // namespace ORVIK::Addressable
