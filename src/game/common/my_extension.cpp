#include "game/common/my_extension.hpp"

#include <fmt/format.h>

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"

namespace torvane::MyExtension {
namespace {

/// False again whenever a game starts: the seed that the game was given is only known by its first draw.
bool randomSeeded = false;
[[maybe_unused]] const bool randomSeededResets = engine::ResetsWithGlobals(randomSeeded);

engine::RandomGenerator& SeededRandom() {
    if (!randomSeeded) {
        s_Random = engine::RandomGenerator(engine::Random().Next());
        randomSeeded = true;
    }
    return s_Random;
}

}  // namespace

engine::RandomGenerator s_Random{0};

std::string AddColor(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::vector<int> Shuffle(std::span<const int> source) {
    if (source.empty()) engine::LogError("Shuffle null Array  ");
    std::vector<int> shuffled(source.begin(), source.end());
    for (auto left = static_cast<int>(shuffled.size()); left > 1; --left) {
        std::iter_swap(shuffled.begin() + left - 1, shuffled.begin() + SeededRandom().Range(0, left));
    }
    return shuffled;
}

}  // namespace torvane::MyExtension
