#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/core/capabilities.hpp"

namespace Velmora {

/// What stands between the player and the architecture. `GetArchitecture` answers with its module's `Interface`.
class IController : public ICanGetModel,
                    public ICanGetSystem,
                    public ICanGetUtility,
                    public ICanRegisterEvent,
                    public ICanSendCommand,
                    public ICanSendQuery {};

using AbstractController = IController;

/// A controller on a scene object.
class AbstractBehaviourController : public engine::Component, public IController {};

}  // namespace Velmora
