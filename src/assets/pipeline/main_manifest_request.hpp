#pragma once

#include "assets/catalogue/main_manifest.hpp"
#include "assets/pipeline/file_request.hpp"

namespace ORVIK::Addressable {

/// Reads the package's manifest into memory, or downloads the zipped one of another version and unpacks it over the one
/// in the persistent folder, for `MainManifest`'s two routines. It doesn't queue behind the bundles.
class MainManifestRequest final : public FileRequest {
public:
    enum class Pattern { StreamingAssets, Server };

    /// The URL is the package copy's for `StreamingAssets`, and the address below a download domain for `Server`.
    MainManifestRequest(AddressableSystem& system, Pattern pattern, std::string fileName, engine::Path localPath,
                        std::string url);

    engine::Routine SendRequest() override;
    void Succeed() override;
    /// Does nothing to a complete request.
    void Failed(EErrorCode code) override;
    void Progress(std::int64_t byteCount) override;
    void OnDownloadSucceed() override;
    /// Unlike a bundle's, not held back once the request is complete: only its own routine waits for it, by the flags.
    void OnDownloadFailed(EErrorCode code) override;

    /// Runs the request and hands on what it has read.
    static engine::Routine Complete(std::shared_ptr<MainManifestRequest> request, ManifestCallback onSucceed);
    std::shared_ptr<const MainManifest> result;

private:
    engine::Routine ReadFromPackage();

    Pattern _pattern;
};

}  // namespace ORVIK::Addressable
