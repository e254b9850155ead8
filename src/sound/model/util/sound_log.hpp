#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace OVLibrarySound {

enum class LogTag { All, SystemLog, EventLog, SubEventLog, SoundLog, TestLog, CaptureLog };

class TreeElement;

/// The library's only way to the log. A line is written only when both the game's settings and `audioLog` allow it;
/// info lines are coloured by their tag.
namespace SoundLog {

/// The node that the line is about is for the authoring tool; the game's log doesn't show it.
void Log(std::string_view message, LogTag tag, const std::shared_ptr<TreeElement>& element);
void LogWarning(std::string_view context, LogTag tag);
void LogError(std::string_view context, LogTag tag);
std::string_view GetLogTagStr(LogTag tag);
/// Wraps each line in colour markup.
std::string LogFormat(std::string_view context, std::string_view color);

}  // namespace SoundLog

}  // namespace OVLibrarySound
