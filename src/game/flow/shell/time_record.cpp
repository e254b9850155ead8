#include "game/flow/shell/time_record.hpp"

#include "game/flow/startup/application_scene.hpp"
#include "native/ov_native.hpp"

namespace torvane {

void TimeRecord::RecordTime() {
    totalSeconds += GetTime();
    StartRecord();
}

void TimeRecordHelper::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    ApplicationScene::onApplicationPause().Add(
        *this, [this](bool paused) { paused ? backTime.StartRecord() : backTime.RecordTime(); });
    ORVIK::OVNative& native = ORVIK::OVNative::Instance();
    native.OnInterstitialStart.Add(*this, [this] { isPlayingInterstitial = true; });
    native.OnInterstitialClose.Add(*this, [this] { isPlayingInterstitial = false; });
    native.OnRewardedVideoStart.Add(*this, [this] { isPlayingRewardedVideo = true; });
    native.OnRewardedVideoClose.Add(*this, [this] { isPlayingRewardedVideo = false; });
}

void TimeRecordHelper::TimeStart() {
    gameTime.StartRecord();
    backTime.ResetRecordTime();
    videoTime.ResetRecordTime();
}

}  // namespace torvane
