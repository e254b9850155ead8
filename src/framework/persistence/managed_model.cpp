#include "framework/persistence/managed_model.hpp"

#include "framework/persistence/archive_manager.hpp"

namespace OVLibraryGameData {

engine::Path IManagedModel::GetParentPath() const {
    return ArchiveManager::RootPath();
}

}  // namespace OVLibraryGameData
