#pragma once

#include <optional>
#include <string>

#include "engine/core/files.hpp"
#include "engine/core/math.hpp"

namespace CLI {
class App;
}

namespace torvane {

/// What the command line says, for the game and for the play-script runner alike.
struct GameOptions {
    /// Declares the flags. The paths that aren't given keep what they hold.
    void AddFlags(CLI::App& commandLine);

    engine::Path dataFolder;
    engine::Path contentFolder = DefaultContentFolder();
    bool development = false;
    bool log = false;
    /// Empty for that of the environment.
    std::string locale;
    std::optional<engine::Vec2i> size;

    /// The folder "data" beside the program's own.
    static engine::Path DefaultContentFolder();
    /// Under XDG_DATA_HOME; empty when the environment names no home.
    static engine::Path DefaultDataFolder();
};

/// "540x960".
std::optional<engine::Vec2i> ParseSize(std::string_view text);

/// The exit code when there is nothing to run: after `--help`, or after a mistake, which gets one line.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace torvane
