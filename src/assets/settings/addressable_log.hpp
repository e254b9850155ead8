#pragma once

#include <fmt/format.h>

#include "engine/core/log.hpp"

/// The asset library's log lines, which all carry its tag.
namespace ORVIK::Addressable::Logger {

template <class... Args>
void Write(engine::LogLevel level, fmt::format_string<Args...> pattern, Args&&... args) {
    engine::Log(level, "[Addressable]" + fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(engine::LogLevel::Info, pattern, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(engine::LogLevel::Error, pattern, std::forward<Args>(args)...);
}

}  // namespace ORVIK::Addressable::Logger

namespace ORVIK::Addressable {

/// The log steps of the library's requests and queues, which write through its log under its tag.
class LogForwarders {
protected:
    template <class... Args>
    static void Log(fmt::format_string<Args...> pattern, Args&&... args) {
        Logger::Info(pattern, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
        Logger::Write(engine::LogLevel::Warning, pattern, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
        Logger::Error(pattern, std::forward<Args>(args)...);
    }
};

}  // namespace ORVIK::Addressable
