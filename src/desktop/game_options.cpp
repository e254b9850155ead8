/*
 * Turns the command line into `GameOptions`. `AddFlags` ties the flags to the members, and
 * `ParseCommandLine` then fills them in or gives an exit code. The default folders come from the
 * program's place and the environment.
 */
#include "desktop/game_options.hpp"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/core/strings.hpp"

namespace torvane {

// The parser keeps references to the members and to `this`, so the options must stay in place
// until parsing is done.
void GameOptions::AddFlags(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", dataFolder, "The folder for saves and preferences")->type_name("DIR");
    commandLine.add_option("--content", contentFolder, "The packed content")->type_name("DIR");
    commandLine.add_flag("--development", development, "Open the bag, the shop and the map screen");
    commandLine.add_option("--locale", locale, "The language: en, zh_CN, zh_TW or ja")->type_name("L");
    const auto setSize = [this](const std::string& text) {
        size = ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected two numbers from 64 to 8192, such as 540x960");
    };
    commandLine.add_option_function<std::string>("--size", setSize, "The size of the screen")->type_name("WxH");
    commandLine.add_flag("--log", log, "Keep the log on");
}

engine::Path GameOptions::DefaultContentFolder() {
    std::error_code ignored;
    // A program at /opt/game/bin/torvane gets /opt/game/data. If the link can't be read, the path
    // is empty and the result is the relative "data".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "data";
}

engine::Path GameOptions::DefaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return engine::Path(data) / "torvane";
    if (const char* home = std::getenv("HOME"); home && *home) return engine::Path(home) / ".local/share/torvane";
    return {};
}

std::optional<engine::Vec2i> ParseSize(std::string_view text) {
    const auto sides = engine::Split(text, "x");
    if (sides.size() != 2) return std::nullopt;
    // A side that isn't a number becomes 0, which the range check below refuses.
    const engine::Vec2i size(engine::ParseNumber<int>(sides[0]).value_or(0),
                             engine::ParseNumber<int>(sides[1]).value_or(0));
    // Clamping changes a size that is out of range: 32x960 becomes 64x960, no longer equals
    // itself, and is refused. Both limits are allowed.
    return size == glm::clamp(size, 64, 8192) ? std::optional(size) : std::nullopt;
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return 2;
    }
}

}  // namespace torvane
