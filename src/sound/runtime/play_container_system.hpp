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

    /// For the players. The first answers null when a limit refuses the child.
    PlayerPtr PlayChildContainer(const PlayContext& context, const ContainerNode& element, const PlayerPtr& parent);
    void OnPlayerOver(const ContainerPlayerBase& player) {
        cache->RemoveContainerById(player.ContainerName(), player.ContainerCacheID());
    }
    bool IsStoppingAll() const { return cache->IsStopAll(); }

private:
    /// What the limits say to one more sound: no, or yes, perhaps at the cost of another.
    struct Admission {
        bool isRefused = false;
        PlayContainerCacheModel::Record displaced;
    };

    void OnInit() override;

    // In play_container_events.cpp.
    bool ExecuteSubSoundEvent(const std::string& eventName, const SubSoundEvent& action, const PlayContext& context);
    int GetTempID(const SubSoundEvent& action, ReturnData& result, const ReturnData* earlier, int targetId);

    // In play_container_actions.cpp.
    void ExecuteSoundByType(const SubSoundEvent& action, const PlayContext& context);
    void SetProperty(const ContainerNode& target, SoundProperty property, SubEventDataArg arg);
    /// The node's instances of that id, and every instance below it.
    void VisitSubtree(const TreeElement& node, int id, const std::function<void(const std::string&, int)>& call);
    /// The node's instances, and for every instance its subtree's, but not what the action ignores.
    void ExecuteStopSound(const SubEventDataArg& arg, const SubSoundEvent& action, int id, const TreeElement& node);
    void VisitUnlessIgnored(const TreeElement& node, int id, const SubSoundEvent& action,
                            const std::function<void(const std::string&)>& call);

    bool ExecutePlaySound(const SubSoundEvent& action, const ContainerNode& target, const PlayContext& context);
    Admission HasLimit(const ExecutionTag& chainArg, const ContainerNode& element) const;
    bool HasMutex(const SubSoundEvent& action, bool isRandomContainer) const;
    bool IsBlocking(const ContainerTreeElement& node, float mutexLength, bool isRandomContainer) const;
    PlayerPtr CreateAndTriggerPlayer(const PlayContext& context, const ContainerNode& element, const PlayerPtr& parent,
                                     const PlayContainerCacheModel::Record& displaced);

    engine::Ref<PlayContainerCacheModel> cache;
    engine::Ref<PlayContainerPoolModel> pool;
    engine::Ref<GameSaveCacheModel> values;
    engine::Ref<AudioStateCacheModel> fades;
    TempPlayContainerID instanceIds;
};

}  // namespace OVLibrarySound
