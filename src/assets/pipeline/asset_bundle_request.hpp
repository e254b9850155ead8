#pragma once

#include "assets/catalogue/main_manifest.hpp"
#include "assets/pipeline/file_request.hpp"

namespace ORVIK::Addressable {

/// Brings one bundle to the persistent folder: from the package if that has it, and else from a server.
class AssetBundleRequest final : public FileRequest {
public:
    /// The file name is the request key, the group's name and CRC.
    AssetBundleRequest(AddressableSystem& system, std::string fileName, const MainManifest& mainManifest,
                       const GroupManifest& manifest, bool allowDownload);

    engine::Routine SendRequest() override;
    void Succeed() override;
    /// The first outcome stays: these two do nothing to a complete request.
    void Failed(EErrorCode code) override;
    void Progress(std::int64_t byteCount) override;
    void OnDownloadSucceed() override;
    void OnDownloadFailed(EErrorCode code) override;

    /// Set when it is queued for its turn, which comes once in its life.
    bool isStarted = false;

private:
    engine::Routine CopyFromPackage();
    void SucceedWhole();

    GroupManifest manifest;
};

}  // namespace ORVIK::Addressable
