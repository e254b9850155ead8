#pragma once

#include <memory>
#include <vector>

#include "sound/runtime/sound_events.hpp"
#include "sound/runtime/voice/audio_object.hpp"

namespace OVLibrarySound {

class PlayContainerCacheModel;
class PlayContainerSystem;

using PlayerPtr = std::shared_ptr<ContainerPlayerBase>;

/// A player's way to have a child node played: the player made for it, started, or null when it is refused. The child
/// carries the parent's propagation record, tag, action record, instance id and scene node, reports its end through
/// the callback given, and belongs to the play of the root player given.
using RecursionCreatePlayer = std::function<PlayerPtr(
    const std::shared_ptr<PropagationContainerPlayer>& propagation, const ExecutionTag& chainArg,
    const SubEventDataArg& arg, int id, engine::SceneObject* parentTrans, const ContainerNode& element,
    const std::function<void(ContainerPlayerBase&)>& playOverCallParent, const PlayerPtr& rootPlayer)>;

/// The three callbacks that a player is given.
struct ContainerPlayerCallBackArgs {
    /// The system's: it takes the instance from the cache.
    std::function<void(ContainerPlayerBase&)> containerPlayerOverCallManagerCallBack;
    RecursionCreatePlayer recursionCreatePlayerCallBack;
    /// The parent player's; none for the root of a play.
    std::function<void(ContainerPlayerBase&)> playOverCallParentCllBack;
};

/// Plays one container. The players of one play form a tree like that of their containers; the cache owns them all.
///
/// Each reports its end exactly once, first to the system and then to its parent, and may do so inside any of its own
/// operations, so whoever calls one holds it. This base plays nothing, and ends as soon as it is started.
class ContainerPlayerBase : public GetModelBase, public std::enable_shared_from_this<ContainerPlayerBase> {
public:
    ~ContainerPlayerBase() override = default;

    /// The sound architecture, built if need be.
    Velmora::IArchitecture& GetArchitecture() const override;

    /// Right after it is made. The system then gives it its root player, propagation record and instance id.
    virtual void Initialize(ExecutionTag chainArg, const SubEventDataArg& arg, ContainerNode element,
                            ContainerPlayerCallBackArgs callBackArgs, engine::Ref<GameSaveCacheModel> gameSaveCache,
                            engine::SceneObject* parentTrans);
    /// Null for the root of a play, which is its own.
    void SetRootPlayer(const PlayerPtr& player) { rootPlayer = player; }
    void SetPropagationContainerPlayer(std::shared_ptr<PropagationContainerPlayer> propagation) {
        propagationContainerPlayer = std::move(propagation);
    }
    void SetContainerCacheID(int id) { containerCacheID = id; }

    virtual void PlayContainer() { CurPlayOver(); }
    virtual void OnUpdate() {}
    /// It starts nothing more.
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
        return mElement->referenceContainer().get() == &container;
    }
    /// The players keep no list of their own children for others to read.
    const std::vector<PlayerPtr>* GetChildList() const { return nullptr; }
    bool IsCurPlayerAllChildrenOver() const { return playerChildrenList.empty(); }
    /// The voice of a leaf's player; null for the others, and until it has one.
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
    int ContainerCacheID() const { return containerCacheID; }
    /// On the audio clock.
    double StartPlayTime() const { return startPlayTime; }

    /// Whether the container names a clip, or, `mayUseEnglish`, has one in English to fall back on; if not, that is
    /// logged. A player takes only an empty name for none; a play that an event asks for, `isNullTextNone`, also the
    /// text "null", which a clip reference holds until it is first set.
    static bool HasClip(const ContainerTreeElement& element, OVSoundConfig& container, bool mayUseEnglish,
                        bool isNullTextNone);

    /// Over the children that there are when it begins, in their order; those that leave meanwhile are passed over,
    /// since a child that is stopped at once leaves the list before the call returns.
    void ChildCounterCall(const std::function<void(ContainerPlayerBase&)>& call);

