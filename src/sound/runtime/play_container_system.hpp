#pragma once

#include <optional>

#include "sound/model/util/listening_system.hpp"
#include "sound/runtime/instance_ids.hpp"
#include "sound/runtime/play_container_cache_model.hpp"
#include "sound/runtime/players/blend_player.hpp"
#include "sound/runtime/properties/audio_state_cache_model.hpp"

namespace OVLibrarySound {

/// Executes events: it hands their actions to the scheduler, and carries each out when its wait is over. A play must
/// first pass the playback limits and the action's mutual exclusions.
class PlayContainerSystem final : public ListeningSystem {
public:
    using ReturnData = ExecuteSoundEventReturnData;

    /// Nothing for an event without actions. `earlier` aims the other actions at the instances that it names. Plays get
    /// `targetId`, or new ids for `AllInstances`.
    std::optional<ReturnData> ExecuteSoundEvent(const SoundEvent& event, const ReturnData* earlier,
                                                engine::SceneObject* parent, int targetId = AllInstances,
                                                ExecutionTag chainArg = nullptr);
    /// One action by itself: without its chance, its fade and its mutual exclusions.
    std::optional<ReturnData> PlayContainer(const std::string& eventName, const SubSoundEvent& action,
                                            const ReturnData* earlier);

    void OnUpdate();
    void StopAllSound();
    void ClearCache();

    /// For the players, as their child callback. Null when a limit refuses the child.
    PlayerPtr PlayChildContainer(const std::shared_ptr<PropagationContainerPlayer>& propagation,
                                 const ExecutionTag& chainArg, const SubEventDataArg& arg, int id,
                                 engine::SceneObject* parentTrans, const ContainerNode& element,
                                 const std::function<void(ContainerPlayerBase&)>& playOverCallParent,
                                 const PlayerPtr& rootPlayer);
    void OnPlayerOver(const ContainerPlayerBase& player) {
        _cacheModel->RemoveContainerById(player.ContainerName(), player.ContainerCacheID());
    }
    bool IsStoppingAll() const { return _cacheModel->IsStopAll; }

    /// The buses as kept across runs.
    static bool IsBGMMute() { return GameSaveCacheModel::IsMute(ContainerType::BGM); }
    static bool IsSfxMute() { return GameSaveCacheModel::IsMute(ContainerType::SoundSFX); }
    static bool IsVoMute() { return GameSaveCacheModel::IsMute(ContainerType::SoundVoice); }
    /// Both the effects and the voices.
    static bool IsOtherMute() { return GameSaveCacheModel::IsOtherMute(); }

private:
    void OnInit() override;

    // In play_container_events.cpp.
    /// Hands the action to the scheduler, which runs it once its wait is over. `isEvent` is false for an action played
    /// by itself, which no mutual exclusion holds back.
    void ExecuteSubSoundEvent(const ExecutionTag& chainArg, const SubEventDataArg& arg, const SubSoundEvent& action,
                              int id, engine::SceneObject* parent, bool isEvent, const std::string& eventName);
    int GetTempID(const SubSoundEvent& action, ReturnData& result, const ReturnData* earlier, int targetId);

    // In play_container_actions.cpp.
    void ExecuteSoundByType(const ExecutionTag& chainArg, const SubEventDataArg& arg, const SubSoundEvent& action,
                            int id, engine::SceneObject* parent, bool isEvent);
    void SetProperty(const ContainerNode& target, SoundProperty property, SubEventDataArg arg);
    /// The node's instances of that id, and every instance below it.
    void VisitSubtree(const TreeElement& node, int id, const std::function<void(const std::string&, int)>& call);
    /// The node's instances, and for every instance its subtree's, but not what the action ignores.
    void ExecuteStopSound(const SubEventDataArg& arg, const SubSoundEvent& action, int id, const TreeElement& node);
    void VisitUnlessIgnored(const TreeElement& node, int id, const SubSoundEvent& action,
                            const std::function<void(const std::string&)>& call);

    void ExecutePlaySound(const ExecutionTag& chainArg, const SubEventDataArg& arg, int id, engine::SceneObject* parent,
                          bool isEvent, const SubSoundEvent& action);
    /// Whether the limits refuse one more sound. When they take it at the cost of another, that stop waits in
    /// `_stopCacheData` for the new sound to be let in. `id` and `isChild` say nothing to the limits.
    bool HasLimit(const ExecutionTag& chainArg, int id, const ContainerNode& element, bool isChild);
    /// Runs, and forgets, the stop that the last limit check chose.
    void RunStopCacheData();
    bool HasMutex(const SubSoundEvent& action) const;
    bool IsBlocking(const ContainerTreeElement& node, float mutexLength) const;
    PlayerPtr CreateAndTriggerPlayer(const std::shared_ptr<PropagationContainerPlayer>& propagation,
                                     const ExecutionTag& chainArg, const SubEventDataArg& arg, int id,
                                     engine::SceneObject* parentTrans, const ContainerNode& element,
                                     const std::function<void(ContainerPlayerBase&)>& playOverCallParent,
                                     const PlayerPtr& rootPlayer);

    engine::Ref<PlayContainerCacheModel> _cacheModel;
    engine::Ref<PlayContainerPoolModel> _poolModel;
    engine::Ref<GameSaveCacheModel> _gameSaveCacheModel;
    engine::Ref<AudioStateCacheModel> _audioStateCacheModel;
    std::function<void()> _stopCacheData;
    /// Of the play being let in; it changes only what the log says.
    bool _isRandomContainer = false;
    TempPlayContainerID instanceIds;
};

}  // namespace OVLibrarySound
