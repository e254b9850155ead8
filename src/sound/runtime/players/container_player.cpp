/*
 * Runs one container's player from its set-up to its single reported end. Stop, pause and resume
 * go down the tree of players, while ends climb it: a voice reports to OnAudioPlayOver,
 * CurPlayOver passes the end to the system and then to the parent, and the parent's
 * OnChildrenPlayerOverCallBack decides whether it has ended too. Since a child can end inside the
 * very call made on it, playerChildrenList may change during a walk, so the loops work on a copy
 * or search the list afresh. Callbacks hold their player weakly and do nothing once it is gone.
 */
#include "sound/runtime/players/container_player.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "sound/model/authoring/monitor_events.hpp"
#include "sound/model/util/sound_strings.hpp"
#include "sound/runtime/play_container_cache_model.hpp"
#include "sound/runtime/play_container_system.hpp"
#include "sound/runtime/sound_system.hpp"

namespace OVLibrarySound {

void ContainerPlayerBase::Initialize(ExecutionTag chainArg, const SubEventDataArg& arg, ContainerNode element,
                                     ContainerPlayerCallBackArgs callBackArgs,
                                     engine::Ref<GameSaveCacheModel> gameSaveCache, engine::SceneObject* parentTrans) {
    ChainArg = std::move(chainArg);
    mSubEventDataInArg = arg;
    playerChildrenList.clear();
    // The element must not be null, as its name is read right after the move. That name, with the
    // instance id, is later the key for finding this player in the cache.
    mElement = std::move(element);
    containerName = mElement->m_Name;
    containerPlayerCallBackArgs = std::move(callBackArgs);
    mGameSaveCache = gameSaveCache;
    m_ParentTrans = parentTrans;
    if (!CacheModel) CacheModel = MyGetModel<PlayContainerCacheModel>();
    startPlayTime = engine::Audio().Now();
}

void ContainerPlayerBase::StopContainer(const SubEventDataArg& /*arg*/, int /*id*/, const SubSoundEvent* /*action*/) {
    mIsStop = true;
}

// With children A, B and C, if the call on A makes B leave, B is skipped and C is still reached. A
// child D added meanwhile isn't in the copy and isn't called.
void ContainerPlayerBase::ChildCounterCall(const std::function<void(ContainerPlayerBase&)>& call) {
    const std::vector<PlayerPtr> atStart = playerChildrenList;
    for (const PlayerPtr& child : atStart) {
        if (std::ranges::find(playerChildrenList, child) != playerChildrenList.end()) call(*child);
    }
}

void ContainerPlayerBase::StopContainerLoop() {
    // Set before the voice and the children are told, so that a child ending within the call can't
    // lead a group to start the next one.
    mIsStop = true;
    if (const auto voice = mAudioObject) voice->BreakLoop();
    for (const PlayerPtr& child : std::vector(playerChildrenList)) child->StopContainerLoop();
}

void ContainerPlayerBase::PauseContainer(const SubEventDataArg& arg, int id) {
    isPaused = true;
    if (const auto voice = mAudioObject) voice->Pause(arg, ContainerName(), id);
    CallEveryChildOnce([&](ContainerPlayerBase& child) { child.PauseContainer(arg, id); });
}

void ContainerPlayerBase::ResumeContainer(const SubEventDataArg& arg, int id) {
    isPaused = false;
    if (const auto voice = mAudioObject) voice->Resume(arg, ContainerName(), id);
    CallEveryChildOnce([&](ContainerPlayerBase& child) { child.ResumeContainer(arg, id); });
}

// The search restarts at the front after each call, because the call may change the list and
// invalidate an iterator. From A and B, if A ends and C starts in its place, the list becomes B
// and C, and both are still reached.
void ContainerPlayerBase::CallEveryChildOnce(const std::function<void(ContainerPlayerBase&)>& call) {
    // Those reached are held, so that no child that starts meanwhile can take the place of one that ended.
    std::vector<PlayerPtr> reached;
    for (;;) {
        const auto next = std::ranges::find_if(playerChildrenList, [&](const PlayerPtr& child) {
            return std::ranges::find(reached, child) == reached.end();
        });
        if (next == playerChildrenList.end()) return;
        reached.push_back(*next);
        call(*reached.back());
    }
}

void ContainerPlayerBase::CurPlayOver() {
    // The flag is set before any callback runs, so a second report made from inside one of them
    // returns here.
    if (std::exchange(hasEnded, true)) return;
    // The system's callback takes this player from the cache, which may drop the last other owner;
    // this reference keeps the members below usable. It requires that the player is owned by a
    // shared pointer.
    const PlayerPtr self = shared_from_this();
    if (const auto& toManager = containerPlayerCallBackArgs.containerPlayerOverCallManagerCallBack) toManager(*this);
    MySendEditorEvent(PlayElementCountChange{false, ContainerCacheID()});
    // Only a root, which has no parent callback, goes on to close the capture record for the whole
    // chain.
    if (const auto& toParent = containerPlayerCallBackArgs.playOverCallParentCllBack) return toParent(*this);
    MySendEditorEvent(SendCaptureLogEndReachedEvent{ChainArg});
    MySendEditorEvent(ReduceChainArgDataCount{ChainArg});
}

bool ContainerPlayerBase::RemoveChild(const ContainerPlayerBase& child) {
    return std::erase_if(playerChildrenList, [&](const PlayerPtr& held) { return held.get() == &child; }) > 0;
}

void ContainerPlayerBase::OnChildrenPlayerOverCallBack(ContainerPlayerBase& child) {
    // An empty list means that this player has already let go of its children, or that its only
    // child ended during its own start, before it was added. PlayChildContainer deals with that
    // second case itself.
    if (IsCurPlayerAllChildrenOver()) return;
    // Must come before the test below, since it may set the child's StopByLimit.
    StopContainerByChildLimit(child);
    if (child.StopByLimit || CacheModel->IsStopAll) {
        StopByLimit = child.StopByLimit;
        // Cleared before the end is reported, so that later reports from the remaining children
        // stop at the check above.
        playerChildrenList.clear();
        CurPlayOver();
    } else {
        // The child can still be read after it leaves the list, because its CurPlayOver holds it
        // until this callback returns.
        RemoveChild(child);
        if (playerChildrenList.empty()) CurPlayerAllChildrenOver(child.Element());
    }
}

void ContainerPlayerBase::OnAudioPlayOver(bool finishSound, bool isDestroy) {
    _finishSound = finishSound;
    if (!isDestroy) return CurPlayOver();
    // The stop reaches this voice again, and its second release reports the end.
    const PlayerPtr root = RootPlayer();
    // The root's own id is passed rather than AllInstances, since a group hands the stop on to its
    // children only for a specific id. Without an action, no ignore list spares a child.
    root->StopContainer({}, root->ContainerCacheID(), nullptr);
}

// A root has no stored root player and so returns itself; so does a player whose root is already
// gone.
PlayerPtr ContainerPlayerBase::RootPlayer() const {
    const PlayerPtr root = rootPlayer.lock();
    return root ? root : std::const_pointer_cast<ContainerPlayerBase>(shared_from_this());
}

std::function<void(ContainerPlayerBase&)> ContainerPlayerBase::OnChildOver() {
    // The child keeps this callback, so a strong reference here would let it keep its parent
    // alive.
    return [self = weak_from_this()](ContainerPlayerBase& child) {
        if (const PlayerPtr parent = self.lock()) parent->OnChildrenPlayerOverCallBack(child);
    };
}

Velmora::IArchitecture& ContainerPlayerBase::GetArchitecture() const {
    return OVSoundArchitecture::Interface();
}

// More than a query: on false the player has already ended, so the caller must not start anything
// afterwards.
bool ContainerPlayerBase::HasChildren() {
    if (mElement->HasLogicChildren()) return true;
    CurPlayOver();
    return false;
}

ContainerBase* ContainerPlayerBase::GetContainerBase() const {
    ContainerBase* container = mElement->referenceContainer().get();
    if (!container) SoundLog::LogError("播放的Element为null", LogTag::SystemLog);
    return container;
}

std::shared_ptr<OVSoundConfig> ContainerPlayerBase::GetSoundConfig() const {
    // Null has two causes: a node without a container, which is logged, and a container of another
    // type, which isn't.
    return GetContainerBase() ? std::dynamic_pointer_cast<OVSoundConfig>(mElement->referenceContainer()) : nullptr;
}

bool ContainerPlayerBase::HasClip(const ContainerTreeElement& element, OVSoundConfig& container, bool mayUseEnglish,
                                  bool isNullTextNone) {
    // One that gives no clip information isn't refused here; its voice tells of it.
    auto* clipInfo = dynamic_cast<ICanGetClipInfo*>(&container);
    const auto isNone = [&](const std::string& name) {
        return isNullTextNone ? RuntimeUtils::IsNullOrEmpty(name) : name.empty();
    };
    // The English voice is looked up only when the container's own clip name counts as none.
    if (!clipInfo || !isNone(clipInfo->GetClipName()) ||
        (mayUseEnglish && RuntimeUtils::HasEnglishVoice(element.m_Name, container)))
        return true;
    SoundLog::LogError(fmt::format("要播放的容器 {} 不存在音效资源", element.m_Name), LogTag::SoundLog);
    return false;
}

// With isOtherParent, m_ParentTrans must be set, since it is dereferenced to place the voice.
void ContainerPlayerBase::PlayVoice(std::shared_ptr<OVSoundConfig> container, bool isOtherParent) {
    OVSoundSystem& sound = OVSoundSystem::Instance();
    mAudioObject = sound.SpawnAudioObject(isOtherParent ? *m_ParentTrans : sound.Behaviour().Owner(), isOtherParent);
    // The player owns the voice and the voice keeps this callback, so a strong capture would make
    // a cycle that frees neither.
    const auto onPlayOver = [weak = weak_from_this()](bool finished, bool isDestroy) {
        if (const auto self = weak.lock()) self->OnAudioPlayOver(finished, isDestroy);
    };
    // Held, since the voice may end within its play.
    const std::shared_ptr<AudioObject> voice = mAudioObject;
    // The end callback and the fade are handed over before Play, which may already finish the
    // voice and need them.
    voice->SetAudioObjectInfo(ChainArg, mElement, std::move(container), onPlayOver, mGameSaveCache);
    voice->SetSubEventFadeInfo(mSubEventDataInArg);
    voice->Play(ContainerCacheID());
    TriggerPropagationEnd();
}

}  // namespace OVLibrarySound
