#pragma once

#include "framework/core/bindable_property.hpp"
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

protected:
    /// Calls the listener with the value now, and with every later one for as long as this component lives.
    template <class T>
    Velmora::IUnRegister Bind(Velmora::BindableProperty<T>& property,
                              std::type_identity_t<engine::Handler<T>> listener) {
        return property.RegisterWithInitValue(std::move(listener)).UnRegisterWhenObjectDestroyed(*this);
    }

    /// The same, for the later values only.
    template <class T>
    Velmora::IUnRegister Watch(Velmora::BindableProperty<T>& property,
                               std::type_identity_t<engine::Handler<T>> listener) {
        return property.Register(std::move(listener)).UnRegisterWhenObjectDestroyed(*this);
    }
};

}  // namespace torvane
