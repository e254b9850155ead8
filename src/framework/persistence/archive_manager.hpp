#pragma once

#include <functional>
#include <optional>
#include <span>

#include "framework/persistence/archive_events.hpp"
#include "framework/persistence/managed_model.hpp"
#include "framework/persistence/persistent_file.hpp"

namespace OVLibraryGameData {

using ManagedModels = std::vector<engine::Ref<IManagedModel>>;

/// Writes models as one file each, so that after a crash or a power cut at any moment they are all old or all new.
///
/// A save writes temporary files, sets the lock marker, moves each regular file to a backup and its temporary file in
/// its place, sets the success marker, and clears backups and markers away. So a success marker says that the backups
/// can go, and a lock without one that they must come back. Register it after `IPrefs` and `IPersistentFile` and
/// before any model: its initialisation repairs what the last run left.
class ArchiveManager : public Velmora::AbstractSystem {
public:
    /// The models that a save writes, and the collection models among them.
    struct AllModels {
        ManagedModels models;
        std::vector<engine::Ref<IManagedCollectionDataModel>> collections;
    };

    /// Ends with a separator, and is created when it is missing. Throws for a setting that doesn't name a folder below
    /// the persistent one, since the game may delete all that is in it.
    static engine::Path RootPath();
    /// The one that was initialised last.
    static engine::Ref<ArchiveManager> Instance() { return instance; }
    /// Each step logs its start and its success.
    static bool logSaveDetail;

    /// One save of the models and the ready-made files; with neither given, of every model.
    virtual void Save(std::optional<ManagedModels> models,
                      std::optional<std::vector<SaveInfo>> collectionModelSaveInfos);
    /// Reports through the events of archive_events.hpp. Only a marker that can't be set or removed throws. A name
    /// given twice is written once, with its last bytes.
    virtual void Save(std::span<const SaveInfo> saveInfos);

    virtual void CheckAndHandleLastSave();
    /// Whether a lock or a backup remains, so that a missing file proves nothing. A folder that can't be read is
    /// reported as a failed repair, and counts as unsettled.
    bool HasUnsettledSave();
    /// Where a model's last complete save is: its regular file, or its backup while a rollback is still owed.
    engine::Path GetLoadPath(std::string_view name) const;

    /// Those that were registered at the first call.
    const AllModels& GetAllModels();

    bool isSaveEnabled = true;

protected:
    void OnInit() override;
    void OnReset() override;

    using SaveInfos = std::span<const SaveInfo>;

    /// The markers between the steps. They throw, and that ends the save.
    void WriteSaveArchiveLockFile();
    void DeleteSaveArchiveLockFile();
    void WriteSaveArchiveSucceedFile();
    void DeleteSaveArchiveSucceedFile();

    /// Each stops at the first file that fails, and then gives false and that file's error.
    bool SaveTempArchives(SaveInfos saveInfos, std::exception_ptr& error);
    bool MoveTempArchivesToRegularAndBackup(SaveInfos saveInfos, std::exception_ptr& error);
    bool RecoverArchivesFromBackup(SaveInfos saveInfos, std::exception_ptr& error);
    bool DeleteBackUpArchives(SaveInfos saveInfos, std::exception_ptr& error);

    void SaveTempArchive(const SaveInfo& info);
    void MoveTempArchiveToRegular(std::string_view name);
    void RecoverArchiveFromBackup(std::string_view name);
    void DeleteBackupArchive(std::string_view name);

private:
    std::vector<SaveInfo> Collect(std::optional<ManagedModels> models, std::optional<std::vector<SaveInfo>> readyMade);
    /// Clears away what an earlier save left, as its markers say.
    std::optional<InvalidArchiveEvent> SettleLeftovers();
    void Commit(SaveInfos saveInfos);
    void RollBack(SaveInfos saveInfos, const std::exception_ptr& cause);

    bool RunStep(SaveInfos saveInfos, std::exception_ptr& error, std::string_view startText,
                 std::string_view successText, const std::function<void(const SaveInfo&)>& forFile);

    bool HasMarker(std::string_view marker) const;
    void WriteMarker(std::string_view marker);
    void DeleteMarker(std::string_view marker);
    std::vector<engine::Path> ListBackups() const;
    void FlushFolder() const;

    void Announce(SaveArchiveTestStep preStep, SaveArchiveTestStep nextStep);
    void Fail(SaveArchiveFailedType type, const std::exception_ptr& error);

    /// The root once it has been formed, and the manager initialised last; none again at every reset.
    static engine::Path rootPath;
    static engine::Ref<ArchiveManager> instance;
    static const bool staticsReset;

    std::optional<AllModels> allModels;
    engine::Ref<Velmora::IPersistentFile> files;
    engine::Ref<Velmora::IPrefs> prefs;
};

/// Keeps the save files in the archive's own folder, for loading and for saving alike.
class ArchivePathProvider final : public Velmora::IPathProvider {
public:
    engine::Path GetSavePath() const override { return ArchiveManager::RootPath(); }
    engine::Path GetLoadPath() const override { return ArchiveManager::RootPath(); }
};

}  // namespace OVLibraryGameData
