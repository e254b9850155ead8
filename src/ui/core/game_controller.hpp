#pragma once

#include "framework/core/controller.hpp"
#include "game/common/torvane.hpp"

namespace torvane {

/// A controller of the game's architecture, for classes that have another base already.
class GameController : public Velmora::IController {
public:
    Velmora::IArchitecture* GetArchitecture() const final { return &Torvane::Interface(); }
};

/// A controller of the game's architecture on a scene object.
class GameBehaviour : public Velmora::AbstractBehaviourController {
public:
    Velmora::IArchitecture* GetArchitecture() const final { return &Torvane::Interface(); }
};

}  // namespace torvane
