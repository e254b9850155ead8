#pragma once

#include "framework/core/capabilities.hpp"

namespace Velmora {

/// The base of a module `T`, whose `Init` makes its registrations in the one `GameArchitecture`. Its other operations
/// forward there too, without bringing the module up.
template <class T>
class ArchitectureProxy : public IArchitectureProxy,
                          public ICanGetModel,
                          public ICanGetSystem,
                          public ICanGetUtility,
                          public ICanRegisterEvent,
                          public ICanSendEvent,
                          public ICanSendCommand,
                          public ICanSendQuery {
public:
    /// The shared architecture, with this module's registrations in it.
    static IArchitecture& Interface() {
        IArchitecture& architecture = Shared();
        architecture.RegisterProxy<T>();
        return architecture;
    }

    IArchitecture* GetArchitecture() const final { return &Shared(); }

    template <class Key = void, class System>
    void RegisterSystem(std::shared_ptr<System> system) {
        Shared().template RegisterSystem<Key>(std::move(system));
    }

    template <class Key = void, class Model>
    void RegisterModel(std::shared_ptr<Model> model) {
        Shared().template RegisterModel<Key>(std::move(model));
    }

    template <class Key = void, class Utility>
    void RegisterUtility(std::shared_ptr<Utility> utility) {
        Shared().template RegisterUtility<Key>(std::move(utility));
    }

    std::vector<Ref<ISystem>> GetAllSystems() const { return Shared().GetAllSystems(); }
    std::vector<Ref<IModel>> GetAllModels() const { return Shared().GetAllModels(); }
    void ClearEvent() { Shared().ClearEvent(); }
    void ClearContainer() { Shared().ClearContainer(); }
    void Reinit() { Shared().Reinit(); }
    void Reset() { Shared().Reset(); }
    void ClearAll() { Shared().ClearAll(); }

private:
    static IArchitecture& Shared() { return GameArchitecture::Interface(); }
};

}  // namespace Velmora
