#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "ui/core/game_controller.hpp"

namespace bench {

/// One battle of a played game, as a player met it.
struct BattleSeen {
    int map = 0;
    int room = 0;
    /// The enemy's, from the battle's table.
    std::string name;
    int level = 0;
    /// The most units of both sides that stood on the field in one frame.
    int mostUnits = 0;
    /// Units on the field, added up over the battle's frames, and those frames.
    double unitFrames = 0;
    int frames = 0;
    bool won = false;

    /// Of two battles that reach as many units at once, the one that holds more of them through its frames.
    [[nodiscard]] bool IsQuieterThan(const BattleSeen& other) const;

    [[nodiscard]] std::string Describe() const;
};

/// The units of both sides on the field now; 0 outside a battle.
int UnitsOnField();

/// What a `BattleWatch` has seen of a game, across its restarts.
struct BattleLog {
    std::vector<BattleSeen> battles;
    /// The game was quit just before the next battle, and its data folder can be kept as it stands.
    bool quitBeforeBattle = false;
    /// The folder before the next battle is kept: the game goes on into it without quitting again.
    bool keptBeforeBattle = false;
    bool inBattle = false;
    bool settled = false;
};

/// Follows a game frame by frame. As the next room's fight button first shows, it quits the game in the ordinary way,
/// once a battle, so that the data folder can be kept just before it; through the battle it counts the units on the
/// field. It stays across scenes, until the game ends.
class BattleWatch final : public engine::Component, private torvane::GameController {
public:
    /// Onto the game that runs now.
    static void Follow(BattleLog& log);

private:
    void OnLateUpdate() override;

    BattleLog* log = nullptr;
};

}  // namespace bench
