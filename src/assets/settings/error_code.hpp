#pragma once

namespace ORVIK::Addressable {

/// How a launch, bundle or download operation ended. Nothing here loads code, so the five about code never occur.
enum class EErrorCode {
    None,
    AOTMetaDataLoadFailed,
    CodePatchPackedDataLoadFailed,
    CodePatchUpdateDataLoadFailed,
    CodePatchToAssemblyFailed,
    HotUpdateAssemblyLoadFailed,
    FileCorrupt,
    NetProblem,
    DiskFull,
    FileLost,
    Unknown,
};

/// What the tracking hook is told of, by number.
enum class EHotUpdateAction {
    DownloadStart = 1,
    DownloadSucceed,
    DownloadFailed,
    UpdateResourceVersion,
    ForceUpdateRequestStart,
    HotUpdateRequestStart,
    HotUpdateRequestEnd,
};

enum class EHotUpdateDllLoadResult { Succeed, FileLost, LoadFailed };

}  // namespace ORVIK::Addressable