    /// A playback limit has ended it, or all that it was to play.
    bool StopByLimit = false;

protected:
    /// A child has ended: it leaves the list and, once the list is empty, the children are over; a limit's end or a
    /// stop of everything ends this player at once, and the children still playing then report to an empty list.
    virtual void OnChildrenPlayerOverCallBack(ContainerPlayerBase& child);
    /// Whether the node has children to play: for a sequence, entries in its play list. One that has none ends, as
    /// nothing else would end it.
    virtual bool HasChildren();
    /// After the last of the children that count has ended; `child` is the node of that last one.
    virtual void CurPlayerAllChildrenOver(const ContainerNode& /*child*/) { CurPlayOver(); }
    /// Counts a child that a playback limit has ended; the base plays no children.
    virtual void StopContainerByChildLimit(ContainerPlayerBase& /*child*/) {}
    void AddChildren(PlayerPtr player) { playerChildrenList.push_back(std::move(player)); }
    /// Over every child once, also one that starts while the call goes on: pausing a voice brings its timeline up to
    /// now, which may end a child's pass, and the next child may start in its place.
    void CallEveryChildOnce(const std::function<void(ContainerPlayerBase&)>& call);
    /// False for a player that wasn't among them.
    bool RemoveChild(const ContainerPlayerBase& child);

    PlayerPtr RootPlayer() const;
    /// Its callback for a child's end.
    std::function<void(ContainerPlayerBase&)> OnChildOver();
    /// Null, with an error, when the node has none.
    ContainerBase* GetContainerBase() const;
    void TriggerPropagationEnd() const {
        if (propagationContainerPlayer && mElement)
            propagationContainerPlayer->StopPropagation(mElement->GetUniqueID());
    }

    // What the leaves' players share.
    /// The node's container, when it is one that a voice plays; null, with an error, when the node has none.
    std::shared_ptr<OVSoundConfig> GetSoundConfig() const;
    /// Takes a voice, placed under the play's node when `isOtherParent` and under the driver's object otherwise, and
    /// plays the container through it as this instance.
    void PlayVoice(std::shared_ptr<OVSoundConfig> container, bool isOtherParent);
    void UpdateVoice() {
        if (const auto voice = mAudioObject) voice->OnUpdate();
    }
    float VoicePlayLength() const { return mAudioObject ? mAudioObject->GetAudioPlayLengthRemain() : 0; }

    /// A leaf's; it keeps the last one after its end.
    std::shared_ptr<AudioObject> mAudioObject;

private:
    std::string containerName;
    int containerCacheID = AllInstances;

protected:
    /// It starts nothing more.
    bool mIsStop = false;
    /// Whether its voice last played to its end; only the authoring tool's log reads it.
    bool _finishSound = false;
    ContainerNode mElement;
    /// Those that count as playing.
    std::vector<PlayerPtr> playerChildrenList;

private:
    /// Null for a root, which is its own; held weakly, as the cache holds the players.
    std::weak_ptr<ContainerPlayerBase> rootPlayer;

protected:
    ContainerPlayerCallBackArgs containerPlayerCallBackArgs;
    /// Of the action that started the play; its children and voice get it too.
    SubEventDataArg mSubEventDataInArg;
    engine::Ref<GameSaveCacheModel> mGameSaveCache;
    /// Where the 3D voices of the play are placed; may be null.
    engine::Ref<engine::SceneObject> m_ParentTrans;
    /// Taken from the architecture when it is initialised, unless it was given one before.
    engine::Ref<PlayContainerCacheModel> CacheModel;
    ExecutionTag ChainArg;
    std::shared_ptr<PropagationContainerPlayer> propagationContainerPlayer;

private:
    double startPlayTime = 0;
    bool isPaused = false;
    bool hasEnded = false;
};

}  // namespace OVLibrarySound
