/*
 * Gives models the archive's root without a circular include between the headers.
 */
#include "framework/persistence/managed_model.hpp"

#include "framework/persistence/archive_manager.hpp"

namespace OVLibraryGameData {

engine::Path ArchiveFolder() {
    return ArchiveManager::RootPath();
}

}  // namespace OVLibraryGameData
