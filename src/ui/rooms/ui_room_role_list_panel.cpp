/*
 * Lets the player choose who works in a room. OnInit looks up the room's data and config by its
 * id, and the rest of the set-up relies on them and on `jobId`. The two tabs share one adapter,
 * which ShowPage refills with roles of the room's job or of the others. A row's click comes back
 * through the panel pointer in its entry and ends in Staff, which sends the command and closes the
 * panel.
 */
#include "ui/rooms/ui_room_role_list_panel.hpp"

#include "game/common/game_util.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_system.hpp"
#include "game/roles/character_model.hpp"

namespace torvane {
namespace {

using GameUtil::GetLanguage;

const engine::RegisterComponents<UIRoomRoleListAdapter, UIRoomRoleListPanel> registration;

// Leaves IsReverse false and CompareIncome 0, which suits the present worker's row; the adapter
// sets both for its own entries.
std::shared_ptr<ScrollRoleListItemData> EntryOf(std::shared_ptr<CharacterFullAttribute> role,
                                                UIRoomRoleListPanel& panel, int roomId, int jobId) {
    auto entry = std::make_shared<ScrollRoleListItemData>();
    entry->ListContent = panel;
    entry->RoleData = std::move(role);
    entry->RoomId = roomId;
    entry->JobId = jobId;
    return entry;
}

}  // namespace

void UIRoomRoleListAdapter::InitData(int roomId, int jobId, UIRoomRoleListPanel& parentContent, bool isReverse) {
    const auto rooms = GetSystem<RoomSystem>();
    const auto roles = GetModel<CharacterModel>();
    std::vector<ORVIK::ScrollItemData> entries;
    // The present worker's id is passed along to leave that role out, as it has a row of its own
    // above the list.
    for (const auto& role : roles->GetCharacterListFullByJob(jobId, isReverse, rooms->GetRoomWorkerId(roomId))) {
        auto entry = EntryOf(role, parentContent, roomId, jobId);
        entry->IsReverse = isReverse;
        // Speed and income multiply: a speed bonus of 1 doubles the output, so with an income
        // factor of 1.5 the entry gets (1 + 1) * 1.5 = 3.
        entry->CompareIncome = (roles->GetSkillEffectAdditionByRoom(roomId, jobId, role->ID) + 1) *
                               rooms->GetRoomWorkerFinalAddition(roomId, role->ID);
        entries.push_back(std::move(entry));
    }
    SetEntries(std::move(entries));
}

void UIRoomRoleListPanel::Describe(engine::Fields<UIRoomRoleListPanel>& fields) {
    using Self = UIRoomRoleListPanel;
    fields.Inherit<BasePanel>().Add("title", &Self::title).Add("nullRoleText", &Self::nullRoleText);
    fields.Add("autoDiscText", &Self::autoDiscText).Add("autoDiscRoot", &Self::autoDiscRoot);
    fields.Add("emptyWorkPanel", &Self::emptyWorkPanel).Add("curRoleListRoleListItem", &Self::curRoleListRoleListItem);
    fields.Add("roomRoleListAdapter", &Self::roomRoleListAdapter);
    fields.Add("jobIconHead", &Self::jobIconHead).Add("jobIconLeft", &Self::jobIconLeft);
    fields.Add("jobIconRight1", &Self::jobIconRight1).Add("jobIconRight2", &Self::jobIconRight2);
    fields.Handler("RefreshCurJobList", &Self::RefreshCurJobList)
        .Handler("RefreshOtherJobList", &Self::RefreshOtherJobList);
    fields.Handler("OnClickClose", &Self::OnClickClose).Handler("OnClickAuto", &Self::OnClickAuto);
}

void UIRoomRoleListPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    // Throws std::bad_any_cast unless the panel is opened with exactly an int.
    _roomId = std::any_cast<int>(data);
    _roomData = GetSystem<RoomSystem>()->RoomDataDic.at(_roomId);
    _roomConfig = RowOf<RoomTemplate>(_roomId);
    jobId = _roomConfig->roomType;
    InitInfo();
}

void UIRoomRoleListPanel::InitInfo() {
    title->SetText(GetLanguage(_roomConfig->name));
    nullRoleText->SetText(engine::FormatText(GetLanguage("1034"), fmt::format("<sprite={}>", jobId - 1)));
    RefreshCurJobList(true);
    InitCurRole();
    InitJob();
}

void UIRoomRoleListPanel::InitCurRole() {
    const RoomDataS& room = *_roomData;
    autoDiscText->SetText(engine::FormatText(GetLanguage("1039"), room.TarAutoLv));
    // Worker id 0 means a vacant room. The present worker's row and the empty notice then stay as
    // they were laid out, but the automation text above is set either way.
    if (room.WorkerId.Value() == 0) return;
    emptyWorkPanel->SetActive(false);
    curRoleListRoleListItem->Owner().SetActive(true);
    curRoleListRoleListItem->SetData(
        EntryOf(GetModel<CharacterModel>()->GetOneCharacterFull(room.WorkerId.Value()), *this, _roomId, jobId));
    curRoleListRoleListItem->RefreshData();
}

void UIRoomRoleListPanel::InitJob() {
    // Taking out the room's own job leaves the two others, in their listed order, for the
    // right-hand icons. For a Violence room these are Business and Technique.
    std::erase(_jobs, jobId);
    for (const auto& [icon, job] :
         {std::pair(jobIconHead, jobId), {jobIconLeft, jobId}, {jobIconRight1, _jobs[0]}, {jobIconRight2, _jobs[1]}}) {
        GameUtil::LoadAtlasSprite(*icon, GG::AtlasName::Common, GG::GetJobIconPathById(job));
    }
}

void UIRoomRoleListPanel::ShowPage(bool active, bool ownJob) {
    // The tab being switched off also reports here, with `active` false; the short circuit keeps
    // it from touching `_isInAPage`. Selecting the tab already shown does not rebuild the list.
    // The flag starts as false, so the first call from InitInfo, with `ownJob` true, counts as a
    // change and fills the list.
    if (active && std::exchange(_isInAPage, ownJob) != ownJob)
        roomRoleListAdapter->InitData(_roomId, jobId, *this, !ownJob);
}

// A roleId of 0 vacates the room, matching the check in InitCurRole.
void UIRoomRoleListPanel::Staff(int roleId) {
    SendCommand(RoomSetWorkerCmd(_roomId, roleId));
    CloseSelf();
}

}  // namespace torvane
