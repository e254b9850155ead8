/*
 * Creates the following widgets and hands them out. Room badges are made on request by event and
 * kept by room id, so a second request restarts the same badge. Health bars come from a pool that
 * InitializeForBattle must fill before CreateHealthbar is called.
 */
#include "ui/overlays/ui_follow_panel.hpp"

#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "ui/core/object_pool_manager.hpp"

namespace torvane {
namespace {

using engine::SceneObject;

constexpr int PooledHealthBars = 16;

const engine::RegisterComponents<UIFollowPanel> registration;

}  // namespace

void UIFollowPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    RegisterEvent<CreatRoomFollowUIData>({this, &UIFollowPanel::CreatRoomFollowUI})
        .UnRegisterWhenObjectDestroyed(*this);
}

void UIFollowPanel::CreatRoomFollowUI(const CreatRoomFollowUIData& data) {
    // Checked before the map is touched, so a refused request leaves no empty entry.
    if (!data.FollowObject) throw std::invalid_argument("传递的UI数据为空");
    engine::Ref<FollowUIRoom>& badge = roomFollows[data.RoomId];
    if (!badge) {
        const engine::Ref object =
            GameUtil::LoadTemplate(fmt::format("{}{}", ResourcesPath, RoomFollowUIName), &Owner());
        object->SetName(fmt::format("{}_{}", RoomFollowUIName, data.RoomId));
        badge = object->Require<FollowUIRoom>();
    }
    badge->Init(data);
}

void UIFollowPanel::InitializeForBattle() {
    const SceneObject& uiRoot = *Owner().Parent();
    const engine::Ref bar = uiRoot.Find(HealthFollowUIName);
    const auto pools = ObjectPoolManager::Instance();
    pools->InitPool(*bar, GG::PoolName::HealthBar, PooledHealthBars);
    // The scene's own bar serves as the pool's template first and then joins the pool itself.
    pools->Release(GG::PoolName::HealthBar, *bar);

    SceneObject* label = uiRoot.Find("FollowUICharacter");
    // Without the label the getter stays null, but the bar pool is already set up by then.
    if (!label) return LogError("Do not find FollowUICharacter ");
    label->SetParent(&Owner());
    label->SetSiblingIndex(0);
    _followUICharacter = label->Require<FollowUICharacter>();
}

FollowUIHealthbar& UIFollowPanel::CreateHealthbar(SceneObject& followTarget, int quality, Faction faction) {
    const engine::Ref object = ObjectPoolManager::Instance()->Get(GG::PoolName::HealthBar);
    // A reused bar can still carry its last place and scale. The parent goes first, since the
    // local values count from it.
    object->SetParent(&Owner());
    object->GetTransform().SetLocalPosition(engine::Vec3(0));
    object->GetTransform().SetLocalScale(engine::Vec3(1));
    auto& bar = object->Require<FollowUIHealthbar>();
    bar.Init(followTarget, quality, faction);
    return bar;
}

}  // namespace torvane
