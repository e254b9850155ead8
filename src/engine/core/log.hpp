#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
    /// The name of the object that the line is about, if any.
    std::string context;
};

/// The log goes to standard error. Any thread may write to it.
void Log(LogLevel level, std::string_view text, std::string_view context = {});
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogException(const std::exception_ptr& error);

/// Switches the output to standard error. Captures see every line either way.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

/// Keeps the output on whatever `SetLogEnabled` is told.
void ForceLogEnabled(bool forced);

/// Collects the lines that are logged while it lives.
class LogCapture {
public:
    explicit LogCapture(LogLevel least = LogLevel::Info);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Hands over the lines so far and forgets them.
    std::vector<LogLine> Take();
    /// How many of the lines contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

private:
    friend void Log(LogLevel, std::string_view, std::string_view);

    LogLevel least;
    std::vector<LogLine> lines;
};

/// Runs a callback on the engine's behalf: what it throws is logged and goes no further. False if it threw.
template <class Callback, class... Args>
bool Guarded(Callback&& callback, Args&&... args) {
    try {
        std::invoke(std::forward<Callback>(callback), std::forward<Args>(args)...);
        return true;
    } catch (...) {
        LogException(std::current_exception());
        return false;
    }
}

}  // namespace engine
