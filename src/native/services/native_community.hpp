#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/global.hpp"
#include "native/services/native_core.hpp"

namespace ORVIK {

/// What lies round the game: the maker's other games, leaderboards, and the widgets of a store channel.
class NativeCommunity : public virtual NativeCore {
public:
    /// The place and the colour are `OVNativeConstants`.
    void ShowMoreGameButton(int x, int y, int w, int h, std::string_view thisAppId, std::string_view defUrl,
                            char textColor, bool clickCallback) override;
    void HideMoreGameButton() override;
    void UpdateMoreGameData(std::string_view thisAppId) override;
    void ShowMoreGameDialog(std::string_view thisAppId, std::string_view defUrl) override;
    bool IsMoreGameEnabled() override;
    void RequestMoreGameData() override;
    void ReportMoreGameShow(std::string_view param) override;
    void ReportMoreGameClick(std::string_view param) override;
    void InvokeMoreGameEvent(bool isShow) const override { (isShow ? OnMoreGameShow : OnMoreGameHide).Send(); }
    void NavigateToMiniGame(std::string_view packageId) override;

    /// Answered by a promotion library through the two delegates; false without one.
    bool IsMoreGameEnable() const override { return IsMoreGameEnabledDelegate && IsMoreGameEnabledDelegate(); }
    bool IsPromoteInterstitialReady() const override {
        return IsPromoteInterstitialReadyDelegate && IsPromoteInterstitialReadyDelegate();
    }

    void GameCenterLogin() override;
    void GameCenterShowLeaderBoard() override;
    void GameCenterShowAchievement() override;
    void GameCenterSubmitScore(std::int64_t score, std::string_view category) override;
    void GameCenterSubmitAchievement(float percent, std::string_view achievement) override;

    void OpenHuaWeiGiftCode() override;
    void ShowHuaweiSignInButton() override;
    void HideHuaweiSignInButton() override;
    void UmengEvent(std::string_view eventId, std::span<const std::string> values = {}) override;

    // No host offers these.
    void ShowMoreGame() override {}
    void HideMoreGame() override {}
    void InitPromote() override {}
    void ShowPromoteInter() override {}
    void Login() override {}
    void InstallShortcut(std::string_view /*param*/) override {}
    void CheckShortcutInstalled() override {}

    /// Set by a promotion library, for every facade of the process.
    static inline std::function<bool()> IsMoreGameEnabledDelegate;
    static inline std::function<bool()> IsPromoteInterstitialReadyDelegate;

private:
    static inline const bool delegatesReset = engine::ResetsWithGlobals(IsMoreGameEnabledDelegate) &&
                                              engine::ResetsWithGlobals(IsPromoteInterstitialReadyDelegate);
};

}  // namespace ORVIK
