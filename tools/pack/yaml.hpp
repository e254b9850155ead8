#pragma once

#include <string>

#include "engine/core/value.hpp"

namespace pack {

/// Every value remembers the file and its line. Throws `ContentError`, also for a key that stands twice in one map.
engine::Value ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace pack
