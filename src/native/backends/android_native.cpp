/*
 * Passes requests to the installed host and turns its text answers into numbers, flags, sizes and
 * paths. The other methods go through the three `CallAction` methods, which also cope with there
 * being no host: a request is then dropped, and a question is answered with "". Saving to the
 * album takes three steps: ask the host for the folder, write the file, then tell the host about
 * it.
 */
#include "native/backends/android_native.hpp"

#include "engine/core/preferences.hpp"
#include "native/capture/capture_helper.hpp"
#include "native/host_application.hpp"
#include "native/util/engine_helper.hpp"

namespace ORVIK {
namespace {

using namespace OVNativeAction;

constexpr std::string_view NewNativeVersionKey = "IsNewOrvikAndroidNativeVersion";

}  // namespace

void OVNative_Android::CallAction_Void(int actiontype, std::string_view param) {
    if (Host()) Host()->android_callaction_void(actiontype, param);
}

void OVNative_Android::CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                                NativeCallback callbackDelegate) {
    // Registered before the host is called, so that a reply given during the call already finds
    // its callback. The registration is by action type, not by `callbackTag`, and is made even
    // when there is no host.
    RegisterCallback(actiontype, std::move(callbackDelegate));
    engine::LogInfo(fmt::format("[OVNative_Android]CallAction_Void_Callback {} {} {}", actiontype, callbackTag, param));
    if (Host()) Host()->android_callaction_void_callback(actiontype, callbackTag, param);
}

std::string OVNative_Android::CallAction_Retstr(int actiontype, std::string_view param) {
    return Host() ? Host()->android_callaction_retstring(actiontype, param) : "";
}

void OVNative_Android::Start() {
    PhoneNative::Start();
    CheckIapPurchaseFinish();
}

std::string OVNative_Android::GetChannelName() {
    return CallAction_Retstr(ACTION_RETSTR_GET_ORVIK_CHANNEL_NAME);
}

std::string OVNative_Android::GetPlatformStoreName() {
    // Asked only once a host is there, so a call that comes too early returns "" without fixing
    // that as the name. After that the first answer is kept, even an empty one.
    if (!s_storeName && Host()) s_storeName = CallAction_Retstr(ACTION_RETSTR_GET_PLATFORM_STORE_NAME);
    return s_storeName.value_or("");
}

int OVNative_Android::GetUserLevel() {
    const std::string answer = CallAction_Retstr(ACTION_RETSTR_USER_INFO);
    // Exactly "1", "2" or "3" counts: "2" gives '2' - '0' = 2, while "", "0" or "12" gives 0.
    return answer == "1" || answer == "2" || answer == "3" ? answer.front() - '0' : 0;
}

void OVNative_Android::SetOrvikNativeAndroidVersion(int version) {
    if (AnswersYes(ACTION_RETSTR_ORVIK_ANDROID_NATIVE_VERSION, fmt::to_string(version))) {
        // Nothing here takes the mark back: a host that doesn't confirm leaves the stored value as
        // it was.
        engine::Preferences().SetInt(NewNativeVersionKey, 1);
    }
}

bool OVNative_Android::IsUseNewAndroidAdRule() const {
    return engine::Preferences().GetInt(NewNativeVersionKey) == 1;
}

engine::Vec2 OVNative_Android::GetBannerRealSize(char adSize) {
    // The size code travels as a text of one character, viewed in place in the parameter.
    return OVEngineHelper::ParsePositionString(CallAction_Retstr(ACTION_RETSTR_GET_BANNER_REAL_SIZE, {&adSize, 1}));
}

bool OVNative_Android::CheckPermission(std::string_view permission) {
    return AnswersYes(ACTION_RETSTR_HAS_PERMISSION, permission);
}

void OVNative_Android::RequestCameraPermission() {
    CallAction_Void(ACTION_VOID_REQUEST_PERMISSION, "android.permission.CAMERA");
}

void OVNative_Android::SaveTextureToSystemAlbum(const engine::Texture& texture, std::string_view folderName) {
    AnnounceAlbumFile(OVCaptureHelper::SaveTextureToDisk(texture, NewAlbumFile(folderName)));
}

void OVNative_Android::SaveLastScreenshotToSystemAlbum(std::string_view folderName) {
    const std::string file = NewAlbumFile(folderName);
    // Announced only when a file was really written; without a screenshot the host hears nothing.
    if (OVCaptureHelper::SaveLastScreenshot(file, false)) AnnounceAlbumFile(file);
}

std::string OVNative_Android::NewAlbumFile(std::string_view folderName) {
    const engine::Path album = CallAction_Retstr(ACTION_RETSTR_GET_ALBUM_PATH, folderName);
    return album / (OVEngineHelper::GetSystemYMDHMS() + ".png");
}

void OVNative_Android::AnnounceAlbumFile(std::string_view file) {
    CallAction_Void(ACTION_VOID_RESCAN_MEDIA_FILE, file);
    CallAction_Void(ACTION_IOS_SAVEPHOTO_TO_ALBUM);
}

}  // namespace ORVIK
