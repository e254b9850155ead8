#pragma once

#include <string>

#include "engine/core/global.hpp"
#include "engine/core/listeners.hpp"
#include "framework/core/controller.hpp"

namespace torvane {

/// The first script of the start-up scene. It prepares the process: the log, the bridge, the language and the shell.
class ApplicationScene final : public Velmora::AbstractBehaviourController {
public:
    /// True when the application is paused, for as long as the start-up scene is there to pass it on.
    static inline engine::Listeners<bool> onApplicationPause;
    /// The version without its dots, padded with zeros to four characters.
    static std::string CustomGetConfVersion();

    /// Throws: this script belongs to no module.
    Velmora::IArchitecture* GetArchitecture() const override;

private:
    void OnObjectCreated() override;
    void OnApplicationPause(bool paused) override { onApplicationPause.Send(paused); }
    void Initialize();

    [[maybe_unused]] static inline const bool pauseResets = engine::ResetsWithGlobals(onApplicationPause);
};

}  // namespace torvane
