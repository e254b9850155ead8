/*
 * Saves models through temporary, regular and backup files, so that an interrupted save can be
 * finished or undone. A save writes the temporary files, sets the lock marker, moves each regular
 * file to its backup and the temporary one into its place, sets the succeed marker, then deletes
 * the backups and both markers. `SettleLeftovers` reads the markers at start-up and before each
 * save to decide whether backups are dropped or put back. The folder is flushed between steps,
 * because the repair relies on the markers matching the files beside them.
 */
#include "framework/persistence/archive_manager.hpp"

#include "base/io/io_system.hpp"
#include "engine/core/strings.hpp"
#include "framework/core/behaviour_relay.hpp"
#include "framework/persistence/archive_data_setting.hpp"

namespace OVLibraryGameData {
namespace {

using engine::FileExists;
using engine::Files;
using engine::Path;
using ORVIK::IO::IOSystem;
using ORVIK::IO::ThrowIfFailed;
using Step = SaveArchiveTestStep;
using Failure = SaveArchiveFailedType;

// Both are empty files that speak by existing. The lock alone means that backups must be put back;
// the succeed marker means that the new files stand, even if the lock is there too.
constexpr std::string_view LockMarker = "saveArchiveLock";
constexpr std::string_view SucceedMarker = "saveArchiveSucceed";

// Turns a throw into a value, null for success. Anything not derived from `std::exception` passes
// through.
template <class Action>
std::exception_ptr ErrorOf(const Action& action) {
    try {
        action();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

// Needs a non-null pointer that holds a `std::exception`, which is what `ErrorOf` returns on
// failure.
std::string TextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    }
}

std::string_view MessageOf(Failure type) {
    switch (type) {
        case Failure::SaveTempArchivesFailed: return "写入临时存档失败：{0}";
        case Failure::MoveTempArchivesToRegularAndBackupFailed: return "临时存档变为正式存档失败：{0}";
        case Failure::RecoverArchivesFromBackupFailed: return "从备份存档回滚失败：{0}";
        case Failure::DeleteBackupArchivesFailed: return "删除备份文件失败：{0}";
        case Failure::SettleLeftoversFailed: return "处理上次存档的遗留文件失败，本次没有写入：{0}";
        // Types without a text of their own, such as `SerializeFailed`, show the exception's
        // message alone.
        default: return "{0}";
    }
}

// Turns a listed backup file back into the name that `GetFileFullPath` and `GetBackupPath` take.
std::string ModelNameOf(const Path& backup) {
    const std::string regular = engine::ReplaceAll(backup.filename().string(), IOSystem::BACKUP, "");
    return engine::ReplaceAll(regular, Velmora::PersistentFile::FILE_SUFFIX, "");
}

void Remove(const Path& file) {
    ThrowIfFailed(Files().Remove(file), file);
}

/// Throws when the name can't be looked up: taking such a file for absent could lead to deleting the only good copy.
bool IsThere(const Path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
        ThrowIfFailed(error, file);
    }
    // A folder of that name counts as absent.
    return std::filesystem::is_regular_file(status);
}

/// One entry per name, where the name came first, holding the bytes that came last: two entries of one name would
/// move the second over the first one's backup, and the old file would be gone.
std::vector<SaveInfo> MergeByName(std::span<const SaveInfo> saveInfos) {
    std::vector<SaveInfo> merged;
    for (const SaveInfo& info : saveInfos) {
        const auto same = std::ranges::find(merged, info.name, &SaveInfo::name);
        if (same == merged.end()) {
            merged.push_back(info);
        } else {
            // For example, A=1, B=2, A=3 becomes A=3, B=2.
            same->bytes = info.bytes;
        }
    }
    return merged;
}

}  // namespace

Path ArchiveManager::rootPath;
engine::Ref<ArchiveManager> ArchiveManager::instance;
bool ArchiveManager::logSaveDetail = false;
// `&&` stops at the first false, so each call has to return true for the next variable to be
// registered.
const bool ArchiveManager::staticsReset = engine::ResetsWithGlobals(rootPath) && engine::ResetsWithGlobals(instance) &&
                                          engine::ResetsWithGlobals(logSaveDetail);

