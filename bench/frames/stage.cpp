/*
 * Prepares saved games at chosen places, and opens and times the game there. `Prepare` lets the
 * bot play the whole game once and keeps copies of its data folder along the way, under the names
 * that `NameOf` gives. A `Stage` then starts a game on its own copy of one of them, so timing
 * doesn't change what is kept. `Time` drives a set number of frames itself, while `TimeBattle`
 * listens in as the bot fights a battle through.
 */
#include "frames/stage.hpp"

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "battle/field/battle_controller.hpp"
#include "battle/field/spawn_system.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/graphics/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"
#include "frames/battles.hpp"
#include "game/roles/character_model.hpp"
#include "play/runner/bot.hpp"
#include "play/runner/shown_objects.hpp"
#include "support/allocations.hpp"

namespace bench {
namespace {

using play::Failure;
using std::filesystem::copy_options;

constexpr std::uint64_t Seed = 1;
constexpr float LoadSeconds = 30;
/// Until the street has stopped moving in, and the income has begun to show.
constexpr float SettleSeconds = 3;
/// Cards come back to the hand as they cool down; the bot plays what it finds each second.
constexpr float HandSeconds = 6;
/// The fighters that `Fill` adds stand in rows of this many, so far apart, in front of their castle.
constexpr int RowLength = 6;
constexpr float Spacing = 1.6f;
constexpr float FrontLine = 4;
/// A filled battle is brought back to its number of units this often, between two timed frames, for units fall.
constexpr std::size_t RefillFrames = 60;

engine::Path ProgramFile() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// Goes up two levels from the program: for /build/bin/program it is /build/bench/frames/prepared.
engine::Path PreparedFolder() {
    return ProgramFile().parent_path().parent_path() / "bench" / "frames" / "prepared";
}

/// The bot finds the shop's goods by the names that they are given for the game's developers.
torvane::GameOptions OptionsFor(const engine::Path& data, bool development = false) {
    return {.dataFolder = data, .development = development, .locale = "en", .size = Stage::Size};
}

/// Changes when the program or the packed content does, and the saved games may no longer fit.
std::string VersionStamp() {
    auto newest = std::filesystem::last_write_time(ProgramFile());
    // The walk takes in subfolders as well as files, and a folder's time changes when a file is
    // added to it or removed.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(torvane::GameOptions::DefaultContentFolder()))
        newest = std::max(newest, entry.last_write_time());
    return fmt::format("{}\n", newest.time_since_epoch().count());
}

std::string ReadText(const engine::Path& file) {
    engine::Bytes bytes;
    // A file that can't be read gives empty text. For the version file that never equals a stamp,
    // which holds at least a number and a line break, so the folders are prepared again.
    if (engine::Files().Read(file, bytes)) return {};
    return std::string(engine::AsText(bytes));
}

void AwaitStreet(play::Player& player) {
    const auto onStreet = [] { return play::FindShown("UIMainPanel") && !play::FindShown("LoadingPanelAni*"); };
    if (!player.WaitUntil(LoadSeconds, onStreet)) throw Failure("the street doesn't show");
    player.Wait(SettleSeconds);
}

void GoToNextMap(play::Player& player) {
    player.Tap(player.Reach("UIMainPanel/btnMap"));
    player.Tap(player.Reach("UITaskMapPanel/btnGoto"));
    // The task bar still shows the old map's count for a while, so the new map has begun only once
    // the text starts with "0/". A missing bar or text counts as not yet.
    const auto begun = [] {
        engine::SceneObject* tasks = play::FindShown("UIMainPanel/taskBarText");
        return tasks && play::TextOf(*tasks).value_or("").starts_with("0/");
    };
    if (!player.WaitUntil(LoadSeconds, begun)) throw Failure("the next map doesn't begin");
    AwaitStreet(player);
}

void PlayHand(play::Player& player) {
    const engine::Vec2 screen = engine::Screen().Size();
    for (int turn = 0; turn < HandSeconds; ++turn) {
        if (const engine::SceneObject* card = play::FindShown("UIBattlePanel/cardContain/*")) {
            // The drop point moves over three places, at 0.4, 0.5 and 0.6 of the screen's width,
            // so the cards don't all land on one spot. Turn 4 gives 4 % 3 = 1, and so 0.5.
            player.Drag(play::CenterOf(*card),
                        engine::Vec2(0.4f + 0.1f * static_cast<float>(turn % 3), 0.41f) * screen);
        }
        player.Wait(1);
    }
}

}  // namespace

// Takes the nearest rank from a sorted copy, so the record keeps its frames in order. Of 10
// frames, 0.99 gives rank 10, the slowest, and 0.5 gives rank 5. The share must be above 0, as 1
// is taken from an unsigned rank.
double FrameRecord::Percentile(double share) const {
    if (milliseconds.empty()) return 0;
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

double FrameRecord::MostDrawCalls() const {
    return drawCalls.empty() ? 0 : static_cast<double>(std::ranges::max(drawCalls));
}

// The names are also those of the prepared folders, the pictures and the choices of `--only`, so a
// change here must be made there too.
std::string_view NameOf(Place place) {
    switch (place) {
        case Place::Map1: return "map-1";
        case Place::Map2: return "map-2";
        case Place::Map3: return "map-3";
        case Place::Battle: return "battle";
        case Place::BusiestBattle: return "busiest-battle";
    }
    return "";
}

void Stage::Prepare(bool anew) {
    const engine::Path prepared = PreparedFolder();
    const std::string version = VersionStamp();
    if (!anew && ReadText(prepared / "version") == version) return;

    fmt::print(stderr, "Playing the game to prepare its data folders in {}\n", prepared.string());
    std::filesystem::remove_all(prepared);
    const engine::Path playing = prepared / "playing";
    std::filesystem::create_directories(playing);
    BattleLog log;
    std::optional<play::Player> player;
    // Each start goes on from the save in `playing`. The watch belongs to one run of the game and
    // has to be added again, while `log` carries on.
    const auto start = [&] {
        player.emplace(OptionsFor(playing, true), Seed);
        // What a new game logs on its first start.
        player->AllowError("need clear data");
        player->AllowError("From Bytes ActorData null");
        AwaitStreet(*player);
        BattleWatch::Follow(log);
    };
    // The game is ended before the copy, so that nothing writes to the folder while it is read. A
    // new run then picks up from the same save.
    const auto keepAs = [&](const std::string& name) {
        player->Quit();
        player.reset();
        std::filesystem::copy(playing, prepared / name, copy_options::recursive);
        start();
    };
    // The watch quits the game just before each battle; the folder is kept as it was then, and the bot plays on.
    const auto playMap = [&] {
        for (;;) {
            try {
                return play::Bot(*player).PlayMap({});
            } catch (const Failure&) {
                // When the watch quits the game, the bot's play is cut short and ends in a
                // `Failure`. The flag tells that apart from a real one, which is passed on.
                if (!log.quitBeforeBattle) throw;
            }
            log.quitBeforeBattle = false;
            log.keptBeforeBattle = true;
            // The coming battle isn't in the log yet, hence the 1: after two battles the folder is
            // before-battle-3, which belongs to `log.battles[2]`.
            keepAs(fmt::format("before-battle-{}", log.battles.size() + 1));
        }
    };
    start();
    playMap();
    keepAs(std::string(NameOf(Place::Map1)));
    GoToNextMap(*player);
    // The filled battle starts from the beginning of the second map, so this copy is made before
    // that map is played.
    keepAs(std::string(NameOf(Place::Battle)));
    playMap();
    keepAs(std::string(NameOf(Place::Map2)));
    GoToNextMap(*player);
    playMap();
    keepAs(std::string(NameOf(Place::Map3)));
    player->Quit();
    player.reset();
    std::filesystem::remove_all(playing);

    if (log.battles.empty()) throw Failure("the whole game had no battle");
    std::string lines;
    for (std::size_t index = 0; index < log.battles.size(); ++index) {
        lines += fmt::format("battle {}: {}\n", index + 1, log.battles[index].Describe());
    }
    fmt::print(stderr, "{}", lines);
    // The order is "quieter than", so the largest is the busiest battle; of equals, the first is
    // taken.
    const auto busiest = std::ranges::max_element(
        log.battles, [](const BattleSeen& one, const BattleSeen& other) { return one.IsQuieterThan(other); });
    const auto number = busiest - log.battles.begin() + 1;
    // The busiest folder is renamed before the loop deletes the others. Its old name is then gone,
    // and `remove_all` does nothing for a missing path.
    std::filesystem::rename(prepared / fmt::format("before-battle-{}", number),
                            prepared / NameOf(Place::BusiestBattle));
    for (std::size_t index = 1; index <= log.battles.size(); ++index) {
        std::filesystem::remove_all(prepared / fmt::format("before-battle-{}", index));
    }
    const std::string busiestLine = fmt::format("battle {} of {} of the bot's whole game on seed {}: {}\n", number,
                                                log.battles.size(), Seed, busiest->Describe());
    for (const auto& [file, text] : {std::pair{"battles", lines}, std::pair{"busiest-battle.txt", busiestLine}}) {
        if (const auto error = engine::Files().Write(prepared / file, engine::AsBytes(text))) {
            throw std::system_error(error, "can't keep what the whole game's battles were");
        }
    }
    // The stamp is written last. A run that stops earlier leaves no version file, so the next one
    // starts over instead of using half of the folders.
    if (const auto error = engine::Files().Write(prepared / "version", engine::AsBytes(version))) {
        throw std::system_error(error, "can't keep the prepared folders");
    }
}

std::string Stage::BusiestBattle() {
    std::string text = ReadText(PreparedFolder() / "busiest-battle.txt");
    while (text.ends_with('\n')) text.pop_back();
    return text;
}

// The copy must be complete before the player starts on it. For `Battle` the bot also enters a
// fight and plays cards for some seconds, so there is a field for `Fill` to add to.
Stage::Stage(Place place, Drawing drawing) : drawing(drawing) {
    Prepare(false);
    std::filesystem::copy(PreparedFolder() / NameOf(place), folder.Path(),
                          copy_options::recursive | copy_options::overwrite_existing);
    player.emplace(OptionsFor(folder.Path()), Seed,
                   drawing == Drawing::On ? play::Player::Display::Window : play::Player::Display::None);
    AwaitStreet(*player);
    if (place == Place::Battle) {
        play::Bot(*player).EnterBattle();
        PlayHand(*player);
    }
}

int Stage::Units() const {
    return UnitsOnField();
}

void Stage::Fill(int units) {
    using namespace torvane;
    auto* field = engine::Scenes().FindComponent<BattleController>();
    const engine::SceneObject* castle = engine::Scenes().FindObject("PlayerCastle");
    if (!field || !castle) throw Failure("there is no battle to fill");
    filledTo = units;
    const auto roles = GetModel<CharacterModel>();
    const std::vector<int>& crew = roles->BattleList();
    // The loop goes by the units that really stand on the field, while `added` only picks the side
    // and the place. Even numbers join the player and odd ones the opponent, so both sides grow
    // evenly from what was there.
    for (int added = 0; Units() < units; ++added) {
        const bool mine = added % 2 == 0;
        const int place = added / 2;
        // The crew is gone through again and again, so a few characters can fill any number of
        // places; it must not be empty. Opponents are built anew from the same character's ID,
        // level and stars.
        const auto role = roles->GetOneCharacterFull(crew[static_cast<std::size_t>(place) % crew.size()]);
        const auto fighter =
            mine ? role
                 : CharacterModel::ConstructFullAttributeWithLevel(role->ID, role->Level.Value(), role->StarLv.Value());
        engine::SceneObject* model = GetSystem<SpawnSystem>()->GenerateEntity(*fighter, castle->Parent());
        if (!model) throw Failure("a fighter has no model");
        const float side = mine ? -1.0f : 1.0f;
        // Place 7 is column 1 of row 1: x is 1.6 * (1 - 2.5) = -2.4, and z is 4 + 1.6 = 5.6 away
        // from the middle, negative for the player's side.
        model->GetTransform().SetPosition({Spacing * (static_cast<float>(place % RowLength) - (RowLength - 1) / 2.0f),
                                           0, side * (FrontLine + Spacing * static_cast<float>(place / RowLength))});
        if (!mine) model->GetTransform().SetLocalRotation(engine::FromEuler({0, 180, 0}));
        if (!field->SetupEntity(*model, fighter, EntityType::Unit, mine ? Faction::Player : Faction::Opponent)) {
            throw Failure("a fighter can't take the field");
        }
    }
}

FrameRecord Stage::Time(int frames) {
    using Clock = std::chrono::steady_clock;
    const auto count = static_cast<std::size_t>(frames);
    FrameRecord record;
    record.milliseconds.reserve(count);
    record.drawCalls.reserve(count);
    record.allocations.reserve(count);
    for (std::size_t frame = 0; frame < count; ++frame) {
        // Refilling happens before the clock and the counters are read, so its cost isn't in any
        // frame.
        if (filledTo > 0 && frame > 0 && frame % RefillFrames == 0) Fill(filledTo);
        const std::int64_t callsBefore = drawing == Drawing::On ? engine::Device().DrawCalls() : 0;
        const std::uint64_t allocationsBefore = Allocations();
        const auto start = Clock::now();
        player->Frame();
        // The driver draws behind the program's back: the frame is done when the picture is.
        if (drawing == Drawing::On) engine::Device().Finish();
        const auto end = Clock::now();
        // Read before the record is added to, so that only the frame's own allocations are
        // counted.
        const std::uint64_t allocations = Allocations() - allocationsBefore;
        record.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        record.allocations.push_back(allocations);
        record.drawCalls.push_back(drawing == Drawing::On ? engine::Device().DrawCalls() - callsBefore : 0);
    }
    return record;
}

FrameRecord Stage::TimeBattle() {
    using Clock = std::chrono::steady_clock;
    FrameRecord record;
    mostUnits = 0;
    bool begun = false;
    auto last = Clock::now();
    std::int64_t calls = 0;
    player->Watch([&] {
        // The driver draws behind the program's back: the frame is done when the picture is.
        if (drawing == Drawing::On) engine::Device().Finish();
        const auto end = Clock::now();
        const std::int64_t callsNow = drawing == Drawing::On ? engine::Device().DrawCalls() : 0;
        const auto* field = engine::Scenes().FindComponent<torvane::BattleController>();
        // Recording starts with the frame after the player's first unit is seen, and stops once
        // the result shows. `begun` is never reset, so one call records one battle.
        if (begun && !play::FindShown("UIBattlePanel/settleMent")) {
            record.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - last).count());
            record.drawCalls.push_back(callsNow - calls);
            mostUnits = std::max(mostUnits, UnitsOnField());
        } else if (field && !field->ArmyOf(torvane::Faction::Player).units.empty()) {
            begun = true;
        }
        // Both are renewed on each call, recorded or not, so a frame's figures reach back only to
        // the frame before. The clock is read last, which leaves this function's own searches out
        // of the next frame's time.
        calls = callsNow;
        last = Clock::now();
    });
    // The watch refers to local variables, so it has to be taken off before they go, even when the
    // fight ends in an exception.
    const engine::ScopeExit stopWatching([this] { player->Watch(nullptr); });
    play::Bot(*player).FightNext();
    return record;
}

}  // namespace bench
