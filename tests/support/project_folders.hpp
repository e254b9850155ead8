#pragma once

#include <filesystem>

namespace support {

std::filesystem::path SourceFolder();
/// Holds the programs in bin/ and the packed content in data/.
std::filesystem::path BuildFolder();

}  // namespace support
