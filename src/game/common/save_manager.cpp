#include "game/common/save_manager.hpp"

#include <fmt/ranges.h>

#include "framework/core/behaviour_relay.hpp"

namespace torvane {

using OVLibraryGameData::ManagedModels;

SaveManager& SaveManager::Instance() {
    return *Velmora::GameArchitecture::Interface().GetSystem<SaveManager>();
}

void SaveManager::Save(const ManagedModels& models) {
    for (const auto& model : models) {
        if (std::ranges::find(needSaveList, model) == needSaveList.end()) needSaveList.push_back(model);
    }
    if (!routine.IsRunning()) routine = GetSystem<Velmora::BehaviourRelaySystem>()->StartRoutine(SaveAtEndOfFrame());
}

void SaveManager::SaveImmediately(ManagedModels models) {
    GetSystem<OVLibraryGameData::ArchiveManager>()->Save(std::move(models), std::nullopt);
}

engine::Routine SaveManager::SaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // Let go first, so that a listener of the archive's events can ask for another save.
    routine = {};
    ManagedModels models = std::exchange(needSaveList, {});
    std::vector<std::string> names;
    for (const auto& model : models) names.push_back(model->GetModelName());
    Log(fmt::format("Save models: {}", fmt::join(names, ",")));
    SaveImmediately(std::move(models));
}

}  // namespace torvane
