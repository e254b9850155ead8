#include "base/routines/routine_manager.hpp"

#include "engine/scene/destruction.hpp"
#include "framework/core/extensions.hpp"

namespace ORVIK {

RoutineManager::RoutineManager()
    : m_Hoster(Velmora::KeepAcrossScenes(engine::SceneObject::Create("RoutineRunner").AddComponent<RoutineRunner>())) {}

void RoutineManager::DoAction(engine::Routine routine) {
    if (RoutineRunner* hoster = m_Hoster.Get()) hoster->StartRoutine(std::move(routine));
}

void RoutineManager::QueueAction(const std::string& taskName, Action action) {
    if (RoutineRunner* hoster = m_Hoster.Get()) hoster->AddActionToQueue(taskName, std::move(action));
}

void RoutineManager::ImmediateAction(Action action) {
    if (RoutineRunner* hoster = m_Hoster.Get()) hoster->AddActionToImmediate(std::move(action));
}

void RoutineManager::ClearQueue(const std::string& taskName) {
    if (RoutineRunner* hoster = m_Hoster.Get()) hoster->ClearQueue(taskName);
}

void RoutineManager::Dispose() {
    if (m_Hoster) engine::Destroy(*m_Hoster);
}

}  // namespace ORVIK
