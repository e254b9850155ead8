#pragma once

#include <exception>

namespace OVLibraryGameData {

enum class InvalidArchiveType {
    DeleteBackupArchivesFailed,
    RecoverArchivesFromBackupFailed,
    FilePrefsDeserializeFailed
};

enum class SaveArchiveFailedType {
    None,
    SaveArchiveLocked,
    SerializeFailed,
    SaveTempArchivesFailed,
    MoveTempArchivesToRegularAndBackupFailed,
    RecoverArchivesFromBackupFailed,
    DeleteBackupArchivesFailed,
    /// What an earlier save left could not be cleared away, so this one wrote nothing at all. The type of its own
    /// lets a listener tell it from `DeleteBackupArchivesFailed`, after which the new files are in place.
    SettleLeftoversFailed,
};

enum class SaveArchiveTestStep {
    None,
    SaveTempArchives,
    MoveTempArchivesToRegularAndBackup,
    RecoverArchivesFromBackup,
    DeleteBackupArchives,
};

/// A step of the repair at start-up failed.
struct InvalidArchiveEvent {
    InvalidArchiveType type;
    std::exception_ptr exception;
};

/// `SaveArchiveLocked` only warns: that save goes on.
struct SaveArchiveFailedEvent {
    SaveArchiveFailedType type;
    std::exception_ptr exception;
};

struct SaveArchiveSucceedEvent {
    /// False when saving is switched off and nothing was written.
    bool isSaveEnable;
};

/// Sent at every boundary between the steps of a save.
struct SaveArchiveTestEvent {
    SaveArchiveTestStep preStep;
    SaveArchiveTestStep nextStep;
};

}  // namespace OVLibraryGameData
