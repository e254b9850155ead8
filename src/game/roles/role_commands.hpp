#pragma once

#include "framework/core/command.hpp"
#include "game/common/giant_num.hpp"

namespace torvane {

/// Takes the values of `CharacterSystem::CalculateRoleUpgradeInfo`. The room in which the role works follows at once.
class RoleUpgradeLvCmd final : public Velmora::AbstractCommand<> {
public:
    RoleUpgradeLvCmd(int roleId, GiantNum cost, int lv) : _roleId(roleId), _cost(cost), _lv(lv) {}

private:
    void OnExecute() override;

    int _roleId;
    GiantNum _cost;
    int _lv;
};

class RoleUpgradeStarCmd final : public Velmora::AbstractCommand<> {
public:
    explicit RoleUpgradeStarCmd(int roleId) : _roleId(roleId) {}

private:
    void OnExecute() override;

    int _roleId;
};

/// Saves nothing.
class CharacterUnlockCmd final : public Velmora::AbstractCommand<> {
public:
    explicit CharacterUnlockCmd(int characterId) : _characterId(characterId) {}

private:
    void OnExecute() override;

    int _characterId;
};

}  // namespace torvane
