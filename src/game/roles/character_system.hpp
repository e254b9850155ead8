#pragma once

#include <memory>
#include <optional>

#include <tsl/ordered_map.h>

#include "framework/core/members.hpp"
#include "game/common/giant_num.hpp"
#include "game/roles/character_full_attribute.hpp"
#include "gamedata/tables/card_tables.hpp"

namespace torvane {

class CharacterModel;

/// So many levels for a price. With 0 levels the price is that of one level, which the money doesn't cover.
struct RoleUpgradeInfo {
    /// Nothing when the role can rise no further.
    std::optional<GiantNum> cost;
    int levels = 0;
};

/// The summed price of so many level-ups, as `CharacterSystem::CalculateCanUpgrade` gives it.
struct RoleUpgradeCost {
    GiantNum cost;
    int levels = 0;
};

/// Raises roles, prices their level-ups and hands out new ones. A role that isn't owned throws.
class CharacterSystem final : public Velmora::AbstractSystem {
public:
    /// Gives the new level. Takes no payment.
    int LevelUp(int id, int addLevel);
    /// Gives the level that `LevelUp` would reach, and throws where it would.
    int CheckLevelUp(int id, int addLevel) const;
    static void CheckWorkSkillCanUpgrade(CharacterFullAttribute& role);
    /// As many of the next `targetLv` level-ups as the money covers.
    RoleUpgradeInfo CalculateRoleUpgradeInfo(int roleId, int targetLv) const;
    /// The level rows ahead, keyed by their level in table order.
    using LevelRows = tsl::ordered_map<int, RowPtr<CardLevelTemplate>>;
    /// As many of the first `targetLv` rows as the money covers, with their summed price.
    RoleUpgradeCost CalculateCanUpgrade(const LevelRows& temp, int targetLv) const;

    /// Takes no payment; saves the roles.
    void StarUp(int id);
    /// A preview that is tied to nothing.
    std::shared_ptr<CharacterFullAttribute> GetNextStarCharacterFull(int id) const;
    static bool CanUpgradeStar(const CharacterFullAttribute& card);

    /// How many roles have reached that level.
    int GetCharacterTargetLevelCount(int targetLv) const;
    int GetCharacterLevel(int id) const { return Role(id).Level.Value(); }
    bool HasCharacter(int characterId) const;
    /// A role that is owned already turns into its shards.
    void UnlockRoleOrGetPieces(int roleId);

private:
    void OnInit() override;

    CharacterFullAttribute& Role(int id) const;

    engine::Ref<CharacterModel> _characterModel;
};

}  // namespace torvane
