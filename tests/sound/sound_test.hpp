#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "sound/runtime/sound_manager.hpp"
#include "support/engine_test.hpp"
#include "support/samples.hpp"

namespace OVLibrarySound {

/// The project in content/, launched, with the mixer's output recorded. Each test must leave nothing playing.
class SoundTest : public support::EngineTest {
protected:
    explicit SoundTest(const engine::Path& content = {}, bool isRuntimeBuilt = true) {
        Launch(content, isRuntimeBuilt);
    }
    void TearDown() override;

    /// The runtime is built by `SoundInit` unless the test leaves that to the first call that reaches it.
    void Launch(const engine::Path& content = {}, bool isRuntimeBuilt = true);
    static void Do(std::string_view event) { ASSERT_TRUE(SoundManager::ExecuteEvent(event)) << event; }
    static bool IsPlaying();

    std::vector<engine::Vec2> Record(float seconds);
    /// Left and right, when a change has had time to take effect.
    engine::Vec2 Level() { return Record(0.07f).back(); }
    /// Which of the clips a, b and c play, one after another, until all is quiet.
    std::string Heard();

    /// The project's sound bundle gives way, in memory, to one that holds only game syncs of these fields, or nothing
    /// at all. Nothing is read anew until the caller says so.
    static void ReplaceSoundBundleWithGameSyncs(const std::optional<engine::Value>& fields);
};

}  // namespace OVLibrarySound
