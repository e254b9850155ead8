#include <algorithm>
#include <chrono>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "desktop/game_run.hpp"
#include "desktop/heap.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/graphics/display.hpp"
#include "engine/scene/application.hpp"

namespace {

using Clock = std::chrono::steady_clock;

/// Turning and knock-back step once a frame, so the game never runs faster than this whatever the display does.
constexpr int MostFramesPerSecond = 60;
/// After a stall, such as a suspended machine, the game goes on from where it was.
constexpr float LongestStep = 1.0f / 3;

void RunFrames() {
    auto last = Clock::now();
    for (auto due = last; !engine::App().HasQuit();) {
        // At the pace that the game asks for, up to the most.
        const int asked = engine::App().TargetFrameRate();
        const int rate = asked > 0 ? std::min(asked, MostFramesPerSecond) : MostFramesPerSecond;
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
        const auto before = std::exchange(last, Clock::now());
        engine::App().Tick(std::min(std::chrono::duration<float>(last - before).count(), LongestStep));
    }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try, only a broken contract throws.
int main(int argc, char** argv) {
    torvane::SetUpHeap();
    torvane::GameOptions options{.dataFolder = torvane::GameOptions::DefaultDataFolder()};
    CLI::App commandLine("An idle game with short card battles.", "torvane");
    options.AddFlags(commandLine);
    if (const auto status = torvane::ParseCommandLine(commandLine, argc, argv)) return *status;

    try {
        torvane::GameRun game(options);
        engine::OpenDisplay({"Torvane", options.size});
        engine::Audio().OpenDevice();
        game.Start();
        RunFrames();
        return 0;
    } catch (const engine::DisplayError& error) {
        const bool headless = error.missing == engine::DisplayError::Missing::Display;
        fmt::print(stderr, "torvane: {}{}\n", error.what(),
                   headless ? "; without one, torvane-playtest runs the scripts in tests/play" : "");
    } catch (const std::exception& error) {
        fmt::print(stderr, "torvane: {}\n", error.what());
    }
    return 1;
}
