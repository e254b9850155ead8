#include "native/services/native_sharing.hpp"

#include <fmt/format.h>

#include "engine/platform/system_info.hpp"

namespace ORVIK {

using namespace OVNativeAction;

void NativeSharing::OpenURL(std::string_view url, bool /*openInApp*/) {
    engine::OpenUrl(url);
}

void NativeSharing::SendEMail(std::string_view toAddress, std::string_view subject, std::string_view content,
                              std::string_view attachment) {
    SendEMail(fmt::format("{}|{}|{}|{}", toAddress, subject, content, attachment));
}

void NativeSharing::SendEMail(std::string_view allInOne) {
    CallAction_Void(ACTION_VOID_SENDMAIL, allInOne);
}

void NativeSharing::FacebookUploadPhoto(std::string_view photoFileName, std::string_view description,
                                        std::string_view facebookId) {
    CallAction_Void(ACTION_VOID_UPLOAD_PHOTO_FACEBOOK, fmt::format("{}|{}|{}", facebookId, photoFileName, description));
}

void NativeSharing::SharePhoto(std::string_view photoFileName, std::string_view description,
                               std::string_view facebookId) {
    FacebookUploadPhoto(photoFileName, description, facebookId);
}

void NativeSharing::RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view url,
                                   std::string_view hashTag) {
    CallAction_Void(ACTION_VOID_IOS_RICH_SHARE_PHOTO,
                    fmt::format("{}|{}|{}|{}", photoFileName, description, url, hashTag));
}

void NativeSharing::ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                                 bool bgTouchAble, bool bgFullscreen, NativeCallback callback, bool cameraFrame,
                                 std::string_view otherParams) {
    const std::string request =
        fmt::format("{}|{}|{}|{}|{}|{}|{}", topFileName, Flag(topTouchAble), Flag(topFullscreen), Flag(bgTouchAble),
                    Flag(bgFullscreen), Flag(cameraFrame), otherParams);
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_ARCAMERA, callbackTag, request, std::move(callback));
}

}  // namespace ORVIK
