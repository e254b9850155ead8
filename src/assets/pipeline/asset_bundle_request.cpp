/*
 * Takes one bundle file through its possible sources in order: already on the device, copied from
 * the package, downloaded. A failed copy is only logged and leaves the request open for the next
 * source, while a full disk or a forbidden download ends it. The download runs as a routine of its
 * own, and its outcome comes back through OnDownloadSucceed or OnDownloadFailed after the turn in
 * the queue has ended.
 */
#include "assets/pipeline/asset_bundle_request.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "assets/loading/asset_bundle_utility.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/pipeline/downloader.hpp"
#include "assets/settings/constants.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/platform/http.hpp"

namespace ORVIK::Addressable {

AssetBundleRequest::AssetBundleRequest(AddressableSystem& system, std::string fileName,
                                       const MainManifest& mainManifest, const GroupManifest& manifest,
                                       bool allowDownload)
    : FileRequest(system, std::move(fileName)), manifest(manifest) {
    // Held weakly, so a waiting request doesn't keep an outdated manifest alive. The group's own
    // entry is copied and stays valid regardless.
    this->mainManifest = mainManifest.weak_from_this();
    this->allowDownload = allowDownload;
    localPath = AssetBundleUtility::GetSavePath(mainManifest, manifest);
    // Escaped, or a name holding "#" or "%" would read another file of the package, or none.
    packUrl = Constants::PackDomain() + engine::EscapeUrl(this->fileName);
    // Has no server domain yet: Downloader::Url puts the current one in front when the request has
    // any.
    address = fmt::format("{}/{}/{}", Constants::FolderAddress(), mainManifest.resourceVersion, this->fileName);
    totalByteCount = manifest.size;
    crc = manifest.crc;
}

engine::Routine AssetBundleRequest::SendRequest() {
    // Checked when the turn comes and not when the request is made, since the file may have
    // arrived or been loaded in between.
    if (!AssetBundleUtility::IsNeedRequest(manifest)) co_return SucceedWhole();
    Log("无法同步加载，开始异步请求AB包：{}", fileName);
    // Covers the package copy as well as the download, as both write the whole file. A size of
    // zero skips the check.
    if (totalByteCount > 0 && !AddressableHelper::RequireSpace(totalByteCount)) co_return Failed(EErrorCode::DiskFull);

    if (manifest.embedded) co_await CopyFromPackage();
    // The copy reports success only by completing the request; if it is still open here, the
    // package couldn't supply the file.
    if (IsCompleted()) co_return;
    if (!allowDownload) co_return Failed(EErrorCode::FileLost);
    // On its own, so that the files behind this one needn't wait for the update service.
    engine::StartRoutine(*system->behaviour, CheckDomainAndNetworkThenCreateDownloader());
}

engine::Routine AssetBundleRequest::CopyFromPackage() {
    engine::WebRequest request(packUrl);
    while (!request.IsDone()) co_await engine::NextFrame();

    if (!request.Succeeded()) {
        Log("[Android]从StreamingAssets获取AB包失败：{}，失败原因为：{}", packUrl, request.Error());
    } else if (const std::optional<std::string> wrongBytes = WrongBytes(request.Body())) {
        // The package's copy is damaged: the file is fetched from a server where that is allowed.
        Log("[Android]转移AB包失败：{} -> {}，失败原因为：{}", packUrl, localPath.string(), *wrongBytes);
    } else if (const std::error_code error = engine::WriteFileAtomically(localPath, request.Body())) {
        Log("[Android]转移AB包失败：{} -> {}，失败原因为：{}", packUrl, localPath.string(), error.message());
    } else {
        Log("[Android]转移AB包成功：{} -> {}", packUrl, localPath.string());
        // Clears the damage mark before success is announced, so that whoever reacts to it no
        // longer sees the file as needing a request.
        AssetBundleUtility::OnFileReplaced(manifest);
        SucceedWhole();
    }
}

void AssetBundleRequest::OnDownloadSucceed() {
    Log("下载AB包成功：{} -> {}", downloader->Url(), localPath.string());
    AssetBundleUtility::OnFileReplaced(manifest);
    SucceedWhole();
}

void AssetBundleRequest::SucceedWhole() {
    // Reports the full size even when nothing was transferred, and does so before completion, so
    // that the batch's sum already includes this file when it hears of the success.
    Progress(totalByteCount);
    Succeed();
}

void AssetBundleRequest::Succeed() {
    MarkSucceeded();
}

void AssetBundleRequest::Failed(EErrorCode code) {
    if (IsCompleted()) return;
    Log("加载AB包失败：{} {}", fileName, engine::EnumName(code));
    Fault(code);
}

void AssetBundleRequest::Progress(std::int64_t byteCount) {
    ReportProgress(byteCount);
}

void AssetBundleRequest::OnDownloadFailed(EErrorCode code) {
    // A late download failure mustn't overturn an outcome that is already recorded.
    if (IsCompleted()) return;
    Log("下载AB包失败：{}", fileName);
    Fault(code);
}

}  // namespace ORVIK::Addressable
