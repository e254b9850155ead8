#include "engine/scene/destruction.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"

namespace engine {
namespace {

/// An object or component asked to go, and the time at which it does.
struct Doomed {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due;
};

/// What is to be destroyed, and what has ended and waits for the end of the frame to be freed.
struct Destruction {
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Referable>> ended;
};

}  // namespace

void Destroy(SceneObject& object, float afterSeconds) {
    Global<Destruction>().doomed.push_back({object, nullptr, Time::Now() + afterSeconds});
}

void Destroy(Component& component, float afterSeconds) {
    Global<Destruction>().doomed.push_back({nullptr, component, Time::Now() + afterSeconds});
}

void DestroyImmediate(SceneObject& object) {
    if (object.ending) return;
    object.End();
    object.Release();
    SceneObject& former = *object.container;
    detail::FreeAtEndOfFrame(object.Detach());
    former.TellChildrenChanged();
}

void DestroyImmediate(Component& component) {
    component.Owner().Remove(component);
}

void FinishDestruction() {
    auto& [doomed, ended] = Global<Destruction>();
    // NOLINTNEXTLINE(modernize-loop-convert): what is destroyed may doom more, which lengthens the list.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        const Doomed next = doomed[i];
        if (next.due > Time::Now()) continue;
        if (next.object) DestroyImmediate(*next.object);
        if (next.component) DestroyImmediate(*next.component);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object && !entry.component; });
    while (!ended.empty()) std::exchange(ended, {});
}

void detail::FreeAtEndOfFrame(std::unique_ptr<Referable> ended) {
    Global<Destruction>().ended.push_back(std::move(ended));
}

}  // namespace engine
