#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/resources/asset_bundle.hpp"
#include "engine/scene/scene_object.hpp"
#include "support/environment/temporary_folder.hpp"

namespace support {

/// A fresh engine with a manual clock, a fixed seed and folders of its own, driven through the real frame loop. An
/// exception that the engine caught fails the test, unless the test has taken that line from `log`.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Shuts the engine down and brings it up again on the same folders, as a second run of the program would.
    void Restart();

    void Tick(int frames = 1, float seconds = FrameSeconds);
    void TickFor(float seconds);
    /// False when the condition still fails after that much game time.
    bool TickUntil(const std::function<bool()>& condition, float seconds = 10);
    /// For work on other threads: frames pass at about the pace of the wall clock.
    bool WaitUntil(const std::function<bool()>& condition, float realSeconds = 20);
    /// Runs the routine to its end, at the pace of `WaitUntil`.
    bool Run(engine::Routine routine, float realSeconds = 20);

    /// Instantiates an object written as in a template, without the packer's `use`.
    static engine::SceneObject& Spawn(std::string_view yaml, engine::SceneObject* parent = nullptr);
    /// Makes these the built-in store.
    static void SetBuiltIn(std::vector<engine::AssetRecord> records);

    TemporaryFolder folder;
    engine::LogCapture log;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();

private:
    void BringUp();
};

engine::Value Yaml(std::string_view text);

/// These fail the test when they can't. Writing creates the folders on the way.
std::string ReadText(const engine::Path& file);
void WriteText(const engine::Path& file, std::string_view text);

}  // namespace support
