#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace torvane {

/// These rooms have just been collected.
struct ShowGetIncomeEffect {
    std::vector<int> RoomIds;
};

/// Shows or hides the collect badge of a room, or of all rooms for -1.
struct EnableGetIncomeFollow {
    bool Enable = false;
    int RoomId = -1;
};

struct ShowRoomLevelUpEffect {
    int RoomId = 0;
};

/// A skill item has opened its description; the others close theirs.
struct HideSkillDisc {
    engine::Ref<engine::Component> Sender;
};

}  // namespace torvane
