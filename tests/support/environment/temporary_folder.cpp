/*
 * Makes a uniquely named folder and deletes it, contents included, on destruction.
 */
#include "support/environment/temporary_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace support {

TemporaryFolder::TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& base) {
    std::string pattern = base / "torvane-XXXXXX";
    // Replaces the six X in place, so `pattern` is the real path only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "can't make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code to fill, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace support
