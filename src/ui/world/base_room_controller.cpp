/*
 * Ties one room object to the room in curRoomKey and plays its animations and effects. InitRoom
 * needs that key set beforehand, since the badge, the build state and the filter on level-up
 * events all go by it. EnableAnim then runs for the build state, and PlayRoomLevelUpParticle for
 * the events, until the object is destroyed.
 */
#include "ui/world/base_room_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/destruction.hpp"
#include "framework/core/timer_system.hpp"
#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "game/economy/room_system.hpp"
#include "game/flow/room_screen_commands.hpp"

namespace torvane {
namespace {

/// Rooms start their animations at random within this time, so that they don't move in step.
constexpr float LongestAnimDelay = 2;
constexpr float LevelUpEffectSeconds = 4;

const engine::RegisterComponents<BaseRoomController> registration;

}  // namespace

void BaseRoomController::Describe(engine::Fields<BaseRoomController>& fields) {
    using Self = BaseRoomController;
    fields.Add("unlockAnim", &Self::unlockAnim).Add("unlockEffect", &Self::unlockEffect);
    fields.Add("unlockEffectMat", &Self::unlockEffectMat).Add("timeline", &Self::timeline);
}

void BaseRoomController::InitRoom() {
    SendCommand(OpenRoomFollowUICmd(curRoomKey, Owner()));
    // Registering with the initial value also runs EnableAnim for the present state, so the room
    // needn't wait for a change to start moving.
    GetSystem<RoomSystem>()
        ->Room(curRoomKey)
        .IsBuild.RegisterWithInitValue({this, &BaseRoomController::EnableAnim})
        .UnRegisterWhenObjectDestroyed(*this);
    // The level-up effect is loaded under this child, so it is looked up before the event is
    // registered.
    _roomRoot = Owner().Find("Model");
    RegisterEvent<ShowRoomLevelUpEffect>({this, &BaseRoomController::PlayRoomLevelUpParticle})
        .UnRegisterWhenObjectDestroyed(*this);
}

void BaseRoomController::EnableAnim(bool) {
    if (unlockAnim) {
        unlockAnim->SetEnabled(false);
        // The task uses this object, so it is cancelled when the object is destroyed.
        GetSystem<Velmora::TimerSystem>()
            ->AddDelayTask(engine::Random().Range(0.0f, LongestAnimDelay), [this] { unlockAnim->SetEnabled(true); })
            .UnRegisterWhenObjectDestroyed(*this);
    }
    // These parts start at once; the random delay holds back unlockAnim alone.
    if (unlockEffect) unlockEffect->SetActive(true);
    if (unlockEffectMat) unlockEffectMat->SetFloat(_speed, 1);
    if (timeline) timeline->SetActive(true);
}

void BaseRoomController::PlayRoomLevelUpParticle(const ShowRoomLevelUpEffect& event) {
    // The event isn't addressed to one room, so each controller picks out its own.
    if (event.RoomId != curRoomKey) return;
    const std::string path = fmt::format("{}bulidlevelup", GG::AssetPath::ParticlesPath);
    if (auto* effect = GameUtil::LoadTemplate(path, _roomRoot.Get())) engine::Destroy(*effect, LevelUpEffectSeconds);
}

}  // namespace torvane
