#include "sound/runtime/players/sequence_player.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void SequenceContainerPlayer::PlayOtherContainer() {
    if (!TryGetSequenceContainer(sequence)) return CurPlayOver();
    continuePlayIndexInfo.index = sequence->GetPlayIndex();
    if (sequence->GetPlayMode() == PlayModeType::Continue) sequence->ResetIndex();
    OtherContainerPlayer::PlayOtherContainer();
}

ContainerNode SequenceContainerPlayer::GetAChild() {
    const SequencePlayListBox& list = sequence->_sequencePlayListBox;
    if (sequence->GetPlayMode() == PlayModeType::Step) return list.GetItemByIndex(sequence->GetStepIndex());
    return list.GetItemByIndex(GetContinueIndex());
}

int SequenceContainerPlayer::GetContinueIndex() {
    const int index = continuePlayIndexInfo.index;
    isCycleComplete = continuePlayIndexInfo.Advance(sequence->mSequenceMode, sequence->_sequencePlayListBox.Count());
    return index;
}

bool SequenceContainerPlayer::TryGetSequenceContainer(std::shared_ptr<SequenceContainer>& container) const {
    const auto asset = mElement->ReferenceContainer();
    if (!asset) {
        SoundLog::LogError(LogTag::SystemLog, "element引用的Asset为null");
        return false;
    }
    container = std::dynamic_pointer_cast<SequenceContainer>(asset);
    if (!container) SoundLog::LogError(LogTag::SoundLog, "referenceContainer转换为SequenceContainer失败");
    return container != nullptr;
}

bool SequenceContainerPlayer::IsContinuePlay() {
    return sequence->GetPlayMode() == PlayModeType::Continue && (!isCycleComplete || sequence->GetIsLoop(cycles));
}

void SequenceContainerPlayer::RefreshPlayIconIndex() const {
    if (!sequence || sequence->GetPlayMode() != PlayModeType::Step) return;
    MySendEvent(SequencePlayListNextPlayIndexEvent{mElement->GetUniqueID(), sequence->GetPlayIndex()});
}

}  // namespace OVLibrarySound
