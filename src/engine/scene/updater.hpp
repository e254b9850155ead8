#pragma once

#include <vector>

#include "engine/core/ref_list.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Keeps the components that want a call in each frame, in the order in which they were enabled. The frame loop owns
/// it.
class Updater {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void StartPending();
    void Update();
    void LateUpdate();

private:
    friend class Component;

    std::vector<Ref<Component>> pendingStarts;
    RefList<Component> updating;
    RefList<Component> lateUpdating;
};

}  // namespace engine
