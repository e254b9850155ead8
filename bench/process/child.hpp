#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace bench {

using Clock = std::chrono::steady_clock;

/// A program that a benchmark starts, timed from the moment before it is started. Its standard output and error go to
/// a pipe that a thread of its own drains line by line, so that a chatty program never stalls on a full pipe, and each
/// line keeps the time at which it came. It is killed if it still runs when this ends.
class Child {
public:
    /// The first argument is the program, found on the path unless it holds a slash. `environment` replaces or adds
    /// variables, each "NAME=value".
    explicit Child(std::vector<std::string> arguments, const std::vector<std::string>& environment = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Id() const { return id; }

    /// Seconds from the start to the first line that holds the text, waiting for it that long at most; none when the
    /// time runs out or the program ends first.
    std::optional<double> AwaitLine(std::string_view text, double seconds);
    /// Everything it has written so far.
    std::string Output() const;

    /// The processor time that all its threads have taken so far, in seconds.
    double ProcessorSeconds() const;
    /// The most memory that it has held resident so far.
    double PeakBytes() const;

    struct Ending {
        /// As `waitpid` gives it.
        int status = 0;
    };
    /// Asks it to quit, as a window's close button does, and waits until it has; it is killed after that many seconds.
    Ending Stop(double seconds);
    /// Waits for it to end by itself.
    Ending Wait();

private:
    void Drain(int pipe);

    Clock::time_point start;
    pid_t id = -1;
    std::optional<Ending> ending;

    mutable std::mutex mutex;
    std::condition_variable arrived;
    struct Line {
        std::string text;
        Clock::time_point time;
    };
    std::vector<Line> lines;
    bool closed = false;
    std::thread reader;
};

/// Runs a program to its end and gives what it wrote. Throws `std::runtime_error` when it fails.
std::string RunTool(std::vector<std::string> arguments, const std::vector<std::string>& environment = {});

}  // namespace bench
