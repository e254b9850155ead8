#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "native/services/native_core.hpp"

namespace ORVIK {

/// What lies round the game: the maker's other games, leaderboards, and the widgets of a store channel.
class NativeCommunity : public virtual NativeCore {
public:
    /// The place and the colour are `OVNativeConstants`.
    void ShowMoreGameButton(int x, int y, int w, int h, std::string_view thisAppId, std::string_view defUrl,
                            char textColor, bool clickCallback);
    void HideMoreGameButton();
    void UpdateMoreGameData(std::string_view thisAppId);
    void ShowMoreGameDialog(std::string_view thisAppId, std::string_view defUrl);
    bool IsMoreGameEnabled();
    void RequestMoreGameData();
    void ReportMoreGameShow(std::string_view param);
    void ReportMoreGameClick(std::string_view param);
    void InvokeMoreGameEvent(bool isShow) const { (isShow ? OnMoreGameShow : OnMoreGameHide).Send(); }
    void NavigateToMiniGame(std::string_view packageId);

    /// Answered by a promotion library through the two delegates; false without one.
    bool IsMoreGameEnable() const { return IsMoreGameEnabledDelegate && IsMoreGameEnabledDelegate(); }
    bool IsPromoteInterstitialReady() const {
        return IsPromoteInterstitialReadyDelegate && IsPromoteInterstitialReadyDelegate();
    }

    void GameCenterLogin();
    void GameCenterShowLeaderBoard();
    void GameCenterShowAchievement();
    void GameCenterSubmitScore(std::int64_t score, std::string_view category);
    void GameCenterSubmitAchievement(float percent, std::string_view achievement);

    void OpenHuaWeiGiftCode();
    void ShowHuaweiSignInButton();
    void HideHuaweiSignInButton();
    void UmengEvent(std::string_view eventId, std::span<const std::string> values = {});

    // No host offers these.
    void ShowMoreGame() {}
    void HideMoreGame() {}
    void InitPromote() {}
    void ShowPromoteInter() {}
    void Login() {}
    void InstallShortcut(std::string_view /*param*/) {}
    void CheckShortcutInstalled() {}

    std::function<bool()> IsMoreGameEnabledDelegate;
    std::function<bool()> IsPromoteInterstitialReadyDelegate;
};

}  // namespace ORVIK
