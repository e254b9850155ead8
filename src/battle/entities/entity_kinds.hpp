#pragma once

namespace torvane {

/// The castles count as buildings; nothing is an `Obstacle` or a `Castle` so far.
enum class EntityType { Unit, Obstacle, Building, Castle };

enum class Faction { Player, Opponent, None };

/// What a unit may take as its target.
enum class AvtionObjective { OnlyBuildings, Both, None };

enum class States { None, Idle, Appear, Closing, Attacking, WarCry, Faint, Repel, Dead };

}  // namespace torvane
