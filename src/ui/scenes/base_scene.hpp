#pragma once

#include <functional>

#include "assets/settings/error_code.hpp"
#include "engine/core/routine.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// What a scene needs before it is shown, and what it does once it is. The scene controller owns one for each kind.
class BaseScene : public GameController {
public:
    using OnFinish = std::function<void(ORVIK::Addressable::EErrorCode)>;
    using UpdateProgress = std::function<void(float)>;

    virtual void OnEnter() {}
    /// The switch has finished.
    virtual void OnComplete() {}
    /// `startValue` is where the loading bar stands.
    virtual engine::Routine IE_PreLoad(float startValue, OnFinish onFinish, UpdateProgress updateProgress) = 0;
};

/// Serves every map.
class MainScene final : public BaseScene {
public:
    void OnComplete() override;
    engine::Routine IE_PreLoad(float, OnFinish, UpdateProgress) override { return {}; }
};

/// Serves every scene that is no map: it brings the current map's battlefield, and starts the battle.
class BattleScene final : public BaseScene {
public:
    void OnComplete() override;
    engine::Routine IE_PreLoad(float startValue, OnFinish onFinish, UpdateProgress updateProgress) override;
};

}  // namespace torvane
