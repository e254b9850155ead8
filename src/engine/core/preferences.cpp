/*
 * Keeps typed values in a map, read from one file at construction and written back whole by
 * `Save`. The file holds a CRC-32 of all that follows it, then for each key the key, a type byte
 * and the value. Setting and deleting touch only the map and `changed`, without which `Save`
 * writes nothing.
 */
#include "engine/core/preferences.hpp"

#include <fmt/format.h>

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"

namespace engine {

PreferenceStore::PreferenceStore(Path path) : file(std::move(path)) {
    Bytes content;
    if (Files().Read(file, content)) return;
    try {
        Parse(content);
    } catch (const FormatError& error) {
        // `Parse` stores records as it goes, so those read before the error have to be dropped.
        values.clear();
        LogWarning(fmt::format("{} is damaged ({}); using the default preferences", file.string(), error.what()));
    }
}

void PreferenceStore::Parse(ByteSpan content) {
    ByteReader reader(content);
    const auto checksum = reader.Read<std::uint32_t>();
    if (checksum != Crc32(content.last(reader.Remaining()))) throw FormatError("wrong checksum");
    while (!reader.AtEnd()) {
        Stored& value = values[reader.ReadString()];
        // This byte is the index of the type in `Stored`, as `Save` writes it; reordering the
        // variant would misread existing files.
        switch (reader.Read<std::uint8_t>()) {
            case 0: value = reader.Read<int>(); break;
            case 1: value = reader.Read<float>(); break;
            case 2: value = reader.ReadString(); break;
            default: throw FormatError("unknown type of value");
        }
    }
}

void PreferenceStore::Set(std::string_view key, Stored value) {
    const auto [place, added] = values.try_emplace(std::string(key));
    // A new key starts as the int 0, so setting it to 0 shows no difference; `added` makes that
    // count as a change.
    changed |= added || place->second != value;
    place->second = std::move(value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void PreferenceStore::DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

bool PreferenceStore::Save() {
    if (!changed) return true;
    ByteWriter records;
    for (const auto& [key, value] : values) {
        records.WriteString(key);
        records.Write(static_cast<std::uint8_t>(value.index()));
        if (const auto* whole = std::get_if<int>(&value)) records.Write(*whole);
        if (const auto* real = std::get_if<float>(&value)) records.Write(*real);
        if (const auto* text = std::get_if<std::string>(&value)) records.WriteString(*text);
    }
    ByteWriter content;
    content.Write(Crc32(records.Data()));
    content.WriteBytes(records.Data());

    if (const std::error_code error = WriteFileAtomically(file, content.Data())) {
        LogError(fmt::format("Can't write {}: {}", file.string(), error.message()));
        return false;
    }
    // Cleared only after the write has succeeded, so a failed save is tried again.
    changed = false;
    return true;
}

PreferenceStore& Preferences() {
    // `ResetGlobals` destroys the store, so a reference must not be kept across it; the next call
    // reads the file anew.
    return Global<PreferenceStore>();
}

}  // namespace engine
