#pragma once

#include "framework/core/command.hpp"
#include "game/common/giant_num.hpp"

namespace torvane {

/// Takes the values of `CharacterSystem::CalculateRoleUpgradeInfo`. The room in which the role works follows at once.
class RoleUpgradeLvCmd final : public Velmora::AbstractCommand<> {
public:
    RoleUpgradeLvCmd(int roleId, GiantNum cost, int lv) : roleId(roleId), cost(cost), lv(lv) {}

private:
    void OnExecute() override;

    int roleId;
    GiantNum cost;
    int lv;
};

class RoleUpgradeStarCmd final : public Velmora::AbstractCommand<> {
public:
    explicit RoleUpgradeStarCmd(int roleId) : roleId(roleId) {}

private:
    void OnExecute() override;

    int roleId;
};

/// Saves nothing.
class CharacterUnlockCmd final : public Velmora::AbstractCommand<> {
public:
    explicit CharacterUnlockCmd(int characterId) : characterId(characterId) {}

private:
    void OnExecute() override;

    int characterId;
};

}  // namespace torvane
