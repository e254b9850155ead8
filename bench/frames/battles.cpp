/*
 * Watches a running game and records each battle: who was fought, how many units stood on the
 * field and how it ended. The watch and the code that prepares the data folders work together
 * through the flags of a shared `BattleLog`, which outlasts each restart of the game.
 */
#include "frames/battles.hpp"

#include <fmt/format.h>

#include "battle/field/battle_controller.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"
#include "game/economy/room_system.hpp"
#include "gamedata/tables/battle_tables.hpp"
#include "play/runner/shown_objects.hpp"

namespace bench {
namespace {

constexpr std::string_view BattleScene = "BattleScene";

}  // namespace

std::string BattleSeen::Describe() const {
    return fmt::format("map {}, room {}, against {} of level {}, {}: at most {} units at once, {:.1f} in the mean", map,
                       room, name, level, won ? "won" : "lost", mostUnits, unitFrames / std::max(frames, 1));
}

// Pairs compare by their first member and then by the second: 39 units at once is quieter than 40
// whatever the means, and 40 with a mean of 22.0 is quieter than 40 with 25.5.
bool BattleSeen::IsQuieterThan(const BattleSeen& other) const {
    return std::pair(mostUnits, unitFrames / std::max(frames, 1)) <
           std::pair(other.mostUnits, other.unitFrames / std::max(other.frames, 1));
}

int UnitsOnField() {
    const auto* field = engine::Scenes().FindComponent<torvane::BattleController>();
    if (!field) return 0;
    return static_cast<int>(field->ArmyOf(torvane::Faction::Player).units.size() +
                            field->ArmyOf(torvane::Faction::Opponent).units.size());
}

// The component keeps only a pointer, so the caller's log must outlive the game that is followed.
void BattleWatch::Follow(BattleLog& log) {
    engine::SceneObject& object = engine::SceneObject::Create("BenchBattleWatch");
    engine::Scenes().KeepAcrossScenes(object);
    object.AddComponent<BattleWatch>().log = &log;
}

void BattleWatch::OnLateUpdate() {
    if (!log || engine::App().HasQuit()) return;
    if (engine::Scenes().Active().Name() != BattleScene) {
        log->inBattle = false;
        // With neither flag set, the button's first showing quits the game. Whoever restarts it
        // sets `keptBeforeBattle`, so the same button doesn't quit it again.
        if (!log->keptBeforeBattle && !log->quitBeforeBattle && play::FindShown("@OnClickFight")) {
            log->quitBeforeBattle = true;
            engine::App().Quit();
        }
        return;
    }
    if (!std::exchange(log->inBattle, true)) {
        const auto rooms = GetSystem<torvane::RoomSystem>();
        const int room = rooms->GetNextUnlockRoom();
        const auto battle = torvane::RowOf<torvane::BattleMonsterTemplate>(rooms->GetRoomBattleId(room));
        log->battles.push_back(
            {.map = rooms->GetCurMapId(), .room = room, .name = battle->nameNum, .level = battle->level});
        log->settled = false;
    }
    BattleSeen& battle = log->battles.back();
    // Frames after the result is first seen aren't counted, so the time spent on the result screen
    // doesn't change the mean. The frame that first shows it still is.
    if (log->settled) return;
    const int units = UnitsOnField();
    battle.mostUnits = std::max(battle.mostUnits, units);
    battle.unitFrames += units;
    ++battle.frames;
    if (engine::SceneObject* result = play::FindShown("UIBattlePanel/settleMent/marker/Text")) {
        log->settled = true;
        log->keptBeforeBattle = false;
        battle.won = play::TextOf(*result) == "Victory!";
    }
}

}  // namespace bench
