#pragma once

#include <map>

#include "ui/core/base_panel.hpp"
#include "ui/overlays/follow_ui_character.hpp"
#include "ui/overlays/follow_ui_healthbar.hpp"
#include "ui/overlays/follow_ui_room.hpp"

namespace torvane {

/// Hosts the widgets that follow the world: a map's room badges, or a battle's health bars and its card label.
class UIFollowPanel final : public BasePanel {
public:
    static constexpr std::string_view ResourcesPath = "UI/Prefab/";
    static constexpr std::string_view RoomFollowUIName = "FollowUIRoom";
    static constexpr std::string_view HealthFollowUIName = "FollowUIHealthbar";

    void OnInit(const std::any& data) override;

    /// Makes the room's badge, or starts the one that it has afresh. Throws when there is nothing to follow.
    void CreatRoomFollowUI(const CreatRoomFollowUIData& data);
    /// By room id.
    const std::map<int, engine::Ref<FollowUIRoom>>& RoomFollows() const { return roomFollows; }

    /// Takes over the health bar and the label that stand under the scene's UI root.
    void InitializeForBattle();
    FollowUIHealthbar& CreateHealthbar(engine::SceneObject& followTarget, int quality, Faction faction);
    /// Null outside a battle.
    engine::Ref<FollowUICharacter> GetFollowUICharacter() const { return _followUICharacter; }

private:
    std::map<int, engine::Ref<FollowUIRoom>> roomFollows;
    engine::Ref<FollowUICharacter> _followUICharacter;
};

}  // namespace torvane
