// Start-up, peak memory and a minimised window, measured on the programs as they are shipped: the game beside this
// program, started on an empty data folder in a virtual display of this program's own, against bench-bare-window
// there, which opens the engine's window with its device and draws one frame.
//
// The game's log, which it writes with --log, says when the map is up. Input goes to its window as a window system
// sends it, at the places where the first map of a new game has its first room and the battle has its cards.

#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "process/child.hpp"
#include "support/environment/temporary_folder.hpp"
#include "support/environment/virtual_display.hpp"
#include "support/figures.hpp"

namespace {

using bench::Child;
using bench::Figure;
using std::chrono::duration;
namespace fs = std::filesystem;

/// Every timing is taken this many times, and the median counts, for the machine is shared.
constexpr int Runs = 5;
constexpr std::string_view WindowSize = "540x960";

/// The one wait on the way to the map that the game prescribes: it holds the full loading bar for a second.
constexpr double FullBarSeconds = 1;
/// The game logs this as it opens the map's screens, in the frame that first draws them.
constexpr std::string_view MapIsUp = "GameMainScene Init";
/// And these when a fight is asked for and when the battle's hand is dealt, and each time a card is played.
constexpr std::string_view FightAsked = "click fight id:";
constexpr std::string_view HandDealt = "Shuffle Card";
constexpr std::string_view CardPlayed = "Refresh New ID";

/// In pixels of the 540x960 window, from its top left: where a new game's first room has its badge, where the
/// dialog it opens has the fight button, and where the battle's four cards lie and are dropped.
struct Point {
    int x;
    int y;
};
constexpr Point FirstRoomBadge{142, 709};
constexpr Point FightButton{162, 675};
constexpr Point Cards[] = {{76, 822}, {206, 822}, {334, 822}, {464, 822}};
constexpr Point OurHalf[] = {{216, 566}, {324, 566}, {270, 566}, {189, 566}};

/// Long enough for the hand to cool down between two cards.
constexpr double CardGapSeconds = 2.6;
/// The system counts a process's processor time in hundredths of a second: over this long, one such tick is 0.0005 of a
/// core, well below the target of 0.01.
constexpr double MinimisedSeconds = 20;

void Sleep(double seconds) {
    std::this_thread::sleep_for(duration<double>(seconds));
}

fs::path Beside(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

/// The game as shipped, on a data folder of its own that starts empty, in the virtual display.
class Game {
public:
    explicit Game(const support::VirtualDisplay& display)
        : display(display),
          process({Beside("torvane"), "--data-dir", data.Path(), "--log", "--size", std::string(WindowSize)},
                  {display.Variable()}) {}

    /// Seconds from the start until the map is up, less the full bar's second.
    double AwaitMap() {
        const auto seen = process.AwaitLine(MapIsUp, 60);
        if (!seen) throw std::runtime_error("the game never showed the map:\n" + process.Output());
        return *seen - FullBarSeconds;
    }

    void AwaitLine(std::string_view text, std::string_view failure, double seconds = 10) {
        if (!process.AwaitLine(text, seconds))
            throw std::runtime_error(
                fmt::format("{}; has the layout changed? The game logged:\n{}", failure, process.Output()));
    }

    int Count(std::string_view text) const {
        int count = 0;
        const std::string output = process.Output();
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
        return count;
    }

    void Tap(Point at) { Tool({"mousemove", "--window", Window(), Text(at.x), Text(at.y), "click", "1"}); }

    /// Presses, moves there in a few steps, as a finger does, and lets go.
    void Drag(Point from, Point to) {
        std::vector<std::string> steps = {"mousemove",  "--window",  Window(), Text(from.x),
                                          Text(from.y), "mousedown", "1"};
        for (int step = 1; step <= 4; ++step) {
            const Point on{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4};
            steps.insert(steps.end(), {"sleep", "0.05", "mousemove", "--window", Window(), Text(on.x), Text(on.y)});
        }
        steps.insert(steps.end(), {"sleep", "0.1", "mouseup", "1"});
        Tool(steps);
    }

    /// Unmaps the window, as a window manager does when it minimises one, or maps it again.
    void SetMinimised(bool minimised) { Tool({minimised ? "windowunmap" : "windowmap", "--sync", Window()}); }

    double ProcessorSeconds() const { return process.ProcessorSeconds(); }
    double PeakBytes() const { return process.PeakBytes(); }
    Child::Ending Quit() { return process.Stop(10); }

private:
    static std::string Text(int number) { return std::to_string(number); }

    const std::string& Window() {
        if (window.empty()) {
            const std::string found = Tool({"search", "--sync", "--pid", Text(process.Id())});
            window = found.substr(0, found.find('\n'));
        }
        return window;
    }

    std::string Tool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        return bench::RunTool(std::move(arguments), {display.Variable()});
    }

    const support::VirtualDisplay& display;
    support::TemporaryFolder data;
    Child process;
    std::string window;
};

struct BareWindow {
    double seconds;
    double peakBytes;
};

BareWindow OpenBareWindow(const support::VirtualDisplay& display) {
    Child program({Beside("bench-bare-window")}, {display.Variable()});
    const auto drawn = program.AwaitLine("drawn", 30);
    if (!drawn) throw std::runtime_error("the bare window drew nothing:\n" + program.Output());
    const double peakBytes = program.PeakBytes();
    program.Stop(10);
    return {*drawn, peakBytes};
}

/// The share of one processor that the game takes with its window minimised on the map.
double MinimisedShare(Game& game) {
    game.SetMinimised(true);
    // The window system's notice takes a frame or two to arrive.
    Sleep(0.5);
    const double before = game.ProcessorSeconds();
    Sleep(MinimisedSeconds);
    const double share = (game.ProcessorSeconds() - before) / MinimisedSeconds;
    game.SetMinimised(false);
    return share;
}

/// Plays the first battle's hand as the play scripts do, one card after another.
void FightFirstBattle(Game& game) {
    game.Tap(FirstRoomBadge);
    Sleep(1);
    game.Tap(FightButton);
    game.AwaitLine(FightAsked, "the taps on the first room and its fight button missed", 5);
    game.AwaitLine(HandDealt, "the battle never dealt its hand", 30);
    // The loading curtain opens.
    Sleep(1.5);
    for (int card = 0; card < 4; ++card) {
        game.Drag(Cards[card], OurHalf[card]);
        Sleep(CardGapSeconds);
    }
    if (game.Count(CardPlayed) == 0) throw std::runtime_error("no card could be played in the battle");
    // The units fight.
    Sleep(8);
}

}  // namespace

