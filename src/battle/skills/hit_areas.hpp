#pragma once

#include <vector>

#include "battle/entities/thinking_entity.hpp"

namespace torvane {

/// The living fighters of one side and kind, in the order of entry.
using EntityList = std::vector<engine::Ref<ThinkingEntity>>;

}  // namespace torvane
