#pragma once

#include "base/ui/scroll_list_item.hpp"
#include "ui/roles/ui_role_card.hpp"
#include "ui/roles/ui_role_skill_list.hpp"

namespace torvane {

class UIRoomRoleListPanel;

/// A role's row in the list of workers for a workshop.
struct ScrollRoleListItemData final : ORVIK::ScrollItemDataBase {
    engine::Ref<UIRoomRoleListPanel> ListContent;
    std::shared_ptr<CharacterFullAttribute> RoleData;
    int RoomId = 0;
    /// The room's.
    int JobId = 0;
    /// The role is of another job, and can't work here.
    bool IsReverse = false;
    /// The factor on the room's income per second.
    float CompareIncome = 0;
};

/// What one role would make of a room.
class UIRoomRoleListItem final : public ORVIK::ScrollListItem, public GameController {
public:
    static void Describe(engine::Fields<UIRoomRoleListItem>& fields);

    void Refresh() override;
    /// For the entry of the room's present worker, which has no button to assign it.
    void SetData(std::shared_ptr<ScrollRoleListItemData> value);
    void RefreshData();

    void OnClickSign();
    void OnClickUnSign();
    void OnClickRoleIcon(int roleId);

private:
    void InitSkill();
    void InitAddition();
    void InitAuto();
    void InitJobDisc();
    void RefreshTimeEffect();

    engine::Ref<UIRoleCard> uiRoleCard;
    engine::Ref<UIRoleSkillList> uiRoleSkillList;
    engine::Ref<engine::Text> incomeCur;
    engine::Ref<engine::Text> isAuto;
    engine::Ref<engine::Text> effectText;
    engine::Ref<engine::Text> disableTextGo;
    engine::Ref<engine::Image> isAutoImage;
    engine::Ref<engine::SceneObject> assignBtn;
    engine::Ref<engine::SceneObject> isWorkingGo;
    engine::Ref<engine::SceneObject> effectRoot;

    std::shared_ptr<ScrollRoleListItemData> _data;
    bool isCurrentWorker = false;
    Velmora::IUnRegister _registerAddition;
    Velmora::IUnRegister _registerAuto;
    /// The role works in some room, this one or another.
    bool _isWorking = false;
};

}  // namespace torvane
