#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.hpp"

/// The game's short cuts to the host application: store channels, banners, and the prompts that are shown once.
namespace torvane::Common {

enum class AdsPosition { Top, Bottom };

/// A switch for trying the host's ads by hand, which nothing in the game reads.
inline constexpr int nativeSdkTest = 0;

inline constexpr std::string_view RATE_MESSAGE =
    "If you like this game please rate it to keep free updates coming. Thanks!";

/// Whether the host's ad SDK is ready.
bool IsNativeSDKInitialized();
bool IsAuditPackage();
bool IsAdsRemoved();
bool IsIapDisabled();

void ShowBanner(AdsPosition adPos);
AdsPosition GetAdsLastPos();
engine::Vec2 GetAdsRealSize();
bool IsAdsReallyVisible();
void ShowInterstitial();

/// The shell has no texts of its own, so this is empty for every key and `Reset` has nothing to switch.
inline std::string GetString(std::string_view /*key*/) {
    return {};
}
inline void Reset(std::string_view /*language*/) {}

/// Instantiates a built-in template, and fills each text whose object's name starts with "@" from `GetString`.
engine::SceneObject* InstantiateDump(std::string_view path, engine::SceneObject* parent);

/// These two act once for each installation, and say whether they did now.
bool ShowFirstTimeRate();
bool RegisterNotification();

}  // namespace torvane::Common
