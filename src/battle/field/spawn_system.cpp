/*
 * Plays a battle's waves out of the battle table. `RefreshBattle` loads the rows, notes where each
 * wave begins and ends, and sets the first one going; it has to run before the other battle calls.
 * `SpawningEnemy` then waits for the next row's time, sends an event for the enemy and moves on,
 * row by row and wave by wave, until `_generateOver` stops it. `GenerateEntity` uses none of that
 * state.
 */
#include "battle/field/spawn_system.hpp"

#include "base/collections/my_collections.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"

namespace torvane {

SpawnSystem::BattleConfig::BattleConfig(const BattleMonsterTemplate& row)
    : ID(NumberIn(row.key)),
      Level(row.level),
      StarLv(row.star),
      BossID(row.boss),
      MonsterGroup{row.group1, row.group2, row.group3, row.group4, row.group5},
      Refresh(row.refresh) {}

// With `Refresh` {4, 7} the calls give 4, 7, -1, and -1 from then on, as the index stops at the
// size. `cmp_less` matters: a plain comparison would turn the initial -1 into a huge unsigned
// number and never advance.
int SpawnSystem::BattleConfig::NextRefID() {
    if (std::cmp_less(_currentRefIndex, Refresh.size())) ++_currentRefIndex;
    return CurrentRefID();
}

int SpawnSystem::BattleConfig::CurrentRefID() const {
    return _currentRefIndex >= 0 && std::cmp_less(_currentRefIndex, Refresh.size()) ? Refresh[_currentRefIndex] : -1;
}

void SpawnSystem::RefreshBattle(int id) {
    Log(fmt::format("准备战斗 ID{}", id));
    _battleMonsterTemp = RowOf<BattleMonsterTemplate>(id);
    _battleTempArray = RowsOf<BattleTemplate>();
    _battleConfig.emplace(*_battleMonsterTemp);
    for (const int group : _battleConfig->Refresh) {
        if (!_battleRefreshConfigs.contains(group)) _battleRefreshConfigs[group] = FindWave(group);
    }
    for (const auto& [group, rows] : _battleRefreshConfigs) {
        Log(fmt::format(" GroudID {}    StartIndex {} EndIndex {}", group, rows.StartIndex, rows.EndIndex));
    }
    _spawnTime = 0;
    _generateOver = false;
    // Last, since it reads the map filled above and must be able to set `_generateOver` again for
    // a battle without waves.
    SetCurrentRefreshIndex();
}

// Relies on the table being sorted by group, as it stops at the first higher one. With groups 1,
// 1, 2, 2, 2, 3, wave 2 gives rows 2 to 4.
SpawnSystem::BattleRefreshConfig SpawnSystem::FindWave(int group) const {
    BattleRefreshConfig rows;
    for (int index = 0; const auto& row : _battleTempArray) {
        const int rowGroup = NumberIn(row->group);
        if (rowGroup > group) break;
        if (rowGroup == group) rows = {rows.StartIndex < 0 ? index : rows.StartIndex, index};
        ++index;
    }
    return rows;
}

void SpawnSystem::SetCurrentRefreshIndex() {
    const int group = _battleConfig->NextRefID();
    if (group == -1) {
        _generateOver = true;
    } else {
        // This is -1 for a wave without rows; `SpawningEnemy` then finds the index out of range
        // and ends the whole stream.
        _currentRefreshIndex = _battleRefreshConfigs.at(group).StartIndex;
    }
}

LoadBattleAssetEvent SpawnSystem::GetCastleCreateEvent() const {
    const BattleConfig& battle = _battleConfig.value();
    return {battle.BossID, battle.Level, battle.StarLv};
}

void SpawnSystem::SpawningEnemy() {
    if (_generateOver) return;
    _spawnTime += engine::Time::DeltaTime();
    const auto index = static_cast<std::size_t>(_currentRefreshIndex);
    if (index >= _battleTempArray.size()) {
        LogError(fmt::format("_currentRefreshIndex out of range   :{}", _currentRefreshIndex));
        return StopSpawn();
    }
    const RowPtr<BattleTemplate> row = _battleTempArray[index];
    // Times count from the wave's start, not from the previous spawn: rows at 2 and 5 spawn 2 and
    // 5 seconds in.
    if (_spawnTime < row->time) return;

    Spawn(*row);
    if (++_currentRefreshIndex > _battleRefreshConfigs.at(_battleConfig->CurrentRefID()).EndIndex) {
        _spawnTime = 0;
        SetCurrentRefreshIndex();
    }
}

void SpawnSystem::Spawn(const BattleTemplate& row) {
    const auto& pools = _battleConfig->MonsterGroup;
    // `monsterLib` counts from 1. A 0 wraps round to a huge index and is caught by the same check
    // as a 6; the row is then skipped and the wave goes on.
    const auto pool = static_cast<std::size_t>(row.monsterLib) - 1;
    if (pool >= pools.size() || pools[pool].empty()) {
        return LogError(
            fmt::format("Wave {} draws from monsterLib {}, which holds no enemy", row.group, row.monsterLib));
    }
    const int id = ORVIK::MyCollections::GetRandom(pools[pool]);
    SendEvent(GenerateOpponentEvent{id, _battleConfig->Level, _battleConfig->StarLv, row.position, EntityType::Unit});
}

void SpawnSystem::ClearSpawnData() {
    _battleMonsterTemp.reset();
    _battleTempArray.clear();
    _battleConfig.reset();
    _battleRefreshConfigs.clear();
    _currentRefreshIndex = 0;
    _spawnTime = 0;
}

engine::SceneObject* SpawnSystem::GenerateEntity(const CharacterFullAttribute& fullAttribute,
                                                 engine::SceneObject* parentP) const {
    const auto role = FindRow<RoleTemplate>(fullAttribute.anim);
    if (!role) {
        LogError(fmt::format("RoleTemplate null CharacterID is {}", fullAttribute.ID));
        return nullptr;
    }
    auto* model = GameUtil::LoadTemplate(std::string(GG::AssetPath::CharacterPath) + role->model, parentP);
    if (model) model->GetTransform().SetLocalScale(engine::Vec3(fullAttribute.scale));
    return model;
}

}  // namespace torvane
