#pragma once

#include "engine/core/ref.hpp"
#include "framework/core/command.hpp"
#include "game/economy/room_events.hpp"

namespace torvane {

/// Closes the skill descriptions that the other skill items have open.
class HideSkillDiscCmd final : public Velmora::AbstractCommand<> {
public:
    explicit HideSkillDiscCmd(engine::Ref<UIRoleSkillItem> sender) : _sender(sender) {}

private:
    void OnExecute() override { SendEvent(HideSkillDisc{_sender}); }

    engine::Ref<UIRoleSkillItem> _sender;
};

}  // namespace torvane
