/*
 * Fills in a role's name and level, shows them and follows the given object until Recycle hides
 * them; another Init can then use the same widget again.
 */
#include "ui/overlays/follow_ui_character.hpp"

namespace torvane {
namespace {
const engine::RegisterComponents<FollowUICharacter> registration;
}

void FollowUICharacter::Describe(engine::Fields<FollowUICharacter>& fields) {
    using Self = FollowUICharacter;
    fields.Inherit<FollowUIBase>().Add("nameText", &Self::nameText).Add("levelText", &Self::levelText);
}

void FollowUICharacter::OnStart() {
    FollowUIBase::OnStart();
    ShowText(false);
}

void FollowUICharacter::Init(engine::SceneObject& follow, const CharacterFullAttribute& roleData) {
    // The name is passed as a key, made from nameID, and not as finished text.
    nameText->SetStringTemplateKey(std::to_string(roleData.nameID));
    levelText->SetText(fmt::format("Lv<color=#58F141>{}</color>", roleData.Level.Value()));
    ShowText(true);
    Follow(follow);
}

void FollowUICharacter::ShowText(bool show) {
    nameText->Owner().SetActive(show);
    levelText->Owner().SetActive(show);
}

void FollowUICharacter::Recycle() {
    FollowUIBase::Recycle();
    // Makes the next SetScale apply the zoom even if the camera has not changed.
    Scale = -1;
    ShowText(false);
}

}  // namespace torvane
