/*
 * Keeps preferences in three in-memory maps and turns each into a run of key and value records, in
 * a file or in a caller's bytes. Getters and setters touch memory alone; `Reload` and `Save` go
 * through `ReadMap` and `SaveMap`, once per map. The path provider must be set before files are
 * used, though reading from given bytes and encoding without writing work without it.
 */
#include "framework/persistence/file_prefs.hpp"

#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
#include "framework/persistence/object_bytes.hpp"

namespace Velmora {
namespace {

constexpr const char* NoProviderText = "PathProvider is NULL";

template <class T>
T ValueOr(const IPrefsValue::Map<T>& map, std::string_view key, T fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

// `/` binds tighter than `+=`, so the suffix lands on the file name: folder `saves` and
// `filePrefs_int` give `saves/filePrefs_int.dat`.
engine::Path FileIn(const engine::Path& folder, std::string_view fileName) {
    return folder / fileName += FilePrefs::FILE_SUFFIX;
}

// The bare `throw` passes on the same exception with its type intact, for callers that catch by
// type.
template <class Action>
void LoggingFailure(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::LogError(error.what());
        throw;
    }
}

}  // namespace

bool FilePrefs::allowSave = true;
const bool FilePrefs::allowSaveResets = engine::ResetsWithGlobals(allowSave);

int FilePrefs::GetInt(std::string_view key, int fallback) const {
    return ValueOr(_intValues, key, fallback);
}

std::string FilePrefs::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(_stringValues, key, std::string(fallback));
}

float FilePrefs::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(_floatValues, key, fallback);
}

// A key held in two maps is listed twice: after `SetInt("a", 1)` and `SetString("a", "x")` the
// result is `a`, `a`.
std::vector<std::string> FilePrefs::GetAllKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _intValues) keys.push_back(entry.first);
    for (const auto& entry : _floatValues) keys.push_back(entry.first);
    for (const auto& entry : _stringValues) keys.push_back(entry.first);
    return keys;
}

bool FilePrefs::HasKey(std::string_view key) const {
    return _intValues.contains(key) || _floatValues.contains(key) || _stringValues.contains(key);
}

void FilePrefs::DeleteKey(std::string_view key) {
    if (key.empty()) return;
    _intValues.erase(key);
    _floatValues.erase(key);
    _stringValues.erase(key);
}

void FilePrefs::DeleteAll() {
    _intValues.clear();
    _floatValues.clear();
    _stringValues.clear();
}

template <class T>
void FilePrefs::ReadMap(Map<T>& map, std::string_view fileName, std::optional<engine::ByteSpan> bytes) {
    map.clear();
    // The map is already empty here, so reading without a provider leaves no values and only logs,
    // whereas writing without one throws.
    if (!bytes && !pathProvider) return engine::LogError(NoProviderText);
    LoggingFailure([&] {
        // Declared outside the branch because the reader's span may point into it for the whole
        // loop. It stays empty for a missing file, which thus reads as no records.
        engine::Bytes stored;
        if (!bytes) {
            const engine::Path file = FileIn(pathProvider->GetLoadPath(), fileName);
            if (engine::FileExists(file)) stored = ORVIK::IO::ReadAllBytes(file);
        }
        for (engine::ByteReader reader(bytes.value_or(stored)); !reader.AtEnd();) {
            // Read in its own statement, since argument order is unspecified and the value could
            // otherwise be read before its key.
            std::string key = reader.ReadString();
            // The last duplicate wins: records a=1, b=2, a=3 leave a=3 and b=2.
            map.insert_or_assign(std::move(key), ReadObject<T>(reader));
        }
    });
}

template <class T>
engine::Bytes FilePrefs::SaveMap(const Map<T>& map, std::string_view fileName, bool writeFile) {
    // No count is written, so the reader relies on the end of the bytes; an empty map gives zero
    // bytes.
    engine::ByteWriter writer;
    for (const auto& [key, value] : map) {
        writer.WriteString(key);
        WriteObject(writer, value);
    }
    if (writeFile) {
        LoggingFailure([&] {
            if (!pathProvider) throw std::logic_error(NoProviderText);
            const engine::Path file = FileIn(pathProvider->GetSavePath(), fileName);
            ORVIK::IO::ThrowIfFailed(engine::WriteFileAtomically(file, writer.Data()), file);
        });
    }
    return writer.Take();
}

// A failed write throws, so the files after it keep their old content. The flag guards this method
// alone: `SaveIntValue(true)` writes regardless.
void FilePrefs::Save() {
    if (!allowSave) return;
    SaveIntValue(true);
    SaveFloatValue(true);
    SaveStringValue(true);
}

// Unsaved changes are dropped, as each map is cleared before its file is read.
void FilePrefs::Reload() {
    ReadIntValues(std::nullopt);
    ReadStringValues(std::nullopt);
    ReadFloatValues(std::nullopt);
}

void FilePrefs::ReadIntValues(std::optional<engine::ByteSpan> bytes) {
    ReadMap(_intValues, INT_FILENAME, bytes);
}

void FilePrefs::ReadStringValues(std::optional<engine::ByteSpan> bytes) {
    ReadMap(_stringValues, STRING_FILENAME, bytes);
}

void FilePrefs::ReadFloatValues(std::optional<engine::ByteSpan> bytes) {
    ReadMap(_floatValues, FLOAT_FILENAME, bytes);
}

engine::Bytes FilePrefs::SaveIntValue(bool writeFile) {
    return SaveMap(_intValues, INT_FILENAME, writeFile);
}

engine::Bytes FilePrefs::SaveFloatValue(bool writeFile) {
    return SaveMap(_floatValues, FLOAT_FILENAME, writeFile);
}

engine::Bytes FilePrefs::SaveStringValue(bool writeFile) {
    return SaveMap(_stringValues, STRING_FILENAME, writeFile);
}

}  // namespace Velmora
