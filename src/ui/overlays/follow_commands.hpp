#pragma once

#include <memory>

#include "framework/core/command.hpp"
#include "game/roles/character_full_attribute.hpp"
#include "ui/overlays/follow_ui_healthbar.hpp"

namespace torvane {

class CreateHealthBarCommand final : public Velmora::AbstractCommand<engine::Ref<FollowUIHealthbar>> {
public:
    CreateHealthBarCommand(engine::SceneObject& target, int quality, Faction faction)
        : target(target), quality(quality), faction(faction) {}

private:
    engine::Ref<FollowUIHealthbar> OnExecute() override;

    engine::Ref<engine::SceneObject> target;
    int quality;
    Faction faction;
};

/// Puts the role's name and level over the model of a dragged card.
class ActivateFollowUIChCommand final : public Velmora::AbstractCommand<> {
public:
    ActivateFollowUIChCommand(engine::SceneObject& target, std::shared_ptr<const CharacterFullAttribute> roleData)
        : target(target), roleData(std::move(roleData)) {}

private:
    void OnExecute() override;

    engine::Ref<engine::SceneObject> target;
    std::shared_ptr<const CharacterFullAttribute> roleData;
};

class DeactivateFollowUIChCommand final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
};

}  // namespace torvane
