/*
 * Starts a program with its output on a pipe, collects that output as timed lines, and measures or
 * ends the process. A reader thread fills the list of lines until the pipe closes, while the
 * caller waits on a condition variable for a line or for that end, both under one mutex. The
 * ending is kept once the process has been reaped, and is checked before any further signal or
 * wait. Processor time and memory come from /proc and must be read before that.
 */
#include "process/child.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

std::runtime_error SystemError(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
}

/// The present environment with those variables replaced or added.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    const auto nameOf = [](std::string_view variable) { return variable.substr(0, variable.find('=')); };
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = nameOf(*variable);
        if (std::ranges::none_of(changes, [&](const std::string& change) { return nameOf(change) == name; }))
            variables.emplace_back(*variable);
    }
    variables.insert(variables.end(), changes.begin(), changes.end());
    return variables;
}

// The pointers lead into the strings themselves, which must outlive them unchanged; the final null
// ends the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts the program with its standard output and error on `output`, and its input on nothing.
pid_t Spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment, int output) {
    std::vector<std::string> variables = EnvironmentWith(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t id = -1;
    const int failure = posix_spawnp(&id, arguments.front().c_str(), &actions, nullptr, Pointers(arguments).data(),
                                     Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        // The spawn call returns its error instead of setting errno, which is where SystemError
        // looks for it.
        errno = failure;
        throw SystemError("can't start " + arguments.front());
    }
    return id;
}

// With WNOHANG, waitpid gives 0 while the child still runs; a status of -1 stands for that here.
Child::Ending Reap(pid_t id, int options) {
    int status = 0;
    const pid_t ended = waitpid(id, &status, options);
    if (ended == 0) return {.status = -1};
    if (ended < 0) throw SystemError("can't wait for a child");
    return {.status = status};
}

}  // namespace

Child::Child(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
    int ends[2];
    // Close-on-exec keeps both ends out of other programs started meanwhile, whose copy of the
    // write end would delay the end of file. The copies made onto standard output and error lose
    // the flag and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw SystemError("can't make a pipe");
    start = Clock::now();
    try {
        id = Spawn(std::move(arguments), environment, ends[1]);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    // While this process held a write end, the reader would never see the end of file.
    close(ends[1]);
    reader = std::thread([this, pipe = ends[0]] { Drain(pipe); });
}

Child::~Child() {
    if (!ending) {
        kill(id, SIGKILL);
        Reap(id, 0);
    }
    reader.join();
}

// A line gets the time of the read that completed it: after reads of "ab" and "c\nd", abc is
// listed with the second read's time and d waits for more.
void Child::Drain(int pipe) {
    std::string pending;
    char buffer[4096];
    for (ssize_t count; (count = read(pipe, buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const Clock::time_point now = Clock::now();
        pending.append(buffer, static_cast<std::size_t>(count));
        const std::lock_guard lock(mutex);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            lines.push_back({pending.substr(0, end), now});
        arrived.notify_all();
    }
    close(pipe);
    const std::lock_guard lock(mutex);
    // A last line without its newline is listed under the same lock that sets closed, so whoever
    // sees the end also sees that line.
    if (!pending.empty()) lines.push_back({pending, Clock::now()});
    closed = true;
    arrived.notify_all();
}

std::optional<double> Child::AwaitLine(std::string_view text, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::unique_lock lock(mutex);
    std::optional<Clock::time_point> seen;
    // Each check searches from the first line, so one that came before the call counts too, and
    // the result uses its arrival time, not the moment the wait ended.
    arrived.wait_until(lock, deadline, [&] {
        const auto holds = [&](const Line& line) { return line.text.find(text) != std::string::npos; };
        if (const auto line = std::ranges::find_if(lines, holds); line != lines.end()) seen = line->time;
        return seen || closed;
    });
    if (!seen) return std::nullopt;
    return std::chrono::duration<double>(*seen - start).count();
}

std::string Child::Output() const {
    const std::lock_guard lock(mutex);
    std::string output;
    for (const Line& line : lines) output += line.text + '\n';
    return output;
}

double Child::ProcessorSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", id));
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces; the fields after it are the state, then eleven more before the user and
    // system times.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // Eleven fields are skipped, the state included. The two times are in clock ticks: 150 and 50,
    // at 100 ticks a second, give 2 seconds.
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system)) throw std::runtime_error(fmt::format("can't read the times of process {}", id));
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Child::PeakBytes() const {
    std::ifstream file(fmt::format("/proc/{}/status", id));
    constexpr std::string_view Field = "VmHWM:";
    // The program must still be running, for an ended one has no such line. The conversion stops
    // before the unit, so 2048 kB gives 2097152.
    for (std::string line; std::getline(file, line);) {
        // In kibibytes.
        if (line.starts_with(Field)) return std::stod(line.substr(Field.size())) * 1024;
    }
    throw std::runtime_error(fmt::format("can't read the memory of process {}", id));
}

Child::Ending Child::Stop(double seconds) {
    // Once the process is reaped, its id may pass to another one, so no signal may be sent.
    if (ending) return *ending;
    kill(id, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        if (const Ending ended = Reap(id, WNOHANG); ended.status != -1) {
            ending = ended;
            return Wait();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(id, SIGKILL);
    return Wait();
}

Child::Ending Child::Wait() {
    if (!ending) ending = Reap(id, 0);
    // What it wrote last may still be in the pipe.
    std::unique_lock lock(mutex);
    // The wait releases the mutex, so the reader can finish. If a descendant keeps the pipe open,
    // the status is still returned after a second.
    arrived.wait_for(lock, std::chrono::seconds(1), [&] { return closed; });
    return *ending;
}

std::string RunTool(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
    // Joined before the arguments are moved away, for the error message below.
    const std::string command = fmt::format("{}", fmt::join(arguments, " "));
    Child tool(std::move(arguments), environment);
    const Child::Ending ending = tool.Wait();
    if (!WIFEXITED(ending.status) || WEXITSTATUS(ending.status) != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command, tool.Output()));
    return tool.Output();
}

}  // namespace bench
