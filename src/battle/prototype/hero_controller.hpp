#pragma once

#include <optional>

#include "battle/prototype/player_model.hpp"
#include "battle/prototype/strategies.hpp"
#include "engine/motion/animator.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// Shows the behaviour tree at work: the hero runs to safety, or else fetches one of two treasures, or else patrols.
class HeroController final : public GameBehaviour {
public:
    static void Describe(engine::Fields<HeroController>& fields);

    /// Logs the way from the root to the node that is being worked on.
    void DebugBehaviorTree() const;
    /// While the secondary button is held, sends him to the walkable ground under the pointer, unless he is attacking.
    void ClickToMove();

    bool isSafety = false;

private:
    using NodePtr = std::unique_ptr<Pathfinding::BehaviorTree::Node>;

    void OnStart() override;
    void OnUpdate() override;

    NodePtr RunToSafety();
    NodePtr FetchTreasure(engine::Ref<engine::SceneObject> treasure, int number);

    engine::Ref<engine::SceneObject> treasture1;
    engine::Ref<engine::SceneObject> treasture2;
    /// The third is the safe place.
    std::vector<engine::Ref<engine::SceneObject>> wayPoints;

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;
    /// Made, and never sent.
    std::optional<SetAttackCommand> m_setTrueAttackComm;
    engine::Ref<PlayerModel> m_PlayerModel;
    Pathfinding::BehaviorTree::BehaviorTree behaviorTree{"Hero"};
};

}  // namespace torvane
