#pragma once

#include <functional>

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "game/roles/character_full_attribute.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// The small card of one role: portrait, frame, job, level and stars. It may be given another role at any time.
class UIRoleCard : public GameBehaviour {
public:
    /// Hears the role's id. May be empty.
    using ClickEvent = std::function<void(int)>;

    static void Describe(engine::Fields<UIRoleCard>& fields);

    virtual void Init(int roleId, ClickEvent onClickEvent);
    virtual void Init(std::shared_ptr<CharacterFullAttribute> role, ClickEvent onClickEvent);

    const std::shared_ptr<CharacterFullAttribute>& RoleData() const { return roleData; }
    void RefreshChangeData();
    /// Shows the marker for as long as the money covers a level.
    void InitCanUpgrade();
    /// Every five stars begin again at one, in the next colour.
    void RefreshStarLv(int star);
    void OnClickEvent();

protected:
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::SceneObject> starTrans;
    engine::Ref<engine::Image> jobIcon;
    engine::Ref<engine::Image> qualityFrame;
    engine::Ref<engine::Image> roleIcon;
    engine::Ref<engine::SceneObject> canUpgrade;

    std::shared_ptr<CharacterFullAttribute> roleData;
    ClickEvent clickEvent;

private:
    Velmora::IUnRegister _registerLv;
    Velmora::IUnRegister _registerStar;
    Velmora::IUnRegister _registerMoney;
};

}  // namespace torvane
