#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/runner/player.hpp"

namespace play {

struct Step {
    int line;
    std::string text;
    /// Throws `Failure`.
    std::function<void(Player&)> run;
};

/// The verbs are listed in docs/play-scripts.md. Throws `std::invalid_argument` for a line that can't be read.
std::vector<Step> ReadScript(std::string_view text);

}  // namespace play
