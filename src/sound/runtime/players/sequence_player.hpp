#pragma once

#include "sound/model/containers/group_containers.hpp"
#include "sound/runtime/players/group_player.hpp"

namespace OVLibrarySound {

/// Plays a sequence container's play list in order, or one entry each time in step mode.
class SequenceContainerPlayer final : public OtherContainerPlayer {
public:
    using OtherContainerPlayer::OtherContainerPlayer;

    /// Tells the authoring tool which entry the next step takes.
    void RefreshPlayIconIndex() const;

private:
    void PlayOtherContainer() override;
    ContainerNode GetAChild() override;
    bool IsContinuePlay() override;

    /// Set when it starts.
    std::shared_ptr<SequenceContainer> sequence;
    /// Of a play that continues.
    PlayListCursor cursor;
    bool isCycleComplete = false;
    int cycles = 0;
};

}  // namespace OVLibrarySound
