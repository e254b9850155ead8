#pragma once

#include "engine/scene/component.hpp"
#include "framework/core/command.hpp"
#include "game/economy/room_events.hpp"

namespace torvane {

/// Closes the skill descriptions that the other skill items have open.
class HideSkillDiscCmd final : public Velmora::AbstractCommand<> {
public:
    explicit HideSkillDiscCmd(engine::Ref<engine::Component> sender) : _sender(sender) {}

private:
    void OnExecute() override { SendEvent(HideSkillDisc{_sender}); }

    engine::Ref<engine::Component> _sender;
};

}  // namespace torvane
