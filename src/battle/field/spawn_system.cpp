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

std::optional<int> SpawnSystem::BattleConfig::NextRefID() {
    if (std::cmp_less(currentRefIndex, Refresh.size())) ++currentRefIndex;
    return std::cmp_less(currentRefIndex, Refresh.size()) ? std::optional(Refresh[currentRefIndex]) : std::nullopt;
}

int SpawnSystem::BattleConfig::CurrentRefID() const {
    return currentRefIndex >= 0 && std::cmp_less(currentRefIndex, Refresh.size()) ? Refresh[currentRefIndex] : -1;
}

void SpawnSystem::RefreshBattle(int id) {
    Log(fmt::format("准备战斗 ID{}", id));
    battleMonsterTemp = RowOf<BattleMonsterTemplate>(id);
    battleTempArray = RowsOf<BattleTemplate>();
    battleConfig.emplace(*battleMonsterTemp);
    for (const int group : battleConfig->Refresh) {
        if (!battleRefreshConfigs.contains(group)) battleRefreshConfigs[group] = FindWave(group);
    }
    for (const auto& [group, rows] : battleRefreshConfigs) {
        Log(fmt::format(" GroudID {}    StartIndex {} EndIndex {}", group, rows.StartIndex, rows.EndIndex));
    }
    generateOver = false;
    SetCurrentRefreshIndex();
}

SpawnSystem::BattleRefreshConfig SpawnSystem::FindWave(int group) const {
    BattleRefreshConfig rows;
    for (int index = 0; const auto& row : battleTempArray) {
        const int rowGroup = NumberIn(row->group);
        if (rowGroup > group) break;
        if (rowGroup == group) rows = {rows.StartIndex < 0 ? index : rows.StartIndex, index};
        ++index;
    }
    return rows;
}

void SpawnSystem::SetCurrentRefreshIndex() {
    spawnTime = 0;
    if (const auto group = battleConfig->NextRefID()) {
        remaining = battleRefreshConfigs.at(*group);
    } else {
        generateOver = true;
    }
}

LoadBattleAssetEvent SpawnSystem::GetCastleCreateEvent() const {
    const BattleConfig& battle = battleConfig.value();
    return {battle.BossID, battle.Level, battle.StarLv};
}

void SpawnSystem::SpawningEnemy() {
    if (generateOver || !battleConfig) return;
    spawnTime += engine::Time::DeltaTime();
    const auto index = static_cast<std::size_t>(remaining.StartIndex);
    if (index >= battleTempArray.size()) {
        LogError(fmt::format("_currentRefreshIndex out of range   :{}", remaining.StartIndex));
        return StopSpawn();
    }
    const RowPtr<BattleTemplate> row = battleTempArray[index];
    if (spawnTime < row->time) return;

    // Moving on comes first, so that a spawn which throws isn't tried again in every frame.
    if (++remaining.StartIndex > remaining.EndIndex) SetCurrentRefreshIndex();
    Spawn(*row);
}

void SpawnSystem::Spawn(const BattleTemplate& row) {
    const auto& pools = battleConfig->MonsterGroup;
    const auto pool = static_cast<std::size_t>(row.monsterLib) - 1;
    if (pool >= pools.size() || pools[pool].empty()) {
        return LogError(
            fmt::format("Wave {} draws from monsterLib {}, which holds no enemy", row.group, row.monsterLib));
    }
    const int id = ORVIK::MyCollections::GetRandom(pools[pool]);
    SendEvent(GenerateOpponentEvent{id, battleConfig->Level, battleConfig->StarLv, row.position, EntityType::Unit});
}

void SpawnSystem::ClearSpawnData() {
    battleMonsterTemp.reset();
    battleTempArray.clear();
    battleConfig.reset();
    battleRefreshConfigs.clear();
    remaining = {};
    spawnTime = 0;
}

engine::SceneObject* SpawnSystem::GenerateEntity(const CharacterFullAttribute& fullAttribute,
                                                 engine::SceneObject* parent) const {
    const auto role = FindRow<RoleTemplate>(fullAttribute.anim);
    if (!role) {
        LogError(fmt::format("RoleTemplate null CharacterID is {}", fullAttribute.ID));
        return nullptr;
    }
    auto* model = GameUtil::LoadTemplate(std::string(GG::AssetPath::CharacterPath) + role->model, parent);
    if (model) model->GetTransform().SetLocalScale(engine::Vec3(fullAttribute.scale));
    return model;
}

}  // namespace torvane
