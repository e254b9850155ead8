/*
 * Lets plays in, makes their players and keeps them registered until they end. A play from an
 * event passes the clip check, the limits and the mutual exclusions in that order; then the stop
 * that the limits chose is run, and the new player is wired, registered and started. Players call
 * back into `PlayChildContainer` for their children, which meet the limits again but no
 * exclusions. `_stopCacheData` carries the choice from `HasLimit` to `RunStopCacheData`, so a
 * caller must run the two as a pair, the second only for a sound that is let in.
 */
#include "sound/runtime/play_container_system.hpp"

#include "engine/scene/scene_object.hpp"
#include "framework/core/extensions.hpp"
#include "sound/model/authoring/capture_log.hpp"
#include "sound/model/project/sound_global_setting.hpp"
#include "sound/runtime/players/random_player.hpp"
#include "sound/runtime/players/sequence_player.hpp"
#include "sound/runtime/players/sound_player.hpp"
#include "sound/runtime/players/switch_player.hpp"

namespace OVLibrarySound {
namespace {

// The three sound types share one player. Null for a type that isn't listed, which
// `CreateAndTriggerPlayer` passes on as nothing played.
PlayerPtr CreateContainerPlayer(ContainerType type) {
    switch (type) {
        case ContainerType::ActorMixer: return std::make_shared<ContainerPlayerBase>();
        case ContainerType::SwitchContainer: return std::make_shared<SwitchContainerPlayer>();
        case ContainerType::RandomContainer: return std::make_shared<RandomContainerPlayer>();
        case ContainerType::SequenceContainer: return std::make_shared<SequenceContainerPlayer>();
        case ContainerType::BlendContainer: return std::make_shared<BlendContainerPlayer>();
        case ContainerType::SoundSFX:
        case ContainerType::SoundVoice:
        case ContainerType::SoundEmpty: return std::make_shared<SoundContainerPlayer>();
        case ContainerType::BGM: return std::make_shared<BGMPlayer>();
        default: return nullptr;
    }
}

}  // namespace

// The models are fetched before anything is listened to, since the handlers use them without a
// check.
void PlayContainerSystem::OnInit() {
    _cacheModel = GetModel<PlayContainerCacheModel>();
    _poolModel = GetModel<PlayContainerPoolModel>();
    _gameSaveCacheModel = GetModel<GameSaveCacheModel>();
    _audioStateCacheModel = GetModel<AudioStateCacheModel>();
    _audioStateCacheModel->GetGameSaveCacheModel(_gameSaveCacheModel);

    Listen<RemovePlayerFromPool>(
        [this](const RemovePlayerFromPool& event) { _poolModel->RemovePlayerFromPool(event.Player); });
    Listen<StopAllSoundEvent>({this, &PlayContainerSystem::StopAllSound});
    Listen<ClearPlaySoundCache>({this, &PlayContainerSystem::ClearCache});
    Listen<StateOrSwitchHasChange>([this](const StateOrSwitchHasChange& event) {
        // Over a copy of the switches' map, since a re-selection may start or end switches below.
        PlayContainerCacheModel::PooledMap switches = PlayContainerCacheModel::PooledMap::Get();
        // What is copied are the names and shared pointers to the lists, so a list outlives the
        // walk even if its name leaves the map meanwhile.
        Velmora::CollectionExtension::AddRange(switches, _cacheModel->SwitchContainerList());
        for (const auto& [name, list] : switches) {
            PlayContainerCacheModel::ExecuteAll(
                list.get(), {}, [&](PlayContainerCacheData& record, const SubEventDataArg&) {
                    // Only a switch that follows the group that changed selects again.
                    auto* selector = dynamic_cast<SwitchContainerPlayer*>(record.containerPlayerBase.get());
                    const SwitchContainer* container = selector ? selector->Container() : nullptr;
                    if (container && container->selectGroupGuid == event.GroupUid) {
                        selector->ChangePlayChildContainer(true);
                    }
                });
        }
        PlayContainerCacheModel::PooledMap::Release(std::move(switches));
    });
}

void PlayContainerSystem::OnUpdate() {
    _cacheModel->OnUpdate();
    _audioStateCacheModel->OnUpdate();
}

// Goes further than `ClearCache`, which leaves the save model alone and sends no
// `ClearSubEventCache`. The players are stopped first, while the save model still has its data.
void PlayContainerSystem::StopAllSound() {
    _cacheModel->StopAll({});
    _gameSaveCacheModel->ClearCache();
    ClearCache();
    SendEvent<ClearSubEventCache>();
}

void PlayContainerSystem::ClearCache() {
    // A player that was merely forgotten would never give its voice back: what plays is stopped first, and then the
    // cache is emptied of what is left, the limits' marks included.
    _cacheModel->StopAll({});
    _audioStateCacheModel->Clear();
    _cacheModel->Clear();
}

void PlayContainerSystem::ExecutePlaySound(const ExecutionTag& chainArg, const SubEventDataArg& arg, int id,
                                           engine::SceneObject* parent, bool isEvent, const SubSoundEvent& action) {
    const ContainerNode target = action.containerTreeElement();
    const bool isLetIn = [&] {
        // Null for a container of another kind, which has no clip of its own to check.
        auto* sound = target->ContainerAs<OVSoundConfig>();
        if (sound && !ContainerPlayerBase::HasClip(*target, *sound, true, true)) return false;
        if (HasLimit(chainArg, id, target, false)) return false;
        // Must be set before `HasMutex`, since `IsBlocking` reads it for its log.
        _isRandomContainer = target->containerType == ContainerType::RandomContainer;
        // A play refused here costs no other sound its place: the stop that `HasLimit` may have
        // chosen is not run, and the next check forgets it.
        if (isEvent && HasMutex(action)) {
            if (!_isRandomContainer)
                SoundLog::Log(fmt::format("{} 被互斥掉了", target->m_Name), LogTag::EventLog, nullptr);
            return false;
        }
        return true;
    }();
    // A play that starts is finished, for the capture log, only when its player is.
    if (!isLetIn) return MySendEditorEvent(ReduceChainArgDataCount{chainArg});
    // Before the new player is registered, so that room is made first: with a limit of 3 and 3
    // playing, the oldest goes, and the new one makes 3 again.
    RunStopCacheData();
    // Each admitted play has a propagation record of its own, whose end does nothing here.
    if (!CreateAndTriggerPlayer(std::make_shared<PropagationContainerPlayer>(), chainArg, arg, id, parent, target,
                                nullptr, nullptr)) {
        MySendEditorEvent(ReduceChainArgDataCount{chainArg});
    }
}

PlayerPtr PlayContainerSystem::PlayChildContainer(const std::shared_ptr<PropagationContainerPlayer>& propagation,
                                                  const ExecutionTag& chainArg, const SubEventDataArg& arg, int id,
                                                  engine::SceneObject* parentTrans, const ContainerNode& element,
                                                  const std::function<void(ContainerPlayerBase&)>& playOverCallParent,
                                                  const PlayerPtr& rootPlayer) {
    // A refused child doesn't count the chain down, as a refused play does: the chain counts
    // actions, and a child is only part of one.
    if (HasLimit(chainArg, id, element, true)) return nullptr;
    RunStopCacheData();
    return CreateAndTriggerPlayer(propagation, chainArg, arg, id, parentTrans, element, playOverCallParent, rootPlayer);
}

bool PlayContainerSystem::HasLimit(const ExecutionTag& chainArg, int /*id*/, const ContainerNode& element,
                                   bool /*isChild*/) {
    // A choice left from an earlier check must not stop a sound on behalf of this one.
    _stopCacheData = nullptr;
    // While no leaf plays the limits aren't asked, so the first sound passes them.
    if (!_cacheModel->HasAudioPlay()) return false;
    // With `audioLog` on, a parent passes unchecked, and its children are checked when they come
    // through `PlayChildContainer`.
    if (SoundGlobalSetting::Instance().audioLog && element->HasChildren()) return false;
    const auto full = _cacheModel->FindFullLimit(element);
    if (!full) return false;
    // The limit is full, yet the answer is false: the new sound is let in at the cost of the
    // oldest. With another discard type the new sound itself is refused.
    if (full->box.discardType == DiscardType::DiscardOldest) {
        // The closure shares ownership of the record, which has to last through its own stop, when
        // it leaves the lists.
        _stopCacheData = [this, oldest = full->instances.front()] {
            SoundLog::Log(fmt::format("播放数量超过上限,将停止最早播放的容器{}", oldest->containerBase->Name()),
                          LogTag::SoundLog, nullptr);
            _cacheModel->Stop(*oldest);
        };
        return false;
    }
    SoundLog::Log(fmt::format("播放数量超过上限,将停止最新播放的容器{}", element->m_Name), LogTag::SoundLog, nullptr);
    CaptureLogUtility::SendNotification(chainArg, CaptureDescription::PlayFailedDueToPlaybackLimit, element, false, "");
    return true;
}

void PlayContainerSystem::RunStopCacheData() {
    // The member is emptied before the call, so that a play set off by the stop can choose a stop
    // of its own without running this one again or replacing it while it runs.
    if (const auto stop = std::exchange(_stopCacheData, nullptr)) stop();
}

bool PlayContainerSystem::HasMutex(const SubSoundEvent& action) const {
    // One blocking entry is enough. An entry whose node can't be found is passed over, and an
    // empty list blocks nothing.
    return std::ranges::any_of(action.mMutexList, [&](const MutexContainerElement& entry) {
        const ContainerNode node = entry.referenceContainerBox.GetContainerTreeElement();
        return node && IsBlocking(*node, entry.mutexLength);
    });
}

bool PlayContainerSystem::IsBlocking(const ContainerTreeElement& node, float mutexLength) const {
    if (auto* reference = node.GetAudioClipItemInfo()) {
        const AudioClipInfo& timing = reference->GetAudioClipInfo();
        // The clip's length caps the exclusion, and the blank at its end is added after that. With
        // a `mutexLength` of 2 and a blank of 0.5, a clip of 5 gives 2.5 and a clip of 1 gives
        // 1.5, so an instance that started 2 ago blocks in the first case only. A sum of 0 blocks
        // for as long as any instance is registered.
        const bool blocks =
            _cacheModel->HasMutex(node.m_Name, std::min(timing.ClipLength(), mutexLength) + timing.endBlankLength);
        if (blocks && _isRandomContainer)
            SoundLog::Log(fmt::format("随机容器中的子容器 {} 被互斥掉了", node.m_Name), LogTag::EventLog, nullptr);
        return blocks;
    }
    // A node without clip information blocks if anything below it does; with no children it
    // doesn't. The last child is asked first, and the first that blocks ends the search, so only
    // that one is logged.
    return std::ranges::any_of(std::views::reverse(node.m_Children), [&](const auto& child) {
        return IsBlocking(static_cast<const ContainerTreeElement&>(*child), mutexLength);
    });
}

PlayerPtr PlayContainerSystem::CreateAndTriggerPlayer(
    const std::shared_ptr<PropagationContainerPlayer>& propagation, const ExecutionTag& chainArg,
    const SubEventDataArg& arg, int id, engine::SceneObject* parentTrans, const ContainerNode& element,
    const std::function<void(ContainerPlayerBase&)>& playOverCallParent, const PlayerPtr& rootPlayer) {
    PlayerPtr player = element->referenceContainer() ? CreateContainerPlayer(element->containerType) : nullptr;
    if (!player) return nullptr;
    // The first callback takes the player out of the cache when it ends, the second starts its
    // children, and the third is the parent's own, null for the root of a play.
    player->Initialize(chainArg, arg, element,
                       {[this](ContainerPlayerBase& ended) { OnPlayerOver(ended); },
                        std::bind_front(&PlayContainerSystem::PlayChildContainer, this), playOverCallParent},
                       _gameSaveCacheModel, parentTrans);
    player->SetRootPlayer(rootPlayer);
    player->SetPropagationContainerPlayer(propagation);
    // `OnPlayerOver` finds the record by name and this id, so it must be set before the player can
    // end.
    player->SetContainerCacheID(id);
    // Registered before it starts: a player that ends within its start would otherwise be added
    // after its removal, and stay.
    _cacheModel->AddContainerCache(element->referenceContainer(), parentTrans, id, player);
    MySendEditorEvent(PlayElementCountChange{true, id});
    // While the pool collects, a leaf is held there, already registered and so counted by the
    // limits. A parent is started even then, so that its own leaves reach the pool.
    if (_poolModel->NeedPutInPool() && !element->HasChildren()) {
        _poolModel->AddPlayerInPool(player);
    } else {
        player->PlayContainer();
    }
    // The player may have ended within its start; null is kept for one that was not made.
    return player;
}

}  // namespace OVLibrarySound
