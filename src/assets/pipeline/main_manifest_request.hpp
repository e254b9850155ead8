#pragma once

#include <functional>

#include "assets/catalogue/main_manifest.hpp"
#include "assets/pipeline/file_request.hpp"

namespace ORVIK::Addressable {

using ManifestCallback = std::function<void(std::shared_ptr<const MainManifest>)>;

/// Reads the package's manifest into memory, or downloads the zipped one of another version and unpacks it over the one
/// in the persistent folder. It doesn't queue behind the bundles.
class MainManifestRequest final : public FileRequest {
public:
    enum class Pattern { StreamingAssets, Server };

    /// On failure these two end without a call.
    static engine::Routine LoadFromStreamingAssets(ManifestCallback onSucceed);
    static engine::Routine DownloadFromServer(std::string version, ManifestCallback onSucceed);

    MainManifestRequest(AddressableSystem& system, Pattern pattern, const engine::Path& path);

    engine::Routine SendRequest() override;
    void OnDownloadSucceed() override;

private:
    static engine::Routine Complete(std::shared_ptr<MainManifestRequest> request, ManifestCallback onSucceed);

    void LogFailure(EErrorCode code) const override;
    void LogDownloadFailure() const override;

    engine::Routine ReadFromPackage();

    Pattern _pattern;
    std::shared_ptr<const MainManifest> result;
};

}  // namespace ORVIK::Addressable
