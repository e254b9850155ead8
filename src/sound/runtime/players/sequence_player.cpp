#include "sound/runtime/players/sequence_player.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void SequenceContainerPlayer::Initialize(ExecutionTag chainArg, const SubEventDataArg& arg, ContainerNode element,
                                         ContainerPlayerCallBackArgs callBackArgs,
                                         engine::Ref<GameSaveCacheModel> gameSaveCache,
                                         engine::SceneObject* parentTrans) {
    OtherContainerPlayer::Initialize(std::move(chainArg), arg, std::move(element), std::move(callBackArgs),
                                     gameSaveCache, parentTrans);
    _continuePlayIndexInfo = {};
    if (TryGetSequenceContainer(sequence)) _continuePlayIndexInfo.Init(sequence);
}

void SequenceContainerPlayer::PlayOtherContainer() {
    if (!sequence) return CurPlayOver();
    OtherContainerPlayer::PlayOtherContainer();
}

ContainerNode SequenceContainerPlayer::GetAChild(const ContainerNode& /*element*/) {
    const SequencePlayListBox& list = sequence->_sequencePlayListBox;
    if (sequence->GetPlayMode() == PlayModeType::Step) return list.GetItemByIndex(sequence->GetStepIndex());
    return list.GetItemByIndex(GetContinueIndex());
}

int SequenceContainerPlayer::GetContinueIndex() {
    const int index = _continuePlayIndexInfo.playContinueIndex;
    const int count = sequence->_sequencePlayListBox.Count();
    if (sequence->mSequenceMode == SequenceMode::Reverse) {
        _continuePlayIndexInfo.NextIndexReserveMode(count);
    } else {
        _continuePlayIndexInfo.NextIndexRestartMode(count);
    }
    return index;
}

bool SequenceContainerPlayer::TryGetSequenceContainer(std::shared_ptr<SequenceContainer>& container) const {
    const auto asset = mElement->referenceContainer();
    if (!asset) {
        SoundLog::LogError(LogTag::SystemLog, "element引用的Asset为null");
        return false;
    }
    container = std::dynamic_pointer_cast<SequenceContainer>(asset);
    if (!container) SoundLog::LogError(LogTag::SoundLog, "referenceContainer转换为SequenceContainer失败");
    return container != nullptr;
}

bool SequenceContainerPlayer::IsContinuePlay(const ContainerBase& /*container*/) {
    return sequence->GetPlayMode() == PlayModeType::Continue &&
           (!IsPlayedChildRound() || sequence->GetIsLoop(mLoopsCount));
}

void SequenceContainerPlayer::RefreshPlayIconIndex() const {
    if (!sequence || sequence->GetPlayMode() != PlayModeType::Step) return;
    MySendEvent(SequencePlayListNextPlayIndexEvent{mElement->GetUniqueID(), sequence->GetPlayIndex()});
}

}  // namespace OVLibrarySound