Path ArchiveManager::RootPath() {
    Path& root = rootPath;
    const Path& persistent = engine::AppFolders().persistent;
    if (root.empty()) {
        const std::string& name = ArchiveDataSetting::Instance().archiveRoot;
        if (!engine::StaysInside(name)) {
            throw std::invalid_argument("archiveRoot \"" + name + "\" must name a folder below the persistent one");
        }
        // The empty last part makes the path end in a separator.
        root = persistent / name / "";
    }
    // Checked on every call, not just the first, so a folder that was removed meanwhile is made
    // again.
    if (!engine::FolderExists(root)) {
        ThrowIfFailed(Files().CreateFolders(root), root);
        // A new folder's entry is stored in its parent, so the parent is what gets flushed.
        ThrowIfFailed(Files().Flush(persistent), persistent);
    }
    return root;
}

void ArchiveManager::OnInit() {
    instance = this;
    prefs = GetUtility<Velmora::IPrefs>();
    if (!prefs) throw std::logic_error("[ArchiveManager]注册需在[IPrefs]之后");
    files = GetUtility<Velmora::IPersistentFile>();
    if (!files) throw std::logic_error("[ArchiveManager]注册需在[IPersistentFile]之后");

    // Both get the same provider before the repair below asks for a path; set later, the repair
    // would look for markers without it.
    const auto provider = std::make_shared<ArchivePathProvider>();
    files->SetPathProvider(provider);
    prefs->SetPathProvider(provider);
    GetSystem<Velmora::BehaviourRelaySystem>();
    // An unusable root stops the start; the repair would only report it.
    RootPath();
    CheckAndHandleLastSave();
}

void ArchiveManager::OnReset() {
    prefs->DeleteAll();
    for (const auto& model : GetAllModels().models) model->Reset();
    for (const auto& collection : GetAllModels().collections) collection->Reset();
}

// Built on the first call and then kept, so a model registered after that isn't seen.
const ArchiveManager::AllModels& ArchiveManager::GetAllModels() {
    if (allModels) return *allModels;
    allModels.emplace();
    for (const auto& model : RequireArchitecture().GetAllModels()) {
        // A model of both kinds is listed once, as a managed one; a model of neither kind is left
        // out of saves and resets.
        if (auto* managed = dynamic_cast<IManagedModel*>(model.Get())) {
            allModels->models.emplace_back(managed);
        } else if (auto* collection = dynamic_cast<IManagedCollectionDataModel*>(model.Get())) {
            allModels->collections.emplace_back(collection);
        }
    }
    return *allModels;
}

void ArchiveManager::CheckAndHandleLastSave() {
    if (const auto failure = SettleLeftovers()) {
        SendEvent(*failure);
        // Only this failure skips the reload. After a failed rollback the prefs are still read.
        if (failure->type == InvalidArchiveType::DeleteBackupArchivesFailed) return;
    }
    if (const auto error = ErrorOf([&] { prefs->Reload(); })) {
        SendEvent(InvalidArchiveEvent{InvalidArchiveType::FilePrefsDeserializeFailed, error});
    }
}

// Works in two passes: a succeed marker first has the backups deleted, then whatever lock or
// backups remain are dealt with. Empty means that everything is settled; otherwise the failure's
// type tells which pass stopped.
std::optional<InvalidArchiveEvent> ArchiveManager::SettleLeftovers() {
    bool succeeded = false;
    if (const auto error = ErrorOf([&] { succeeded = HasMarker(SucceedMarker); })) {
        return {{InvalidArchiveType::DeleteBackupArchivesFailed, error}};
    }
    if (succeeded) {
        Log("上次保存存档成功了，但是仍存在成功标记文件，需要删除备份存档");
        const auto error = ErrorOf([&] {
            // The save that set the marker may not have got as far as flushing it.
            FlushFolder();
            for (const Path& backup : ListBackups()) Remove(backup);
            // The marker may go only once the backups are gone for good. Without it, a lock left
            // beside a backup would roll back a save that had succeeded.
            FlushFolder();
            DeleteSaveArchiveSucceedFile();
        });
        if (error) return {{InvalidArchiveType::DeleteBackupArchivesFailed, error}};
    }

    // After the pass above a lock may still be there, but no backups are, so this pass merely
    // removes it.
    bool locked = false;
    if (const auto error = ErrorOf([&] { locked = HasMarker(LockMarker); })) {
        return {{InvalidArchiveType::RecoverArchivesFromBackupFailed, error}};
    }
    if (locked) Log("上次保存存档失败了，但是仍存在流程锁文件，需要从备份存档回滚");
    const auto error = ErrorOf([&] {
        const std::vector<Path> backups = ListBackups();
        if (!locked && backups.empty()) return;
        for (const Path& backup : backups) {
            // Without a lock a backup is stale and must not outlive this, unless it is the only copy.
            const std::string name = ModelNameOf(backup);
            // With a lock, the backup is put back. Without one, it is deleted if the regular file
            // exists and put back if that is missing.
            if (locked || !IsThere(files->GetFileFullPath(name))) {
                RecoverArchiveFromBackup(name);
            } else {
                DeleteBackupArchive(name);
            }
        }
        // The restored files must be in place for good before the lock goes, since the lock is
        // what makes an interrupted rollback start again.
        FlushFolder();
        DeleteSaveArchiveLockFile();
    });
    if (error) return {{InvalidArchiveType::RecoverArchivesFromBackupFailed, error}};
    return std::nullopt;
}

