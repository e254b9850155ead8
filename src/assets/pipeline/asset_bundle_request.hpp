#pragma once

#include "assets/catalogue/main_manifest.hpp"
#include "assets/pipeline/file_request.hpp"

namespace ORVIK::Addressable {

/// Brings one bundle to the persistent folder: from the package if that has it, and else from a server.
class AssetBundleRequest final : public FileRequest {
public:
    AssetBundleRequest(AddressableSystem& system, const MainManifest& mainManifest, const GroupManifest& manifest,
                       bool allowDownload);

    engine::Routine SendRequest() override;
    void OnDownloadSucceed() override;

    /// Set when it is queued for its turn, which comes once in its life.
    bool isStarted = false;

private:
    void LogFailure(EErrorCode code) const override;
    void LogDownloadFailure() const override;

    engine::Routine CopyFromPackage();
    void SucceedWhole();

    GroupManifest manifest;
};

}  // namespace ORVIK::Addressable
