#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/scene/component.hpp"

namespace Velmora {

/// The token of a registration or a timer task. It may be copied, dropped, used twice, or outlive what it came from.
class IUnRegister {
public:
    IUnRegister() = default;
    IUnRegister(engine::Connection connection) : connection(std::move(connection)) {}

    void UnRegister() const { connection.Disconnect(); }
    bool IsRegistered() const { return connection.IsConnected(); }

    IUnRegister UnRegisterWhenObjectDestroyed(engine::SceneObject& object) const;
    /// The callback also ends with the component, should that go before its object.
    IUnRegister UnRegisterWhenObjectDestroyed(engine::Component& component) const;
    IUnRegister UnRegisterWhenDisabled(engine::SceneObject& object) const;
    IUnRegister UnRegisterWhenDisabled(engine::Component& component) const;

    bool operator==(const IUnRegister&) const = default;

private:
    friend class UnRegisterTrigger;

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
