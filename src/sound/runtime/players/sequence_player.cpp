#include "sound/runtime/players/sequence_player.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void SequenceContainerPlayer::PlayOtherContainer() {
    sequence = std::dynamic_pointer_cast<SequenceContainer>(element->ReferenceContainer());
    if (!sequence) {
        SoundLog::LogError(LogTag::SoundLog, "referenceContainer转换为SequenceContainer失败");
        return CurPlayOver();
    }
    cursor.index = sequence->GetPlayIndex();
    if (sequence->GetPlayMode() == PlayModeType::Continue) sequence->ResetIndex();
    OtherContainerPlayer::PlayOtherContainer();
}

ContainerNode SequenceContainerPlayer::GetAChild() {
    const SequencePlayListBox& list = sequence->_sequencePlayListBox;
    if (sequence->GetPlayMode() == PlayModeType::Step) return list.GetItemByIndex(sequence->GetStepIndex());
    const int index = cursor.index;
    isCycleComplete = cursor.Advance(sequence->mSequenceMode, list.Count());
    return list.GetItemByIndex(index);
}

bool SequenceContainerPlayer::IsContinuePlay() {
    return sequence->GetPlayMode() == PlayModeType::Continue && (!isCycleComplete || sequence->GetIsLoop(cycles));
}

void SequenceContainerPlayer::RefreshPlayIconIndex() const {
    if (!sequence || sequence->GetPlayMode() != PlayModeType::Step) return;
    MySendEvent(SequencePlayListNextPlayIndexEvent{element->GetUniqueID(), sequence->GetPlayIndex()});
}

}  // namespace OVLibrarySound
