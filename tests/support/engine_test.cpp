/*
 * Brings the engine up in a known state, advances it frame by frame and turns logged exceptions
 * into test failures. Every wait comes down to `Tick`: some count frames of game time, others pass
 * on the real time that went by. The temporary folder and the clock belong to the fixture and so
 * outlast a restart.
 */
#include "support/engine_test.hpp"

#include <thread>

#include "engine/core/random.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"
#include "pack/yaml.hpp"

namespace support {

EngineTest::EngineTest() {
    BringUp();
}

EngineTest::~EngineTest() {
    engine::Application::ShutDown();
    // Taken after the shutdown, so exceptions logged during it count too. Plain errors are only
    // printed, and only for a test that has failed.
    for (const engine::LogLine& line : log.Take()) {
        if (line.level == engine::LogLevel::Exception) ADD_FAILURE() << line.text;
        if (line.level == engine::LogLevel::Error && HasFailure()) std::cout << "logged: " << line.text << '\n';
    }
}

void EngineTest::BringUp() {
    engine::SetLogEnabled(false);
    engine::Time::SetSource(clock);
    engine::SeedRandom(1);
    engine::Folders& folders = engine::AppFolders();
    folders = {folder.Path() / "persistent", folder.Path() / "read-only", folder.Path() / "temporary"};
    for (const auto& path : {folders.persistent, folders.readOnly, folders.temporary}) {
        // A folder that exists already is left as it is, which lets files survive `Restart`.
        std::filesystem::create_directories(path);
    }
}

void EngineTest::Restart() {
    engine::Application::ShutDown();
    BringUp();
}

void EngineTest::Tick(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) engine::App().Tick(seconds);
}

void EngineTest::TickFor(float seconds) {
    // Rounds to whole frames: 0.07 s is 4.2 frames and runs 4, while less than half a frame runs
    // none.
    Tick(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::TickUntil(const std::function<bool()>& condition, float seconds) {
    // Checks before each frame, so a condition that already holds costs none; 1 s allows at most
    // 60 frames.
    for (auto left = std::lround(seconds / FrameSeconds); left > 0 && !condition(); --left) Tick();
    return condition();
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float realSeconds) {
    using Wall = std::chrono::steady_clock;
    const auto deadline = Wall::now() + std::chrono::duration<float>(realSeconds);
    for (auto last = Wall::now(); !condition() && last < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Each frame is given the real time since the one before, sleep and work included.
        const auto before = std::exchange(last, Wall::now());
        Tick(1, std::chrono::duration<float>(last - before).count());
    }
    return condition();
}

bool EngineTest::Run(engine::Routine routine, float realSeconds) {
    const engine::Referable owner;
    const engine::RoutineHandle handle = engine::StartRoutine(owner, std::move(routine));
    return WaitUntil([&] { return !handle.IsRunning(); }, realSeconds);
}

engine::SceneObject& EngineTest::Spawn(std::string_view yaml, engine::SceneObject* parent) {
    return engine::ObjectTemplate(Yaml(yaml)).Instantiate(parent);
}

void EngineTest::SetBuiltIn(std::vector<engine::AssetRecord> records) {
    engine::Resources().SetBuiltIn(std::make_shared<engine::AssetBundle>("builtin", std::move(records)));
}

engine::Value Yaml(std::string_view text) {
    return pack::ParseYaml(std::string(text), "test.yaml");
}

std::string ReadText(const engine::Path& file) {
    engine::Bytes content;
    // A failed read is recorded but doesn't stop the test, which goes on with what `content`
    // holds.
    EXPECT_FALSE(engine::FileOperations().Read(file, content)) << file;
    return std::string(engine::AsText(content));
}

void WriteText(const engine::Path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    EXPECT_FALSE(engine::FileOperations().Write(file, engine::AsBytes(text))) << file;
}

}  // namespace support
