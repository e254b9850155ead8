#pragma once

#include <deque>
#include <string>

#include "engine/core/ref.hpp"
#include "native/host_application.hpp"

namespace torvane {

/// The messages on their way from the host to the game. They arrive at the start of a later frame, each target's in
/// the order of sending, and wait for a target that doesn't exist yet.
class HostMessages final : public engine::Referable {
public:
    HostMessages();

    void Post(const ORVIK::HostMessageTarget& target, std::initializer_list<std::string_view> fields);
    /// An up-message for the bridge.
    void PostUp(int action, int tag, std::string_view value);

private:
    /// A message for one target of the game.
    struct Message {
        ORVIK::HostMessageTarget target;
        std::string text;
    };

    void Deliver();

    std::deque<Message> queue;
};

}  // namespace torvane
