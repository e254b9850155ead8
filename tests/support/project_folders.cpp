/*
 * Returns the folders that the build defines as SOURCE_FOLDER and BUILD_FOLDER.
 */
#include "support/project_folders.hpp"

namespace support {

std::filesystem::path SourceFolder() {
    return SOURCE_FOLDER;
}

std::filesystem::path BuildFolder() {
    return BUILD_FOLDER;
}

}  // namespace support
