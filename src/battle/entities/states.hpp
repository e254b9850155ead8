#pragma once

#include "battle/entities/state_machine.hpp"

namespace torvane {

class BuildingEntity;
class UnitEntity;

const StateTable<UnitEntity>& StateUnitDic();
/// A building only idles, attacks, faints and dies.
const StateTable<BuildingEntity>& StateBuildDic();

}  // namespace torvane
