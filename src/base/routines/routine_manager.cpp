#include "base/routines/routine_manager.hpp"

#include "engine/scene/destruction.hpp"
#include "framework/core/extensions.hpp"

namespace ORVIK {

RoutineManager::RoutineManager()
    : hoster(Velmora::KeepAcrossScenes(engine::SceneObject::Create("RoutineRunner").AddComponent<RoutineRunner>())) {}

void RoutineManager::Dispose() {
    if (hoster) engine::Destroy(*hoster);
}

}  // namespace ORVIK
