#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// While enabled, these two filter every source on their object. The cut-off is in hertz.
class AudioLowPassFilter final : public Component {
public:
    float cutoffFrequency = 5000;
};

class AudioHighPassFilter final : public Component {
public:
    float cutoffFrequency = 5000;
};

}  // namespace engine
