/*
 * Draws the loading bar and the notice that interrupts it. The bar is polled from
 * LoadingSceneModel on each update, so loading code needs no reference to the panel. Notices come
 * through static functions that look the panel up in the loaded scenes. The action given with a
 * notice is stored until its button is clicked.
 */
#include "ui/scenes/loading_panel.hpp"

#include "engine/scene/scenes.hpp"
#include "game/common/game_util.hpp"
#include "game/common/loading_scene_model.hpp"

namespace torvane {
namespace {

using ORVIK::Addressable::EErrorCode;

const engine::RegisterComponents<LoadingPanel> registration;

std::string_view ReasonKey(EErrorCode errorCode) {
    switch (errorCode) {
        case EErrorCode::DiskFull: return "launch_disk_full";
        case EErrorCode::NetProblem: return "launch_no_network";
        case EErrorCode::FileCorrupt:
        case EErrorCode::FileLost: return "launch_damaged";
        default: return "launch_failed";
    }
}

}  // namespace

void LoadingPanel::Describe(engine::Fields<LoadingPanel>& fields) {
    fields.Add("slider", &LoadingPanel::slider).Add("notice", &LoadingPanel::notice);
    fields.Add("noticeText", &LoadingPanel::noticeText).Add("btnAction", &LoadingPanel::btnAction);
    fields.Handler("OnClickAction", &LoadingPanel::OnClickAction);
}

void LoadingPanel::ShowNotice(std::string_view text, std::string_view actionKey, std::function<void()> action) {
    auto* panel = engine::Scenes().FindComponent<LoadingPanel>();
    // With no loading screen up, the notice and its action are dropped silently.
    if (!panel) return;
    panel->notice->SetActive(true);
    panel->noticeText->SetText(engine::Trim(text));
    panel->btnAction->SetActive(static_cast<bool>(action));
    if (action) panel->btnAction->GetComponentInChildren<engine::Text>()->SetText(GameUtil::GetLanguage(actionKey));
    // Replaces the action of an earlier notice, also with an empty one, so an old retry can't be
    // run from a new notice.
    panel->action = std::move(action);
}

void LoadingPanel::ShowFailure(EErrorCode errorCode, std::function<void()> retry) {
    // The error's name goes in brackets on a second line, since several codes share one message.
    ShowNotice(fmt::format("{}\n({})", GameUtil::GetLanguage(ReasonKey(errorCode)), engine::EnumName(errorCode)),
               "launch_retry", std::move(retry));
}

void LoadingPanel::OnUpdate() {
    UpdateProgress(LoadingSceneModel::Value());
}

void LoadingPanel::OnClickAction() {
    notice->SetActive(false);
    // The member is emptied before the call, so the action may show a new notice with its own
    // action without losing it.
    if (const auto chosen = std::exchange(action, nullptr)) chosen();
}

}  // namespace torvane
