#include "assets/pipeline/main_manifest_request.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/pipeline/downloader.hpp"
#include "assets/settings/constants.hpp"
#include "base/io/io_error.hpp"
#include "base/io/zip_helper.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/platform/http.hpp"

namespace ORVIK::Addressable {
namespace {

constexpr std::int64_t RoomForManifest = 10 * Constants::MB;

}  // namespace

engine::Routine MainManifest::LoadFromStreamingAssets(ManifestCallback onSucceed) {
    const std::string fileName(Constants::MAIN_MANIFEST_NAME);
    return MainManifestRequest::Complete(
        std::make_shared<MainManifestRequest>(*AddressableSystem::Instance(),
                                              MainManifestRequest::Pattern::StreamingAssets, fileName,
                                              GetMainManifestSavePath(), Constants::PackDomain() + fileName),
        std::move(onSucceed));
}

engine::Routine MainManifest::DownloadFromServer(std::string version, ManifestCallback onSucceed) {
    const engine::Path archive = GetMainManifestSavePath().replace_extension(Constants::ZIP_EXTENSION);
    const std::string fileName = archive.filename();
    return MainManifestRequest::Complete(
        std::make_shared<MainManifestRequest>(*AddressableSystem::Instance(), MainManifestRequest::Pattern::Server,
                                              fileName, archive,
                                              fmt::format("{}/{}/{}", Constants::FolderAddress(), version, fileName)),
        std::move(onSucceed));
}

engine::Routine MainManifestRequest::Complete(std::shared_ptr<MainManifestRequest> request,
                                              ManifestCallback onSucceed) {
    co_await request->SendRequest();
    while (!request->IsCompleted()) co_await engine::NextFrame();
    if (request->IsCompletedSuccessfully()) onSucceed(request->result);
}

MainManifestRequest::MainManifestRequest(AddressableSystem& system, Pattern pattern, std::string fileName,
                                         engine::Path localPath, std::string url)
    : FileRequest(system, std::move(fileName)), _pattern(pattern) {
    this->localPath = std::move(localPath);
    (pattern == Pattern::Server ? address : packUrl) = std::move(url);
}

engine::Routine MainManifestRequest::SendRequest() {
    return _pattern == Pattern::Server ? CheckDomainAndNetworkThenCreateDownloader() : ReadFromPackage();
}

engine::Routine MainManifestRequest::ReadFromPackage() {
    if (!AddressableHelper::RequireSpace(RoomForManifest)) co_return Failed(EErrorCode::DiskFull);
    Log("[Android]开始从安装包加载资源清单：{}", packUrl);
    engine::WebRequest request(packUrl);
    while (!request.IsDone()) co_await engine::NextFrame();

    try {
        if (!request.Succeeded()) throw IO::IOError(request.Error());
        result = MainManifest::FromBytes(request.Body());
    } catch (const std::runtime_error& error) {
        Log("[Android]从安装包加载资源清单失败：{}，错误为：{}", packUrl, error.what());
        co_return Failed(EErrorCode::FileLost);
    }
    Log("[Android]从安装包加载资源清单成功：{}", packUrl);
    Succeed();
}

void MainManifestRequest::OnDownloadSucceed() {
    const engine::Path manifestPath = MainManifest::GetMainManifestSavePath();
    try {
        // Or an archive without a manifest would pass the old one off as its own.
        IO::ThrowIfFailed(engine::Files().Remove(manifestPath), manifestPath);
        ZipHelper::UnzipFile(localPath, manifestPath.parent_path() / "");
        Log("解压二进制文件{}到{}", localPath.string(), manifestPath.string());
        result = MainManifest::FromBytes(IO::ReadAllBytes(manifestPath));
    } catch (const std::runtime_error& error) {
        LogError("加载服务器资源清单文件失败：{}，错误为：{}", localPath.string(), error.what());
        return OnDownloadFailed(EErrorCode::NetProblem);
    }
    Log("加载服务器资源清单文件成功：{}", manifestPath.string());
    Succeed();
}

void MainManifestRequest::Succeed() {
    MarkSucceeded();
}

void MainManifestRequest::Failed(EErrorCode code) {
    if (IsCompleted()) return;
    Log("加载清单文件失败，{}", engine::EnumName(code));
    Fault(code);
}

void MainManifestRequest::Progress(std::int64_t byteCount) {
    ReportProgress(byteCount);
}

void MainManifestRequest::OnDownloadFailed(EErrorCode code) {
    Log("下载服务器资源清单文件失败：{} -> {}", downloader ? downloader->Url() : address, localPath.string());
    Fault(code);
}

}  // namespace ORVIK::Addressable
