/*
 * Forwards typed reads, writes and deletions to the engine's one preference store and caches
 * nothing, so a change made through one instance shows at once in another. Setters change the
 * store whatever `allowSave` says; the flag only decides whether `Save` passes the request on.
 * Being static, it holds for all instances together.
 */
#pragma once

#include <stdexcept>

#include "engine/core/global.hpp"
#include "engine/core/preferences.hpp"
#include "framework/persistence/prefs.hpp"

namespace Velmora {

/// `IPrefs` over the engine's preference store, which has its own file and can't list its keys.
class EnginePrefs final : public IPrefs {
public:
    using Interfaces = Implements<IPrefs>;

    /// `Save` does nothing while this is off.
    static inline bool allowSave = true;

    void SetInt(std::string_view key, int value) override { Store().SetInt(key, value); }
    int GetInt(std::string_view key, int fallback) const override { return Store().GetInt(key, fallback); }
    void SetString(std::string_view key, std::string_view value) override { Store().SetString(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return Store().GetString(key, fallback);
    }
    void SetFloat(std::string_view key, float value) override { Store().SetFloat(key, value); }
    float GetFloat(std::string_view key, float fallback) const override { return Store().GetFloat(key, fallback); }

    // Throws because an empty list would tell the caller that the store holds no keys.
    std::vector<std::string> GetAllKeys() const override {
        throw std::logic_error("the engine's preference store can't list its keys");
    }
    bool HasKey(std::string_view key) const override { return Store().HasKey(key); }
    void DeleteKey(std::string_view key) override { Store().DeleteKey(key); }
    void DeleteAll() override { Store().DeleteAll(); }

    void Save() override {
        if (allowSave) Store().Save();
    }
    // Nothing to refresh, as no copy of the values is kept here.
    void Reload() override {}
    void SetPathProvider(std::shared_ptr<IPathProvider>) override {}

private:
    // Needed for its initialiser, which registers `allowSave` with the engine's global reset; its
    // value is never read.
    [[maybe_unused]] static inline const bool allowSaveResets = engine::ResetsWithGlobals(allowSave);

    static engine::PreferenceStore& Store() { return engine::Preferences(); }
};

}  // namespace Velmora
