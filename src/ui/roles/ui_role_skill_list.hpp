#pragma once

#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "game/economy/room_events.hpp"
#include "game/roles/character_full_attribute.hpp"
#include "gamedata/tables/card_tables.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// One work skill of a role. A tap shows its description and hides that of every other.
class UIRoleSkillItem final : public GameBehaviour {
public:
    static constexpr int NoRoom = -1;
    static void Describe(engine::Fields<UIRoleSkillItem>& fields);

    /// When the skill reaches its next level, or that it is at its top.
    static std::string GetNextLevel(const WorkSkillInfo& skillInfo, const CardInfoTemplate& roleTemp);

    /// Given a room, a skill that doesn't count there is grey.
    void Init(const WorkSkillInfo& skillInfo, const CardInfoTemplate& roleTemp, int roomId, int jobId);
    void HideSkillDisc(const torvane::HideSkillDisc& event);

private:
    void OnStart() override;
    void OnClickItem();

    engine::Ref<engine::Button> itemBtn;
    engine::Ref<engine::Image> skillIcon;
    engine::Ref<engine::Image> skillBg;
    engine::Ref<engine::Text> lv;
    engine::Ref<engine::Text> disc;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> skillNextUnlock;
    engine::Ref<engine::SceneObject> discRoot;
};

/// The rows of a role's work skills, copied from the first child of `root`.
class UIRoleSkillList final : public engine::Component {
public:
    static void Describe(engine::Fields<UIRoleSkillList>& fields);

    void InitWorkSkill(const CharacterFullAttribute& roleData, int roomId = UIRoleSkillItem::NoRoom, int jobId = -1);
    void InitAllSkill(const CharacterFullAttribute& roleData) { InitWorkSkill(roleData); }
    void InitFightSkill(const CharacterFullAttribute&) {}

private:
    engine::Ref<UIRoleSkillItem> item;
    engine::Ref<engine::SceneObject> root;
};

}  // namespace torvane
