#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/io/text_files.hpp"
#include "engine/core/files.hpp"
#include "engine/core/math.hpp"
#include "engine/core/value.hpp"
#include "engine/platform/system_info.hpp"

/// The bridge's toolbox. Its ray tests are in hit_tests.hpp.
namespace ORVIK::OVEngineHelper {

/// False within `t` real seconds of the last accepted click of that key.
bool CanClick(std::string_view key, float t);
bool CanClick(float t);

/// The local time as "yyyyMMddHHmmss", and its first eight digits.
std::string GetSystemYMDHMS();
std::string GetSystemYMD();

/// From 0 up to but not including `count`.
int RandomInt(int count);

// Numbers between brackets of any kind. A part that is missing or no number is 0, and so is all of a text without a
// comma or that begins with one.

/// "(x,y)".
engine::Vec2 ParsePositionString(std::string_view str);
/// "(x, y)": the one space after the comma is skipped; a text written without it reads the same.
engine::Vec2 ParseVector2String(std::string_view str);
/// "(x, y, z)": so is the one space after each comma.
engine::Vec3 ParseVector3String(std::string_view str);

/// The screen density at which a density-independent pixel is one pixel.
inline constexpr float BaselineDpi = 160;

/// These two take a float or a vector, and leave it alone when the density is unknown.
template <class T>
T Dp2Pixel(T dp) {
    const float dpi = engine::SystemInfo().ScreenDpi();
    return dpi == 0 ? dp : dp * dpi / BaselineDpi;
}

template <class T>
T Pixel2Dp(T pixel) {
    const float dpi = engine::SystemInfo().ScreenDpi();
    return dpi == 0 ? pixel : pixel * BaselineDpi / dpi;
}

using Keys = std::initializer_list<std::string_view>;

/// Walks nested maps; null as soon as a key is missing.
const engine::Value* ReadDictObjectByKeys(const engine::Value& o, Keys keys);
std::optional<std::string> ReadDictStringByKeys(const engine::Value& o, Keys keys);
/// These two throw `engine::ContentError` unless there is such a number.
float ReadDictFloatByKeys(const engine::Value& o, Keys keys);
int ReadDictIntByKeys(const engine::Value& o, Keys keys);

/// The files of a folder and then those of its sub-folders. The list is shared, and good until the next query.
const std::vector<std::string>& QueryAllFilePaths(const engine::Path& rootDir, bool needMeta = false,
                                                  std::span<const std::string> excludeDir = {});
/// Adds to that list. Of the ".meta" files, only those of files are ever listed.
void RecursionDirToFilePaths(const engine::Path& rootDir, bool needMeta, std::span<const std::string> excludeDir);
/// False when the folder ends with one of the entries.
bool IsDirTestPassed(std::string_view dir, std::span<const std::string> excludeDir);

using AssetBundleBrowser::FileHelper::ReadFileAllText;

/// A zero-terminated copy on the C heap, for handing to the host; `ReleaseAnsi` frees it.
char* CreateAnsi(std::string_view str);
void ReleaseAnsi(char* ptr);
std::string AnsiToStr(const char* ptr);

}  // namespace ORVIK::OVEngineHelper
