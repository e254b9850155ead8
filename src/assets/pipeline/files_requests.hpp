#pragma once

#include "assets/pipeline/file_request.hpp"

namespace ORVIK::Addressable {

/// A batch of files, which its caller owns and polls. Its kinds say how it ends.
class FilesRequests : public std::enable_shared_from_this<FilesRequests>, protected LogForwarders {
public:
    virtual ~FilesRequests() = default;
    FilesRequests(const FilesRequests&) = delete;
    FilesRequests& operator=(const FilesRequests&) = delete;

    /// Joins the file and the batch; a file joins once.
    void Add(const FileTask& task);

    virtual void OnSubRequestSucceed(const FileTask& task) = 0;
    virtual void OnSubRequestFailed(const FileTask& task) = 0;
    virtual void OnProgress() = 0;
    /// Tell the batch's owner how it ended.
    virtual void Succeed() = 0;
    virtual void Failed() = 0;

    bool IsComplete() const { return isComplete; }
    bool IsCompleteSuccessfully() const { return isCompleteSuccessfully; }
    bool IsFaulted() const { return isFaulted; }
    EErrorCode ErrorCode() const { return errorCode; }
    const FileTask& FailedSubRequest() const { return failedSubRequest; }
    std::int64_t LoadedByteCount() const { return loadedByteCount; }
    std::int64_t TotalByteCount() const { return totalByteCount; }
    /// In the order of their joining.
    const std::vector<FileTask>& SubRequests() const { return subRequests; }

protected:
    /// The total is the sum of the sizes of the files that are to join.
    FilesRequests(AddressableSystem& system, std::int64_t totalByteCount);

    /// Through the system's architecture; defined beside `AddressableSystem`, which it needs whole.
    template <class Event>
    void SendEvent(const Event& event) const;

    engine::Ref<AddressableSystem> system;
    std::vector<FileTask> subRequests;
    /// What the files have reported, summed again at each report.
    std::int64_t loadedByteCount = 0;
    std::int64_t totalByteCount;
    bool isComplete = false;
    bool isCompleteSuccessfully = false;
    bool isFaulted = false;
    /// The first failed file's.
    EErrorCode errorCode = EErrorCode::None;
    FileTask failedSubRequest;
    std::size_t succeedCount = 0;
};

/// A batch of bundles. It fails with its first file that does, and succeeds when all have; a failure doesn't stop the
/// other files.
class AssetBundlesRequest final : public FilesRequests {
public:
    AssetBundlesRequest(AddressableSystem& system, std::int64_t totalByteCount)
        : FilesRequests(system, totalByteCount) {}

    void OnSubRequestSucceed(const FileTask& task) override;
    void OnSubRequestFailed(const FileTask& task) override;
    /// A file that was there already counts in full.
    void OnProgress() override;
    void Succeed() override;
    void Failed() override;
};

}  // namespace ORVIK::Addressable
