#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"

namespace torvane::MyExtension {

/// The shuffles' generator: the one the game shares, so that a seeded game draws the same offers again.
inline engine::RandomGenerator& s_Random = engine::Random();

/// Wraps the text in a colour tag.
std::string AddColor(std::string_view text, std::string_view color);
/// A copy in uniformly random order. An empty source is logged as an error.
std::vector<int> Shuffle(std::span<const int> source);

}  // namespace torvane::MyExtension
