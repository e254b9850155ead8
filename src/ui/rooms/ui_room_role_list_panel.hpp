#pragma once

#include "game/common/gg.hpp"
#include "game/economy/room_system.hpp"
#include "gamedata/tables/map_tables.hpp"
#include "ui/core/base_panel.hpp"
#include "ui/core/game_list_adapter.hpp"
#include "ui/rooms/ui_room_role_list_item.hpp"

namespace torvane {

/// Lists the roles of a room's job, or of the other jobs, without the room's present worker.
class UIRoomRoleListAdapter final : public GameListAdapter {
public:
    void InitData(int roomId, int jobId, UIRoomRoleListPanel& parentContent, bool isReverse);
};

/// Picks a room's worker. It is opened with the room's id.
class UIRoomRoleListPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIRoomRoleListPanel>& fields);

    void OnInit(const std::any& data) override;

    void RefreshCurJobList(bool active) { ShowPage(active, true); }
    void RefreshOtherJobList(bool active) { ShowPage(active, false); }
    /// Both close the list.
    void SetWorkRoleId(const ScrollRoleListItemData& data) { Staff(data.RoleData->ID); }
    void CancelWorkRoleId() { Staff(0); }
    void OnClickClose() { CloseSelf(); }
    void OnClickAuto() { autoDiscRoot->SetActive(!autoDiscRoot->ActiveSelf()); }

private:
    void InitInfo();
    void InitCurRole();
    void InitJob();
    void ShowPage(bool active, bool ownJob);
    void Staff(int roleId);

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> nullRoleText;
    engine::Ref<engine::Text> autoDiscText;
    engine::Ref<engine::SceneObject> autoDiscRoot;
    engine::Ref<engine::SceneObject> emptyWorkPanel;
    engine::Ref<UIRoomRoleListItem> curRoleListRoleListItem;
    engine::Ref<UIRoomRoleListAdapter> roomRoleListAdapter;
    engine::Ref<engine::Image> jobIconHead;
    engine::Ref<engine::Image> jobIconLeft;
    engine::Ref<engine::Image> jobIconRight1;
    engine::Ref<engine::Image> jobIconRight2;

    /// The jobs whose icons the tabs show, the room's own first.
    std::vector<int> _jobs = {GG::JobType::Business, GG::JobType::Violence, GG::JobType::Technique};
    int _roomId = 0;
    std::shared_ptr<RoomDataS> _roomData;
    RowPtr<RoomTemplate> _roomConfig;
    int jobId = 0;
    /// The tab of the room's own job is shown.
    bool _isInAPage = false;
};

}  // namespace torvane
