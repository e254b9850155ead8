/*
 * Raises, prices and hands out roles on top of CharacterModel, which holds them. Assigning a level
 * or star fires the model's listeners, which update the saved record; income and, for levels, work
 * skills are then refreshed by explicit calls. StarUp and UnlockRoleOrGetPieces save the roles,
 * while LevelUp doesn't. Prices are compared with the money from UserSystem, but nothing is
 * charged here.
 */
#include "game/roles/character_system.hpp"

#include <algorithm>

#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"

namespace torvane {

void CharacterSystem::OnInit() {
    _characterModel = GetModel<CharacterModel>();
}

CharacterFullAttribute& CharacterSystem::Role(int id) const {
    return _characterModel->Owned(id);
}

int CharacterSystem::LevelUp(int id, int addLevel) {
    CharacterFullAttribute& role = Role(id);
    const int level = CheckLevelUp(id, addLevel);
    // Assigned before the refreshes below, which read the new level from the role.
    role.Level.Value(level);
    _characterModel->UpdateLevelEarning(role);
    CheckWorkSkillCanUpgrade(role);
    CharacterModel::HpAtkCalculate(role);
    return level;
}

int CharacterSystem::CheckLevelUp(int id, int addLevel) const {
    const int level = Role(id).Level.Value() + addLevel;
    // A level without a row is refused before it can reach the record.
    RowOf<CardLevelTemplate>(level);
    return level;
}

void CharacterSystem::CheckWorkSkillCanUpgrade(CharacterFullAttribute& role) {
    role.workSkill = CharacterModel::GetWorkSkillDataByRole(role.ID, role.Level.Value());
}

RoleUpgradeInfo CharacterSystem::CalculateRoleUpgradeInfo(int roleId, int targetLv) const {
    const CharacterFullAttribute& role = Role(roleId);
    LevelRows rows;
    for (const auto& row : RowsOf<CardLevelTemplate>()) {
        const int level = NumberIn(row->key);
        // A row prices the step from its own level to the next, so the current level's row counts
        // and the last one doesn't. A role at level 3 in a table that ends at 5 gets rows 3 and 4,
        // if its stars suffice for both.
        const bool isAhead = level >= role.Level.Value() && row->needStars <= role.StarLv.Value();
        // Widened to 64 bits so that adding 1 can't overflow an int.
        if (isAhead && FindRow<CardLevelTemplate>(std::int64_t{level} + 1)) rows.emplace(level, row);
    }
    if (rows.empty()) return {};
    // One level is tried first. If the money doesn't cover it, the answer is its price with 0
    // levels, whatever `targetLv` asks for.
    const RoleUpgradeCost one = CalculateCanUpgrade(rows, 1);
    const RoleUpgradeCost result = one.levels == 0 || targetLv == 1 ? one : CalculateCanUpgrade(rows, targetLv);
    return {result.cost, result.levels};
}

RoleUpgradeCost CharacterSystem::CalculateCanUpgrade(const LevelRows& temp, int targetLv) const {
    // Capped at the number of rows, which keeps `nth` in range and makes sure the loop ends.
    targetLv = std::min(targetLv, static_cast<int>(temp.size()));
    if (targetLv <= 0) return {GiantNum(), 0};
    const GiantNum money = GetSystem<UserSystem>()->GetMoney();
    GiantNum sum;
    // With costs of 10, 20 and 30, money of 35 and a target of 3, the running price goes 10, 30,
    // 60. The third step is too dear, so the result is 30 for 2 levels. With money of 5 it is 10
    // for 0 levels.
    for (int i = 1;; ++i) {
        const GiantNum next = sum + GiantNum(temp.nth(static_cast<std::size_t>(i - 1))->second->cost);
        // While the levels so far cost nothing, the price is that of the one the money falls short of.
        if (money < next) return {sum.Num() != 0 ? sum : next, i - 1};
        if (i == targetLv) return {next, targetLv};
        sum = next;
    }
}

void CharacterSystem::StarUp(int id) {
    CharacterFullAttribute& role = Role(id);
    const int star = role.StarLv.Value() + 1;
    // A star without a grade row is refused before it can reach the record: the next start would refuse the file.
    RowOf<CardGradeTemplate>(star);
    role.StarLv.Value(star);
    _characterModel->UpdateGradeEarning(role);
    CharacterModel::HpAtkCalculate(role);
    _characterModel->SaveData();
}

std::shared_ptr<CharacterFullAttribute> CharacterSystem::GetNextStarCharacterFull(int id) const {
    const CharacterFullAttribute& role = Role(id);
    auto next = std::make_shared<CharacterFullAttribute>(id, role.Level.Value(), role.StarLv.Value() + 1);
    // Combines the next star's scale with the owned role's card and level shares. The record has
    // no listeners, so nothing reaches the save, and fields beyond id, level, star, income, health
    // and attack keep their defaults.
    next->IncomeLvAddition.Value(RowOf<CardGradeTemplate>(next->StarLv.Value())->outputScale *
                                 _characterModel->CheckIncomeUpgradeWithoutStar(role));
    CharacterModel::HpAtkCalculate(*next);
    return next;
}

bool CharacterSystem::CanUpgradeStar(const CharacterFullAttribute& card) {
    // Applies the card's own limit, whereas StarUp checks only that the next star has a grade row.
    return card.StarLv.Value() < RowOf<CardInfoTemplate>(card.ID)->starMax;
}

int CharacterSystem::GetCharacterTargetLevelCount(int targetLv) const {
    const auto& roles = _characterModel->ModelFullDic();
    return static_cast<int>(
        std::ranges::count_if(roles, [&](const auto& entry) { return entry.second->Level.Value() >= targetLv; }));
}

bool CharacterSystem::HasCharacter(int characterId) const {
    return _characterModel->ModelDic().contains(characterId);
}

void CharacterSystem::UnlockRoleOrGetPieces(int roleId) {
    const auto model = _characterModel;
    // For a role already owned, the card's `mergeNum` of its shard item is added instead. The
    // roles are saved in both cases.
    if (!model->UnlockCharacter(roleId)) {
        const auto card = RowOf<CardInfoTemplate>(roleId);
        GetSystem<UserSystem>()->AddItem(card->shard, card->mergeNum);
        Log("已拥有角色,转换为碎片");
    }
    model->SaveData();
}

}  // namespace torvane
