#include "sound/runtime/players/random_player.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

ContainerNode RandomContainerPlayer::GetAChild() {
    auto* random = mElement->ContainerAs<RandomContainer>();
    if (!random) {
        SoundLog::LogError(LogTag::SystemLog, "element引用的Asset为null");
        return nullptr;
    }
    RandomPicker inUse = random->GetPlayMode() == PlayModeType::Step
                             ? random->StepPicker()
                             : RandomPicker{_childIndexData, _childElementData, _lastIndex};
    const int index = inUse.Pick(static_cast<int>(mElement->children.size()), random->mRandomMode,
                                 random->avoidRepeatingLast ? random->lastCount : 0);
    AddPlayedChildID(index);
    return mElement->ChildContainer(index);
}

bool RandomContainerPlayer::IsContinuePlay() {
    const auto* random = mElement->ContainerAs<RandomContainer>();
    if (!random || random->GetPlayMode() == PlayModeType::Step) return false;
    if (!IsPlayedChildRound()) return true;
    ClearChildPlayedID();
    return random->GetIsLoop(cycles);
}

}  // namespace OVLibrarySound
