#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/guid.hpp"

namespace OVLibrarySound {

/// Follows one execution of an event through all that it starts. Tags are told apart by their addresses.
struct PropagationChainArg {
    engine::Guid soundEventTempID = engine::Guid::New();
};

using ExecutionTag = std::shared_ptr<const PropagationChainArg>;

/// Shared by the players of one play; tells its owner, once, where the play has been set going.
class PropagationContainerPlayer {
public:
    explicit PropagationContainerPlayer(std::function<void(const std::string&)> endAction = {})
        : endAction(std::move(endAction)) {}

    void StopPropagation(const std::string& containerTreeElementUniqueID) {
        if (const auto action = std::exchange(endAction, nullptr)) action(containerTreeElementUniqueID);
    }

private:
    std::function<void(const std::string&)> endAction;
};

}  // namespace OVLibrarySound
