#pragma once

#include "sound/model/containers/group_containers.hpp"
#include "sound/runtime/players/group_player.hpp"

namespace OVLibrarySound {

/// Plays a random container's children in a random order. In step mode it plays one, chosen by the container's own
/// picker so that the choice carries over from one play to the next; otherwise it plays each once a cycle.
class RandomContainerPlayer final : public OtherContainerPlayer {
private:
    ContainerNode GetAChild(const ContainerNode& element) override;
    bool IsContinuePlay(const ContainerBase& container) override;

    RandomPicker picker;
};

}  // namespace OVLibrarySound
