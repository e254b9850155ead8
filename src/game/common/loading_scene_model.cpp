/*
 * Keeps one progress value for the whole game, which `ResetData` must clear before another load
 * starts from 0.
 */
#include "game/common/loading_scene_model.hpp"

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace torvane::LoadingSceneModel {
namespace {

/// How far the loading screen's bar has come, from 0 to 1.
struct Progress {
    float _value = 0;
};

}  // namespace

float Value() {
    return engine::Global<Progress>()._value;
}

void ResetData() {
    engine::Global<Progress>() = {};
}

void SetValue(float value) {
    float& current = engine::Global<Progress>()._value;
    if (value >= current) {
        current = value;
        return;
    }
    // At 0.6, a value of 0.5 adds half of the remaining 0.4 and gives 0.8. Repeating it adds
    // again, to 0.9.
    const float added = (1 - current) * value;
    current += added;
    engine::LogInfo(engine::FormatText("ParameterValue {0} <  {1}   += {2} ", value, current, added));
}

}  // namespace torvane::LoadingSceneModel
