/*
 * Looks a setting up in two layers: first the server's value in the preferences, then the default
 * from the packed file, which is read on the first lookup. The number getters build on the text
 * lookup and parse what it finds. The defaults stay in the engine's global state.
 */
#include "game/flow/shell/remote_config.hpp"

#include <fmt/format.h>

#include "base/io/property_list.hpp"
#include "base/io/text_files.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/strings.hpp"

namespace torvane::RemoteConfig {
namespace {

/// The remote settings' defaults, read once from the packed property list.
struct Defaults {
    bool read = false;
    engine::StringMap<std::string> defaultValueDict;
};

template <class Number>
Number GetNumber(std::string_view key) {
    engine::LogInfo(fmt::format("RemoteConfig: get {}", key));
    const auto text = GetRemoteConfigValue(key);
    // A missing key and a stored "0" look the same to the caller here; GetRemoteConfigValue tells
    // them apart, as it returns nullopt for the missing one.
    if (!text) return 0;
    const auto number = engine::ParseNumber<Number>(*text);
    if (!number) throw std::invalid_argument(fmt::format("the remote value {} is no number: {}", key, *text));
    return *number;
}

}  // namespace

bool IsInited() {
    return engine::Preferences().GetInt(remoteConfigInitKey) == 1;
}

void ReadLocalConfigInfo() {
    Defaults& defaults = engine::Global<Defaults>();
    // Marked as read before the file is opened, so a file that is empty or fails to parse is not
    // tried again on later lookups.
    if (std::exchange(defaults.read, true)) return;
    const std::string text =
        AssetBundleBrowser::FileHelper::ReadStreamingAssetsFileAllText(std::string(localConfigFile));
    if (text.empty()) return;
    // The parsed list is held by the loop itself, so it stays alive while its items are walked.
    for (const engine::Value list = ORVIK::ParsePropertyList(text); const engine::Value& entry : list.Items()) {
        defaults.defaultValueDict.try_emplace(entry.At("ConfigId").Text(), entry.At("DefaultValue").Text());
    }
}

std::optional<std::string> GetRemoteConfigValue(std::string_view key) {
    ReadLocalConfigInfo();
    // The prefix goes before the key, so "speed" is looked up as "rmtcfg_speed". An empty text
    // counts as no server value, which means a server cannot blank out a default.
    if (std::string remote = engine::Preferences().GetString(fmt::format("{}{}", prefPrefix, key)); !remote.empty()) {
        engine::LogInfo(fmt::format("RemoteConfig: remote value found: {} = {}", key, remote));
        return remote;
    }
    const auto& defaults = engine::Global<Defaults>().defaultValueDict;
    if (const auto local = defaults.find(key); local != defaults.end()) {
        engine::LogInfo(fmt::format("RemoteConfig: local value found: {} = {}", key, local->second));
        return local->second;
    }
    engine::LogInfo(fmt::format("RemoteConfig: value not found: {}", key));
    return std::nullopt;
}

int GetRemoteConfigIntValue(std::string_view key) {
    return GetNumber<int>(key);
}

float GetRemoteConfigFloatValue(std::string_view key) {
    return GetNumber<float>(key);
}

}  // namespace torvane::RemoteConfig