int main() {
    try {
        const support::VirtualDisplay display;
        std::vector<double> bareSeconds;
        std::vector<double> barePeaks;
        std::vector<double> startSeconds;
        for (int run = 0; run < Runs; ++run) {
            const BareWindow bare = OpenBareWindow(display);
            bareSeconds.push_back(bare.seconds);
            barePeaks.push_back(bare.peakBytes);
            Game game(display);
            startSeconds.push_back(game.AwaitMap());
            game.Quit();
        }

        Game game(display);
        game.AwaitMap();
        // The curtain opens over the map and the room's badge settles.
        Sleep(FullBarSeconds + 1.5);
        const double minimised = MinimisedShare(game);
        Sleep(1);
        FightFirstBattle(game);
        // Read before it quits, as the bare window's is.
        const double peakBytes = game.PeakBytes();
        game.Quit();

        constexpr double Megabyte = 1e6;
        bench::Figures figures;
        figures.Add({.work = "start-up to the map, first run, less 1 s full bar",
                     .value = bench::Median(startSeconds),
                     .floorName = "bare window",
                     .floor = bench::Median(bareSeconds),
                     .unit = "s",
                     .target = 4});
        figures.Add({.work = "peak memory through a map and a battle",
                     .value = peakBytes / Megabyte,
                     .floorName = "bare window",
                     .floor = bench::Median(barePeaks) / Megabyte,
                     .unit = "MB",
                     .target = 2});
        figures.Add({.work = "processor of a minimised window on the map",
                     .value = minimised,
                     .floorName = "one core",
                     .floor = 1,
                     .unit = "core",
                     .target = 0.01});
        return figures.Print();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-process: {}\n", error.what());
        return 2;
    }
}
