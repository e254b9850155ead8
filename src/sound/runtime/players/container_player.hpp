#pragma once

#include <memory>
#include <vector>

#include "sound/runtime/sound_events.hpp"
#include "sound/runtime/voice/audio_object.hpp"

namespace OVLibrarySound {

class PlayContainerSystem;

using PlayerPtr = std::shared_ptr<ContainerPlayerBase>;

/// What all the players of one play have in common.
struct PlayContext {
    engine::Ref<PlayContainerSystem> system;
    ExecutionTag chainArg;
    int instanceId = AllInstances;
    /// Of the action that started it.
    SubEventDataArg arg;
    /// Where its 3D sounds come from; may be null.
    engine::Ref<engine::SceneObject> parentObject;
    std::shared_ptr<PropagationContainerPlayer> propagation = std::make_shared<PropagationContainerPlayer>();
};

/// Plays one container. The players of one play form a tree like that of their containers; the cache owns them all.
///
/// Each reports its end exactly once, first to the system and then to its parent, and may do so inside any of its own
/// operations, so whoever calls one holds it. This base plays nothing, and ends as soon as it is started.
class ContainerPlayerBase : public GetModelBase, public std::enable_shared_from_this<ContainerPlayerBase> {
public:
    /// The parent is null for the root of a play.
    ContainerPlayerBase(PlayContext context, ContainerNode element, const PlayerPtr& parent);
    ~ContainerPlayerBase() override = default;

    virtual void PlayContainer() { CurPlayOver(); }
    virtual void OnUpdate() {}
    /// With `AllInstances` its children aren't told, since each is stopped for itself. Those on the action's ignore
    /// list play on.
    virtual void StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action);
    /// What plays goes on to its end, and nothing follows.
    virtual void StopContainerLoop();
    virtual void PauseContainer(const SubEventDataArg& arg, int id);
    virtual void ResumeContainer(const SubEventDataArg& arg, int id);
    /// How long its sound has played.
    virtual float ContainerPlayerTimeLength() const { return 0; }

    void CurPlayOver();
    bool HasEnded() const { return hasEnded; }
    bool IsPause() const { return isPaused; }

    const ContainerNode& Element() const { return mElement; }
    const ContainerNode& GetContainerElement() const { return mElement; }
    bool IsSameContainer(const ContainerBase& container) const {
        return mElement->ReferenceContainer().get() == &container;
    }
    /// The players keep no list of their own children for others to read.
    const std::vector<PlayerPtr>* GetChildList() const { return nullptr; }
    bool IsCurPlayerAllChildrenOver() const { return playerChildrenList.empty(); }
    /// The voice of a leaf's player; null for the others, and while there is none.
    std::shared_ptr<AudioObject> GetAudioObject() const { return mAudioObject; }
    /// Whether its voice last played to its end.
    bool FinishSound() const { return _finishSound; }
    /// Its voice's end. When the object that the voice sounded from was destroyed, the whole play stops at once.
    void OnAudioPlayOver(bool finishSound, bool isDestroy);
    engine::AudioSource* GetAudioEmitter() const {
        const auto voice = GetAudioObject();
        return voice ? voice->GetTargetAudioEmitter() : nullptr;
    }
    const std::string& ContainerName() const { return containerName; }
    int ContainerCacheID() const { return context.instanceId; }
    /// On the audio clock.
    double StartPlayTime() const { return startPlayTime; }

    /// A playback limit has ended it, or all that it was to play.
    bool StopByLimit = false;

protected:
    virtual void OnChildrenPlayerOverCallBack(ContainerPlayerBase& /*child*/) {}
    /// Counts a child that a playback limit has ended; the base plays no children.
    virtual void StopContainerByChildLimit(ContainerPlayerBase& /*child*/) {}
    void AddChildren(PlayerPtr player) { playerChildrenList.push_back(std::move(player)); }
    /// Whether it has a sound or a child to wait for.
    virtual bool IsSounding() const { return !playerChildrenList.empty(); }

    PlayerPtr RootPlayer();
    /// Null, with an error, when the node has none.
    ContainerBase* GetContainerBase() const;
    void StopAllChildren(const SubEventDataArg& arg, const SubSoundEvent* action);
    /// Over the children that there are when it begins; those that leave meanwhile are passed over.
    void ChildCounterCall(const std::function<void(ContainerPlayerBase&)>& call);
    void TriggerPropagationEnd() const { context.propagation->StopPropagation(mElement->GetUniqueID()); }

    PlayContext context;
    ContainerNode mElement;
    /// Those that count as playing.
    std::vector<PlayerPtr> playerChildrenList;
    /// It starts nothing more.
    bool mIsStop = false;
    /// A leaf's, while it plays.
    std::shared_ptr<AudioObject> mAudioObject;
    bool _finishSound = false;

private:
    std::string containerName;
    std::weak_ptr<ContainerPlayerBase> parent;
    bool isRoot;
    double startPlayTime;
    bool isPaused = false;
    bool hasEnded = false;
};

}  // namespace OVLibrarySound
