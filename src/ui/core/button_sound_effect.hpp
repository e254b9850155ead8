#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace torvane {

/// Sounds when the button on its object is tapped, or its toggle switched on, unless the player has turned sounds off.
class ButtonSoundEffect final : public engine::Component {
public:
    enum class UiType { Button, Toggle };
    enum class ButtonType { Nomal };

    static void Describe(engine::Fields<ButtonSoundEffect>& fields);

    void Play() const;

private:
    void OnStart() override;

    std::string buttonSoundEventName = "Common:button";
    UiType uiType = UiType::Button;
    ButtonType MusicType = ButtonType::Nomal;
};

}  // namespace torvane
