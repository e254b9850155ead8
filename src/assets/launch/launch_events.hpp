#pragma once

#include <functional>
#include <string>

#include "assets/settings/error_code.hpp"

namespace ORVIK::Addressable::LaunchEvents {

enum class Step { Awake, Start };

enum class Detail {
    CheckAvailableSpace,
    LoadLocalMainManifests,
    LoadAwakeAssetBundles,
    AppVersionUpdateCheck,
    VerifyWithServer,
    LoadDheDlls,
    LoadStartAssetBundles,
};

/// The launch itself goes on from this.
struct DetailFinishEvent {
    Detail detail;
};

struct ProgressEvent {
    Step step;
    /// From 0 to 1 within the step.
    float progress;
};

struct SucceedEvent {
    Step step;
};

struct FailedEvent {
    EErrorCode errorCode;
    bool retryable = false;
    /// Set only when it is retryable.
    std::function<void()> retryAction;
};

/// The launch waits until the action is called.
struct OptionalUpdateEvent {
    std::function<void()> continueAction;
    std::string updateBonusText;
};

/// The launch ends here.
struct ForceUpdateEvent {
    std::string updateBonusText;
};

}  // namespace ORVIK::Addressable::LaunchEvents
