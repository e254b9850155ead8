#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/files.hpp"
#include "play/runner/player.hpp"
#include "support/environment/temporary_folder.hpp"
#include "support/figures.hpp"
#include "ui/core/game_controller.hpp"

namespace bench {

/// What each of a run of frames took.
struct FrameRecord {
    /// The share of frames, from 0 to 1, that took at most the time returned.
    [[nodiscard]] double Percentile(double share) const;
    [[nodiscard]] double Median() const { return bench::Median(milliseconds); }
    /// The most draw calls that any one frame made.
    [[nodiscard]] double MostDrawCalls() const;

    std::vector<double> milliseconds;
    std::vector<std::int64_t> drawCalls;
    std::vector<std::uint64_t> allocations;
};

/// Where a stage puts the game.
enum class Place { Map1, Map2, Map3, Battle, BusiestBattle };
std::string_view NameOf(Place place);

/// Whether frames are drawn. Without drawing the game has no window, as in the play scripts, and a frame is only its
/// update.
enum class Drawing { On, Off };

/// The whole game, as shipped, brought to a place worth timing by real taps, on a copy of a data folder that the bot
/// prepared by playing. The prepared folders are kept beside the build's benchmarks and made again when the program or
/// the packed content changes.
///
/// For a benchmark of frames it offers:
/// - `Stage(place, Drawing::On)`: the game in its window at 540x960, with its own settings, drawing every frame;
///   `Drawing::Off` plays the same frames with nothing drawn.
/// - `Place::Map1` to `Map3` are full maps, all six rooms built, on the street; `Place::Battle` is the first battle of
///   map 2, with the cards in hand played; `Place::BusiestBattle` is the street just before the battle of the bot's
///   whole game in which most units stood on the field at once.
/// - `Fill(units)`: in a battle, brings the field to that many units fighting, half on each side, mirrored; `Time`
///   fills it again each second, outside the timed frames.
/// - `Time(frames)`: plays that many frames and gives the time of each (update and drawing, until the picture is
///   done), with its draw calls and its allocations.
/// - `Player()`: the runner's player, for taps and waits of its own.
class Stage : private torvane::GameController {
public:
    static constexpr engine::Vec2i Size{540, 960};

    Stage(Place place, Drawing drawing);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Adds fighters where each side's units stand. Throws `play::Failure` outside a battle.
    void Fill(int units);
    /// The units of both sides on the field now.
    [[nodiscard]] int Units() const;

    FrameRecord Time(int frames);
    /// At `Place::BusiestBattle`: the bot fights the battle as it did in its whole game, with the same taps, and this
    /// gives each frame from the one after its first card has landed until the result shows.
    FrameRecord TimeBattle();
    /// The units of both sides that stood on the field at once in the frames timed last, at most.
    [[nodiscard]] int MostUnits() const { return mostUnits; }

    play::Player& Player() { return *player; }

    /// Plays the game afresh into the prepared folders if they are missing or stale.
    static void Prepare(bool anew);
    /// Which battle of the bot's whole game `Place::BusiestBattle` is, and how many units it reached then.
    static std::string BusiestBattle();

private:
    Drawing drawing;
    /// What `Fill` was last asked for; 0 until then.
    int filledTo = 0;
    int mostUnits = 0;
    /// Before the player, which ends first.
    support::TemporaryFolder folder;
    std::optional<play::Player> player;
};

}  // namespace bench
