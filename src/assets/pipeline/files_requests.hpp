#pragma once

#include "assets/pipeline/file_request.hpp"

namespace ORVIK::Addressable {

/// A batch of files, which its caller owns and polls. It fails with its first file that does, and succeeds when all
/// have; a failure doesn't stop the other files.
class FilesRequests final : public std::enable_shared_from_this<FilesRequests> {
public:
    explicit FilesRequests(AddressableSystem& system);

    void Add(const FileTask& task);

    void OnSubRequestSucceed();
    void OnSubRequestFailed(const FileTask& task);
    void OnProgress();

    bool IsCompleteSuccessfully() const { return succeedCount == subRequests.size(); }
    bool IsFaulted() const { return failedSubRequest != nullptr; }
    bool IsComplete() const { return IsCompleteSuccessfully() || IsFaulted(); }
    EErrorCode ErrorCode() const { return IsFaulted() ? failedSubRequest->ErrorCode() : EErrorCode::None; }
    const FileTask& FailedSubRequest() const { return failedSubRequest; }

    /// A file that was there already counts in full.
    std::int64_t LoadedByteCount() const;
    std::int64_t TotalByteCount() const { return totalByteCount; }
    /// In the order of their joining.
    const std::vector<FileTask>& SubRequests() const { return subRequests; }

private:
    /// Tell the batch's owner how it ended.
    void Succeed();
    void Failed();

    engine::Ref<AddressableSystem> system;
    std::vector<FileTask> subRequests;
    FileTask failedSubRequest;
    std::int64_t totalByteCount = 0;
    std::size_t succeedCount = 0;
};

/// Bundles are the only files that come in batches.
using AssetBundlesRequest = FilesRequests;

}  // namespace ORVIK::Addressable
