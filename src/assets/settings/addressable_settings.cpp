#include "assets/settings/addressable_settings.hpp"

#include <algorithm>

#include "assets/settings/addressable_log.hpp"
#include "assets/settings/constants.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"

namespace ORVIK::Addressable {
namespace {

using Constants::VARIANT_GROUP_MAX_COUNT;
using Constants::VARIANT_SUB_MAX_COUNT;

const engine::RegisterAssets<AddressableSettings> registration;

}  // namespace

void AddressableSettings::Describe(engine::Fields<AddressableSettings>& fields) {
    fields.Add("mode", &AddressableSettings::mode)
        .Add("bundleId", &AddressableSettings::bundleId)
        .Add("platform", &AddressableSettings::platform)
        .Add("channel", &AddressableSettings::channel)
        .Add("extendID", &AddressableSettings::extendID)
        .Add("updateServiceUrl", &AddressableSettings::updateServiceUrl)
        .Add("prefixPath", &AddressableSettings::prefixPath)
        .Add("lastEditorBuildVersion", &AddressableSettings::lastEditorBuildVersion)
        .Add("maxDownloadBytePerSecond", &AddressableSettings::maxDownloadBytePerSecond)
        .Add("maxExecutableRequestCount", &AddressableSettings::maxExecutableRequestCount)
        .Add("encryptKey", &AddressableSettings::encryptKey)
        .Add("logOnLoadAssetBundleFromMemory", &AddressableSettings::logOnLoadAssetBundleFromMemory)
        .Add("buildVariantNames", &AddressableSettings::buildVariantNames)
        .Add("activeVariant", &AddressableSettings::activeVariant)
        .Add("variantNames", &AddressableSettings::variantNames)
        .Add("enableLZ4Compress", &AddressableSettings::enableLZ4Compress)
        .Add("incrementalBuild", &AddressableSettings::incrementalBuild)
        .Add("strictMode", &AddressableSettings::strictMode);
}

AddressableSettings* AddressableSettings::Instance() {
    // The built-in store keeps what it has loaded.
    AddressableSettings* settings = engine::Resources().Load<AddressableSettings>("AddressableSettings").get();
    if (!settings) Logger::Error("没有加载到AddressableSettings");
    return settings;
}

std::vector<std::string>& AddressableSettings::VariantNames() {
    if (constexpr std::size_t Count = VARIANT_GROUP_MAX_COUNT * VARIANT_SUB_MAX_COUNT; variantNames.size() != Count) {
        variantNames.assign(Count, "");
        for (std::size_t i = 0; i < Count; i += VARIANT_SUB_MAX_COUNT) variantNames[i] = "Default";
    }
    return variantNames;
}

std::vector<std::string> AddressableSettings::GetVariantGroupNames(std::size_t group) {
    if (group >= VARIANT_GROUP_MAX_COUNT) return {};
    const auto names = std::span(VariantNames()).subspan(group * VARIANT_SUB_MAX_COUNT, VARIANT_SUB_MAX_COUNT);
    return {names.begin(), names.end()};
}

void AddressableSettings::SetVariantGroupNames(std::size_t group, std::span<const std::string> names) {
    const std::span all(VariantNames());
    const std::size_t start = group * VARIANT_SUB_MAX_COUNT;
    if (start >= all.size()) return engine::LogError(fmt::format("StartIndex:{} 超过最大数:{}", start, all.size()));
    std::ranges::copy(names.first(std::min(names.size(), all.size() - start)), all.subspan(start).begin());
}

}  // namespace ORVIK::Addressable
