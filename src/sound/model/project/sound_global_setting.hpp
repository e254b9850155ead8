#pragma once

#include <string>

#include "engine/scene/field_codecs.hpp"

namespace OVLibrarySound {

/// Says where the sound project lies and whether the library logs. It comes from the built-in store.
class SoundGlobalSetting final : public engine::Asset {
public:
    static void Describe(engine::Fields<SoundGlobalSetting>& fields);

    /// When the store has none, that is logged once and the defaults serve, with the root every packed project uses.
    static SoundGlobalSetting& Instance();
    /// The setting as loaded, or the defaults; null until the first `Instance`, and again after a new game.
    static std::shared_ptr<SoundGlobalSetting> mInstance;

    const std::string& RootPath() const { return rootPath; }
    /// A loaded setting has nothing to set up.
    void Init() {}
    /// Makes it the setting of a new project.
    void Reset();
    void DefaultInit(std::string path) { rootPath = std::move(path); }
    void VerifyPath(std::string path) { rootPath = std::move(path); }

    /// While it is on, plays of a container that has children aren't limited.
    bool audioLog = false;
    float timeToBGM = 15;
    /// Ends in "/". A stored setting names it; without one the project's paths can't be built.
    std::string rootPath;
    std::string soundUpmPath;
};

}  // namespace OVLibrarySound
