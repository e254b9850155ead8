/*
 * Colours text by tag and shuffles copies of integer lists.
 */
#include "game/common/my_extension.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace torvane::MyExtension {

std::string AddColor(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::vector<int> Shuffle(std::span<const int> source) {
    if (source.empty()) engine::LogError("Shuffle null Array  ");
    std::vector<int> shuffled(source.begin(), source.end());
    // Position `left - 1` may draw itself, which a uniform order needs: three elements give 3 * 2
    // = 6 equally likely outcomes.
    for (auto left = static_cast<int>(shuffled.size()); left > 1; --left) {
        std::iter_swap(shuffled.begin() + left - 1, shuffled.begin() + s_Random.Range(0, left));
    }
    return shuffled;
}

}  // namespace torvane::MyExtension
