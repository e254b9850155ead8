#pragma once

#include "gamedata/tables/config_table.hpp"

namespace torvane {

/// A table that a model takes when it initialises. The models come up before the start checks its tables, so one that
/// is missing then is looked for again when it is first needed, by which time that check has stopped the start.
template <class T>
class KeptTable {
public:
    void Take() { table = ConfigTable<T>::Instance(); }

    ConfigTable<T>& operator*() {
        if (!table) table = &ConfigTable<T>::Required();
        return *table;
    }
    ConfigTable<T>* operator->() { return &**this; }

    /// For a row that must exist: throws `out_of_range` with the table and the key, as `RowOf` does.
    RowPtr<T> Row(const ORVIK::KeyPart auto& key) {
        if (RowPtr<T> row = (**this).Tem(key)) return row;
        throw std::out_of_range(fmt::format("{} has no row \"{}\"", ConfigTable<T>::AssetName(), key));
    }

private:
    ConfigTable<T>* table = nullptr;
};

}  // namespace torvane
