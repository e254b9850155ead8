#include "game/common/save_manager.hpp"

#include <fmt/ranges.h>

#include "base/io/io_error.hpp"
#include "framework/core/behaviour_relay.hpp"

namespace torvane {

using OVLibraryGameData::ManagedModels;
using OVLibraryGameData::SaveArchiveFailedEvent;
using OVLibraryGameData::SaveArchiveFailedType;
using OVLibraryGameData::SaveArchiveSucceedEvent;

namespace {

void AddMissing(ManagedModels& to, const ManagedModels& models) {
    for (const auto& model : models) {
        if (std::ranges::find(to, model) == to.end()) to.push_back(model);
    }
}

bool IsDiskFull(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const ORVIK::IO::IOError& caught) {
        return caught.code == std::errc::no_space_on_device;
    } catch (...) {
    }
    return false;
}

}  // namespace

SaveManager& SaveManager::Instance() {
    return *Velmora::GameArchitecture::Interface().GetSystem<SaveManager>();
}

void SaveManager::OnInit() {
    RegisterEvent<SaveArchiveSucceedEvent>([this] {
        unsavedList.clear();
        toldCantSave = false;
    });
    RegisterEvent<SaveArchiveFailedEvent>([this](const SaveArchiveFailedEvent& failed) { OnFailed(failed); });
}

void SaveManager::OnFailed(const SaveArchiveFailedEvent& failed) {
    switch (failed.type) {
        // The save goes on after the first, and after the second the new files are in place.
        case SaveArchiveFailedType::SaveArchiveLocked:
        case SaveArchiveFailedType::DeleteBackupArchivesFailed: unsavedList.clear(); return;
        default: break;
    }
    if (std::exchange(toldCantSave, true)) return;
    SendEvent(CantSaveEvent{IsDiskFull(failed.exception)});
}

void SaveManager::Save(const ManagedModels& models) {
    AddMissing(needSaveList, models);
    if (!routine.IsRunning()) routine = GetSystem<Velmora::BehaviourRelaySystem>()->StartRoutine(SaveAtEndOfFrame());
}

void SaveManager::SaveImmediately(const ManagedModels& models) {
    // Held as unsaved until the archive says otherwise, also when a marker throws out of it.
    AddMissing(unsavedList, models);
    GetSystem<OVLibraryGameData::ArchiveManager>()->Save(unsavedList, std::nullopt);
}

engine::Routine SaveManager::SaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // Let go first, so that a listener of the archive's events can ask for another save.
    routine = {};
    ManagedModels models = std::exchange(needSaveList, {});
    std::vector<std::string> names;
    for (const auto& model : models) names.push_back(model->GetModelName());
    Log(fmt::format("Save models: {}", fmt::join(names, ",")));
    SaveImmediately(models);
}

}  // namespace torvane
