/*
 * Answers questions about the device, partly from the host's text replies and partly from the
 * engine. The system language takes two steps: the host supplies a code, and `LanguageOfCode` maps
 * it to a language of the game. The channel name is kept once the host has given one.
 */
#include "native/services/native_device.hpp"

#include "engine/core/strings.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK {
namespace {

using namespace OVNativeAction;

// Compared with the start of a lower-case code, so these must stay in lower case. Chinese is
// missing because its script has to be told apart first.
constexpr std::pair<std::string_view, OVLanguage> LanguagesByPrefix[] = {
    {"ar", OVLanguage::Arabic},     {"fr", OVLanguage::French},     {"de", OVLanguage::German},
    {"id", OVLanguage::Indonesian}, {"ja", OVLanguage::Japanese},   {"ko", OVLanguage::Korean},
    {"pt", OVLanguage::Portuguese}, {"ru", OVLanguage::Russian},    {"es", OVLanguage::Spanish},
    {"th", OVLanguage::Thai},       {"vi", OVLanguage::Vietnamese}, {"ms", OVLanguage::Malay},
};

}  // namespace

OVLanguage LanguageOfCode(std::string_view code) {
    const std::string name = engine::ReplaceAll(engine::ToLower(code), "_", "-");
    if (name.starts_with("zh")) {
        const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
        // A traditional mark wins over all else, and Chinese without a simplified mark is
        // traditional. "zh_CN" becomes "zh-cn" and "zh-Hans-SG" holds "hans", so both are
        // simplified; "zh-TW" and a bare "zh" are traditional.
        const bool isSimplified = !has("hant") && !has("cht") && (has("hans") || has("chs") || name == "zh-cn");
        return isSimplified ? OVLanguage::ChineseSimplified : OVLanguage::ChineseTraditional;
    }
    for (const auto& [prefix, language] : LanguagesByPrefix) {
        if (name.starts_with(prefix)) return language;
    }
    return OVLanguage::English;
}

const std::string& NativeDevice::CachedChannelName() {
    // An empty name isn't taken as an answer, so the next call asks again. Callers get a reference
    // to the member, which lives as long as this object.
    if (_mCachedChannelName.empty()) _mCachedChannelName = GetChannelName();
    return _mCachedChannelName;
}

std::string NativeDevice::GetPackageName() {
    return CallAction_Retstr(ACTION_RETSTR_GET_ANDROID_PACKAGENAME);
}

std::string NativeDevice::GetThisAppVerName() const {
    return std::string(engine::Application::Version());
}

std::string NativeDevice::GetDeviceModel() {
    return CallAction_Retstr(ACTION_RETSTR_GET_DEVICE_MODEL);
}

std::string NativeDevice::GetLocaleCountryCode() {
    return CallAction_Retstr(ACTION_RETSTR_LOCALE_COUNTRY_CODE);
}

std::string NativeDevice::GetSystemLanguage() {
    return CallAction_Retstr(ACTION_RETSTR_GET_SYSTEM_LANGUAGE);
}

OVLanguage NativeDevice::GetOVSystemLanguage() {
    const std::string code = GetSystemLanguage();
    // Logged before the mapping, since an unknown code turns into English and can't be told from
    // the result.
    engine::LogInfo("从原生获取到的系统语言编码为：" + code);
    return LanguageOfCode(code);
}

bool NativeDevice::IsNetworkAvailable() const {
    return engine::SystemInfo().Reachability() != engine::NetworkReachability::NotReachable;
}

bool NativeDevice::IsWifiNetworkAvailable() const {
    return engine::SystemInfo().Reachability() == engine::NetworkReachability::ViaLocalArea;
}

bool NativeDevice::IsAndroidNotchSupport() const {
    // Cross-multiplied, so no division is needed. 1080 x 1920 gives 17280 on both sides and is
    // false; 1080 x 2340 gives 17280 < 21060 and is true.
    return engine::Screen().Width() * 16 < engine::Screen().Height() * 9;
}

}  // namespace ORVIK
