#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/files.hpp"

namespace engine {

/// Small flags and counters by key, in one file of the persistent folder. A key holds one value of one type; asked for
/// as another type it gives the default. Changes reach the disk with `Save`, which the engine also calls at quit.
class PreferenceStore {
public:
    /// A file that is missing or damaged gives an empty store.
    explicit PreferenceStore(Path file = AppFolders().persistent / "preferences.dat");

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return Get(key, std::string(fallback));
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A failure is logged and leaves the old file; the next save tries again.
    bool Save();

private:
    using Stored = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Stored value);
    void Parse(ByteSpan content);

    Path file;
    std::map<std::string, Stored, std::less<>> values;
    bool changed = false;
};

PreferenceStore& Preferences();

}  // namespace engine
