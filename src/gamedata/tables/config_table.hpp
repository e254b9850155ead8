#pragma once

#include "base/settings/language.hpp"
#include "engine/core/type_name.hpp"
#include "gamedata/tables/table_row.hpp"

namespace torvane {

/// The part of a table that doesn't depend on its row type.
class ConfigTableBase {
protected:
    /// Logs an error instead of calling `load` when the built-in store has nothing at the path.
    static void WithAssetBytes(std::string_view path, const std::function<void(engine::ByteSpan)>& load);
    /// Logs an error when there are none.
    static bool HasBytes(engine::ByteSpan bytes);
    /// The language of the settings, in lower case.
    std::string_view FormattedLanguage();

private:
    ORVIK::OVLanguage currentLanguage{};
    std::string formattedLanguage;
};

/// The process's one table of rows `T`, loaded from the built-in store when it is first asked for.
template <class T>
class ConfigTable final : public ORVIK::TableCollection<T>, public ORVIK::IRawData, ConfigTableBase {
    using Base = ORVIK::TableCollection<T>;

public:
    using typename Base::KeyMap;
    using typename Base::Rows;

    static std::string AssetName() { return "Config/" + engine::TypeName<T>() + "Byte"; }

    /// Null, with an error logged, when the asset is missing or empty.
    static ConfigTable* Instance() {
        LoadDefault();
        return _instance.get();
    }

    /// Throws with the table's name when it is missing.
    static ConfigTable& Required() {
        if (ConfigTable* table = Instance()) return *table;
        throw std::runtime_error("the table " + AssetName() + " is missing");
    }

    static void LoadDefault() {
        if (!_instance) Reload(AssetName());
    }

    template <RowTypeOf<T> Made = T>
    static void Reload(std::string_view path, std::string_view key = {}) {
        WithAssetBytes(path, [&](engine::ByteSpan bytes) { ReloadByBytes<Made>(bytes, key); });
    }

    /// A malformed stream throws `FormatError` and changes nothing. A key that stands twice fails the first lookup by
    /// key with a `FormatError`, and the later ones with `out_of_range`, until the next load; the rows themselves are
    /// all read. With a key the rows are also entered under that name, for `ConfigConstants::CustomKey`.
    template <RowTypeOf<T> Made = T>
    static void ReloadByBytes(engine::ByteSpan bytes, std::string_view key = {}) {
        if (!HasBytes(bytes)) return;
        Rows rows;
        try {
            engine::ByteReader reader(bytes);
            rows.resize(TableStream::ReadCount(reader));
            for (auto& row : rows) row = T::template FromBytes<Made>(reader);
        } catch (const engine::FormatError& error) {
            throw engine::FormatError(AssetName() + ": " + error.what());
        }

        static_cast<void>(instanceResets);
        if (!_instance) _instance = std::make_unique<ConfigTable>();
        ConfigTable& table = *_instance;
        table.data = std::move(rows);
        table._dataRawDic.reset();
        table._dataDic.reset();
        if (!key.empty()) table.MsData().emplace(key, RowsByKey(table.data));
    }

    /// Works on the process's one table, whichever it is called on.
    void Unload(std::string_view key) {
        if (_instance) _instance->MsData().erase(std::string(key));
    }

    void WriteToStream(engine::ByteWriter& writer) const override {
        TableStream::WriteCount(writer, data.size());
        for (const auto& row : data) row->WriteToStream(writer);
    }

    /// In stream order.
    Rows data;

private:
    /// The process's one table, none until a load gets past its checks; none again at every reset.
    static inline std::unique_ptr<ConfigTable> _instance;
    static inline const bool instanceResets = engine::ResetsWithGlobals(_instance);

    engine::StringMap<Rows>& RawData() override {
        if (!this->_dataRawDic) this->_dataRawDic.emplace().emplace(Base::DefaultLanguage, data);
        return *this->_dataRawDic;
    }

    /// A key twice leaves the maps without the "english" one, which the lookups then miss.
    engine::StringMap<KeyMap>& MsData() override {
        if (!this->_dataDic) this->_dataDic.emplace().emplace(Base::DefaultLanguage, RowsByKey(data));
        return *this->_dataDic;
    }

    std::string_view GetLanguage() override { return FormattedLanguage(); }

    static KeyMap RowsByKey(const Rows& rows) {
        KeyMap map;
        for (const auto& row : rows) {
            if (!map.emplace(row->key, row).second) {
                throw engine::FormatError(fmt::format("{} has the key \"{}\" twice", AssetName(), row->key));
            }
        }
        return map;
    }
};

template <class T>
using RowPtr = std::shared_ptr<const T>;

/// Null when the table has no such row.
template <class T>
RowPtr<T> FindRow(const ORVIK::KeyPart auto& key) {
    return ConfigTable<T>::Required().Tem(key);
}

/// For a row that must exist: throws `out_of_range` with the table and the key.
template <class T>
RowPtr<T> RowOf(const ORVIK::KeyPart auto& key) {
    if (RowPtr<T> row = FindRow<T>(key)) return row;
    throw std::out_of_range(fmt::format("{} has no row \"{}\"", ConfigTable<T>::AssetName(), key));
}

template <class T>
const std::vector<RowPtr<T>>& RowsOf() {
    return ConfigTable<T>::Required().data;
}

/// A cell that holds a number as text, such as a key. Throws `invalid_argument` when it holds something else.
template <class Number = int>
Number NumberIn(std::string_view cell) {
    if (const auto number = engine::ParseNumber<Number>(cell)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", cell));
}

}  // namespace torvane
