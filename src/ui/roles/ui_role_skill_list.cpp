/*
 * Builds one row for each work skill of a role and lets a tap open that skill's description. The
 * list clears its earlier copies, clones the template row for each skill and passes it the skill,
 * the role's table row and, where given, a room and job. Each row then fills its own icons and
 * texts. Rows don't know each other: a tapped row announces itself through a command, and the
 * others close their descriptions on the event that names it as sender.
 */
#include "ui/roles/ui_role_skill_list.hpp"

#include <cmath>

#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "game/flow/role_screen_commands.hpp"
#include "gamedata/tables/map_tables.hpp"
#include "ui/core/template_rows.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIRoleSkillItem, UIRoleSkillList> registration;

// Decides how `EffectID` is read: as a room's id for skill types above `DiscountByType`, otherwise
// as a job's id. It depends on the order of the type values, so a new type must be placed on the
// right side of that boundary.
bool ActsOnOneRoom(const WorkSkillInfo& skill) {
    return skill.SkillType > GG::WorkSkillType::DiscountByType;
}

}  // namespace

void UIRoleSkillItem::Describe(engine::Fields<UIRoleSkillItem>& fields) {
    using Self = UIRoleSkillItem;
    fields.Add("itemBtn", &Self::itemBtn).Add("skillIcon", &Self::skillIcon).Add("skillBg", &Self::skillBg);
    fields.Add("lv", &Self::lv).Add("disc", &Self::disc).Add("discRoot", &Self::discRoot);
    fields.Add("skillName", &Self::skillName).Add("skillNextUnlock", &Self::skillNextUnlock);
}

std::string UIRoleSkillItem::GetNextLevel(const WorkSkillInfo& skillInfo, const CardInfoTemplate& roleTemp) {
    // The skill's level is the number of these role levels that have been reached.
    const auto& thresholds = roleTemp.workSkill1 == skillInfo.SkillID ? roleTemp.workSkillUp1 : roleTemp.workSkillUp2;
    // With thresholds 10, 30 and 60, a skill at level 1 has passed the first, so index 1 gives 30
    // as the next role level. At level 3 no index is left, and the text for the top level is
    // returned instead.
    if (skillInfo.SkillLevel >= std::ssize(thresholds)) return GameUtil::GetLanguage("skill_top_level");
    return engine::FormatText(GameUtil::GetLanguage("73"), NumberIn(thresholds.at(skillInfo.SkillLevel)));
}

void UIRoleSkillItem::Init(const WorkSkillInfo& skillInfo, const CardInfoTemplate& roleTemp, int roomId, int jobId) {
    const auto row = RowOf<WorkSkillTemplate>(skillInfo.SkillID);
    GameUtil::LoadAtlasSprite(*skillIcon, GG::AtlasName::SkillIcon, row->icon);
    GameUtil::LoadAtlasSprite(*skillBg, GG::AtlasName::SkillIcon, row->iconColor);
    // Without a room there is nothing to judge the skill against, and the colours stay as they
    // are. With one, a skill for room 4 is grey in room 5, and a job skill is grey unless its
    // `EffectID` equals `jobId`.
    if (roomId != NoRoom) {
        const bool counts = skillInfo.EffectID == (ActsOnOneRoom(skillInfo) ? roomId : jobId);
        GameUtil::SetGray(*skillIcon, !counts);
        GameUtil::SetGray(*skillBg, !counts);
    }
    lv->SetText(fmt::format("lv.{}", skillInfo.SkillLevel));

    const std::string target = ActsOnOneRoom(skillInfo)
                                   ? GameUtil::GetLanguage(RowOf<RoomTemplate>(skillInfo.EffectID)->name)
                                   : GameUtil::GetLanguage(GG::GetStrIdByJobId(skillInfo.EffectID));
    // The addition is a fraction and is shown as a percentage: 0.25 is passed to the text as 25.
    disc->SetText(engine::FormatText(GameUtil::GetLanguage(row->des), target, skillInfo.Addition * 100));
    // Removing the handler before adding it keeps a single one when `Init` runs again on the same
    // row. Two would toggle the description twice on one tap and leave it unchanged.
    itemBtn->onClick.Remove({this, &UIRoleSkillItem::OnClickItem});
    itemBtn->onClick.Add({this, &UIRoleSkillItem::OnClickItem});

    // The name and the next unlock are optional: a layout that lacks the name, or has it switched
    // off, ends here. One that shows the name must have `skillNextUnlock` as well.
    if (!skillName || !skillName->Owner().ActiveSelf()) return;
    skillName->SetText(GameUtil::GetLanguage(row->name));
    skillNextUnlock->SetText(GetNextLevel(skillInfo, roleTemp));
}

void UIRoleSkillItem::OnStart() {
    RegisterEvent<torvane::HideSkillDisc>({this, &UIRoleSkillItem::HideSkillDisc}).UnRegisterWhenObjectDestroyed(*this);
}

void UIRoleSkillItem::OnClickItem() {
    SendCommand(HideSkillDiscCmd(this));
    discRoot->SetActive(!discRoot->ActiveSelf());
}

void UIRoleSkillItem::HideSkillDisc(const torvane::HideSkillDisc& event) {
    // The sender is left out so that its own toggle can close it. If it were hidden here too, a
    // second tap would open the description again.
    if (event.Sender.Get() != this) discRoot->SetActive(false);
}

void UIRoleSkillList::Describe(engine::Fields<UIRoleSkillList>& fields) {
    fields.Add("item", &UIRoleSkillList::item).Add("root", &UIRoleSkillList::root);
}

void UIRoleSkillList::InitWorkSkill(const CharacterFullAttribute& roleData, int roomId, int jobId) {
    DestroyCopies(*root);
    // The first child is the template that the rows are copied from, so it stays but is hidden.
    // The copies are switched on one by one below.
    root->Child(0).SetActive(false);
    for (const auto& [skillId, skill] : roleData.workSkill) {
        engine::SceneObject& row = engine::SceneObject::Instantiate(item->Owner(), root.Get());
        row.SetName(std::to_string(skillId));
        row.SetActive(true);
        row.Require<UIRoleSkillItem>().Init(skill, *RowOf<CardInfoTemplate>(roleData.ID), roomId, jobId);
    }
}

}  // namespace torvane
