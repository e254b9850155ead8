/*
 * Does the work of the scene singletons that needs no template: it finds or makes the "Boot"
 * object, destroys surplus components, and clears the marks of ending types after the first scene.
 */
#include "base/singletons/scene_singleton.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/destruction.hpp"

namespace ORVIK {
namespace {

const engine::StartupHook hook(engine::StartupHook::When::AfterFirstScene, Initializer::InitLoader);

int ChildrenOfParent(const engine::Component& component) {
    const engine::SceneObject* parent = component.Owner().Parent();
    return parent ? parent->ChildCount() : 0;
}

}  // namespace

engine::SceneObject& detail::BootObject() {
    engine::SceneObject* boot = engine::Scenes().FindObject("Boot");
    return boot ? *boot : engine::SceneObject::Create("Boot");
}

void detail::DestroyDuplicate(engine::Component& duplicate, const engine::Component& reporter,
                              std::string_view typeName) {
    engine::LogWarning(fmt::format("Destroy unused instances of {}   Boot has/have {} child(ren)", typeName,
                                   ChildrenOfParent(reporter)));
    // A parent whose only child is the duplicate's object goes as a whole, so that no empty holder
    // stays behind; with two children, only the duplicate's object goes.
    engine::Destroy(ChildrenOfParent(duplicate) == 1 ? *duplicate.Owner().Parent() : duplicate.Owner());
}

}  // namespace ORVIK
