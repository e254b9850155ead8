#include "base/routines/routine_manager.hpp"

#include "engine/scene/destruction.hpp"
#include "framework/core/extensions.hpp"

namespace ORVIK {

RoutineManager::RoutineManager()
    : m_Hoster(Velmora::KeepAcrossScenes(engine::SceneObject::Create("RoutineRunner").AddComponent<RoutineRunner>())) {}

void RoutineManager::Dispose() {
    if (m_Hoster) engine::Destroy(*m_Hoster);
}

}  // namespace ORVIK
