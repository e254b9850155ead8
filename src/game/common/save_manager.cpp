#include "game/common/save_manager.hpp"

#include <fmt/ranges.h>

#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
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
    // Looking it up creates and initialises it when the game hasn't yet, and that sets it.
    if (!engine::Global<Statics>()._instance) Velmora::GameArchitecture::Interface().GetSystem<SaveManager>();
    return *engine::Global<Statics>()._instance;
}

void SaveManager::OnInit() {
    engine::Global<Statics>()._instance = this;
    RegisterEvent<SaveArchiveSucceedEvent>([this] { OnSaved(); });
    RegisterEvent<SaveArchiveFailedEvent>([this](const SaveArchiveFailedEvent& failed) { OnFailed(failed); });
}

void SaveManager::OnSaved() {
    unsavedList.clear();
    toldCantSave = false;
}

void SaveManager::OnFailed(const SaveArchiveFailedEvent& failed) {
    switch (failed.type) {
        // A warning at the start of a save, whose outcome is still to come.
        case SaveArchiveFailedType::SaveArchiveLocked: return;
        // Only the backups remain: the new files are in place, and the next start keeps them.
        case SaveArchiveFailedType::DeleteBackupArchivesFailed: return OnSaved();
        default: break;
    }
    if (std::exchange(toldCantSave, true)) return;
    SendEvent(CantSaveEvent{IsDiskFull(failed.exception)});
}

void SaveManager::Save(const ManagedModels& models) {
    if (!_needSaveList) _needSaveList.emplace();
    AddMissing(*_needSaveList, models);
    // Each request starts the wait anew, so that all those of a frame end in one write.
    const auto relay = GetSystem<Velmora::BehaviourRelaySystem>();
    if (_routine.IsRunning()) relay->StopRoutine(_routine);
    _routine = relay->StartRoutine(SaveAtEndOfFrame());
}

void SaveManager::SaveImmediately(const ManagedModels& models) {
    // Held as unsaved until the archive says otherwise, also when a marker throws out of it.
    AddMissing(unsavedList, models);
    GetSystem<OVLibraryGameData::ArchiveManager>()->Save(unsavedList, std::nullopt);
}

engine::Routine SaveManager::SaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // Let go before writing: a listener of the archive's events may ask for another save, which must not be cleared
    // away with this one.
    _routine = {};
    ManagedModels models = std::move(_needSaveList).value_or(ManagedModels{});
    _needSaveList.reset();
    std::vector<std::string> names;
    for (const auto& model : models) names.push_back(model->GetModelName());
    Log(fmt::format("Save models: {}", fmt::join(names, ",")));
    SaveImmediately(models);
}

}  // namespace torvane
