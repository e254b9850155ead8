#pragma once

#include <filesystem>

namespace support {

/// A new, empty folder that is removed with all in it when this ends. Tests, the play runner and the benchmarks each
/// keep their data in one, away from the player's own.
class TemporaryFolder {
public:
    TemporaryFolder();
    /// Below that folder instead of the system's temporary one.
    explicit TemporaryFolder(const std::filesystem::path& base);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace support
