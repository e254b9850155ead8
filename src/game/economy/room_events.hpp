#pragma once

#include <vector>

#include "engine/core/ref.hpp"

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

class UIRoleSkillItem;

/// A skill item has opened its description; the others close theirs. The item is only named here, so that the rules
/// need no screen to be built.
struct HideSkillDisc {
    engine::Ref<UIRoleSkillItem> Sender;
};

}  // namespace torvane
