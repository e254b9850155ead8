/*
 * Holds the host's messages in a queue and hands them to scene objects in the input phase of a
 * frame, so that posting never calls into the game directly.
 */
#include "desktop/host/host_messages.hpp"

#include <fmt/format.h>

#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"

namespace torvane {

HostMessages::HostMessages() {
    engine::App().Phase(engine::FramePhase::Input).Add({this, &HostMessages::Deliver});
}

void HostMessages::Post(const ORVIK::HostMessageTarget& target, std::initializer_list<std::string_view> fields) {
    queue.push_back({target, fmt::to_string(fmt::join(fields, target.separator))});
}

void HostMessages::PostUp(int action, int tag, std::string_view value) {
    // The bridge gets the tag first, then the value, then the action.
    Post(ORVIK::BridgeTarget, {fmt::to_string(tag), value, fmt::to_string(action)});
}

void HostMessages::Deliver() {
    if (queue.empty()) return;
    // The queue is emptied first, so a message that a handler posts meanwhile waits for the next
    // delivery.
    std::deque<Message> due = std::exchange(queue, {});
    std::vector<std::string_view> absent;
    std::erase_if(due, [&](const Message& message) {
        const std::string_view object = message.target.object;
        // Once a target was missing, its later messages wait too, even if a handler has just
        // created it; otherwise they would overtake the earlier one.
        if (std::ranges::count(absent, object) > 0) return false;
        const bool isThere = engine::Scenes().FindObject(object) != nullptr;
        if (isThere) {
            engine::Guarded([&] { engine::Scenes().SendMessage(object, message.target.handler, message.text); });
        } else {
            absent.push_back(object);
        }
        return isThere;
    });
    // Those still waiting are older than what handlers have just posted, so they go in front.
    queue.insert(queue.begin(), due.begin(), due.end());
}

}  // namespace torvane
