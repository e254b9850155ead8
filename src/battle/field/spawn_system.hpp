#pragma once

#include <map>
#include <optional>

#include "battle/field/battle_events.hpp"
#include "framework/core/members.hpp"
#include "game/roles/character_full_attribute.hpp"
#include "gamedata/tables/battle_tables.hpp"

namespace torvane {

/// Turns a battle's row into its timed stream of enemies, and makes the model of any fighter.
///
/// The waves play one after another. A spawn's time counts from the frame in which the wave before it ended, and there
/// is at most one spawn in a frame.
class SpawnSystem final : public Velmora::AbstractSystem {
public:
    /// Throws when the table has no such battle.
    void RefreshBattle(int id);
    /// Null between battles.
    const RowPtr<BattleMonsterTemplate>& BattleMonsterTemp() const { return _battleMonsterTemp; }
    /// Throws between battles.
    LoadBattleAssetEvent GetCastleCreateEvent() const;

    /// Once in each frame of the battle.
    void SpawningEnemy();
    void StopSpawn() { _generateOver = true; }
    void ClearSpawnData();

    /// Null, with an error, when the role has no model.
    engine::SceneObject* GenerateEntity(const CharacterFullAttribute& fullAttribute,
                                        engine::SceneObject* parentP) const;

private:
    /// A battle's row, and how far it has been played.
    struct BattleConfig {
        explicit BattleConfig(const BattleMonsterTemplate& row);

        /// Moves on to the next wave, and gives it; -1 after the last.
        int NextRefID();
        /// The wave being played; -1 before the first and after the last.
        int CurrentRefID() const;

        /// The row's key.
        int ID;
        int Level;
        int StarLv;
        int BossID;
        std::array<std::vector<int>, 5> MonsterGroup;
        std::vector<int> Refresh;
        /// Where in `Refresh` the battle is.
        int _currentRefIndex = -1;
    };

    /// The first and the last row of a wave; -1 when it has none.
    struct BattleRefreshConfig {
        int StartIndex = -1;
        int EndIndex = -1;
    };

    void OnInit() override {}
    void OnReset() override { ClearSpawnData(); }

    BattleRefreshConfig FindWave(int group) const;
    void SetCurrentRefreshIndex();
    void Spawn(const BattleTemplate& row);

    RowPtr<BattleMonsterTemplate> _battleMonsterTemp;
    std::vector<RowPtr<BattleTemplate>> _battleTempArray;
    std::optional<BattleConfig> _battleConfig;
    std::map<int, BattleRefreshConfig> _battleRefreshConfigs;
    /// The row of the battle table that spawns next.
    int _currentRefreshIndex = 0;
    float _spawnTime = 0;
    bool _generateOver = false;
};

}  // namespace torvane
