#pragma once

#include <optional>

#include "base/net/web_request_download.hpp"
#include "engine/scene/component.hpp"

namespace AssetBundleBrowser {

/// For trying a server by hand: downloads one fixed file at a limited speed when it starts, and logs how that goes.
class WebRequestDownloadTest final : public engine::Component {
public:
    static void Describe(engine::Fields<WebRequestDownloadTest>& fields) {
        fields.Add("url", &WebRequestDownloadTest::url);
    }

private:
    void OnStart() override { StartRoutine(Download()); }
    engine::Routine Download();

    /// A folder, with its closing slash.
    std::string url;
    std::optional<WebRequestDownload> request;
};

}  // namespace AssetBundleBrowser
