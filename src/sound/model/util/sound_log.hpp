#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace OVLibrarySound {

enum class LogTag { All, SystemLog, EventLog, SubEventLog, SoundLog, TestLog, CaptureLog };

/// The library's only way to the log. A line is dropped, unformatted, unless both the game's settings and `audioLog`
/// allow it.
namespace SoundLog {

bool IsEnabled();
void Write(engine::LogLevel level, LogTag tag, std::string_view message);
std::string_view GetLogTagStr(LogTag tag);
/// Wraps each line in colour markup.
std::string LogFormat(std::string_view context, std::string_view color);

template <class... Args>
void Log(LogTag tag, fmt::format_string<Args...> pattern, Args&&... args) {
    if (IsEnabled()) Write(engine::LogLevel::Info, tag, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(LogTag tag, fmt::format_string<Args...> pattern, Args&&... args) {
    if (IsEnabled()) Write(engine::LogLevel::Warning, tag, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(LogTag tag, fmt::format_string<Args...> pattern, Args&&... args) {
    if (IsEnabled()) Write(engine::LogLevel::Error, tag, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace SoundLog

}  // namespace OVLibrarySound
