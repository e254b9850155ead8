#pragma once

#include <string_view>

#include "game/flow/shell/time_record.hpp"

/// Where a build for a partner would report levels and resources. This game reports none.
namespace torvane {

namespace LevelHelper {

enum class LevelStartType {};
enum class LevelEndType {};

inline void LevelStart(LevelStartType) {
    TimeRecordHelper::TimeStart();
}
inline void LevelEnd(LevelEndType) {}
inline void LevelOpen() {}
inline void LevelClose() {}

}  // namespace LevelHelper

namespace ModuTrack {

enum class LevelEndType { uncompleted, success, fail };
enum class ResourceType { coin, cash, coupon };

inline TimeRecord& LevelTime() {
    return engine::Global<TimeRecord>();
}

inline void LevelStart(int /*id*/) {}
inline void LevelEnd(int /*id*/, int /*endtype*/) {}
inline void LevelComplete() {}
inline void ShowRewardVideo(std::string_view /*sceneId*/) {}
inline void ClickRewardVideo(std::string_view /*sceneId*/) {}
inline void GetResource(int /*resType*/, float /*value*/, int /*resSource*/) {}
inline void CostResource(int /*resType*/, float /*value*/) {}
inline void WithDraw(std::string_view /*taskId*/, float /*value*/) {}

}  // namespace ModuTrack
}  // namespace torvane
