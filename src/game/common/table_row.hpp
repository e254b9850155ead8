#pragma once

#include "gamedata/tables/config_table.hpp"

namespace torvane {

/// For a row that must exist in a table that a model holds: throws `out_of_range` with the table and the key, as
/// `RowOf` does.
template <class T>
RowPtr<T> RowIn(ConfigTable<T>& table, const ORVIK::KeyPart auto& key) {
    if (RowPtr<T> row = table.Tem(key)) return row;
    throw std::out_of_range(fmt::format("{} has no row \"{}\"", ConfigTable<T>::AssetName(), key));
}

}  // namespace torvane
