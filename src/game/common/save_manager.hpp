#pragma once

#include "engine/core/routine.hpp"
#include "framework/persistence/archive_manager.hpp"

namespace torvane {

/// Merges the save requests of a frame into one write at its end, in the order in which the models were first named.
/// The archive reports a failure; nothing is retried.
class SaveManager final : public Velmora::AbstractSystem {
public:
    static SaveManager& Instance();

    void Save(const OVLibraryGameData::ManagedModels& models);
    void Save(OVLibraryGameData::IManagedModel& model) { Save(OVLibraryGameData::ManagedModels{&model}); }
    void SaveImmediately(OVLibraryGameData::ManagedModels models);

    /// `Save<RoomModel, UserModel>()`.
    template <class... Model>
    void Save() {
        Save(OVLibraryGameData::ManagedModels{GetModel<Model>()...});
    }

private:
    void OnInit() override {}

    engine::Routine SaveAtEndOfFrame();

    OVLibraryGameData::ManagedModels needSaveList;
    engine::RoutineHandle routine;
};

}  // namespace torvane
