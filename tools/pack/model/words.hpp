#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/random.hpp"

namespace pack {

using Meaning = std::variant<float, engine::Color>;
/// What the names in a model's lines stand for.
using Names = std::map<std::string, Meaning, std::less<>>;

/// The pieces between runs of spaces.
std::vector<std::string_view> WordsOf(std::string_view line);

/// Arithmetic on numbers and names, "low..high" for a random number, or "a|b" for a random choice.
std::optional<float> NumberOf(std::string_view word, const Names& names, engine::RandomGenerator& random);
/// A name or "#RRGGBB", lightened by "+percent" or darkened by "-percent"; or "a|b" for a random choice.
std::optional<engine::Color> ColorOf(std::string_view word, const Names& names, engine::RandomGenerator& random);

/// Lighter above 0 and darker below.
engine::Color Shifted(engine::Color color, float percent);

}  // namespace pack
