#pragma once

#include <memory>

#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "game/economy/room_events.hpp"
#include "ui/overlays/follow_ui_base.hpp"

namespace torvane {

struct RoomDataS;

/// Asks for a room's badge; also an event.
struct CreatRoomFollowUIData {
    engine::Ref<engine::SceneObject> FollowObject;
    engine::Vec3 Offset{0};
    int RoomId = 0;
};

/// The badge over a room: a build button, and once the room is built its cycle, its worker and its income. It keeps its
/// size at every zoom.
class FollowUIRoom final : public FollowUIBase {
public:
    static void Describe(engine::Fields<FollowUIRoom>& fields);

    void Init(const CreatRoomFollowUIData& data);
    /// The badge of a room that isn't built stays unseen until `RefreshState`.
    void ActiveByData();
    void RefreshState();
    void OpenUnlockOrRoom();
    /// Showing holds for every badge; hiding spares that of the room which the event names.
    void EnableGetIncomeFollow(const torvane::EnableGetIncomeFollow& event);
    void ShowGetIncomeEffect(const torvane::ShowGetIncomeEffect& event);

private:
    void SetScale() override;

    void ShowLock();
    void BindBuiltRoom();
    void ShowWorker(int workerId);
    void ShowAutomation();
    void ShowUpgradeMarks();
    void Collect();

    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Image> roleIcon;
    engine::Ref<engine::Image> rewardBg;
    engine::Ref<engine::Text> incomeText;
    engine::Ref<engine::Button> incomeBtn;
    engine::Ref<engine::Button> lockBtn;
    engine::Ref<engine::Button> circleBtn;
    /// The money covers one level, or the whole batch.
    engine::Ref<engine::SceneObject> canUpgradeTip;
    engine::Ref<engine::SceneObject> canUpgradeChunkTip;
    engine::Ref<engine::SceneObject> getMoneyParticle;
    engine::Ref<engine::Text> LockRoomNameText;

    int _roomId = 0;
    std::shared_ptr<RoomDataS> _mData;
    bool _isDirty = false;
    bool _register = false;
};

}  // namespace torvane
