#include "ui/tasks/ui_task_map_panel.hpp"

#include "game/economy/room_system.hpp"
#include "game/flow/room_screen_commands.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UITaskMapPanel> registration;

}  // namespace

void UITaskMapPanel::Describe(engine::Fields<UITaskMapPanel>& fields) {
    using Self = UITaskMapPanel;
    fields.Inherit<BasePanel>().Add("nextMapRoot", &Self::nextMapRoot).Add("lastMapRoot", &Self::lastMapRoot);
    fields.Handler("OnClickGoto", &Self::OnClickGoto);
}

void UITaskMapPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    InitBtnState();
}

void UITaskMapPanel::InitBtnState() {
    const bool hasNext = GetSystem<RoomSystem>()->HasNextMap();
    nextMapRoot->SetActive(hasNext);
    lastMapRoot->SetActive(!hasNext);
}

void UITaskMapPanel::OnClickGoto() {
    CloseSelf();
    SendCommand<GotoNextMapCmd>();
}

}  // namespace torvane
