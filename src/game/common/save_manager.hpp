#pragma once

#include "engine/core/routine.hpp"
#include "framework/persistence/archive_manager.hpp"

namespace torvane {

/// Told once when saving starts to fail, and again only after a save has worked in between.
struct CantSaveEvent {
    /// The disk is full; otherwise the files can't be written.
    bool diskFull = false;
};

/// Merges the save requests of a frame into one write at its end, in the order in which the models were first named.
///
/// The archive's writes are all or none, so when one fails, every model of it waits and goes with the next save,
/// whichever model that one was asked for: only a save whose files are in place lets them go. Nothing is written on
/// quitting.
class SaveManager final : public Velmora::AbstractSystem {
public:
    static SaveManager& Instance();

    void Save(const OVLibraryGameData::ManagedModels& models);
    void Save(OVLibraryGameData::IManagedModel& model) { Save(OVLibraryGameData::ManagedModels{&model}); }
    void SaveImmediately(const OVLibraryGameData::ManagedModels& models);

    /// `Save<RoomModel, UserModel>()`.
    template <class... Model>
    void Save() {
        Save(OVLibraryGameData::ManagedModels{GetModel<Model>()...});
    }

    /// Those whose last save failed, and that no save has written since.
    const OVLibraryGameData::ManagedModels& Unsaved() const { return unsavedList; }

private:
    /// The coordinator that initialised last. Kept with the process-wide state, so that a reset forgets it.
    struct Statics {
        engine::Ref<SaveManager> _instance;
    };

    void OnInit() override;
    void OnSaved();
    void OnFailed(const OVLibraryGameData::SaveArchiveFailedEvent& failed);

    engine::Routine SaveAtEndOfFrame();

    /// Those that wait for the end of the frame; none while nothing does.
    std::optional<OVLibraryGameData::ManagedModels> _needSaveList;
    OVLibraryGameData::ManagedModels unsavedList;
    /// The save that waits for the end of the frame.
    engine::RoutineHandle _routine;
    /// Whether the player has been told, since the last save that worked.
    bool toldCantSave = false;
};

}  // namespace torvane
