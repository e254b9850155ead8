#include "native/util/engine_helper.hpp"

#include <cstdlib>

#include <fmt/chrono.h>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/field_codecs.hpp"
#include "native/util/click_gap.hpp"

namespace ORVIK {
namespace {

const engine::RegisterComponents<OVEngineHelper> registration;

/// The number in the characters from `from` up to `to`, or 0 when there is none there.
float NumberBetween(std::string_view text, std::size_t from, std::size_t to) {
    if (from >= to || to > text.size()) return 0;
    return engine::ParseNumber<float>(engine::Trim(text.substr(from, to - from))).value_or(0);
}

/// The first comma, or nothing for a text that has none, or that begins with one.
std::optional<std::size_t> FirstComma(std::string_view text) {
    const std::size_t comma = text.find(',');
    return comma == 0 || comma == std::string_view::npos ? std::nullopt : std::optional(comma);
}

/// Where the number after the comma at `comma` begins: the 2D and 3D forms are written with one space after a comma,
/// which is skipped; a text written without it keeps its next character, so that no digit or sign is lost.
std::size_t AfterSpacedComma(std::string_view text, std::size_t comma) {
    return comma + 1 < text.size() && text[comma + 1] == ' ' ? comma + 2 : comma + 1;
}

/// Where the text's last character is, which closes it.
std::size_t Closing(std::string_view text) {
    return text.empty() ? 0 : text.size() - 1;
}

template <class Number>
Number ReadNumber(const engine::Value& root, OVEngineHelper::Keys keys) {
    const engine::Value* value = &root;
    for (const std::string_view key : keys) value = &value->At(key);
    return engine::ValueAs<Number>(*value);
}

bool IsListed(const std::string& file, bool needMeta) {
    return needMeta ? !engine::FolderExists(engine::ReplaceAll(file, ".meta", "")) : !file.ends_with(".meta");
}

}  // namespace

bool OVEngineHelper::CanClick(std::string_view key, float t) {
    return PassesClickGap(s_canClickLastTimeMap, key, t);
}

std::string OVEngineHelper::GetSystemYMDHMS() {
    return fmt::format("{:%Y%m%d%H%M%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(engine::Time::LocalNow())));
}

std::string OVEngineHelper::GetSystemYMD() {
    return GetSystemYMDHMS().substr(0, 8);
}

int OVEngineHelper::RandomInt(int count) {
    return engine::Random().Range(0, count);
}

engine::Vec2 OVEngineHelper::ParsePositionString(std::string_view str) {
    const auto comma = FirstComma(str);
    if (!comma) return engine::Vec2(0);
    return {NumberBetween(str, 1, *comma), NumberBetween(str, *comma + 1, Closing(str))};
}

engine::Vec2 OVEngineHelper::ParseVector2String(std::string_view str) {
    const auto comma = FirstComma(str);
    if (!comma) return engine::Vec2(0);
    return {NumberBetween(str, 1, *comma), NumberBetween(str, AfterSpacedComma(str, *comma), Closing(str))};
}

engine::Vec3 OVEngineHelper::ParseVector3String(std::string_view str) {
    const auto first = FirstComma(str);
    if (!first) return engine::Vec3(0);
    const std::size_t second = str.find(',', *first + 1);
    if (second == std::string_view::npos) {
        return {NumberBetween(str, 1, *first), NumberBetween(str, AfterSpacedComma(str, *first), Closing(str)), 0};
    }
    return {NumberBetween(str, 1, *first), NumberBetween(str, AfterSpacedComma(str, *first), second),
            NumberBetween(str, AfterSpacedComma(str, second), Closing(str))};
}

const engine::Value* OVEngineHelper::ReadDictObjectByKeys(const engine::Value& o, Keys keys) {
    const engine::Value* value = &o;
    for (const std::string_view key : keys) value = value && value->IsMap() ? value->Find(key) : nullptr;
    return value;
}

std::optional<std::string> OVEngineHelper::ReadDictStringByKeys(const engine::Value& o, Keys keys) {
    const engine::Value* value = ReadDictObjectByKeys(o, keys);
    return value && value->IsText() ? std::optional(value->Text()) : std::nullopt;
}

float OVEngineHelper::ReadDictFloatByKeys(const engine::Value& o, Keys keys) {
    return ReadNumber<float>(o, keys);
}

int OVEngineHelper::ReadDictIntByKeys(const engine::Value& o, Keys keys) {
    return ReadNumber<int>(o, keys);
}

const std::vector<std::string>& OVEngineHelper::QueryAllFilePaths(const engine::Path& rootDir, bool needMeta,
                                                                  std::span<const std::string> excludeDir) {
    s_filePaths.clear();
    RecursionDirToFilePaths(rootDir, needMeta, excludeDir);
    return s_filePaths;
}

void OVEngineHelper::RecursionDirToFilePaths(const engine::Path& rootDir, bool needMeta,
                                             std::span<const std::string> excludeDir) {
    if (!engine::FolderExists(rootDir) || !IsDirTestPassed(rootDir.native(), excludeDir)) return;
    std::vector<engine::Path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(rootDir)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        } else if (IsListed(entry.path(), needMeta)) {
            s_filePaths.push_back(entry.path());
        }
    }
    for (const engine::Path& folder : folders) RecursionDirToFilePaths(folder, needMeta, excludeDir);
}

bool OVEngineHelper::IsDirTestPassed(std::string_view dir, std::span<const std::string> excludeDir) {
    return std::ranges::none_of(excludeDir, [dir](const std::string& ending) { return dir.ends_with(ending); });
}

char* OVEngineHelper::CreateAnsi(std::string_view str) {
    auto* copy = static_cast<char*>(std::calloc(str.size() + 1, 1));
    if (!copy) throw std::bad_alloc();
    str.copy(copy, str.size());
    return copy;
}

void OVEngineHelper::ReleaseAnsi(char* ptr) {
    std::free(ptr);
}

std::string OVEngineHelper::AnsiToStr(const char* ptr) {
    return ptr ? ptr : "";
}

}  // namespace ORVIK
