#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/singletons/scene_singleton.hpp"
#include "framework/core/behaviour_relay.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// Keeps objects for reuse, by key, as its own inactive children. It outlives the scenes that fill it.
class ObjectPoolManager final : public ORVIK::SceneSingleton<ObjectPoolManager>, public GameController {
public:
    /// Fills a new pool with copies of `temp`, which itself stays the caller's.
    void InitPool(const engine::SceneObject& temp, std::string_view key, int initializeCount);
    bool HasPool(std::string_view key) const { return _poolDick.contains(key); }

    /// The oldest one, activated; null when the key has no pool. A pool that runs low is topped up.
    engine::SceneObject* Get(std::string_view key);
    void Release(std::string_view key, engine::SceneObject& object);
    /// Busy frames don't count. An object that has been destroyed by then is skipped.
    void ReleaseDelay(std::string_view key, engine::SceneObject& releaseOb, float releaseTime);
    /// Cuts the delay short for those that are still its children, and so would be seen in the next scene.
    void ReleasePendingNow();

    void OnRelease(engine::SceneObject& object);
    void OnGet(engine::SceneObject& object) { object.SetActive(true); }

    using GameController::Log;
    void Log(std::string_view message, std::string_view colour, const engine::SceneObject* context) const;

private:
    using Pool = std::deque<engine::Ref<engine::SceneObject>>;

    /// An object to be put back in its pool once its time has run out.
    struct ReleaseConstruct {
        ReleaseConstruct(std::string keyP, engine::SceneObject& releaseObjP, float remindTimeP)
            : key(std::move(keyP)), releaseObj(releaseObjP), remindTime(remindTimeP) {}

        std::string key;
        engine::Ref<engine::SceneObject> releaseObj;
        float remindTime;
    };

    void Init() override;
    void AddCopies(Pool& pool, const engine::SceneObject& original, int count);
    void UpdateCollect();

    engine::StringMap<Pool> _poolDick;
    std::vector<ReleaseConstruct> _release;
    engine::Ref<Velmora::BehaviourRelaySystem> _relay;
};

}  // namespace torvane
