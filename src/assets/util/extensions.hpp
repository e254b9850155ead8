#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/extensions/folder_extensions.hpp"

namespace ORVIK::Addressable::Extensions {

using ORVIK::Extensions::FormatPath;

/// A path becomes an escaped file URL, and a URL stays as it is.
std::string ToURL(const std::string& path);
/// The path from the folder that holds the read-only folder; empty for a path elsewhere.
std::string GetAssetPath(std::string_view fullPath);
/// From after the last slash up to the first dot.
std::string_view GetFileNameWithoutExtension(std::string_view path);

inline bool IsSameAs(std::string_view x, std::string_view y) {
    return x == y;
}

inline bool IsDiffWith(std::string_view x, std::string_view y) {
    return !IsSameAs(x, y);
}

template <class T>
bool AddIfNotExist(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) != list.end()) return false;
    list.push_back(item);
    return true;
}

/// As many items, and each in both lists; how often doesn't count.
template <class T>
bool HasSameItemsAs(const std::vector<T>& list, const std::vector<T>& other) {
    const auto within = [](const std::vector<T>& items) {
        return [&items](const T& item) { return std::ranges::find(items, item) != items.end(); };
    };
    return list.size() == other.size() && std::ranges::all_of(list, within(other)) &&
           std::ranges::all_of(other, within(list));
}

/// Removes the first match only.
template <class T, class Predicate>
bool RemoveMatch(std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace ORVIK::Addressable::Extensions
