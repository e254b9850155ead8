#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/settings/language.hpp"
#include "engine/core/global.hpp"
#include "engine/scene/component.hpp"
#include "framework/core/architecture.hpp"

namespace OVLibrarySound {

/// Where a state group stands.
struct CurrentState {
    /// The state before; nothing until the group has changed once. Empty for no state.
    std::optional<std::string> PreUid;
    /// Empty for no state.
    std::string CurrentUid;
    /// How far the transition into it has come, from 0 to 1.
    float Percent = 0;
};

/// The state groups as the runtime has set them, which the project's data reads to resolve a state-dependent value.
class ICurrentStates {
public:
    virtual ~ICurrentStates() = default;

    /// Null for a group that has never been set.
    virtual const CurrentState* GetGroupTargetState(std::string_view groupUid) const = 0;
};

/// What the project's data needs of the runtime above it. It is all empty while that hasn't been built.
struct RuntimeLinks {
    engine::Ref<const ICurrentStates> states;
    /// Runs the glides of game parameters.
    engine::Ref<engine::Component> driver;
    /// Tells the sound system the language whose voice clips are played now.
    void (*setVoiceLanguage)(ORVIK::OVLanguage) = nullptr;
    /// Set by an authoring tool that wants the capture log and the monitor events. The game never sets it.
    bool isMonitored = false;
};

inline RuntimeLinks& Runtime() {
    return engine::Global<RuntimeLinks>();
}

/// Where the sound architecture comes from: the runtime, which stands above this library, gives the module that
/// registers its parts, so that whatever reaches the architecture first from here brings the runtime up.
using SoundArchitectureSource = Velmora::IArchitecture& (*)();

inline SoundArchitectureSource& SoundArchitectureProvider() {
    static SoundArchitectureSource source = nullptr;
    return source;
}

/// The one architecture, with the sound runtime's parts in it. Without the runtime, the plain one.
inline Velmora::IArchitecture& SoundArchitecture() {
    const SoundArchitectureSource source = SoundArchitectureProvider();
    return source ? source() : Velmora::GameArchitecture::Interface();
}

/// These give the architecture to classes that are no members of it.
template <class Event>
void MySendEvent(const Event& event = {}) {
    SoundArchitecture().SendEvent(event);
}

template <class Event>
void MySendEditorEvent(const Event& event = {}) {
    if (Runtime().isMonitored) MySendEvent(event);
}

template <class Model>
engine::Ref<Model> MyGetModel() {
    return SoundArchitecture().GetModel<Model>();
}

template <class Model>
engine::Ref<Model> MyEditorGetModel() {
    return Runtime().isMonitored ? MyGetModel<Model>() : nullptr;
}

/// The architecture, and its log, for a class that is no member of it. The library logs through `SoundLog`, so the log
/// methods are left to a subclass that wants them, and throw until one gives them.
class ArchitectureUser {
public:
    virtual ~ArchitectureUser() = default;

    virtual Velmora::IArchitecture& GetArchitecture() const { return SoundArchitecture(); }
    virtual const std::string& logTag() const {
        static const std::string none;
        return none;
    }
    /// `context` is the scene object that the line is about, if any.
    virtual void Log(std::string_view /*msg*/, const engine::SceneObject* /*context*/ = nullptr) const {
        throw std::logic_error("Log is not implemented");
    }
    virtual void LogWarning(std::string_view /*msg*/, const engine::SceneObject* /*context*/ = nullptr) const {
        throw std::logic_error("LogWarning is not implemented");
    }
    virtual void LogError(std::string_view /*msg*/, const engine::SceneObject* /*context*/ = nullptr) const {
        throw std::logic_error("LogError is not implemented");
    }
};

/// The base of the players, which take models from the architecture.
class GetModelBase : public ArchitectureUser {
public:
    template <class Model>
    static engine::Ref<Model> MyGetModel() {
        return OVLibrarySound::MyGetModel<Model>();
    }
    template <class Model>
    static engine::Ref<Model> MyEditorGetModel() {
        return OVLibrarySound::MyEditorGetModel<Model>();
    }
};

/// The base of the tree's nodes, which send events through the architecture.
class SendEventBase : public ArchitectureUser {
public:
    template <class Event>
    static void MySendEvent(const Event& event = {}) {
        OVLibrarySound::MySendEvent(event);
    }
    template <class Event>
    static void MySendEditorEvent(const Event& event = {}) {
        OVLibrarySound::MySendEditorEvent(event);
    }
};

}  // namespace OVLibrarySound
