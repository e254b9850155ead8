/*
 * Parses colour text by first resolving a name to its hexadecimal form, then reading the digits
 * channel by channel.
 */
#include "engine/core/color.hpp"

#include <charconv>

#include "engine/core/strings.hpp"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#0FF"},      {"black", "#000"},   {"blue", "#00F"},         {"brown", "#A52A2A"},
    {"cyan", "#0FF"},      {"fuchsia", "#F0F"}, {"darkblue", "#0000A0"},  {"green", "#008000"},
    {"grey", "#808080"},   {"lime", "#0F0"},    {"lightblue", "#ADD8E6"}, {"magenta", "#F0F"},
    {"maroon", "#800000"}, {"navy", "#000080"}, {"olive", "#808000"},     {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#F00"},     {"silver", "#C0C0C0"},    {"teal", "#008080"},
    {"white", "#FFF"},     {"yellow", "#FF0"},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, digits] : NamedColors) {
            // Each table value starts with '#', so this recursion goes one level deep.
            if (EqualsIgnoreCase(name, text)) return Parse(digits);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t width = text.size() <= 4 ? 1 : 2;
    // All channels start at 1, so text with 3 or 6 digits comes out opaque.
    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(width)) {
        unsigned level = 0;
        // Parsing must consume the full width; a pair such as "1G" stops early and is rejected.
        if (std::from_chars(text.data(), text.data() + width, level, 16).ptr != text.data() + width)
            return std::nullopt;
        // Multiplying by 17 doubles a digit: 8 becomes 136, which is 0x88, so "#F80" equals
        // "#FF8800".
        channels[channel] = static_cast<float>(width == 1 ? level * 17 : level) / 255;
    }
    return FromVec4(channels);
}

}  // namespace engine
