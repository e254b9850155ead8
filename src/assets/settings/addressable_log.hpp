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
