/*
 * Shows one task in a row and keeps it current through two bindings, one on the finished flag and
 * one on the progress. Init may run again on the same row with another task, and then stores new
 * registrations over the old ones. A click opens the detail dialog with the task's ID, its slot
 * and the owning screen.
 */
#include "ui/main/ui_main_task_item.hpp"

#include "game/common/game_util.hpp"
#include "gamedata/tables/item_tables.hpp"
#include "gamedata/tables/string_table.hpp"
#include "ui/core/bar_share.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/tasks/ui_task_detail_panel.hpp"

namespace torvane {
namespace {
const engine::RegisterComponents<UIMainTaskItem, UIMainTaskList> registration;
}

void UIMainTaskItem::Describe(engine::Fields<UIMainTaskItem>& fields) {
    using Self = UIMainTaskItem;
    fields.Add("taskDiscText", &Self::taskDiscText).Add("taskIcon", &Self::taskIcon);
    fields.Add("taskScrollbar", &Self::taskScrollbar).Add("taskScrollbarText", &Self::taskScrollbarText);
    fields.Add("finishBg", &Self::finishBg).Add("doingGo", &Self::doingGo);
    fields.Add("taskBg", &Self::taskBg).Add("bgDoing", &Self::bgDoing).Add("bgFinish", &Self::bgFinish);
    fields.Handler("OnTaskClick", &Self::OnTaskClick);
}

void UIMainTaskItem::Init(std::shared_ptr<TaskDataS> taskDataS) {
    // Stored first, because the callbacks below read the task and its targets from the member; the
    // parameter is empty after the move.
    _taskDataS = std::move(taskDataS);
    if (_taskDataS->GetReward.Value()) return Owner().SetActive(false);

    registerFinish = Bind(_taskDataS->IsFinish, [this](bool isFinish) { ShowFinished(isFinish); });
    // Tasks of this kind count in GiantNum and the others in int, so each kind binds its own
    // property. A GiantNum target that is not above zero shows an empty bar and never reaches
    // GetPercent.
    if (TaskSystem::IsStrTask(_taskDataS->TaskType)) {
        registerProgress = Bind(_taskDataS->CurStr, [this](GiantNum current) {
            ShowProgress(fmt::format("{}/{}", current.NumText(), _taskDataS->TarStr.NumText()),
                         _taskDataS->TarStr.Num() > 0 ? GiantNum::GetPercent(current, _taskDataS->TarStr) : 0);
        });
    } else {
        registerProgress = Bind(_taskDataS->CurNum, [this](int current) {
            ShowProgress(fmt::format("{}/{}", current, _taskDataS->TarNum),
                         BarShare(static_cast<float>(current), static_cast<float>(_taskDataS->TarNum)));
        });
    }
    const std::string& description = RowOf<OrderTemplate>(_taskDataS->ID)->des;
    // The description may be a key of the string table or the text itself: a key that is found is
    // translated, and anything else is shown as it stands.
    taskDiscText->SetText(FindRow<StringTemplate>(description) ? GameUtil::GetLanguage(description) : description);
    Owner().SetName(fmt::format("id{}_idx{}", _taskDataS->ID, _taskDataS->Idx));
}

void UIMainTaskItem::ShowFinished(bool isFinish) {
    const auto row = RowOf<OrderTemplate>(_taskDataS->ID);
    if (isFinish) {
        // The reward's icon is that of the first award, so an order that can be finished needs at
        // least one. It comes from a different atlas than the icon of a running task.
        GameUtil::LoadAtlasSpriteFast(*taskIcon, GG::AtlasName::Task, RowOf<ItemTemplate>(row->award.at(0))->icon);
    } else {
        GameUtil::LoadAtlasSpriteFast(*taskIcon, GG::AtlasName::MainPanel, row->icon);
    }
    finishBg->SetActive(isFinish);
    if (doingGo) doingGo->SetActive(!isFinish);
    if (taskBg) taskBg->SetSprite(isFinish ? bgFinish : bgDoing);
}

void UIMainTaskItem::ShowProgress(std::string_view text, float share) {
    taskScrollbarText->SetText(text);
    taskScrollbar->SetFillAmount(share);
}

void UIMainTaskItem::OnTaskClick() {
    UIMgr::Instance().Open<UITaskDetailPanel>(
        UITaskDetailPanelData{.TaskId = _taskDataS->ID, .TaskIndex = _taskDataS->Idx, .Content = content});
}

}  // namespace torvane
