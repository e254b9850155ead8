#pragma once

#include "sound/model/containers/group_containers.hpp"
#include "sound/runtime/players/group_player.hpp"

namespace OVLibrarySound {

/// Plays a sequence container's play list in order, or one entry each time in step mode.
class SequenceContainerPlayer final : public OtherContainerPlayer {
public:
    /// Also sets up where a play that continues begins.
    void Initialize(ExecutionTag chainArg, const SubEventDataArg& arg, ContainerNode element,
                    ContainerPlayerCallBackArgs callBackArgs, engine::Ref<GameSaveCacheModel> gameSaveCache,
                    engine::SceneObject* parentTrans) override;
    /// Tells the authoring tool which entry the next step takes.
    void RefreshPlayIconIndex() const;

private:
    ContainerNode GetAChild(const ContainerNode& element) override;
    bool IsContinuePlay(const ContainerBase& container) override;
    /// The latest step of the play list ended a cycle.
    bool IsPlayedChildRound() const override { return _continuePlayIndexInfo.isPlayRound; }
    /// False, with an error, when the node's asset is missing or is no sequence container.
    bool TryGetSequenceContainer(std::shared_ptr<SequenceContainer>& container) const;
    /// The entry that a play that continues takes next, which moves on by the container's sequence mode.
    int GetContinueIndex(const SequenceContainer& container);

    /// Of a play that continues.
    SequencePlayIndexInfo _continuePlayIndexInfo;
};

}  // namespace OVLibrarySound
