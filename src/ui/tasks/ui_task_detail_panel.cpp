/*
 * Shows one task with its first reward, and lets the player either collect that reward or go to
 * where the task is done. OnInit unpacks the panel's data and looks up the task's row; the three
 * Init steps then fill the item, the reward and the buttons from them. A click that acts closes
 * the panel and hands on a callback for what should follow. After a reward, that callback
 * refreshes the main panel's slot and sends off a flying icon for money, metal or gems.
 */
#include "ui/tasks/ui_task_detail_panel.hpp"

#include "game/common/game_util.hpp"
#include "game/economy/room_system.hpp"
#include "game/tasks/task_commands.hpp"
#include "gamedata/tables/item_tables.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/main/ui_main_bottom_panel.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UITaskDetailPanel> registration;

// Used both to show the button and to handle its click, so the two agree on which tasks lead to
// the roles.
bool IsAboutRoles(const OrderTemplate& task) {
    return task.taskType == GG::TaskType::UpgradeRole || task.taskType == GG::TaskType::OwnRole;
}

// Items without an effect of their own give nullopt, and the reward is then taken without a flying
// icon.
std::optional<FlyType> FlyTypeOf(int itemId) {
    if (itemId == GG::ItemID::Money) return FlyType::Money;
    if (itemId == GG::ItemID::Metal) return FlyType::Metal;
    if (itemId == GG::ItemID::Gem) return FlyType::Gem;
    return std::nullopt;
}

}  // namespace

void UITaskDetailPanel::Describe(engine::Fields<UITaskDetailPanel>& fields) {
    using Self = UITaskDetailPanel;
    fields.Inherit<BasePanel>().Add("taskItem", &Self::taskItem).Add("rewardIcon", &Self::rewardIcon);
    fields.Add("rewardDisc", &Self::rewardDisc).Add("btnGoto", &Self::btnGoto).Add("btnGetReward", &Self::btnGetReward);
    fields.Handler("OnClickGoto", &Self::OnClickGoto).Handler("OnClickGetReward", &Self::OnClickGetReward);
}

void UITaskDetailPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    // Throws std::bad_any_cast unless the opener passed exactly a UITaskDetailPanelData.
    _detailData = std::any_cast<UITaskDetailPanelData>(data);
    _taskId = _detailData.TaskId;
    // Has to come before the steps below, which read the reward and the task's type from the row.
    _tempData = RowOf<OrderTemplate>(_taskId);
    InitInfo();
    InitTaskReward();
    InitBtnState();
}

void UITaskDetailPanel::InitInfo() {
    taskItem->Init(GetSystem<TaskSystem>()->GetTaskById(_taskId));
}

void UITaskDetailPanel::InitTaskReward() {
    // The award is a flat list, the item's id and then its amount: an amount of 50 shows as "x50".
    // A list shorter than two makes at() throw std::out_of_range.
    GameUtil::LoadAtlasSprite(*rewardIcon, GG::AtlasName::Task, RowOf<ItemTemplate>(_tempData->award.at(0))->icon);
    rewardDisc->SetText(fmt::format("x{}", _tempData->award.at(1)));
}

void UITaskDetailPanel::InitBtnState() {
    // The task's own verdict, not its bar: a target of 0, or an amount within the tolerance, leaves the bar short.
    const bool isFinish = GetSystem<TaskSystem>()->GetTaskById(_taskId)->IsFinish.Value();
    btnGetReward->SetActive(isFinish);
    if (!isFinish && (IsAboutRoles(*_tempData) || _tempData->taskType == GG::TaskType::UpgradeRoom))
        btnGoto->SetActive(true);
}

void UITaskDetailPanel::OnClickGoto() {
    if (IsAboutRoles(*_tempData)) {
        CloseSelfWithCallBack([] { UIMgr::Instance().GetPanel<UIMainBottomPanel>()->OnClickRoleBtn(); });
    } else if (_tempData->taskType == GG::TaskType::UpgradeRoom) {
        // The task names the room's position, counted from 1; 0 is any room, and leaves the camera where it is.
        const std::vector<int>& rooms = GetSystem<RoomSystem>()->RoomIdSeq;
        // With rooms {11, 12, 13}, a config1 of 2 gives 12, while 0 or 4 gives 0.
        const int roomId =
            _tempData->config1 >= 1 && _tempData->config1 <= std::ssize(rooms) ? rooms[_tempData->config1 - 1] : 0;
        // The id is captured by value, so the callback needs nothing from the closing panel.
        CloseSelfWithCallBack([roomId] { CustomCameraController::Instance()->MoveCameraToRoom(roomId); });
    }
}

void UITaskDetailPanel::OnClickGetReward() {
    SendCommand(TaskGetRewardCmd(_taskId, [this] { RefreshMainPanelTask(); }));
    CloseSelf();
}

void UITaskDetailPanel::RefreshMainPanelTask() {
    _detailData.Content->RefreshTask(_detailData.TaskIndex);
    const auto type = FlyTypeOf(_tempData->award.at(0));
    if (const auto main = UIMgr::Instance().GetPanel<UIMainPanel>(); type && main)
        main->ShowFlyEffect(rewardIcon->GetTransform().Position(), static_cast<int>(*type));
}

}  // namespace torvane