bool ArchiveManager::HasUnsettledSave() {
    // Stays true if the lookup throws, so an unreadable folder counts as unsettled.
    bool unsettled = true;
    if (const auto error = ErrorOf([&] { unsettled = HasMarker(LockMarker) || !ListBackups().empty(); })) {
        SendEvent(InvalidArchiveEvent{InvalidArchiveType::RecoverArchivesFromBackupFailed, error});
    }
    return unsettled;
}

Path ArchiveManager::GetLoadPath(std::string_view name) const {
    const Path regular = files->GetFileFullPath(name);
    const Path backup = files->GetBackupPath(name);
    // A lock that can't be looked up is taken for one: the backup is then the last complete copy.
    bool rollbackOwed = true;
    // The error is dropped on purpose: a throw skips the assignment and leaves the value true.
    ErrorOf([&] { rollbackOwed = HasMarker(LockMarker) && !HasMarker(SucceedMarker); });
    // With only the lock set, an existing backup wins over the regular file; with both markers,
    // the regular file wins. If neither file exists the regular path is returned, so the result
    // may name no file.
    return FileExists(backup) && (rollbackOwed || !FileExists(regular)) ? backup : regular;
}

void ArchiveManager::Save(std::optional<ManagedModels> models,
                          std::optional<std::vector<SaveInfo>> collectionModelSaveInfos) {
    std::vector<SaveInfo> saveInfos;
    // Everything is serialized before any file is touched, so a model that throws here leaves the
    // archive as it was.
    const auto error = ErrorOf([&] { saveInfos = Collect(std::move(models), std::move(collectionModelSaveInfos)); });
    if (error) return Fail(Failure::SerializeFailed, error);
    Save(saveInfos);
}

std::vector<SaveInfo> ArchiveManager::Collect(std::optional<ManagedModels> models,
                                              std::optional<std::vector<SaveInfo>> readyMade) {
    std::vector<SaveInfo> saveInfos;
    // Everything is saved only if both arguments are absent. An empty list is not absent: it saves
    // nothing of its kind.
    if (!models && !readyMade) {
        LogWarning("尽量不采用全部保存的方式！");
        models = GetAllModels().models;
        for (const auto& collection : GetAllModels().collections) {
            std::ranges::move(collection->ToBytes(std::nullopt), std::back_inserter(saveInfos));
        }
    }
    if (models) {
        for (const auto& model : *models) {
            if (!model->GetSerializer()) continue;
            std::string name = model->GetModelName();
            saveInfos.push_back({std::move(name), model->ToBytes()});
        }
    }
    // Added last, so that for a name that occurs twice `MergeByName` keeps these bytes over a
    // model's.
    if (readyMade) std::ranges::move(*readyMade, std::back_inserter(saveInfos));
    // An entry without bytes is dropped, which leaves that model's earlier file alone.
    std::erase_if(saveInfos, [](const SaveInfo& info) { return info.bytes.empty(); });
    return saveInfos;
}

