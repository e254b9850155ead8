#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace preview {

/// What isn't given is as the scene's main camera has it, or else such that everything shows.
struct View {
    std::optional<float> yaw;
    std::optional<float> pitch;
    std::optional<float> zoom;
    std::optional<std::array<float, 3>> at;
    bool floor = true;
};

/// Puts the assets in the world, with a camera and a sun unless they bring their own. Only what draws or moves by
/// itself is kept: the game's own components, which need the game, are left out. Throws `std::runtime_error`.
void Stage(std::span<const std::string> addresses, const View& view);

}  // namespace preview
