/*
 * Sends requests through three overridable entry points and adapts what differs on iOS: fixed
 * store names, a check that a notification's sound exists, and photos handed over by way of a
 * temporary file. The folder name for the album is ignored.
 */
#include "native/backends/ios_native.hpp"

#include "engine/core/files.hpp"
#include "native/capture/capture_helper.hpp"

namespace ORVIK {

using namespace OVNativeAction;

void OVNative_IOS::CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                            NativeCallback callbackDelegate) {
    // The callback is in place before the entry point runs, so an override may reply at once.
    RegisterCallback(actiontype, std::move(callbackDelegate));
    ios_callaction_void_callback(actiontype, callbackTag, param);
}

bool OVNative_IOS::HasIDFA() {
    return !CallAction_Retstr(ACTION_RETSTR_GET_IDFA_ORIGINAL).empty();
}

void OVNative_IOS::AddLocalNotification(std::string_view notifiText, float waitSecond, bool clearAllNotifi,
                                        std::string_view soundFileName) {
    // Looked for beside the read-only folder, one level up, not inside it.
    const bool hasSound = engine::FileExists(engine::AppFolders().readOnly / ".." / soundFileName);
    PhoneNative::AddLocalNotification(notifiText, waitSecond, clearAllNotifi, hasSound ? soundFileName : "");
}

void OVNative_IOS::SaveTextureToSystemAlbum(const engine::Texture& texture, std::string_view /*folderName*/) {
    CallAction_Void(ACTION_IOS_SAVEPHOTO_TO_ALBUM, OVCaptureHelper::SaveTextureToTemporaryFolderPath(texture));
}

void OVNative_IOS::SaveLastScreenshotToSystemAlbum(std::string_view /*folderName*/) {
    // No path means that there was no screenshot to write, so no request is sent.
    if (const auto path = OVCaptureHelper::SaveLastScreenshot(false))
        CallAction_Void(ACTION_IOS_SAVEPHOTO_TO_ALBUM, *path);
}

}  // namespace ORVIK
