/*
 * Shows one role and follows its level and stars by subscription. Init stores the role, loads its
 * pictures and renews the subscriptions, so a card can be handed from role to role. The upgrade
 * marker is separate: it depends on the money and works only on cards for which InitCanUpgrade is
 * called, after Init.
 */
#include "ui/roles/ui_role_card.hpp"

#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "game/common/scene_singleton_suicide.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"
#include "game/roles/character_system.hpp"
#include "ui/core/template_rows.hpp"

namespace torvane {
namespace {

constexpr int StarsPerTier = 5;

const engine::RegisterComponents<UIRoleCard> registration;

}  // namespace

void UIRoleCard::Describe(engine::Fields<UIRoleCard>& fields) {
    fields.Add("lvText", &UIRoleCard::lvText).Add("starTrans", &UIRoleCard::starTrans);
    fields.Add("jobIcon", &UIRoleCard::jobIcon).Add("qualityFrame", &UIRoleCard::qualityFrame);
    fields.Add("roleIcon", &UIRoleCard::roleIcon).Add("canUpgrade", &UIRoleCard::canUpgrade);
    fields.Handler("OnClickEvent", &UIRoleCard::OnClickEvent);
}

void UIRoleCard::Init(int roleId, ClickEvent onClickEvent) {
    // An unknown id that yields a null role ends in the exception of the other overload.
    Init(GetModel<CharacterModel>()->GetOneCharacterFull(roleId), std::move(onClickEvent));
}

void UIRoleCard::Init(std::shared_ptr<CharacterFullAttribute> role, ClickEvent onClickEvent) {
    if (!role) throw std::invalid_argument("a role card needs a role");
    roleData = std::move(role);
    Owner().SetName(std::to_string(roleData->ID));
    GameUtil::LoadAtlasSprite(*jobIcon, GG::AtlasName::Common, GG::GetJobIconPathById(roleData->jobId));
    // Cards that have the frame or the portrait switched off skip loading its sprite.
    if (qualityFrame->Owner().ActiveSelf()) {
        GameUtil::LoadAtlasSprite(*qualityFrame, GG::AtlasName::Common, fmt::format("kp_{}", roleData->quality));
    }
    if (roleIcon->Owner().ActiveSelf()) {
        GameUtil::LoadAtlasSprite(*roleIcon, GG::AtlasName::RoleIcon, RowOf<CardInfoTemplate>(roleData->ID)->icon);
    }
    clickEvent = std::move(onClickEvent);
    RefreshChangeData();
}

void UIRoleCard::RefreshChangeData() {
    // Drops the previous role's subscriptions first, or its next level would be written onto this
    // card.
    _registerLv.UnRegister();
    _registerStar.UnRegister();
    _registerLv =
        roleData->Level.RegisterWithInitValue([this](int level) { lvText->SetText(fmt::format("Lv.{}", level)); })
            .UnRegisterWhenObjectDestroyed(*this);
    _registerStar =
        roleData->StarLv.RegisterWithInitValue({this, &UIRoleCard::RefreshStarLv}).UnRegisterWhenObjectDestroyed(*this);
}

// The check reads roleData each time it runs, so this one subscription still holds after the card
// changes roles.
void UIRoleCard::InitCanUpgrade() {
    const auto refresh = [this] {
        SceneObjectExtension::SetActiveFast(
            *canUpgrade, GetSystem<CharacterSystem>()->CalculateRoleUpgradeInfo(roleData->ID, 1).levels > 0);
    };
    _registerMoney.UnRegister();
    _registerMoney =
        GetSystem<UserSystem>()->UserData().Money.RegisterWithInitValue(refresh).UnRegisterWhenObjectDestroyed(*this);
}

void UIRoleCard::RefreshStarLv(int star) {
    DestroyCopies(*starTrans);
    engine::SceneObject& first = starTrans->Child(0);
    // Star 5 gives colour 1 and four copies, so five stars; star 6 gives colour 2 and no copy, so
    // one. The sprite is set before copying, so the copies carry it.
    GameUtil::LoadAtlasSprite(first.Require<engine::Image>(), GG::AtlasName::Common,
                              fmt::format("icon_xx0{}", (star - 1) / StarsPerTier + 1));
    for (int more = (star - 1) % StarsPerTier; more > 0; --more)
        engine::SceneObject::Instantiate(first, starTrans.Get());
}

void UIRoleCard::OnClickEvent() {
    // A copy, since the listener may give this card another role.
    if (const ClickEvent clicked = clickEvent) clicked(roleData->ID);
}

}  // namespace torvane
