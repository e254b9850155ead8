#include "assets/settings/constants.hpp"

#include "assets/settings/addressable_log.hpp"
#include "assets/util/extensions.hpp"
#include "engine/core/global.hpp"
#include "engine/core/preferences.hpp"
#include "engine/platform/http.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK::Addressable::Constants {
namespace {

/// The library's settings as the launch has set them.
struct State {
    std::uint32_t activatedVariant = DEFAULT_GROUP_VARIANT_VALUE;
    int timeout = 30;
    std::vector<std::string> remoteDomains;
    std::vector<std::string> localDomains;
    std::string folderAddress;
};

State& Current() {
    return engine::Global<State>();
}

std::string ServiceUrl(const char* path) {
    const AddressableSettings* settings = Setting();
    return !settings || settings->updateServiceUrl.empty() ? "" : settings->updateServiceUrl + path;
}

}  // namespace

AddressableSettings* Setting() {
    return AddressableSettings::Instance();
}

EMode Mode() {
    const AddressableSettings* settings = AddressableSettings::Instance();
    const EMode mode = settings ? settings->mode : EMode::Development;
    if (mode == EMode::Development && !engine::App().IsDevelopment()) Logger::Error("开发模式只能在Editor中使用");
    return mode;
}

bool UsesRemoteServer() {
    const EMode mode = Mode();
    return mode == EMode::PrivateServer || mode == EMode::PublicServer;
}

std::string PrefixPath() {
    const AddressableSettings* settings = AddressableSettings::Instance();
    std::string prefix = settings ? settings->prefixPath : "";
    if (prefix.empty()) Logger::Error("必须给定一个用于路径拼接的前缀路径");
    return prefix;
}

std::string HotUpdateUrl() {
    return ServiceUrl("/engine_up/hot-update/resource");
}

std::string ForceUpdateUrl() {
    return ServiceUrl("/engine_up/force-update/config");
}

std::string PersistentDataUrl() {
    return Extensions::ToURL(PersistentDataPath());
}

std::string StreamingAssetsUrl() {
    return Extensions::ToURL(StreamingAssetsPath());
}

engine::Path LocalFolderPath() {
    return PersistentDataPath() / ASSETBUNDLE_FOLDER_NAME;
}

engine::Path PackFolderPath() {
    return StreamingAssetsPath() / ASSETBUNDLE_FOLDER_NAME;
}

engine::Path OutputFolderPath() {
    return (StreamingAssetsPath() / ".." / ASSETBUNDLE_FOLDER_NAME / "Outputs").lexically_normal();
}

std::string PackDomain() {
    return Extensions::ToURL(PackFolderPath()) + FORWARD_SLASH;
}

const std::vector<std::string>& LocalDomains() {
    std::vector<std::string>& domains = Current().localDomains;
    if (domains.empty()) domains = {Extensions::ToURL(OutputFolderPath()) + FORWARD_SLASH};
    return domains;
}

const std::vector<std::string>& RemoteDomains() {
    return Current().remoteDomains;
}

void SetRemoteDomains(std::string_view serverUrl) {
    if (serverUrl.empty()) return;
    Current().remoteDomains.clear();
    for (const std::string_view domain : engine::Split(serverUrl, {&COMMA, 1})) {
        if (engine::IsSecureUrl(domain)) {
            Current().remoteDomains.emplace_back(domain);
        } else if (!domain.empty()) {
            Logger::Error("refused a download domain that isn't HTTPS: {}", domain);
        }
    }
}

const std::string& FolderAddress() {
    std::string& address = Current().folderAddress;
    // Without settings the address stays empty, and the next read tries again.
    const AddressableSettings* settings = address.empty() ? Setting() : nullptr;
    if (settings) {
        address =
            fmt::format("{}/{}/{}/{}", settings->bundleId, settings->platform, settings->channel, settings->customId());
    }
    return address;
}

std::uint32_t ActivatedVariant() {
    return Current().activatedVariant;
}

void SetActivatedVariant(std::uint32_t variant) {
    Current().activatedVariant = variant;
}

int Timeout() {
    return Current().timeout;
}

void SetTimeout(int seconds) {
    if (seconds > 0) Current().timeout = seconds;
}

std::string LastValidResourceVersion() {
    return engine::Preferences().GetString(RESOURCE_VERSION_KEY);
}

void SetLastValidResourceVersion(std::string_view version) {
    engine::Preferences().SetString(RESOURCE_VERSION_KEY, version);
}

std::string GetAppVersionNumber(std::string_view version) {
    std::string joined;
    for (const std::string_view part : engine::Split(version, {&DOT, 1})) {
        if (!engine::ParseNumber<std::int32_t>(part)) {
            Logger::Error("{}存在有无效字符串", version);
            return {};
        }
        if (!joined.empty() && part.size() == 1) joined += '0';
        joined += part;
    }
    if (engine::ParseNumber<std::int32_t>(joined)) return joined;
    Logger::Error("{}无法转为int", joined);
    return {};
}

std::string GetAppVersionNumber() {
    return GetAppVersionNumber(engine::Application::Version());
}

}  // namespace ORVIK::Addressable::Constants
