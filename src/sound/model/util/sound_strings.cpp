/*
 * Normalises paths and checks or compares search text. Paths come out with forward slashes, and
 * comparison works on folded case; no function keeps state.
 */
#include "sound/model/util/sound_strings.hpp"

#include "engine/core/characters.hpp"

namespace OVLibrarySound {

std::string StringExtension::ToAssetsPath(const engine::Path& path) {
    // Both sides are made absolute and normal so that the root can be cut off by its length alone;
    // the path has to lie under it.
    const std::string full = std::filesystem::absolute(path).lexically_normal();
    const std::string root = std::filesystem::absolute(engine::AppFolders().readOnly).lexically_normal();
    // `min` keeps `substr` from throwing when the path is shorter than the root.
    return "Assets" + engine::ReplaceAll(full.substr(std::min(root.size(), full.size())), "\\", "/");
}

std::string StringExtension::Format(std::string_view s) {
    return engine::ReplaceAll(engine::ReplaceAll(s, "\\", "/"), "//", "/");
}

std::string StringExtension::FormatSearchStr(std::string_view s) {
    // A malformed byte reads as a replacement character, which is no word character.
    for (std::string_view rest = s; !rest.empty();) {
        if (!engine::IsWordCharacter(engine::TakeCodePoint(rest))) return "";
    }
    return std::string(s);
}

bool StringExtension::ContainsStr(std::string_view s, std::string_view filter) {
    return engine::FoldCase(s).find(engine::FoldCase(filter)) != std::string::npos;
}

}  // namespace OVLibrarySound
