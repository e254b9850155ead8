/*
 * Wraps the engine's preferences in typed getters and setters, where each setter changes one value
 * and saves at once. Changing several settings in a row therefore costs one save for each.
 */
#pragma once

#include "engine/core/preferences.hpp"

/// Preferences that are written to the disk as soon as they are set.
namespace torvane::GameSetting {

inline void SetConfig(std::string_view name, std::string_view value) {
    engine::Preferences().SetString(name, value);
    engine::Preferences().Save();
}

// The type of the value picks the overload: 1 is stored as an integer and "1" as text. Read a
// setting back with the getter of the same type.
inline void SetConfig(std::string_view name, int value) {
    engine::Preferences().SetInt(name, value);
    engine::Preferences().Save();
}

inline void SetConfig(std::string_view name, float value) {
    engine::Preferences().SetFloat(name, value);
    engine::Preferences().Save();
}

inline std::string GetConfig(std::string_view name, std::string_view defaultValue) {
    return engine::Preferences().GetString(name, defaultValue);
}

inline int GetConfig_Int(std::string_view name, int defaultValue) {
    return engine::Preferences().GetInt(name, defaultValue);
}

inline float GetConfig_Float(std::string_view name, float defaultValue) {
    return engine::Preferences().GetFloat(name, defaultValue);
}

}  // namespace torvane::GameSetting
