#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/io/text_files.hpp"
#include "engine/core/files.hpp"
#include "engine/core/global.hpp"
#include "engine/core/math.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/value.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/scene/component.hpp"
#include "engine/spatial/collider.hpp"

namespace ORVIK {

/// The bridge's toolbox. It is a component type that nothing needs to be added to: every member is the process's.
class OVEngineHelper final : public engine::Component {
public:
    /// False within `t` real seconds of the last accepted click of that key.
    static bool CanClick(std::string_view key, float t);
    static bool CanClick(float t) { return CanClick("_default_", t); }

    /// The local time as "yyyyMMddHHmmss", and its first eight digits.
    static std::string GetSystemYMDHMS();
    static std::string GetSystemYMD();

    /// From 0 up to but not including `count`.
    static int RandomInt(int count);

    // Numbers between brackets of any kind. A part that is missing or no number is 0, and so is all of a text without a
    // comma or that begins with one.

    /// "(x,y)".
    static engine::Vec2 ParsePositionString(std::string_view str);
    /// "(x, y)": the one space after the comma is skipped; a text written without it reads the same.
    static engine::Vec2 ParseVector2String(std::string_view str);
    /// "(x, y, z)": so is the one space after each comma.
    static engine::Vec3 ParseVector3String(std::string_view str);

    /// The screen density at which a density-independent pixel is one pixel.
    static constexpr float BaselineDpi = 160;

    /// These two take a float or a vector, and leave it alone when the density is unknown.
    template <class T>
    static T Dp2Pixel(T dp) {
        const float dpi = engine::SystemInfo().ScreenDpi();
        return dpi == 0 ? dp : dp * dpi / BaselineDpi;
    }

    template <class T>
    static T Pixel2Dp(T pixel) {
        const float dpi = engine::SystemInfo().ScreenDpi();
        return dpi == 0 ? pixel : pixel * BaselineDpi / dpi;
    }

    using Keys = std::initializer_list<std::string_view>;

    /// Walks nested maps; null as soon as a key is missing.
    static const engine::Value* ReadDictObjectByKeys(const engine::Value& o, Keys keys);
    static std::optional<std::string> ReadDictStringByKeys(const engine::Value& o, Keys keys);
    /// These two throw `engine::ContentError` unless there is such a number.
    static float ReadDictFloatByKeys(const engine::Value& o, Keys keys);
    static int ReadDictIntByKeys(const engine::Value& o, Keys keys);

    /// The files of a folder and then those of its sub-folders. The list is shared, and good until the next query.
    static const std::vector<std::string>& QueryAllFilePaths(const engine::Path& rootDir, bool needMeta = false,
                                                             std::span<const std::string> excludeDir = {});
    /// Adds to that list. Of the ".meta" files, only those of files are ever listed.
    static void RecursionDirToFilePaths(const engine::Path& rootDir, bool needMeta,
                                        std::span<const std::string> excludeDir);
    /// False when the folder ends with one of the entries.
    static bool IsDirTestPassed(std::string_view dir, std::span<const std::string> excludeDir);

    /// UTF-8 unless told otherwise. Empty for a request that fails, and for a file that can't be read, which is logged.
    static std::string ReadFileAllText(const std::string& fullPath, TextEncoding encoding = TextEncoding::Utf8) {
        return AssetBundleBrowser::FileHelper::ReadFileAllText(fullPath, encoding);
    }

    /// A zero-terminated copy on the C heap, for handing to the host; `ReleaseAnsi` frees it.
    static char* CreateAnsi(std::string_view str);
    static void ReleaseAnsi(char* ptr);
    static std::string AnsiToStr(const char* ptr);

    // These three give the hit that counts, and nothing without one or without a camera.

    /// A null camera is the main one.
    static std::optional<engine::RayHit> ScreenPointRaycastClosestPoint(
        engine::Vec2 screenPt, engine::LayerMask layerMask, float distance,
        const engine::Camera* camera = engine::Camera::Main());

    /// With `rayCastAll` the object is hit even behind another. The forms without a camera take the main one.
    static std::optional<engine::RayHit> IsScreenPointHitObject(engine::Vec2 screenPt, const engine::SceneObject& go,
                                                                const engine::Camera* camera, bool rayCastAll);
    static std::optional<engine::RayHit> IsScreenPointHitObject(engine::Vec2 screenPt, const engine::SceneObject& go,
                                                                const engine::Camera* camera);
    static std::optional<engine::RayHit> IsScreenPointHitObject(engine::Vec2 screenPt, const engine::SceneObject& go,
                                                                bool rayCastAll);
    /// The ray goes from the camera's position through the point.
    static std::optional<engine::RayHit> IsWorldPointHitObject(engine::Vec3 worldPoint, const engine::SceneObject& go,
                                                               const engine::Camera* camera, bool rayCastAll);
    static std::optional<engine::RayHit> IsWorldPointHitObject(engine::Vec3 worldPoint, const engine::SceneObject& go,
                                                               const engine::Camera* camera);
    static std::optional<engine::RayHit> IsWorldPointHitObject(engine::Vec3 worldPoint, const engine::SceneObject& go,
                                                               bool rayCastAll);

    static void DebugDrawBounds(const engine::Bounds& bounds, engine::Color color = engine::Colors::White);

private:
    /// Seconds of real time since start-up, of the last accepted click of each key; a new game starts without any.
    static inline engine::StringMap<float> s_canClickLastTimeMap;
    static inline const bool canClickResets = engine::ResetsWithGlobals(s_canClickLastTimeMap);
    /// What `QueryAllFilePaths` answers, reused by every query.
    static inline std::vector<std::string> s_filePaths;
    static inline const bool filePathsReset = engine::ResetsWithGlobals(s_filePaths);
};

}  // namespace ORVIK
