#pragma once

#include <vector>

#include "engine/core/value.hpp"

namespace pack {

struct Recording {
    int channels = 1;
    int sampleRate = 0;
    /// The channels of a frame side by side.
    std::vector<float> samples;
};

/// Plays a score, as docs/sound.md describes it. Throws `engine::ContentError`.
Recording Synthesise(const engine::Value& score);

}  // namespace pack
