/*
 * Runs the whole frame benchmark: it prepares the data folders, times the floor, and then opens
 * each place of the game in turn and times its frames. The one floor serves all the time figures.
 * Each `Stage` lives for a single pass of the loop, so one game has ended before the next starts.
 * An exception ends the run with status 1 and without the table of figures.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "frames/layers.hpp"
#include "frames/stage.hpp"
#include "frames/update.hpp"
#include "support/figures.hpp"

namespace {

using bench::Figure;
using bench::Place;

constexpr int BattleUnits = 100;
constexpr double MedianTarget = 5;
constexpr double SlowestTarget = 7.5;
/// The battle of 100 units is a stress case, far busier than any that the game fields: it is held where it stands.
constexpr double StressMedianTarget = 10;
constexpr double StressSlowestTarget = 15;
constexpr double MostDrawCallsOnMap = 60;
constexpr std::string_view FloorName = "3 layers";

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    bool anew = false;
    std::string screenshots;
    std::string only;
    CLI::App commandLine("Times whole frames of the game, drawn as shipped, beside a floor drawn in the same run.",
                         "bench-frames");
    commandLine.add_option("--frames", frames, "Frames timed at each place")->check(CLI::Range(1, 100000));
    commandLine.add_flag("--prepare", anew, "Plays the game again for the data folders, even if they are up to date");
    commandLine.add_option("--screenshots", screenshots, "A folder for a picture of each place, after its frames");
    // These names must match what `NameOf` gives, since the loop compares the two as text. A name
    // missing there would pass this check and then time no place.
    commandLine
        .add_option("--only", only, "Times one place alone, drawn: map-1, map-2, map-3, battle or busiest-battle")
        ->check(CLI::IsMember({"map-1", "map-2", "map-3", "battle", "busiest-battle"}));
    // The other benchmarks' flags come too.
    commandLine.allow_extras();
    // The macro returns from `main` itself after --help or a wrong argument, before anything is
    // played or drawn.
    CLI11_PARSE(commandLine, argc, argv);

    // Without a display the window is drawn by the software renderer, offscreen, as on a machine without one.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    bench::Figures figures;
    try {
        // This comes before the floor because preparing may play the whole game, and the floor
        // needs the engine to itself. `anew` is passed only here: the stages call `Prepare` again,
        // but then just find the folders up to date.
        bench::Stage::Prepare(anew);
        const double floor = bench::TimeThreeLayers(frames).Median();
        for (const Place place : {Place::Map1, Place::Map2, Place::Map3, Place::BusiestBattle, Place::Battle}) {
            if (!only.empty() && only != NameOf(place)) continue;
            bench::Stage stage(place, bench::Drawing::On);
            if (place == Place::Battle) stage.Fill(BattleUnits);
            // The busiest battle lasts as long as the bot's fight does, so `--frames` has no
            // effect on it.
            const bench::FrameRecord record = place == Place::BusiestBattle ? stage.TimeBattle() : stage.Time(frames);
            // The number standing can be below 100, as units fall between refills. With 300 frames
            // the last refill comes before frame 240, and 60 more frames are played after it.
            if (place == Place::Battle) {
                fmt::print("drawn battle of {} units: {} standing after the timed frames\n", BattleUnits,
                           stage.Units());
            } else if (place == Place::BusiestBattle) {
                fmt::print("busiest battle: {}\n", bench::Stage::BusiestBattle());
                fmt::print(
                    "busiest battle drawn again: {} frames from its first card to its result, at most {} units "
                    "at once, at most {} draw calls\n",
                    record.milliseconds.size(), stage.MostUnits(), record.MostDrawCalls());
            }
            // The picture is taken after the timed frames, so its cost isn't in the record.
            if (!screenshots.empty())
                stage.Player().Screenshot(engine::Path(screenshots) / fmt::format("{}.png", NameOf(place)));

            const std::string work =
                place == Place::Battle          ? fmt::format("drawn frame, battle of {} units", BattleUnits)
                : place == Place::BusiestBattle ? std::string("drawn frame, the busiest battle")
                                                : fmt::format("drawn frame, full {}", NameOf(place));
            const bool stress = place == Place::Battle;
            figures.Add({work + ", median", record.Median(), std::string(FloorName), floor, "ms",
                         stress ? StressMedianTarget : MedianTarget});
            figures.Add({work + ", 99th percentile", record.Percentile(0.99), std::string(FloorName), floor, "ms",
                         stress ? StressSlowestTarget : SlowestTarget});
            // Only the maps have a limit on draw calls. The limit of 60 takes the floor's place in
            // the figure, with a target of 1.
            if (place != Place::Battle && place != Place::BusiestBattle) {
                figures.Add({fmt::format("most draw calls in a frame, full {}", NameOf(place)), record.MostDrawCalls(),
                             "at most", MostDrawCallsOnMap, "calls", 1});
            }
        }
        if (only.empty()) bench::AddUpdateFigures(figures, frames, floor, FloorName);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-frames: {}\n", error.what());
        return 1;
    }
    return figures.Print();
}
