#include "sound/runtime/players/random_player.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

ContainerNode RandomContainerPlayer::GetAChild(const ContainerNode& element) {
    auto* random = element->ContainerAs<RandomContainer>();
    if (!random) {
        SoundLog::LogError(LogTag::SystemLog, "element引用的Asset为null");
        return nullptr;
    }
    RandomPicker& inUse = random->GetPlayMode() == PlayModeType::Step ? random->stepPicker : picker;
    const int index = inUse.Pick(static_cast<int>(element->children.size()), random->mRandomMode,
                                 random->avoidRepeatingLast ? random->lastCount : 0);
    AddPlayedChildID(index);
    return element->ChildContainer(index);
}

bool RandomContainerPlayer::IsContinuePlay(const ContainerBase& container) {
    const auto* random = dynamic_cast<const RandomContainer*>(&container);
    if (!random || random->GetPlayMode() == PlayModeType::Step) return false;
    if (!IsPlayedChildRound()) return true;
    ClearChildPlayedID();
    return random->GetIsLoop(mLoopsCount);
}

}  // namespace OVLibrarySound
