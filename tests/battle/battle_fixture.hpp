#pragma once

#include "battle/entities/unit_entity.hpp"
#include "battle/field/battle_controller.hpp"
#include "battle/field/battle_system.hpp"
#include "battle/field/spawn_system.hpp"
#include "battle/hud/ui_battle_panel.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/platform/input.hpp"
#include "game/roles/character_model.hpp"
#include "ui/game_test.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {

/// The shipped game, taken into its battles by the road that the fight button takes.
class BattleFixture : public GameTest {
protected:
    static constexpr int FirstRoom = 101;
    static constexpr int Otter = 1;
    static constexpr int Scrapper = 201;

    void SetUp() override { EnterMap(); }

    template <class System>
    static System& Get() {
        return *Torvane::Interface().GetSystem<System>();
    }

    /// Up to the frame before the first tick.
    void EnterBattle(int id = FirstRoom) {
        Get<BattleSystem>().SetBattleID(id, FirstRoom);
        Get<BattleSystem>().FromMainToBattle();
        ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "BattleScene"; }));
        field = engine::Scenes().FindComponent<BattleController>();
        hud = engine::Scenes().FindComponent<UIBattlePanel>();
    }

    /// Without waves, and with the curtain open.
    void EnterEmptyField() {
        EnterBattle();
        Get<SpawnSystem>().StopSpawn();
        TickFor(1.2f);
    }

    void Leave() {
        Get<BattleSystem>().FromBattleBackMain();
        ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "Zone_1"; }));
    }

    /// A unit of diameter 1 that faces +z.
    UnitEntity& Place(int roleId, Faction faction, float x, float z) {
        const auto role = CharacterModel::ConstructFullAttributeWithLevel(roleId, 1, 1);
        role->scale = 1;
        engine::SceneObject& model = *Get<SpawnSystem>().GenerateEntity(*role, nullptr);
        model.GetTransform().SetPosition({x, 0, z});
        return dynamic_cast<UnitEntity&>(*field->SetupEntity(model, role, EntityType::Unit, faction));
    }

    std::vector<UIBattleCard*> Hand() const { return hud->Owner().GetComponentsInChildren<UIBattleCard>(); }

    /// With a finger, from the card to that place on the ground.
    void DragCard(const UIBattleCard& card, float x, float z) {
        engine::Input().Press(engine::ScreenRectOf(card.Owner().Require<engine::UiRect>()).Center());
        Tick();
        const engine::Vec2 spot = CustomCameraController::Instance()->mainCam->WorldToScreenPoint({x, 0, z});
        engine::Input().Move(spot);
        Tick(2);
        engine::Input().Release(spot);
        Tick();
    }

    ThinkingEntity& CastleOf(Faction faction) const { return *field->ArmyOf(faction).buildings.at(0); }
    const EntityList& UnitsOf(Faction faction) const { return field->ArmyOf(faction).units; }

    /// The key of the settlement's text; empty while there is none.
    std::string Verdict() const {
        const engine::SceneObject& text = *hud->Owner().Find("settleMent/marker/Text");
        return text.ActiveInHierarchy() ? text.Require<MyText>().StringTemplateKey() : "";
    }

    engine::Ref<BattleController> field;
    engine::Ref<UIBattlePanel> hud;
};

}  // namespace torvane
