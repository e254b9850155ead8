/*
 * Picks the children of a sequence container one after another and decides whether play goes on
 * after each. GetAChild takes its index from this player's own cursor in continue mode, or from
 * the container in step mode. Moving the cursor also updates the round flag that IsContinuePlay
 * consults. Initialize has to run before either, since it hands the container to the cursor.
 */
#include "sound/runtime/players/sequence_player.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void SequenceContainerPlayer::Initialize(ExecutionTag chainArg, const SubEventDataArg& arg, ContainerNode element,
                                         ContainerPlayerCallBackArgs callBackArgs,
                                         engine::Ref<GameSaveCacheModel> gameSaveCache,
                                         engine::SceneObject* parentTrans) {
    // The base takes the node first, because the lookup below goes through mElement.
    OtherContainerPlayer::Initialize(std::move(chainArg), arg, std::move(element), std::move(callBackArgs),
                                     gameSaveCache, parentTrans);
    // Cleared even when the lookup fails, so that no cursor of an earlier play is left over.
    _continuePlayIndexInfo = {};
    std::shared_ptr<SequenceContainer> container;
    if (TryGetSequenceContainer(container)) _continuePlayIndexInfo.Init(std::move(container));
}

ContainerNode SequenceContainerPlayer::GetAChild(const ContainerNode& /*element*/) {
    std::shared_ptr<SequenceContainer> container;
    if (!TryGetSequenceContainer(container) || !HasChildren()) return nullptr;
    // A play mode other than the two below keeps index 0.
    int index = 0;
    switch (container->GetPlayMode()) {
        case PlayModeType::Continue: index = GetContinueIndex(*container); break;
        case PlayModeType::Step: index = container->GetStepIndex(); break;
    }
    return container->_sequencePlayListBox.GetItemByIndex(index);
}

int SequenceContainerPlayer::GetContinueIndex(const SequenceContainer& container) {
    // Read before the cursor moves: the caller gets the entry due now, and the stored index is
    // already that of the next call.
    const int index = _continuePlayIndexInfo.playContinueIndex;
    const int count = container._sequencePlayListBox.Count();
    if (container.mSequenceMode == SequenceMode::Reverse) {
        _continuePlayIndexInfo.NextIndexReserveMode(count);
    } else {
        _continuePlayIndexInfo.NextIndexRestartMode(count);
    }
    return index;
}

bool SequenceContainerPlayer::TryGetSequenceContainer(std::shared_ptr<SequenceContainer>& container) const {
    const auto asset = mElement->referenceContainer();
    if (!asset) {
        SoundLog::LogError("element引用的Asset为null", LogTag::SystemLog);
        return false;
    }
    // A failed cast leaves `container` null, whereas a missing asset leaves it as the caller
    // passed it.
    container = std::dynamic_pointer_cast<SequenceContainer>(asset);
    if (!container) SoundLog::LogError("referenceContainer转换为SequenceContainer失败", LogTag::SoundLog);
    return container != nullptr;
}

bool SequenceContainerPlayer::IsContinuePlay(const ContainerBase& container) {
    const auto* sequence = dynamic_cast<const SequenceContainer*>(&container);
    if (mIsStop || !sequence || sequence->GetPlayMode() == PlayModeType::Step) return false;
    // Within a round, play goes on without a look at the loops; GetIsLoop is asked only once a
    // round has ended.
    return !IsPlayedChildRound() || sequence->GetIsLoop(mLoopsCount);
}

void SequenceContainerPlayer::RefreshPlayIconIndex() const {
    const auto* sequence = dynamic_cast<const SequenceContainer*>(GetContainerBase());
    if (!sequence || sequence->GetPlayMode() != PlayModeType::Step) return;
    MySendEvent(SequencePlayListNextPlayIndexEvent{mElement->GetUniqueID(),
                                                   sequence->_sequencePlayListBox.StoredPlayStepIndex()});
}

}  // namespace OVLibrarySound
