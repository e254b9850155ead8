/*
 * Passes each line to standard error, if output is on, and to every living `LogCapture` whose
 * level admits it. The shorthands and `LogException` all end in `Log`. The switches are atomic,
 * and one mutex guards both the list of captures and the lines inside them, so threads may log
 * while captures come and go.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

std::atomic<bool> outputEnabled = true;
std::atomic<bool> outputForced = false;
std::mutex capturesMutex;
std::vector<LogCapture*> captures;

spdlog::logger& Output() {
    static spdlog::logger output = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T.%e %^%l%$ %v");
        return logger;
    }();
    return output;
}

spdlog::level::level_enum OutputLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        // `Error` and `Exception` look alike in the output; only captures can tell them apart.
        default: return spdlog::level::err;
    }
}

}  // namespace

void Log(LogLevel level, std::string_view text, std::string_view context) {
    if (IsLogEnabled()) {
        if (context.empty()) {
            Output().log(OutputLevel(level), text);
        } else {
            // The text is an argument, not the format, so braces in it come out unchanged.
            Output().log(OutputLevel(level), "{} ({})", text, context);
        }
    }
    const std::scoped_lock lock(capturesMutex);
    for (LogCapture* capture : captures) {
        // Relies on the order of `LogLevel`: a capture from `Warning` skips `Info` but takes
        // `Exception`.
        if (level >= capture->least) capture->lines.push_back({level, std::string(text), std::string(context)});
    }
}

void LogInfo(std::string_view text) {
    Log(LogLevel::Info, text);
}

void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}

void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}

// Rethrows to learn the type, so the pointer must not be null.
void LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log(LogLevel::Exception, fmt::format("Exception: {}", exception.what()));
    } catch (...) {
        Log(LogLevel::Exception, "Exception of an unknown type");
    }
}

void SetLogEnabled(bool enabled) {
    outputEnabled = enabled;
}

bool IsLogEnabled() {
    // Forcing leaves `outputEnabled` alone, so the last `SetLogEnabled` counts again once forcing
    // ends.
    return outputEnabled || outputForced;
}

void ForceLogEnabled(bool forced) {
    outputForced = forced;
}

LogCapture::LogCapture(LogLevel least) : least(least) {
    const std::scoped_lock lock(capturesMutex);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a `Log` that may be writing to this capture, before its lines are destroyed.
    const std::scoped_lock lock(capturesMutex);
    std::erase(captures, this);
}

std::vector<LogLine> LogCapture::Take() {
    const std::scoped_lock lock(capturesMutex);
    return std::exchange(lines, {});
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(capturesMutex);
    // A line counts once however often the text occurs in it; an empty text matches every line.
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

}  // namespace engine
