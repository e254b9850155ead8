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
        : _propagationEndAction(std::move(endAction)) {}

    void StopPropagation(const std::string& containerTreeElementUniqueID) {
        if (std::exchange(_isPropagationStopped, true)) return;
        if (_propagationEndAction) _propagationEndAction(containerTreeElementUniqueID);
    }

private:
    bool _isPropagationStopped = false;
    std::function<void(const std::string&)> _propagationEndAction;
};

}  // namespace OVLibrarySound
