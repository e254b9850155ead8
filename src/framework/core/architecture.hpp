#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/global.hpp"
#include "framework/core/ioc_container.hpp"
#include "framework/core/type_event_system.hpp"

namespace Velmora {

enum class Status { NotDo, Doing, Did };

class IArchitecture;
class ICanInit;
class IModel;
class ISystem;
template <class Result>
class ICommand;
template <class Result>
class IQuery;

/// A module: a set of registrations that is added to the architecture when it is first touched.
class IArchitectureProxy {
public:
    virtual ~IArchitectureProxy() = default;
    virtual void Init() = 0;
};

/// Holds every model, system and utility, executes commands and queries, and carries events. Main thread only.
///
/// Lookups give a `Ref`, which is null for a missing model or utility and throws when it is used all the same.
class IArchitecture {
public:
    virtual ~IArchitecture();

    template <class Module>
    void RegisterProxy() {
        // Stored before its `Init` runs, so that the module may be touched again from inside.
        if (const auto [place, isNew] = mProxies.try_emplace(&ClassOf<Module>()); isNew) {
            place->second = std::make_unique<Module>();
            place->second->Init();
        }
    }

    /// Initialises the system at once, unless it is lazy. `Key` defaults to its class.
    template <class Key = void, class System>
    void RegisterSystem(std::shared_ptr<System> system) {
        RegisterAndInit<Key>(std::move(system));
    }

    template <class Key = void, class Model>
    void RegisterModel(std::shared_ptr<Model> model) {
        RegisterAndInit<Key>(std::move(model));
    }

    template <class Key = void, class Utility>
    void RegisterUtility(std::shared_ptr<Utility> utility) {
        mContainer.Register<Key>(std::move(utility));
    }

    /// A system that nobody has registered is made and initialised here.
    template <class System>
    Ref<System> GetSystem(bool autoCreate = true) {
        return MemberAs<System>(FindSystem(ClassOf<System>(), autoCreate));
    }

    Ref<ISystem> GetSystem(const ClassInfo& type);
    std::vector<Ref<ISystem>> GetAllSystems() const;

    template <class Model>
    Ref<Model> GetModel() {
        const Ref<Model> model = mContainer.Get<Model>(true);
        if (model) InitIfLazy(*mContainer.Get(ClassOf<Model>()));
        return model;
    }

    Ref<IModel> GetModel(const ClassInfo& type);
    std::vector<Ref<IModel>> GetAllModels() const;

    template <class Utility>
    Ref<Utility> GetUtility() const {
        return mContainer.Get<Utility>(true);
    }

    /// Gives the command's result, if it has one.
    template <class Command>
    auto SendCommand(Command&& command) {
        using Result = decltype(command.Execute());
        return ExecuteCommand(static_cast<ICommand<Result>&>(command));
    }

    template <class Command>
    auto SendCommand() {
        return SendCommand(Command());
    }

    template <class Query>
    auto SendQuery(Query&& query) {
        using Result = decltype(query.Do());
        return DoQuery(static_cast<IQuery<Result>&>(query));
    }

    template <class Event>
    void SendEvent(const Event& event = {}) {
        mTypeEventSystem.Send(event);
    }

    /// Any thread may call this.
    template <class Event>
    void SendEventToMainThread(Event event = {}) {
        mTypeEventSystem.SendToMainThread(std::move(event));
    }

    template <class Event>
    IUnRegister RegisterEvent(Handler<Event> onEvent) {
        return mTypeEventSystem.Register<Event>(std::move(onEvent));
    }

    template <class Event>
    void UnRegisterEvent(const Handler<Event>& onEvent) {
        mTypeEventSystem.UnRegister<Event>(onEvent);
    }

    void HandleMainThreadEvents() { mTypeEventSystem.TriggerEventOnMainThread(); }

    /// Initialises what isn't: the models, then the systems.
    void Reinit();
    /// Resets what is initialised: the systems, then the models.
    void Reset();
    /// Resets and forgets everything; each module registers again when it is next touched.
    void ClearAll();
    void ClearEvent() { mTypeEventSystem.Clear(); }
    void ClearContainer() { mContainer.Clear(); }

protected:
    virtual void Init() = 0;
    virtual void OnReinit() {}
    virtual void OnReset() {}

    /// The step behind every send of a command without a result, for an architecture that wants to wrap them all.
    virtual void ExecuteCommand(ICommand<void>& command);

    /// The same step for commands with a result and for queries. A template can't be virtual, so these are not
    /// overridden.
    template <class Result>
    Result ExecuteCommand(ICommand<Result>& command) {
        command.SetArchitecture(*this);
        return command.Execute();
    }

    template <class Result>
    Result DoQuery(IQuery<Result>& query) {
        query.SetArchitecture(*this);
        return query.Do();
    }

    Status mInitStatus = Status::NotDo;

private:
    template <class Key, class T>
    void RegisterAndInit(std::shared_ptr<T> member) {
        if (member) member->SetArchitecture(*this);
        using Wanted = std::conditional_t<std::is_void_v<Key>, T, Key>;
        InitUnlessLazy(mContainer.Register(ClassOf<Wanted>(), ClassOf<T>(), std::move(member)));
    }

    Member* FindSystem(const ClassInfo& type, bool autoCreate);
    static void InitIfLazy(Member& member);
    static void InitUnlessLazy(Member& member);

    std::unordered_map<const ClassInfo*, std::unique_ptr<IArchitectureProxy>> mProxies;
    TypeEventSystem mTypeEventSystem;
    IOCContainer mContainer;
};

/// The process's one architecture of class `T`.
template <class T>
class Architecture : public IArchitecture {
public:
    Architecture() = default;
    Architecture(const Architecture&) = delete;
    Architecture& operator=(const Architecture&) = delete;
    Architecture(Architecture&&) = delete;
    Architecture& operator=(Architecture&&) = delete;
    /// Forgotten as its destruction begins, so that nothing reaches a half-destroyed architecture.
    ~Architecture() override {
        if (mArchitecture == this) mArchitecture = nullptr;
    }

    /// Made and initialised on first use. It may be read again from inside that `Init`.
    static IArchitecture& Interface() {
        if (!mArchitecture) [[unlikely]] {
            static_cast<void>(classStateResets);
            mArchitecture = &engine::Global<T>();
        }
        Architecture& architecture = *mArchitecture;
        if (architecture.mInitStatus == Status::NotDo) [[unlikely]] {
            architecture.mInitStatus = Status::Doing;
            architecture.Init();
            if (OnRegisterPatch) OnRegisterPatch(*mArchitecture);
            architecture.mInitStatus = Status::Did;
        }
        return architecture;
    }

    /// Null until `Interface` has been read.
    static T* Instance() { return mArchitecture; }

    /// Runs once, after `Init`.
    static inline std::function<void(T&)> OnRegisterPatch = [](T&) {};

private:
    /// The instance is kept with the other globals, so that it goes in its turn at a reset; this finds it.
    static inline T* mArchitecture = nullptr;
    static inline const bool classStateResets =
        engine::ResetsWithGlobals(mArchitecture) && engine::ResetsWithGlobals(OnRegisterPatch);
};

/// The one process-wide container. The game's, the launch's and the sound library's architectures are proxies onto it.
class GameArchitecture final : public Architecture<GameArchitecture> {
    void Init() override {}
};

}  // namespace Velmora
