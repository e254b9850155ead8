#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.hpp"
#include "framework/core/members.hpp"

namespace Velmora {

/// Names the folders that a utility writes to and reads from.
class IPathProvider {
public:
    virtual ~IPathProvider() = default;

    virtual engine::Path GetSavePath() const = 0;
    virtual engine::Path GetLoadPath() const = 0;
};

/// Small values by key. A bool is the integer 1 or 0, and any other integer reads as false.
class IPrefs : public IUtility {
public:
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;

    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback ? 1 : 0) == 1; }

    virtual std::vector<std::string> GetAllKeys() const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual void Save() = 0;
    virtual void Reload() = 0;
    virtual void SetPathProvider(std::shared_ptr<IPathProvider> provider) = 0;
};

}  // namespace Velmora
