#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/scene/component.hpp"
#include "framework/core/extensions.hpp"

namespace Velmora {

class IUnRegister;

/// Ties a token to the life of a scene object, so that it is run when the object ends or is disabled.
namespace UnRegisterExtension {

/// Runs the token when the object ends; returns the token.
IUnRegister UnRegisterWhenObjectDestroyed(const IUnRegister& unRegister, engine::SceneObject& object);
/// Runs the token when the component's object ends, or when the component goes before it.
IUnRegister UnRegisterWhenObjectDestroyed(const IUnRegister& unRegister, engine::Component& component);
/// Runs the token when the object is disabled; returns the token.
IUnRegister UnRegisterWhenDisabled(const IUnRegister& unRegister, engine::SceneObject& object);
/// Runs the token when the component's object is disabled, or when the component goes before that.
IUnRegister UnRegisterWhenDisabled(const IUnRegister& unRegister, engine::Component& component);

using Velmora::GetOrAddComponent;

}  // namespace UnRegisterExtension

/// The token of a registration or a timer task. It may be copied, dropped, used twice, or outlive what it came from.
class IUnRegister {
public:
    IUnRegister() = default;
    IUnRegister(engine::Connection connection) : connection(std::move(connection)) {}

    void UnRegister() const { connection.Disconnect(); }
    bool IsRegistered() const { return connection.IsConnected(); }

    // Entry points over the free functions of `UnRegisterExtension`, which do the work.
    IUnRegister UnRegisterWhenObjectDestroyed(engine::SceneObject& object) const {
        return UnRegisterExtension::UnRegisterWhenObjectDestroyed(*this, object);
    }
    IUnRegister UnRegisterWhenObjectDestroyed(engine::Component& component) const {
        return UnRegisterExtension::UnRegisterWhenObjectDestroyed(*this, component);
    }
    IUnRegister UnRegisterWhenDisabled(engine::SceneObject& object) const {
        return UnRegisterExtension::UnRegisterWhenDisabled(*this, object);
    }
    IUnRegister UnRegisterWhenDisabled(engine::Component& component) const {
        return UnRegisterExtension::UnRegisterWhenDisabled(*this, component);
    }

    bool operator==(const IUnRegister&) const = default;

private:
    friend class UnRegisterTrigger;
    friend IUnRegister UnRegisterExtension::UnRegisterWhenObjectDestroyed(const IUnRegister&, engine::SceneObject&);
    friend IUnRegister UnRegisterExtension::UnRegisterWhenObjectDestroyed(const IUnRegister&, engine::Component&);
    friend IUnRegister UnRegisterExtension::UnRegisterWhenDisabled(const IUnRegister&, engine::SceneObject&);
    friend IUnRegister UnRegisterExtension::UnRegisterWhenDisabled(const IUnRegister&, engine::Component&);

    template <class Trigger>
    IUnRegister TieTo(engine::SceneObject& object, const engine::Referable& owner) const;

    engine::Connection connection;
};

/// A token that runs an action of the caller's, once.
class CustomUnRegister : public IUnRegister {
public:
    explicit CustomUnRegister(std::function<void()> onUnRegister);

private:
    explicit CustomUnRegister(const std::shared_ptr<std::function<void()>>& onUnRegister);

    /// Shared with the registration behind the token, so that every copy of it runs the action at most once.
    std::shared_ptr<std::function<void()>> mOnUnRegister;
};

/// Holds the tokens that are tied to its object, and runs them at the latest when that ends.
class UnRegisterTrigger : public engine::Component {
public:
    IUnRegister AddUnRegister(const IUnRegister& token);
    /// Takes the token out without running it.
    void RemoveUnRegister(const IUnRegister& token);
    void UnRegister();

private:
    void OnObjectDestroyed() final { UnRegister(); }
    void OnDiscarded() final { UnRegister(); }

    std::vector<IUnRegister> mUnRegisters;
};

class UnRegisterEndTrigger final : public UnRegisterTrigger {};

class UnRegisterDisableTrigger final : public UnRegisterTrigger {
    void OnDisabled() override { UnRegister(); }
};

}  // namespace Velmora
