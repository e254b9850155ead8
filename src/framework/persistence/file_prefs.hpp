#pragma once

#include <optional>

#include <tsl/ordered_map.h>

#include "engine/core/strings.hpp"
#include "framework/persistence/prefs.hpp"

namespace Velmora {

/// Preferences whose three maps can be read and replaced whole. A key may be in several of them.
class IPrefsValue : public IPrefs {
public:
    template <class T>
    using Map = tsl::ordered_map<std::string, T, engine::StringHash, std::equal_to<>>;

    virtual Map<int>& IntValues() = 0;
    virtual Map<float>& FloatValues() = 0;
    virtual Map<std::string>& StringValues() = 0;
};

/// Preferences whose maps can be taken from bytes, or from their files when none are given, and turned into bytes.
class IPrefsRaw : public IPrefsValue {
public:
    virtual void ReadIntValues(std::optional<engine::ByteSpan> bytes) = 0;
    virtual void ReadStringValues(std::optional<engine::ByteSpan> bytes) = 0;
    virtual void ReadFloatValues(std::optional<engine::ByteSpan> bytes) = 0;

    virtual engine::Bytes SaveIntValue(bool writeFile) = 0;
    virtual engine::Bytes SaveFloatValue(bool writeFile) = 0;
    virtual engine::Bytes SaveStringValue(bool writeFile) = 0;
};

/// Keeps each map in a file of key and value records. A failure to read or write is logged and thrown; a map that was
/// being read keeps the records before the fault.
class FilePrefs final : public IPrefsRaw {
public:
    using Interfaces = Implements<IPrefs, IPrefsValue, IPrefsRaw>;

    static constexpr std::string_view INT_FILENAME = "filePrefs_int";
    static constexpr std::string_view STRING_FILENAME = "filePrefs_string";
    static constexpr std::string_view FLOAT_FILENAME = "filePrefs_float";
    static constexpr std::string_view FILE_SUFFIX = ".dat";

    /// `Save` does nothing while this is off.
    static bool allowSave;

    explicit FilePrefs(std::shared_ptr<IPathProvider> provider = nullptr) : pathProvider(std::move(provider)) {}

    void SetInt(std::string_view key, int value) override { _intValues[std::string(key)] = value; }
    int GetInt(std::string_view key, int fallback) const override;
    void SetString(std::string_view key, std::string_view value) override { _stringValues[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetFloat(std::string_view key, float value) override { _floatValues[std::string(key)] = value; }
    float GetFloat(std::string_view key, float fallback) const override;

    std::vector<std::string> GetAllKeys() const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Save() override;
    void Reload() override;
    void SetPathProvider(std::shared_ptr<IPathProvider> provider) override { pathProvider = std::move(provider); }

    Map<int>& IntValues() override { return _intValues; }
    Map<float>& FloatValues() override { return _floatValues; }
    Map<std::string>& StringValues() override { return _stringValues; }

    void ReadIntValues(std::optional<engine::ByteSpan> bytes) override;
    void ReadStringValues(std::optional<engine::ByteSpan> bytes) override;
    void ReadFloatValues(std::optional<engine::ByteSpan> bytes) override;

    engine::Bytes SaveIntValue(bool writeFile) override;
    engine::Bytes SaveFloatValue(bool writeFile) override;
    engine::Bytes SaveStringValue(bool writeFile) override;

private:
    template <class T>
    void ReadMap(Map<T>& map, std::string_view fileName, std::optional<engine::ByteSpan> bytes);
    template <class T>
    engine::Bytes SaveMap(const Map<T>& map, std::string_view fileName, bool writeFile);

    static const bool allowSaveResets;

    Map<int> _intValues;
    Map<float> _floatValues;
    Map<std::string> _stringValues;
    std::shared_ptr<IPathProvider> pathProvider;
};

}  // namespace Velmora
