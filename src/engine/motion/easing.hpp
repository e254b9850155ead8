#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// How far along a motion is after the share `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
