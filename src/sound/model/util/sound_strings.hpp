#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/enum_name.hpp"
#include "engine/core/files.hpp"
#include "engine/core/strings.hpp"

namespace OVLibrarySound {

namespace RuntimeUtils {

/// A cleared clip reference is named "null", which counts as empty.
inline bool IsNullOrEmpty(std::string_view str) {
    return str.empty() || engine::EqualsIgnoreCase(str, "null");
}

/// The enumerator of that name. Throws `std::invalid_argument` when there is none.
template <class T>
T ConvertEnum(std::string_view name) {
    if (const auto value = engine::ParseEnum<T>(name)) return *value;
    throw std::invalid_argument(fmt::format("There is no enumerator named {}", name));
}

template <class T, class From>
requires std::is_enum_v<From> T ConvertEnum(From value) {
    return ConvertEnum<T>(engine::EnumName(value));
}

}  // namespace RuntimeUtils

namespace StringExtension {

/// Whatever the case, in every script.
inline bool LowerIsEqual(std::string_view a, std::string_view b) {
    return engine::FoldCase(a) == engine::FoldCase(b);
}

inline bool IsNullOrEmptyStr(std::string_view s) {
    return s.empty();
}

inline bool IsDirectory(const engine::Path& path) {
    return engine::FolderExists(path);
}

/// "Assets" in place of the read-only folder.
std::string ToAssetsPath(const engine::Path& path);
/// Backslashes become slashes, and then each pair of slashes one.
std::string Format(std::string_view s);
/// Empty unless the text is one word.
std::string FormatSearchStr(std::string_view s);
/// Whatever the case, in every script.
bool ContainsStr(std::string_view s, std::string_view filter);

}  // namespace StringExtension

}  // namespace OVLibrarySound
