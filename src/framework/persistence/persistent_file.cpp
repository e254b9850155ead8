/*
 * Performs the file steps of a save by renaming between a name's regular, temporary and backup
 * paths. Errors become a log line and false, which lets `&&` stop a sequence at its first failure.
 * The public `Delete` throws instead.
 */
#include "framework/persistence/persistent_file.hpp"

namespace Velmora {
namespace {

using engine::Files;
using engine::Path;

bool Succeeded(std::error_code error, const Path& file) {
    if (error) engine::LogError(error.message() + ": " + file.string());
    return !error;
}

bool Delete(const Path& file) {
    return Succeeded(Files().Remove(file), file);
}

// The target goes first: whatever a crash leaves between the two steps, the source still holds its bytes.
bool MoveIfPresent(const Path& from, const Path& to) {
    return !engine::FileExists(from) || (Delete(to) && Succeeded(Files().Rename(from, to), from));
}

}  // namespace

bool PersistentFile::MoveTempAsRegular(std::string_view fileName) {
    const Path regular = GetFileFullPath(fileName);
    const Path temp = GetTempPath(fileName);
    // The old file must become the backup before the temporary one takes its name. If the second
    // rename fails, `RecoverFromBackup` can still restore the old file.
    return MoveIfPresent(regular, GetBackupPath(fileName)) && Succeeded(Files().Rename(temp, regular), temp);
}

bool PersistentFile::RecoverFromBackup(std::string_view fileName) {
    // Without a backup the regular file isn't touched, so repeating a finished recovery changes
    // nothing.
    return MoveIfPresent(GetBackupPath(fileName), GetFileFullPath(fileName));
}

bool PersistentFile::DeleteBackup(std::string_view fileName) {
    const Path backup = GetBackupPath(fileName);
    return Succeeded(Files().Remove(backup), backup);
}

void PersistentFile::Delete(std::string_view fileName) {
    const Path file = _pathProvider->GetSavePath() / fileName += FILE_SUFFIX;
    ORVIK::IO::ThrowIfFailed(Files().Remove(file), file);
}

bool PersistentFile::WriteFile(const Path& file, engine::ByteSpan bytes) {
    return Succeeded(engine::WriteFileAtomically(file, bytes), file);
}

}  // namespace Velmora
