/*
 * Puts text between the colour tags of rich text, inserting both arguments as given.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace torvane::MyExtension {

inline std::string AddColor(std::string_view str, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, str);
}

}  // namespace torvane::MyExtension
