#pragma once

#include "engine/core/global.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scenes.hpp"

namespace torvane {

/// Sees to it that one input dispatcher is left after each scene load: those that are kept across loads, or failing
/// that the newest. It is made before the first scene and survives them all.
class SingleEventSystemWatcher final : public engine::Component {
public:
    static void Init();
    /// The one that `Init` made, while it lasts.
    static inline engine::Ref<SingleEventSystemWatcher> instance;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void HandleSceneLoaded(const engine::Ref<engine::Scene>& scene, engine::LoadSceneMode mode);

    [[maybe_unused]] static inline const bool instanceResets = engine::ResetsWithGlobals(instance);
};

}  // namespace torvane
