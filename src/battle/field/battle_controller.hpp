#pragma once

#include "battle/field/battle_events.hpp"
#include "battle/field/battlefield.hpp"
#include "engine/canvas/pointer_event.hpp"
#include "engine/graphics/properties.hpp"
#include "engine/spatial/collider.hpp"

namespace torvane {

/// Runs the battle scene: sets the fight up, ticks it, places the waves' enemies and the player's cards, and decides
/// when it is over. The cards' part is in card_placement.cpp.
class BattleController final : public Battlefield {
public:
    /// The states and parameters of the controller that every fighter's animator has. The engine's animator takes
    /// them by name.
    static constexpr std::string_view IdleStateName = "ground";
    static constexpr std::string_view AttackStateName = "Attack";
    static constexpr std::string_view GetHitStateName = "GetHit";
    static constexpr std::string_view AppearStateName = "Appear";
    static constexpr std::string_view SpeedID = "MoveSpeed";
    static constexpr std::string_view AttackID = "Attack";
    static constexpr std::string_view AttackProID = "AttackPro";
    static constexpr std::string_view WarCryID = "WarCry";
    static constexpr std::string_view DeathWhisperID = "DeathWhisper";
    static constexpr std::string_view DeadID = "IsDead";
    static constexpr std::string_view GetHitID = "GetHit";
    static constexpr std::string_view FaintID = "Faint";
    static constexpr std::string_view AppearID = "Appear";
    /// Tints a fighter, and the zones of the field.
    static constexpr engine::ShaderId BaseColor = engine::BaseColorId;
    /// Of a model that follows a dragged card.
    static constexpr engine::Color DragColor{0.3639196f, 0.4303788f, 0.8867924f, 1};

    static void Describe(engine::Fields<BattleController>& fields);

    /// Shows where the card's unit would stand.
    void CardDragging(const ThinkingEntity::Attributes& role, const engine::PointerEvent& data);
    /// Over a zone where the role may stand, its model becomes a unit where it was last shown.
    void CardEndDrag(const ThinkingEntity::Attributes& role, const engine::PointerEvent& data);

    /// The tint of a zone's material: the colour, with that alpha in place of its own.
    static void SetAreaColor(engine::Material& material, engine::Color color, float alpha);

private:
    /// The hidden model of a card that hasn't been played.
    struct IdleEntity {
        /// Takes on `DragColor`.
        explicit IdleEntity(engine::SceneObject& go);
        void SetColor(engine::Color color) const;

        engine::Ref<engine::SceneObject> Go;
        engine::Ref<engine::SkinnedMeshRenderer> _render;
        /// The overrides of `_render`.
        engine::PropertyBlock* _block = nullptr;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnEntityDealtDamage(engine::Ref<ThinkingEntity> entity) override;
    void OnUnitDead(ThinkingEntity& unit) override;

    void PrepareBattle(const LoadBattleAssetEvent& event);
    void InitPlayAndOppCastle(int bossID, int level, int starLv);
    void InitPlayerChoice();
    void InitOpponentMapData();
    void OpenEyes();
    void CheckPlayerAllDead(const ThinkingEntity& entity);

    static std::optional<engine::RayHit> HitUnder(const engine::PointerEvent& data);
    void PlayCard(const ThinkingEntity::Attributes& role);
    void FinishDrag();
    void SetPlayerAreaColor(int areaID);
    void HideDragObj();

    /// By role id.
    std::map<int, IdleEntity> _playerCardUse;
    engine::Ref<engine::SceneObject> _currentDragObj;
    int _lastDragID = -1;
    /// The zones haven't been lit for this drag yet.
    bool _canShowArea = true;
};

}  // namespace torvane
