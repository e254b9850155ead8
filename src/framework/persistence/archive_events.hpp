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