void ArchiveManager::Save(SaveInfos requested) {
    if (!isSaveEnabled) {
        Log("当前没有启用保存存档，直接返回成功");
        return SendEvent(SaveArchiveSucceedEvent{false});
    }
    const std::vector<SaveInfo> merged = MergeByName(requested);
    const SaveInfos saveInfos = merged;
    // A lock that can't be looked up fails the settling below, which reports it.
    bool locked = false;
    ErrorOf([&] { locked = HasMarker(LockMarker); });
    if (locked) {
        Fail(Failure::SaveArchiveLocked,
             std::make_exception_ptr(std::runtime_error("存档流程锁文件存在，这种情况不应该存在")));
    }
    // An old marker would vouch for this save's files, and an old backup would be taken for one of its own.
    if (const auto failure = SettleLeftovers()) return Fail(Failure::SettleLeftoversFailed, failure->exception);

    std::exception_ptr error;
    Announce(Step::None, Step::SaveTempArchives);
    // Regular files are still untouched here, so a failure needs no rollback.
    if (!SaveTempArchives(saveInfos, error)) {
        Announce(Step::SaveTempArchives, Step::None);
        return Fail(Failure::SaveTempArchivesFailed, error);
    }
    // Set after the temporary files are complete and before the first move. From here until the
    // succeed marker, an interrupted save is rolled back.
    WriteSaveArchiveLockFile();
    Announce(Step::SaveTempArchives, Step::MoveTempArchivesToRegularAndBackup);
    if (!MoveTempArchivesToRegularAndBackup(saveInfos, error)) return RollBack(saveInfos, error);
    Commit(saveInfos);
}

void ArchiveManager::Commit(SaveInfos saveInfos) {
    // This decides the save: from here on the repair keeps the new files and deletes the backups.
    WriteSaveArchiveSucceedFile();
    Announce(Step::MoveTempArchivesToRegularAndBackup, Step::DeleteBackupArchives);
    std::exception_ptr error;
    const bool deleted = DeleteBackUpArchives(saveInfos, error);
    DeleteSaveArchiveLockFile();
    // If a backup couldn't be deleted the marker stays, so that the next settling deletes the rest
    // instead of restoring them over the new files.
    if (deleted) DeleteSaveArchiveSucceedFile();
    Announce(Step::DeleteBackupArchives, Step::None);
    if (!deleted) return Fail(Failure::DeleteBackupArchivesFailed, error);
    Log("本次存档成功");
    SendEvent(SaveArchiveSucceedEvent{true});
}

void ArchiveManager::RollBack(SaveInfos saveInfos, const std::exception_ptr& cause) {
    Announce(Step::MoveTempArchivesToRegularAndBackup, Step::RecoverArchivesFromBackup);
    std::exception_ptr error;
    const bool recovered = RecoverArchivesFromBackup(saveInfos, error);
    // While the files are mixed the lock stays, so that the next save or start finishes the rollback.
    if (recovered) DeleteSaveArchiveLockFile();
    Announce(Step::RecoverArchivesFromBackup, Step::None);
    if (!recovered) return Fail(Failure::RecoverArchivesFromBackupFailed, error);
    // The old files are back, so the listener is told why the move failed; the branch above
    // reports the rollback's own error instead.
    Fail(Failure::MoveTempArchivesToRegularAndBackupFailed, cause);
}

bool ArchiveManager::SaveTempArchives(SaveInfos saveInfos, std::exception_ptr& error) {
    return RunStep(saveInfos, error, "开始将内存数据写入临时存档...", "写入临时存档成功",
                   [this](const SaveInfo& info) { SaveTempArchive(info); });
}

bool ArchiveManager::MoveTempArchivesToRegularAndBackup(SaveInfos saveInfos, std::exception_ptr& error) {
    return RunStep(saveInfos, error, "开始逐个备份存档，并将临时存档变为正式存档...", "临时存档变为正式存档成功",
                   [this](const SaveInfo& info) { MoveTempArchiveToRegular(info.name); });
}

bool ArchiveManager::RecoverArchivesFromBackup(SaveInfos saveInfos, std::exception_ptr& error) {
    return RunStep(saveInfos, error, "开始从备份存档回滚...", "从备份存档回滚成功",
                   [this](const SaveInfo& info) { RecoverArchiveFromBackup(info.name); });
}

