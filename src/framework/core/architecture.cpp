/*
 * Finds, creates, initialises and resets the members held in the container. Lookups initialise
 * lazy members on demand, while registration initialises the others at once. Models come up before
 * systems and are reset after them, so a system can count on its models at both ends.
 */
#include "framework/core/architecture.hpp"

#include <stdexcept>

#include "engine/core/type_name.hpp"
#include "framework/core/command.hpp"
#include "framework/core/members.hpp"

namespace Velmora {
namespace {

template <class T>
void InitFresh(const std::vector<Ref<T>>& members) {
    // The status is read at each member's turn, so one that an earlier `Init` already brought up
    // is skipped. Laziness is not asked about: lazy members are initialised here too.
    for (const Ref<T>& member : members) {
        if (member->InitStatus() == Status::NotDo) member->Init();
    }
}

template <class T>
void ResetUsed(const std::vector<Ref<T>>& members) {
    for (const Ref<T>& member : members) {
        if (member->InitStatus() != Status::NotDo) member->Reset();
    }
}

[[noreturn]] void ThrowNoSystem(const ClassInfo& type) {
    throw std::invalid_argument(engine::FullTypeName(type.type) + " is not a system that can be created");
}

}  // namespace

void IArchitecture::ExecuteCommand(ICommand<void>& command) {
    command.SetArchitecture(*this);
    command.Execute();
}

IArchitecture::~IArchitecture() = default;

Member* IArchitecture::FindSystem(const ClassInfo& type, bool autoCreate) {
    if (Member* found = mContainer.Get(type)) {
        InitIfLazy(*found);
        return found;
    }
    if (!autoCreate) return nullptr;

    const std::shared_ptr<Member> created = type.create ? type.create() : nullptr;
    auto* system = dynamic_cast<ISystem*>(created.get());
    if (!system) ThrowNoSystem(type);
    // Registered and given its architecture before `Init`, so that a lookup of the same type from
    // inside finds this instance instead of creating another.
    mContainer.Register(type, type, created);
    system->SetArchitecture(*this);
    system->Init();
    return created.get();
}

// Creates a missing system and throws if that fails, whereas the model lookup below returns null.
Ref<ISystem> IArchitecture::GetSystem(const ClassInfo& type) {
    const Ref<ISystem> system = MemberAs<ISystem>(FindSystem(type, true));
    if (!system) ThrowNoSystem(type);
    return system;
}

std::vector<Ref<ISystem>> IArchitecture::GetAllSystems() const {
    return mContainer.GetInstancesByType<ISystem>();
}

Ref<IModel> IArchitecture::GetModel(const ClassInfo& type) {
    const Ref<IModel> model = MemberAs<IModel>(mContainer.Get(type));
    if (model) InitIfLazy(*model);
    return model;
}

std::vector<Ref<IModel>> IArchitecture::GetAllModels() const {
    return mContainer.GetInstancesByType<IModel>();
}

void IArchitecture::InitIfLazy(Member& member) {
    auto* initialisable = dynamic_cast<ICanInit*>(&member);
    if (initialisable && initialisable->LazyInit()) initialisable->Init();
}

void IArchitecture::InitUnlessLazy(Member& member) {
    // A key that already leads to a utility keeps it, and the container hands back nothing to initialise.
    auto* initialisable = dynamic_cast<ICanInit*>(&member);
    if (!initialisable) return;
    if (initialisable->InitStatus() == Status::NotDo && !initialisable->LazyInit()) initialisable->Init();
}

void IArchitecture::Reinit() {
    OnReinit();
    InitFresh(GetAllModels());
    // This list is gathered after the models are up, so it includes systems their `Init` created.
    InitFresh(GetAllSystems());
}

void IArchitecture::Reset() {
    OnReset();
    ResetUsed(GetAllSystems());
    ResetUsed(GetAllModels());
}

void IArchitecture::ClearAll() {
    // Runs first, while the container still holds the members to reset and their listeners are
    // still registered.
    Reset();
    ClearEvent();
    ClearContainer();
    // The next `Interface` call then runs the architecture's `Init` again, and the emptied proxy
    // map lets each module register anew.
    mInitStatus = Status::NotDo;
    mProxies.clear();
}

}  // namespace Velmora
