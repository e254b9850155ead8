/*
 * Runs an Xvfb server as a child process for as long as the object lives. The constructor blocks
 * until the server has reported its display number through a pipe, and throws if none arrives. The
 * destructor ends the process and waits for it, so that no zombie is left.
 */
#include "support/environment/virtual_display.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace support {

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "can't make a pipe");
    // The server writes the number it chose to this descriptor once it takes connections. Its own output goes nowhere.
    const std::string writeEnd = std::to_string(ends[1]);
    std::vector<std::string> arguments = {"Xvfb",         "-displayfd", writeEnd, "-screen", "0",
                                          "1280x1024x24", "-nolisten",  "tcp",    "-noreset"};
    std::vector<char*> pointers;
    // These point into the strings of `arguments`, which must stay unchanged until the spawn. The
    // list has to end with a null pointer.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Duplicating the descriptor onto itself clears its close-on-exec flag in the child alone.
    posix_spawn_file_actions_adddup2(&actions, ends[1], ends[1]);
    const int failure = posix_spawnp(&server, "Xvfb", &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, the read below would never see the end of the pipe if the server died
    // early, and would wait forever.
    close(ends[1]);
    // The spawn call returns its error number instead of setting `errno`.
    if (failure != 0) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), "can't start Xvfb");
    }

    // Reads up to the newline or the end of the pipe: "7" and a newline give "7", which becomes
    // ":7" below.
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name.empty()) {
        // The destructor doesn't run when the constructor throws, so the child is ended and reaped
        // here.
        kill(server, SIGKILL);
        waitpid(server, nullptr, 0);
        throw std::runtime_error("the virtual display server didn't start; is Xvfb installed?");
    }
    name.insert(0, ":");
}

VirtualDisplay::~VirtualDisplay() {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

}  // namespace support
