#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.hpp"

namespace pack {

struct CsvRecord {
    engine::Origin origin;
    std::vector<std::string> cells;
};

/// Cells are parted by commas. One in double quotes may hold commas, line breaks and doubled quotes. Empty lines and
/// lines that start with "#" are skipped. Throws `ContentError`.
std::vector<CsvRecord> ParseCsv(std::string_view text, engine::Origin origin);

}  // namespace pack
