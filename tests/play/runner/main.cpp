/*
 * Plays a script against a game without a window, and turns the outcome into the exit code. The
 * whole script is parsed before the game is created, so a malformed line ends the run before any
 * step is played. The steps then run in order on one player, until the first that throws.
 */
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "desktop/heap.hpp"
#include "engine/core/scope_exit.hpp"
#include "play/runner/script.hpp"
#include "support/environment/temporary_folder.hpp"

namespace {

// These are the process's exit codes, so their order matters: 0, 1 and 2.
enum ExitCode { Held, Failed, Unreadable };

/// One line, which long runs of the monkey add up. A script without the monkey keeps its output to itself.
void PrintTally(const play::Player& player) {
    const play::Tally& seen = player.Seen();
    if (seen.monkeySeconds == 0) return;
    fmt::print("played {:.0f} s: monkey {:.0f} s, battles {}, map changes {}, resizes {}, restarts {}\n",
               player.Seconds(), seen.monkeySeconds, seen.battles, seen.mapChanges, seen.resizes, seen.restarts);
}

ExitCode Play(const engine::Path& script, const std::vector<play::Step>& steps, play::Player& player) {
    // Prints the tally on every way out, after a failed step as well as after the game has quit.
    const engine::ScopeExit tally([&] { PrintTally(player); });
    for (const play::Step& step : steps) {
        try {
            step.run(player);
        } catch (const std::exception& error) {
            // Only the stem is kept, so "scripts/shop.txt" leaves "shop-failed.png" in the working
            // directory, not beside the script.
            const engine::Path picture = script.stem() += "-failed.png";
            fmt::print(stderr, "{}:{}: {}: {} (see {})\n", script.string(), step.line, step.text, error.what(),
                       std::filesystem::absolute(picture).string());
            // Comes after the message, because taking the picture can throw as well, and the
            // step's own error would then be lost.
            player.Screenshot(picture);
            return Failed;
        }
    }
    // Quitting checks the log once more, and what it throws goes to the handler in main, which
    // names the script but no line.
    player.Quit();
    return Held;
}

}  // namespace

int main(int argc, char** argv) {
    torvane::SetUpHeap();
    torvane::GameOptions options{.locale = "en"};
    engine::Path script;
    std::uint64_t seed = 1;
    CLI::App commandLine("Plays the game by a script, without a display.", "torvane-playtest");
    options.AddFlags(commandLine);
    commandLine.add_option("--seed", seed, "Seeds the game and the monkey")->type_name("N");
    commandLine.add_option("script", script, "See docs/play-scripts.md")->required();
    if (const auto status = torvane::ParseCommandLine(commandLine, argc, argv)) return *status;

    std::vector<play::Step> steps;
    try {
        engine::Bytes text;
        // The leading space makes "file: reason" of the message, where a parse error begins with
        // its line number and gives "file:12: reason".
        if (const auto error = engine::Files().Read(script, text)) throw std::invalid_argument(" " + error.message());
        steps = play::ReadScript(engine::AsText(text));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}:{}\n", script.string(), error.what());
        return Unreadable;
    }

    // A script never touches the player's own saves: without a data folder it plays a new game in a scratch one.
    std::optional<support::TemporaryFolder> scratch;
    try {
        // The folder is held outside the try block, so it outlives the player and the game can
        // still write to it while it shuts down.
        if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
        play::Player player(options, seed);
        return Play(script, steps, player);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", script.string(), error.what());
        return Failed;
    }
}
