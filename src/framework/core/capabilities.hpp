#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "framework/core/architecture.hpp"

/// What each kind of class may ask of the architecture. A class has an operation only by deriving from its capability,
/// so a model that tries to send a command doesn't compile.
namespace Velmora {

class IBelongToArchitecture {
public:
    virtual ~IBelongToArchitecture() = default;

    /// Null for a member that isn't registered and for a command that hasn't been sent.
    virtual IArchitecture* GetArchitecture() const = 0;

    /// The short name of the concrete class.
    virtual std::string LogTag() const;
    /// These write "[tag] message".
    virtual void Log(std::string_view message, const engine::SceneObject* context = nullptr) const;
    virtual void LogWarning(std::string_view message, const engine::SceneObject* context = nullptr) const;
    virtual void LogError(std::string_view message, const engine::SceneObject* context = nullptr) const;

protected:
    /// Throws when there is none.
    IArchitecture& RequireArchitecture() const;

private:
    void Write(engine::LogLevel level, std::string_view message, const engine::SceneObject* context) const;
};

/// Keeps the architecture that it is given.
class ICanSetArchitecture : public virtual IBelongToArchitecture {
public:
    IArchitecture* GetArchitecture() const override { return mArchitecture; }
    void SetArchitecture(IArchitecture& value) { mArchitecture = &value; }

private:
    IArchitecture* mArchitecture = nullptr;
};

class ICanGetModel : public virtual IBelongToArchitecture {
public:
    template <class Model>
    Ref<Model> GetModel() const {
        return RequireArchitecture().GetModel<Model>();
    }

    Ref<IModel> GetModel(const ClassInfo& type) const { return RequireArchitecture().GetModel(type); }
};

class ICanGetSystem : public virtual IBelongToArchitecture {
public:
    template <class System>
    Ref<System> GetSystem(bool autoCreate = true) const {
        return RequireArchitecture().GetSystem<System>(autoCreate);
    }

    Ref<ISystem> GetSystem(const ClassInfo& type) const { return RequireArchitecture().GetSystem(type); }
};

class ICanGetUtility : public virtual IBelongToArchitecture {
public:
    template <class Utility>
    Ref<Utility> GetUtility() const {
        return RequireArchitecture().GetUtility<Utility>();
    }
};

class ICanRegisterEvent : public virtual IBelongToArchitecture {
public:
    template <class Event>
    IUnRegister RegisterEvent(Handler<Event> onEvent) const {
        return RequireArchitecture().RegisterEvent<Event>(std::move(onEvent));
    }

    template <class Event>
    void UnRegisterEvent(const Handler<Event>& onEvent) const {
        RequireArchitecture().UnRegisterEvent<Event>(onEvent);
    }
};

class ICanSendEvent : public virtual IBelongToArchitecture {
public:
    template <class Event>
    void SendEvent(const Event& event = {}) const {
        RequireArchitecture().SendEvent(event);
    }

    template <class Event>
    void SendEventToMainThread(Event event = {}) const {
        RequireArchitecture().SendEventToMainThread(std::move(event));
    }
};

class ICanSendCommand : public virtual IBelongToArchitecture {
public:
    template <class Command>
    auto SendCommand(Command&& command) const {
        return RequireArchitecture().SendCommand(command);
    }

    template <class Command>
    auto SendCommand() const {
        return SendCommand(Command());
    }
};

class ICanSendQuery : public virtual IBelongToArchitecture {
public:
    template <class Query>
    auto SendQuery(Query&& query) const {
        return RequireArchitecture().SendQuery(query);
    }
};

}  // namespace Velmora
