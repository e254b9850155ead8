#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/settings/addressable_log.hpp"
#include "assets/settings/error_code.hpp"
#include "engine/core/bytes.hpp"
#include "engine/core/files.hpp"
#include "engine/core/routine.hpp"

namespace ORVIK::Addressable {

class AddressableSystem;
class Downloader;
class FilesRequests;
class MainManifest;

/// One file to bring to the device. It is shared by the batches that wait for it and by the queue that it is in, and
/// reports through `RequestEvents`.
class FileRequest : public std::enable_shared_from_this<FileRequest>, protected LogForwarders {
public:
    FileRequest(AddressableSystem& system, std::string fileName);
    virtual ~FileRequest();

    /// Ends when the request is complete or has been handed to the download queue.
    virtual engine::Routine SendRequest() = 0;
    virtual void Succeed() = 0;
    virtual void Failed(EErrorCode code) = 0;
    virtual void Progress(std::int64_t byteCount) = 0;
    /// The file is at its local path.
    virtual void OnDownloadSucceed() = 0;
    virtual void OnDownloadFailed(EErrorCode code) = 0;

    /// Why these bytes aren't the file, by the size and the CRC-32 where they are known in advance; none when they are.
    std::optional<std::string> WrongBytes(engine::ByteSpan bytes) const;
    /// The same two checks for a file that is counted and summed as it arrives.
    static std::optional<std::string> WrongSize(std::int64_t byteCount, std::int64_t expected);
    static std::optional<std::string> WrongCrc(std::uint32_t byteCrc, std::optional<std::uint32_t> expected);

    bool IsCompleted() const { return isCompleted; }
    bool IsFaulted() const { return isFaulted; }
    bool IsCompletedSuccessfully() const { return isCompletedSuccessfully; }
    /// Nothing here cancels a request: a cancelled transfer fails it.
    bool IsCanceled() const { return isCanceled; }
    EErrorCode ErrorCode() const { return errorCode; }
    std::int64_t LoadedByteCount() const { return loadedByteCount; }

    /// The manifest that the file belongs to, where it has one.
    std::weak_ptr<const MainManifest> mainManifest;
    const std::string fileName;
    engine::Path localPath;
    /// The copy in the package, where there is one.
    std::string packUrl;
    /// The file's path below a download domain.
    std::string address;
    /// -1 when it isn't known in advance.
    std::int64_t totalByteCount = -1;
    /// Whether a file that isn't on the device may be downloaded.
    bool allowDownload = false;
    /// The CRC-32 of the whole file, where it is known in advance: a transfer that ends with other bytes fails.
    std::optional<std::uint32_t> crc;
    /// The batches that wait for it, in the order of their joining.
    std::vector<std::weak_ptr<FilesRequests>> mainRequests;

    std::vector<std::string> serverDomains;
    std::unique_ptr<Downloader> downloader;
    engine::RoutineHandle downloadRoutine;

protected:
    /// Chooses the domains, asking the update service if none are known yet, and then asks for a transfer.
    engine::Routine CheckDomainAndNetworkThenCreateDownloader();

    /// Through the system's architecture; defined beside `AddressableSystem`, which it needs whole.
    template <class Event>
    void SendEvent(const Event& event) const;

    /// The steps that the kinds' outcomes share: each records the outcome and tells the batches.
    void MarkSucceeded();
    void Fault(EErrorCode code);
    void ReportProgress(std::int64_t byteCount);

    engine::Ref<AddressableSystem> system;

private:
    std::int64_t loadedByteCount = 0;
    EErrorCode errorCode = EErrorCode::None;
    bool isCompleted = false;
    bool isCompletedSuccessfully = false;
    bool isFaulted = false;
    bool isCanceled = false;
};

using FileTask = std::shared_ptr<FileRequest>;

}  // namespace ORVIK::Addressable
