#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "support/environment/temporary_folder.hpp"

namespace bench {

/// A fresh engine on the content that the build packed, with folders of its own that go when it ends, a manual clock
/// and a fixed seed. Frames go through the real frame loop, as fast as they can.
class PackedGame {
public:
    /// Other packed content than the game's, such as a benchmark's own.
    explicit PackedGame(engine::Path content = DataFolder());
    ~PackedGame();
    PackedGame(const PackedGame&) = delete;
    PackedGame& operator=(const PackedGame&) = delete;

    /// The game's packed content.
    static engine::Path DataFolder();

    void Tick(int frames = 1, float seconds = FrameSeconds);
    const engine::Path& Folder() const { return folder.Path(); }

    static constexpr float FrameSeconds = 1.0f / 60;

private:
    support::TemporaryFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
};

}  // namespace bench
