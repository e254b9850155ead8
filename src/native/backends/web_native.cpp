/*
 * Answers for the web from what the engine itself knows, such as screen size and preferences, and
 * passes the remaining requests to the page's overridable entry points. The platform name is read
 * in the constructor and kept for the whole process, and `GetChannelName` is derived from it.
 */
#include "native/backends/web_native.hpp"

#include "engine/core/guid.hpp"
#include "engine/core/preferences.hpp"
#include "engine/platform/screen.hpp"
#include "native/util/engine_helper.hpp"

namespace ORVIK {
namespace {

constexpr std::string_view DeviceIdKey = "H5_DEVICE_ID";

// The shorter side divided by the longer one.
constexpr std::pair<float, const char*> DevicesByAspect[] = {
    {640.0f / 960, "iPhone"},    {640.0f / 1136, "iPhone5"},  {3.0f / 4, "iPad"},
    {1668.0f / 2388, "iPadPro"}, {1125.0f / 2436, "iPhoneX"}, {828.0f / 1792, "iPhoneXR"},
};

}  // namespace

OVNative_H5::OVNative_H5() {
    const std::string platform = OVNative_H5::CallAction_Retstr(OVNativeAction::ACTION_RETSTR_WEBGL_PLATFORM);
    // An empty answer or "0" leaves the earlier name standing.
    if (!platform.empty() && platform != "0") WebGL_Platform = engine::ToLower(platform);
}

void OVNative_H5::CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                           NativeCallback callbackDelegate) {
    engine::LogInfo(fmt::format("CallAction_Void_Callback: {}, param:{}", actiontype, param));
    // There is one slot for all actions: a second request replaces the callback of the first,
    // whatever their types and tags.
    lastPageCallback = std::move(callbackDelegate);
    h5_callaction_void_callback(actiontype, callbackTag, param);
}

std::string OVNative_H5::GetChannelName() {
    // "portal" becomes "PORTAL_H5"; no name and the plain browser share one channel.
    return WebGL_Platform.empty() || WebGL_Platform == "browser" ? "ORVIK_H5" : engine::ToUpper(WebGL_Platform) + "_H5";
}

std::string OVNative_H5::GetDeviceUID() {
    auto& preferences = engine::Preferences();
    if (preferences.GetString(DeviceIdKey).empty()) {
        // Saved at once, so that the same id is found again at the next start.
        preferences.SetString(DeviceIdKey, engine::Guid::New().ToString());
        preferences.Save();
    }
    return preferences.GetString(DeviceIdKey);
}

std::string OVNative_H5::GetDeviceType() {
    const engine::Vec2 size = engine::Screen().Size();
    for (const auto& [aspect, name] : DevicesByAspect) {
        // Tries both orientations, with no tolerance: 320 x 568 and 568 x 320 both match
        // "iPhone5", since 320 / 568 and 640 / 1136 are the same quotient. A shape that is
        // slightly off is "unknown".
        if (size.x / size.y == aspect || size.y / size.x == aspect) return name;
    }
    return "unknown";
}

void OVNative_H5::ShowBanner(std::string_view adsId, char adSize, int x, int y) {
    if (!RequireStarted()) return;
    engine::LogInfo("show ads.");
    s_adIsVisible = true;
    RequestBanner(adsId, adSize, x, y);
}

void OVNative_H5::ShowInterstitialOnPlayButton() {
    // The press is counted, but no ad follows on the web.
    if (OVEngineHelper::CanClick(PlayClickKey, PlayClickGap)) CountPlayPress();
}

void OVNative_H5::StartBanner() {
    throw std::logic_error("StartBanner is not implemented on the web");
}

void OVNative_H5::SaveLastScreenshotToSystemAlbum(std::string_view /*folderName*/) {
    throw std::logic_error("SaveLastScreenshotToSystemAlbum is not implemented on the web");
}

std::string OVNative_H5::GetUsedMemoryInfoStr() {
    // Bytes to mebibytes: 3145728 / 1048576 = 3.
    return engine::FloatText(static_cast<float>(GetUsedMemorySize()) / (1 << 20)) + "MB";
}

}  // namespace ORVIK
