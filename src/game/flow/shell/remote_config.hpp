#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Values that a server may override through the preferences, with defaults from a file of the read-only folder.
namespace torvane::RemoteConfig {

/// The defaults, in the read-only folder.
inline constexpr std::string_view localConfigFile = "store/remoteconfig.plist";
/// What a server's value is kept under, after its key.
inline constexpr std::string_view prefPrefix = "rmtcfg_";
/// 1 once a server has handed its values over.
inline constexpr std::string_view remoteConfigInitKey = "rmtcfg_inited";

bool IsInited();
/// Reads the defaults, once. Of a repeated key the first counts.
void ReadLocalConfigInfo();

std::optional<std::string> GetRemoteConfigValue(std::string_view key);
/// These two give 0 for an unknown key, and throw for a value that is no number.
int GetRemoteConfigIntValue(std::string_view key);
float GetRemoteConfigFloatValue(std::string_view key);

}  // namespace torvane::RemoteConfig
