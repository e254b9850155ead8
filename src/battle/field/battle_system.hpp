#pragma once

#include "framework/core/command.hpp"
#include "framework/core/members.hpp"

namespace torvane {

/// Takes the player from the map into a battle and back, and builds the room that was fought for. It outlives the
/// scenes on either side.
class BattleSystem final : public Velmora::AbstractSystem {
public:
    void SetBattleID(int id, int roomToWin);
    int RoomID() const { return _roomID; }
    void FromMainToBattle();
    /// To the test bench instead.
    void TestBattle();

    /// Once the scene's map is in place, and then once the scene switch is complete.
    void StartBattle();
    void OpenBattleEyes();

    void BattleVictory();
    /// At any time; before the end it gives no result.
    void FromBattleBackMain();

private:
    void OnInit() override {}

    int _battleID = 0;
    int _roomID = 0;
};

/// Ends a battle: the settlement, the waves, and on a win the room. The player may have left the battle by then.
class BattleOverCommand final : public Velmora::AbstractCommand<> {
public:
    explicit BattleOverCommand(bool success) : _success(success) {}

private:
    void OnExecute() override;

    bool _success;
};

}  // namespace torvane