bool ArchiveManager::DeleteBackUpArchives(SaveInfos saveInfos, std::exception_ptr& error) {
    return RunStep(saveInfos, error, "开始删除备份存档...", "删除备份存档成功",
                   [this](const SaveInfo& info) { DeleteBackupArchive(info.name); });
}

// Runs one step over the files in order and stops at the first that throws, leaving the later ones
// untouched. `error` is overwritten each time, with null on success, and a failed flush fails the
// step as well.
bool ArchiveManager::RunStep(SaveInfos saveInfos, std::exception_ptr& error, std::string_view startText,
                             std::string_view successText, const std::function<void(const SaveInfo&)>& forFile) {
    error = ErrorOf([&] {
        if (logSaveDetail) Log(startText);
        for (const SaveInfo& info : saveInfos) forFile(info);
        // A marker changes next, and that must not reach the disk before this step has.
        FlushFolder();
        if (logSaveDetail) Log(successText);
    });
    return !error;
}

void ArchiveManager::SaveTempArchive(const SaveInfo& info) {
    GetSystem<IOSystem>()->WriteAllBytes(files->GetTempPath(info.name), info.bytes);
}

// The old file becomes the backup, then the temporary file takes the regular name. A name saved
// for the first time has no old file and so gets no backup.
void ArchiveManager::MoveTempArchiveToRegular(std::string_view name) {
    const auto io = GetSystem<IOSystem>();
    const Path regular = files->GetFileFullPath(name);
    if (IsThere(regular)) {
        io->MoveFile(regular, files->GetBackupPath(name), true);
        // Were the second move to reach the disk alone, it would replace the only copy of the old file.
        FlushFolder();
    }
    io->MoveFile(files->GetTempPath(name), regular, true);
}

void ArchiveManager::RecoverArchiveFromBackup(std::string_view name) {
    const Path backup = files->GetBackupPath(name);
    // A missing backup is no error. If the move stopped at the second of three files, the third
    // was never moved and its regular file is still the old one. It also lets an interrupted
    // rollback be run again.
    if (IsThere(backup)) GetSystem<IOSystem>()->MoveFile(backup, files->GetFileFullPath(name), true);
}

void ArchiveManager::DeleteBackupArchive(std::string_view name) {
    Remove(files->GetBackupPath(name));
}

bool ArchiveManager::HasMarker(std::string_view marker) const {
    return IsThere(files->GetFileFullPath(marker));
}

void ArchiveManager::WriteMarker(std::string_view marker) {
    GetSystem<IOSystem>()->WriteAllBytes(files->GetFileFullPath(marker), {});
    // The marker must be on disk before the step that relies on it begins.
    FlushFolder();
}

void ArchiveManager::DeleteMarker(std::string_view marker) {
    Remove(files->GetFileFullPath(marker));
}

void ArchiveManager::WriteSaveArchiveLockFile() {
    WriteMarker(LockMarker);
}

void ArchiveManager::DeleteSaveArchiveLockFile() {
    DeleteMarker(LockMarker);
}

void ArchiveManager::WriteSaveArchiveSucceedFile() {
    WriteMarker(SucceedMarker);
}

void ArchiveManager::DeleteSaveArchiveSucceedFile() {
    DeleteMarker(SucceedMarker);
}

// Collects the paths before anything is done with them, so callers can move or delete the files
// without changing a folder that is being walked. Throws if the folder can't be read.
std::vector<Path> ArchiveManager::ListBackups() const {
    std::vector<Path> backups;
    for (const auto& entry : std::filesystem::directory_iterator(files->GetWorkingDir())) {
        if (entry.path().extension() == IOSystem::BACKUP) backups.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the repair take the files in the same order
    // each time.
    std::ranges::sort(backups);
    return backups;
}

// Flushes the folder itself, which is where moves and deletions of its files are recorded.
void ArchiveManager::FlushFolder() const {
    const Path folder = files->GetWorkingDir();
    ThrowIfFailed(Files().Flush(folder), folder);
}

void ArchiveManager::Announce(Step preStep, Step nextStep) {
    SendEvent(SaveArchiveTestEvent{preStep, nextStep});
}

void ArchiveManager::Fail(Failure type, const std::exception_ptr& error) {
    LogError(engine::FormatText(MessageOf(type), TextOf(error)));
    SendEvent(SaveArchiveFailedEvent{type, error});
}

}  // namespace OVLibraryGameData
