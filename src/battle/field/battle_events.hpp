#pragma once

#include "battle/entities/entity_kinds.hpp"

namespace torvane {

/// The battle's scene and map are loaded: set it up against this castle.
struct LoadBattleAssetEvent {
    int BossID = 0;
    int Level = 0;
    int StarLv = 0;
};

/// The scene switch is complete: reveal the field and begin.
struct OpenBattleEyesEvent {};

struct GenerateOpponentEvent {
    int Id = 0;
    int Level = 0;
    int StarLv = 0;
    /// A cell of the enemy's area, from 1.
    int SpawnPoint = 0;
    EntityType Type = EntityType::Unit;
};

}  // namespace torvane
