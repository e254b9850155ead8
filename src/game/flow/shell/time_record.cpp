/*
 * Adds up stopwatch spans and follows pauses, so that time in the background can be taken off play
 * time. If 60 seconds have passed since TimeStart, 20 of them paused, TimeEnd gives 40.
 */
#include "game/flow/shell/time_record.hpp"

#include "game/flow/startup/application_scene.hpp"
#include "native/ov_native.hpp"

namespace torvane {

void TimeRecord::RecordTime() {
    // The span is read before StartRecord moves its start, otherwise it would come out as about
    // zero.
    totalSeconds += GetTime();
    StartRecord();
}

void TimeRecordHelper::Initialize() {
    // The guard matters for the lambdas below, which would be added again by a second call.
    if (std::exchange(isInitialized, true)) return;
    ApplicationScene::onApplicationPause.Remove(&OnApplicationPause);
    ApplicationScene::onApplicationPause.Add(&OnApplicationPause);
    ORVIK::OVNative& native = ORVIK::OVNative::Instance();
    native.OnInterstitialStart.Add([] { isPlayingInterstitial = true; });
    native.OnInterstitialClose.Add([] { isPlayingInterstitial = false; });
    native.OnRewardedVideoStart.Add([] { isPlayingRewardedVideo = true; });
    native.OnRewardedVideoClose.Add([] { isPlayingRewardedVideo = false; });
}

void TimeRecordHelper::OnApplicationPause(bool paused) {
    paused ? backTime.StartRecord() : backTime.RecordTime();
}

void TimeRecordHelper::TimeStart() {
    gameTime.StartRecord();
    backTime.ResetRecordTime();
    videoTime.ResetRecordTime();
}

}  // namespace torvane
