#pragma once

#include <set>

#include "sound/model/containers/group_containers.hpp"
#include "sound/runtime/players/group_player.hpp"

namespace OVLibrarySound {

class RandomContainerPlayer final : public OtherContainerPlayer {
public:
    using OtherContainerPlayer::OtherContainerPlayer;

private:
    ContainerNode GetAChild() override;
    bool IsContinuePlay() override;

    RandomPicker picker;
    /// The positions of the children that have had a turn in this cycle.
    std::set<int> played;
    int cycles = 0;
};

}  // namespace OVLibrarySound
