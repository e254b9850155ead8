/*
 * Declares the bridge between the game and its host as one abstract class, so that callers don't
 * depend on the back end. A request goes down in one of three ways: with no answer, with a text
 * returned at once, or with a tag and a callback for an answer that comes later. Late answers come
 * up through `Native_Callback` as one message, and `HandleActionCallback` takes its tag, value and
 * action as separate arguments. The class holds no data, so whatever is remembered between calls
 * belongs to the implementation.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings/language.hpp"
#include "engine/core/bytes.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/value.hpp"
#include "native/native_events.hpp"

namespace engine {
// Used only by reference here, so the declaration is enough and the texture header stays out.
class Texture;
}

namespace ORVIK {

// Only named as the argument of a `Ref`, so no definition is needed here.
class RZApplication;

/// Receives the answer to one request.
using NativeCallback = std::function<void(int tag, const std::string& value)>;

// Numbered from 0 in this order, which matters wherever a location is cast to a number.
enum class InterstitialLocation { Default, Startup, HomeScreen, LevelComplete };

// `Uninitialized` is -1, so a cast to bool would make it true, the same as `InReview`. Compare
// with the named values.
enum class ReviewStatus { Uninitialized = -1, NotInReview, InReview };

// Three states, because not knowing yet differs from a refusal. `NO_USER_CONSENT` is 2, so a cast
// to bool would read a refusal as true; test for `HAS_USER_CONSENT`.
enum class GDPRConsentStatus { SDK_NOT_INITIALIZED, HAS_USER_CONSENT, NO_USER_CONSENT };

/// Everything that the game may ask of the bridge to its host, whichever back end carries it. `OVNative` is the one
/// that does.
class INative {
public:
    // Virtual, so that deleting an implementation through an `INative` pointer runs its own
    // destructor.
    virtual ~INative() = default;

    // The ways down to the host, and the start.
    virtual void CallAction_Void(int actiontype, std::string_view param = {}) = 0;
    // The callback is stored by value and may run after this call has returned, so whatever it
    // captures by reference or pointer must live until then. The tag comes back with the answer,
    // which lets one callback serve several requests.
    virtual void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                          NativeCallback callbackDelegate) = 0;
    // The answer is the return value, so the caller waits for it. The default parameter is chosen
    // by the static type: calls through `INative` use the one written here, whatever an override
    // declares.
    virtual std::string CallAction_Retstr(int actiontype, std::string_view param = {}) = 0;
    virtual void Start() = 0;
    virtual bool IsFirstRunAfterInstall() const = 0;
    virtual void QuitApplication() const = 0;

    // The device, its channel and its language.
    virtual std::string GetChannelName() = 0;
    // A reference to a string that the implementation owns, where `GetChannelName` returns the
    // caller's own copy. Copy it to keep it for longer.
    virtual const std::string& CachedChannelName() = 0;
    virtual std::string GetPlatformStoreName() = 0;
    virtual std::string GetPackageName() = 0;
    virtual std::string GetAppBundleID() = 0;
    virtual std::string GetThisAppVerName() const = 0;
    // Despite the `Is`, this gives three states and not a bool; `Uninitialized` is no answer yet.
    virtual ReviewStatus IsInReviewStatus() const = 0;
    virtual int GetUserLevel() = 0;
    virtual std::string GetDeviceUID() = 0;
    virtual bool HasIDFA() = 0;
    virtual std::string GetDeviceType() = 0;
    virtual std::string GetAzimexStyleDeviceType() = 0;
    virtual std::string GetDeviceOSFullname() = 0;
    virtual std::string GetDeviceModel() = 0;
    virtual std::string GetLocaleCountryCode() = 0;
    virtual std::string GetSystemLanguage() = 0;
    // The game's own enum, for code that switches on the language; `GetSystemLanguage` gives a
    // text instead.
    virtual OVLanguage GetOVSystemLanguage() = 0;
    virtual bool IsNetworkAvailable() const = 0;
    virtual bool IsWifiNetworkAvailable() const = 0;
    virtual bool IsAndroidNotchSupport() const = 0;
    virtual bool IsIPhone() const = 0;
    virtual bool IsIPad() const = 0;
    virtual bool IsIphoneXSeries() const = 0;
    virtual bool IsIPhone5() const = 0;
    virtual bool IsIosLowPerformanceDevice() const = 0;
    virtual bool IsIosLowPerformanceDeviceIPad2() const = 0;
    virtual bool IsIosLowPerformanceDeviceIPad2Mini1() const = 0;
    virtual bool IsIosRetina() const = 0;
    virtual float getIOSDisplayScaleTimes() const = 0;
    virtual float GetDeviceOSVersion() const = 0;

    // Ads.
    virtual bool IsAdsRemoved() const = 0;
    virtual void SetAdsRemoved(bool value) = 0;
    virtual void SetOrvikNativeAndroidVersion(int version) = 0;
    virtual bool IsUseNewAndroidAdRule() const = 0;
    virtual void SetMaxUserID(std::string_view userID) = 0;
    virtual void StartBanner() = 0;
    // `adSize` is a character such as `ADSIZE_BANNER`, which is '1'. The number 1 would compile
    // too, but it is another character.
    virtual void ShowBanner(std::string_view adsId, char adSize, int x, int y) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    virtual bool IsBannerReallyVisible() = 0;
    // Takes the same size characters as `ShowBanner`.
    virtual engine::Vec2 GetBannerRealSize(char adSize) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(InterstitialLocation location) = 0;
    virtual void ShowInterstitialOnPlayButton() = 0;
    // The id is given here and not to `ShowAdsFullScreen`, which takes nothing, so prepare before
    // showing.
    virtual void PrepareAdsFullScreen(std::string_view interstitialId) = 0;
    virtual void ShowAdsFullScreen() = 0;
    virtual void ShowOrvikCrossInterstitial() = 0;
    virtual void ChartboostParentControlPass(bool didPass) = 0;
    // `rvLockKey` names the item here, in `ShowRewardedVideo` and in the unlock methods below; use
    // the same text throughout, or the calls speak of different items.
    virtual bool IsRewardedVideoReady(bool removeRewardedVideoByAdsRemoved, std::string_view rvLockKey) = 0;
    virtual void ShowRewardedVideo(std::string_view rvLockKey, bool resetItemLocked) = 0;
    virtual bool IsRewardItemUnlocked(std::string_view rvLockKey) const = 0;
    virtual void SetRewardItemUnlocked(std::string_view rvLockKey, bool value) = 0;
    virtual void ClearAllRewardItemUnlocked() = 0;
    // Refers to the implementation's own string, so a later video may change it under the caller.
    // Copy it when it has to outlive the next request.
    virtual const std::string& GetLastRewardedVideoLockKey() const = 0;
    virtual void StartFeedList() = 0;
    virtual void ShowFeedList(float x, float y, float width, float height) = 0;
    virtual void HideFeedList() = 0;
    virtual void ShowFloatAds(float x, float y) = 0;
    virtual void HideFloaterAds() = 0;
    virtual std::string GetNativeAdInfo() = 0;
    // Returns nothing, so the call itself doesn't tell whether there is any info.
    virtual void TryGetNativeAdInfo() = 0;
    // The caller has to keep the ad's id from the time it shows the ad, since both reports ask for
    // it.
    virtual void ReportNativeAdClick(std::string_view nativeAdId) = 0;
    virtual void ReportNativeAdShow(std::string_view nativeAdId) = 0;

    // More games, the game centre and the partners' portals.
    virtual void ShowMoreGameButton(int x, int y, int w, int h, std::string_view thisAppId, std::string_view defUrl,
                                    char textColor, bool clickCallback) = 0;
    virtual void HideMoreGameButton() = 0;
    virtual void UpdateMoreGameData(std::string_view thisAppId) = 0;
    virtual void ShowMoreGameDialog(std::string_view thisAppId, std::string_view defUrl) = 0;
    virtual bool IsMoreGameEnabled() = 0;
    virtual void RequestMoreGameData() = 0;
    virtual void ReportMoreGameShow(std::string_view param) = 0;
    virtual void ReportMoreGameClick(std::string_view param) = 0;
    virtual void InvokeMoreGameEvent(bool isShow) const = 0;
    virtual void NavigateToMiniGame(std::string_view packageId) = 0;
    // A separate method from `IsMoreGameEnabled`, apart by one letter and by `const`. Overriding
    // one leaves the other pure, and callers must pick the one they mean.
    virtual bool IsMoreGameEnable() const = 0;
    virtual bool IsPromoteInterstitialReady() const = 0;
    virtual void GameCenterLogin() = 0;
    virtual void GameCenterShowLeaderBoard() = 0;
    virtual void GameCenterShowAchievement() = 0;
    // 64 bits wide, so scores above 2147483647 fit. The value comes first and the name second, as
    // in the achievement call.
    virtual void GameCenterSubmitScore(std::int64_t score, std::string_view category) = 0;
    virtual void GameCenterSubmitAchievement(float percent, std::string_view achievement) = 0;
    virtual void OpenHuaWeiGiftCode() = 0;
    virtual void ShowHuaweiSignInButton() = 0;
    virtual void HideHuaweiSignInButton() = 0;
    // The span only borrows the strings. They must live until the call returns, and an
    // implementation that sends them later has to copy them.
    virtual void UmengEvent(std::string_view eventId, std::span<const std::string> values = {}) = 0;
    virtual void ShowMoreGame() = 0;
    virtual void HideMoreGame() = 0;
    virtual void InitPromote() = 0;
    virtual void ShowPromoteInter() = 0;
    virtual void Login() = 0;
    virtual void InstallShortcut(std::string_view param) = 0;
    virtual void CheckShortcutInstalled() = 0;

    // Dialogs, rating, consent and permissions.
    virtual void ShowMessageBox(std::string_view titleAndMessage) = 0;
    // Title and message apart; the overload with one argument expects them already joined in a
    // single text.
    virtual void ShowMessageBox(std::string_view title, std::string_view message) = 0;
    // The joined text again, told from the next overload by the number of arguments. The choice
    // arrives in the callback and not as a return value.
    virtual void ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag, NativeCallback callback) = 0;
    virtual void ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                                     NativeCallback callback) = 0;
    virtual void ShowMessageBoxCustomYes(std::string_view json, int callbackTag, NativeCallback callback) = 0;
    virtual void CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                            bool bnewVersionRateAgain) = 0;
    virtual void CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                      bool bnewVersionRateAgain) = 0;
    virtual void PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                 bool bnewVersionRateAgain) = 0;
    // Has no `bnewVersionRateAgain`, unlike the other rating calls that take a title.
    virtual void FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) = 0;
    virtual void SetRateClickCallbackEnabled(bool enabled) = 0;
    virtual void RateDoRating(std::string_view rateUrl) = 0;
    virtual void ShowAwardDialog(std::string_view thisAppId, std::string_view url) = 0;
    virtual void ShowForParentDialog(std::string_view thisAppId, std::string_view url) = 0;
    virtual void SetGDPRAdsConsent(bool consent) = 0;
    // Wider than the bool that `SetGDPRAdsConsent` takes: it can also say that there is no state
    // to report yet.
    virtual GDPRConsentStatus GetGDPRAdsConsent() = 0;
    virtual bool CheckPermission(std::string_view permission) = 0;
    // Returns nothing, so the player's choice can't be read from this call.
    virtual void RequestCameraPermission() = 0;
    virtual void PlayUIImpactFeedback(int type) = 0;

    // Local notifications.
    virtual void RegisterNotification() = 0;
    virtual void ClearAllLocalNotifications() = 0;
    // The wait is in seconds, so a day ahead is 86400.
    virtual void AddLocalNotification(std::string_view notifiText, float waitSecond, bool clearAllNotifi,
                                      std::string_view soundFileName) = 0;
    virtual void AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                             std::string_view day468Msg) = 0;

    // Purchases.
    virtual void InAppPurchase(int callbackTag, std::string_view iapId, NativeCallback callback) = 0;
    // Names no product, so which ones are restored has to come with the answer.
    virtual void InAppRestore(int callbackTag, NativeCallback callback) = 0;
    virtual void CheckSubscriptionActive() = 0;
    virtual void CheckIapPurchaseFinish() = 0;
    virtual void SyncHuaWeiStorePlist() = 0;
    virtual void SetInAppPurchased(std::string_view iapId, bool purchased) = 0;
    // Leaving `iapAllId` out differs from passing an empty id: an implementation can tell an
    // absent optional from an empty text.
    virtual bool IsInAppPurchased(std::string_view iapId, std::optional<std::string_view> iapAllId = {}) const = 0;
    // Refers to the implementation's own list. References to its elements end when the list is
    // refilled, so copy what has to be kept.
    virtual const std::vector<engine::Value>& GetProductInfoList() = 0;

    // Links, mail, sharing and the album.
    virtual void OpenURL(std::string_view url, bool openInApp = false) = 0;
    virtual void SendEMail(std::string_view toAddress, std::string_view subject, std::string_view content,
                           std::string_view attachment) = 0;
    virtual void SendEMail(std::string_view allInOne) = 0;
    virtual void FacebookUploadPhoto(std::string_view photoFileName, std::string_view description,
                                     std::string_view facebookId) = 0;
    virtual void SharePhoto(std::string_view photoFileName, std::string_view description,
                            std::string_view facebookId) = 0;
    // The third text is a link here, but a Facebook id in the two calls above. The types are the
    // same, so the compiler won't notice a mix-up.
    virtual void RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view url,
                                std::string_view hashTag) = 0;
    virtual void SaveTextureToSystemAlbum(const engine::Texture& texture, std::string_view folderName) = 0;
    // Takes no texture: it means the last screenshot, so a capture has to come first.
    virtual void SaveLastScreenshotToSystemAlbum(std::string_view folderName) = 0;
    // The callback isn't the last argument; `cameraFrame` and `otherParams` follow it. The four
    // flags before it are two pairs, touch and then fullscreen, for the top and for the
    // background, and swapped ones still compile.
    virtual void ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                              bool bgTouchAble, bool bgFullscreen, NativeCallback callback, bool cameraFrame,
                              std::string_view otherParams) = 0;

    // Files of the persistent folder.
    virtual std::string GetWritableFolderPath(std::string_view folder, bool useDefault) = 0;
    virtual std::string GetCachesFolderPath(std::string_view folder) = 0;
    virtual bool CreatePath(std::string_view path, bool useDefault) = 0;
    virtual bool IsPathExist(std::string_view path, bool useDefault) = 0;
    // The bytes are only borrowed for the call. Failure shows in the returned bool, so check it.
    virtual bool WriteFile(std::string_view path, engine::ByteSpan bytes, bool useDefault) = 0;
    virtual bool WriteFileString(std::string_view path, std::string_view text) = 0;
    // An absent result is distinct from zero bytes, so test the optional before its size.
    virtual std::optional<engine::Bytes> ReadFile(std::string_view path, int length, bool useDefault) = 0;
    virtual std::optional<std::string> ReadFileString(std::string_view path) = 0;
    // Takes no `useDefault`, and neither do the two text calls, so a caller can't choose it there.
    virtual void DeleteFile(std::string_view path) = 0;

    // The region check of the store build.
    virtual engine::Routine CheckMainlandIP4GooglePlay(engine::Ref<RZApplication> application) = 0;

    // Up-messages from the host.
    virtual void Native_Callback(const std::string& message) = 0;
    // The fields are those that `BridgeTarget` describes: a message `7#$#ok#$#12` holds tag 7,
    // value `ok` and action 12.
    virtual bool HandleActionCallback(int tag, const std::string& value, int action) = 0;
};

}  // namespace ORVIK
