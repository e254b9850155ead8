/*
 * Closes itself and sends the command for the next map when OnClickGoto runs; opening it does no
 * more than the base panel's set-up.
 */
#include "ui/tasks/ui_task_map_panel.hpp"

#include "game/flow/room_screen_commands.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UITaskMapPanel> registration;

}  // namespace

void UITaskMapPanel::Describe(engine::Fields<UITaskMapPanel>& fields) {
    using Self = UITaskMapPanel;
    fields.Inherit<BasePanel>().Add("btnGoto", &Self::btnGoto).Add("rewardIcon", &Self::rewardIcon);
    fields.Add("rewardDisc", &Self::rewardDisc).Handler("OnClickGoto", &Self::OnClickGoto);
}

void UITaskMapPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
}

void UITaskMapPanel::OnClickGoto() {
    // The closing is requested before the command that changes the map.
    CloseSelf();
    SendCommand<GotoNextMapCmd>();
}

}  // namespace torvane
