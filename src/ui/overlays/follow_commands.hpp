/*
 * Commands for the widgets that follow objects of the world: one creates a health bar and returns
 * it, the others put up and take down the character label. Arguments are kept from construction
 * until OnExecute runs.
 */
#pragma once

#include <memory>

#include "framework/core/command.hpp"
#include "game/roles/character_full_attribute.hpp"
#include "ui/overlays/follow_ui_healthbar.hpp"

namespace torvane {

// The caller gets the bar back.
class CreateHealthBarCommand final : public Velmora::AbstractCommand<engine::Ref<FollowUIHealthbar>> {
public:
    CreateHealthBarCommand(engine::SceneObject& transP, int quality, Faction faction)
        : _target(transP), _quality(quality), _faction(faction) {}

private:
    engine::Ref<FollowUIHealthbar> OnExecute() override;

    engine::Ref<engine::SceneObject> _target;
    int _quality;
    Faction _faction;
};

/// Puts the role's name and level over the model of a dragged card.
class ActivateFollowUIChCommand final : public Velmora::AbstractCommand<> {
public:
    ActivateFollowUIChCommand(engine::SceneObject& transP, std::shared_ptr<const CharacterFullAttribute> roleData)
        : _target(transP), _roleData(std::move(roleData)) {}

private:
    void OnExecute() override;

    engine::Ref<engine::SceneObject> _target;
    // Shared ownership keeps the role's data alive until the command has run.
    std::shared_ptr<const CharacterFullAttribute> _roleData;
};

// Needs no target, as the panel is asked for its label without one.
class DeactivateFollowUIChCommand final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
};

}  // namespace torvane
