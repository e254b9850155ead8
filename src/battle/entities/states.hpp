#pragma once

#include "battle/entities/state_machine.hpp"

namespace torvane {

/// The tables are made in states.cpp, for the machines of both kinds.
extern template const StateTable<UnitEntity>& StateMachine<UnitEntity>::StateUnitDic();
extern template const StateTable<BuildingEntity>& StateMachine<UnitEntity>::StateBuildDic();
extern template const StateTable<UnitEntity>& StateMachine<BuildingEntity>::StateUnitDic();
extern template const StateTable<BuildingEntity>& StateMachine<BuildingEntity>::StateBuildDic();

}  // namespace torvane
