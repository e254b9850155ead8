/*
 * Passes each command on to the follow panel held by the UI manager. That panel must exist before
 * a command is sent, since the result of the lookup is dereferenced at once.
 */
#include "ui/overlays/follow_commands.hpp"

#include "ui/core/ui_mgr.hpp"
#include "ui/overlays/ui_follow_panel.hpp"

namespace torvane {
namespace {

UIFollowPanel& FollowPanel() {
    return *UIMgr::Instance().GetPanel<UIFollowPanel>();
}

}  // namespace

engine::Ref<FollowUIHealthbar> CreateHealthBarCommand::OnExecute() {
    return FollowPanel().CreateHealthbar(*_target, _quality, _faction);
}

void ActivateFollowUIChCommand::OnExecute() {
    if (const auto label = FollowPanel().GetFollowUICharacter()) label->Init(*_target, *_roleData);
}

void DeactivateFollowUIChCommand::OnExecute() {
    if (const auto label = FollowPanel().GetFollowUICharacter()) label->Recycle();
}

}  // namespace torvane
