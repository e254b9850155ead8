#include "sound/runtime/play_container_system.hpp"

#include "sound/model/authoring/capture_log.hpp"
#include "sound/model/project/sound_global_setting.hpp"
#include "sound/runtime/players/random_player.hpp"
#include "sound/runtime/players/sequence_player.hpp"
#include "sound/runtime/players/sound_player.hpp"
#include "sound/runtime/players/switch_player.hpp"

namespace OVLibrarySound {
namespace {

template <class... Args>
PlayerPtr CreateContainerPlayer(ContainerType type, const Args&... args) {
    switch (type) {
        case ContainerType::ActorMixer: return std::make_shared<ContainerPlayerBase>(args...);
        case ContainerType::SwitchContainer: return std::make_shared<SwitchContainerPlayer>(args...);
        case ContainerType::RandomContainer: return std::make_shared<RandomContainerPlayer>(args...);
        case ContainerType::SequenceContainer: return std::make_shared<SequenceContainerPlayer>(args...);
        case ContainerType::BlendContainer: return std::make_shared<BlendContainerPlayer>(args...);
        case ContainerType::SoundSFX:
        case ContainerType::SoundVoice:
        case ContainerType::SoundEmpty: return std::make_shared<SoundContainerPlayer>(args...);
        case ContainerType::BGM: return std::make_shared<BGMPlayer>(args...);
        default: return nullptr;
    }
}

}  // namespace

void PlayContainerSystem::OnInit() {
    cache = GetModel<PlayContainerCacheModel>();
    pool = GetModel<PlayContainerPoolModel>();
    values = GetModel<GameSaveCacheModel>();
    fades = GetModel<AudioStateCacheModel>();
    fades->GetGameSaveCacheModel(values);

    Listen<RemovePlayerFromPool>(
        [this](const RemovePlayerFromPool& event) { pool->RemovePlayerFromPool(event.Player); });
    Listen<StopAllSoundEvent>({this, &PlayContainerSystem::StopAllSound});
    Listen<ClearPlaySoundCache>({this, &PlayContainerSystem::ClearCache});
    Listen<StateOrSwitchHasChange>([this](const StateOrSwitchHasChange& event) {
        cache->ForeachPlayContainerList([&](PlayContainerCacheModel::Players& list) {
            PlayContainerCacheModel::ExecuteAll(&list, {}, [&](PlayContainerCacheData& record, const SubEventDataArg&) {
                if (auto* selector = dynamic_cast<SwitchContainerPlayer*>(record.containerPlayerBase.get()))
                    selector->OnGroupChanged(event.GroupUid);
            });
        });
    });
}

void PlayContainerSystem::OnUpdate() {
    cache->OnUpdate();
    fades->OnUpdate();
}

void PlayContainerSystem::StopAllSound() {
    cache->StopAll({});
    values->ClearCache();
    ClearCache();
    SendEvent<ClearSubEventCache>();
}

void PlayContainerSystem::ClearCache() {
    // A player that was merely forgotten would never give its voice back.
    cache->StopAll({});
    fades->Clear();
}

bool PlayContainerSystem::ExecutePlaySound(const SubSoundEvent& action, const ContainerNode& target,
                                           const PlayContext& context) {
    auto* sound = target->ContainerAs<OVSoundConfig>();
    if (sound && !SoundContainerPlayer::EnsureClip(*target, *sound)) return false;
    const Admission admission = HasLimit(context.chainArg, target);
    if (admission.isRefused) return false;

    const bool isRandomContainer = target->containerType == ContainerType::RandomContainer;
    if (HasMutex(action, isRandomContainer)) {
        if (!isRandomContainer) SoundLog::Log(LogTag::EventLog, "{} 被互斥掉了", target->name);
        return false;
    }
    return CreateAndTriggerPlayer(context, target, nullptr, admission.displaced) != nullptr;
}

PlayerPtr PlayContainerSystem::PlayChildContainer(const PlayContext& context, const ContainerNode& element,
                                                  const PlayerPtr& parent) {
    const Admission admission = HasLimit(context.chainArg, element);
    return admission.isRefused ? nullptr : CreateAndTriggerPlayer(context, element, parent, admission.displaced);
}

PlayContainerSystem::Admission PlayContainerSystem::HasLimit(const ExecutionTag& chainArg,
                                                             const ContainerNode& element) const {
    if (SoundGlobalSetting::Instance().audioLog && element->HasChildren()) return {};
    const auto full = cache->FindFullLimit(element);
    if (!full) return {};
    if (full->box.discardType == DiscardType::DiscardOldest) return {.displaced = full->instances.front()};
    SoundLog::Log(LogTag::SoundLog, "播放数量超过上限,将停止最新播放的容器{}", element->name);
    CaptureLogUtility::SendNotification(chainArg, CaptureDescription::PlayFailedDueToPlaybackLimit, element);
    return {.isRefused = true};
}

bool PlayContainerSystem::HasMutex(const SubSoundEvent& action, bool isRandomContainer) const {
    return std::ranges::any_of(action.mMutexList, [&](const MutexContainerElement& entry) {
        const ContainerNode node = entry.referenceContainerBox.GetContainerTreeElement();
        return node && IsBlocking(*node, entry.mutexLength, isRandomContainer);
    });
}

bool PlayContainerSystem::IsBlocking(const ContainerTreeElement& node, float mutexLength,
                                     bool isRandomContainer) const {
    if (auto* reference = node.GetAudioClipItemInfo()) {
        const AudioClipInfo& timing = reference->GetAudioClipInfo();
        const bool blocks =
            cache->HasMutex(node.name, std::min(timing.ClipLength(), mutexLength) + timing.endBlankLength);
        if (blocks && isRandomContainer) SoundLog::Log(LogTag::EventLog, "随机容器中的子容器 {} 被互斥掉了", node.name);
        return blocks;
    }
    return std::ranges::any_of(std::views::reverse(node.children), [&](const auto& child) {
        return IsBlocking(static_cast<const ContainerTreeElement&>(*child), mutexLength, isRandomContainer);
    });
}

PlayerPtr PlayContainerSystem::CreateAndTriggerPlayer(const PlayContext& context, const ContainerNode& element,
                                                      const PlayerPtr& parent,
                                                      const PlayContainerCacheModel::Record& displaced) {
    PlayerPtr player = element->ReferenceContainer()
                           ? CreateContainerPlayer(element->containerType, context, element, parent)
                           : nullptr;
    if (!player) return nullptr;
    if (displaced) {
        SoundLog::Log(LogTag::SoundLog, "播放数量超过上限,将停止最早播放的容器{}", displaced->containerBase->Name());
        cache->Stop(*displaced);
    }
    cache->AddContainerCache(element->ReferenceContainer(), context.parentObject, context.instanceId, player);
    MySendEditorEvent(PlayElementCountChange{true, context.instanceId});
    if (pool->NeedPutInPool() && !element->HasChildren()) {
        pool->AddPlayerInPool(player);
    } else {
        player->PlayContainer();
    }
    return player;
}

}  // namespace OVLibrarySound
