#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::MyExtension {

/// Wraps the text in a colour tag.
std::string AddColor(std::string_view text, std::string_view color);
/// A copy in uniformly random order. An empty source is logged as an error.
std::vector<int> Shuffle(std::span<const int> source);

}  // namespace torvane::MyExtension
