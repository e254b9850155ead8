#pragma once

#include "game/roles/character_full_attribute.hpp"
#include "ui/core/my_text.hpp"
#include "ui/overlays/follow_ui_base.hpp"

namespace torvane {

/// The name and the level over the model of a card that is being dragged.
class FollowUICharacter final : public FollowUIBase {
public:
    static void Describe(engine::Fields<FollowUICharacter>& fields);

    void Init(engine::SceneObject& follow, const CharacterFullAttribute& roleData);
    void ShowText(bool show);
    void Recycle() override;

private:
    void OnStart() override;

    engine::Ref<MyText> nameText;
    engine::Ref<MyText> levelText;
};

}  // namespace torvane
