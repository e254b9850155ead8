/*
 * Checks how the game starts, saves and changes scene, and what the player is told when that
 * fails. The fixture enters nothing by itself, so a case can first spoil the disk or the save
 * folder and then call Launch, or go straight in with EnterMap.
 */
#include <fstream>

#include "engine/canvas/text.hpp"
#include "game/common/loading_scene_model.hpp"
#include "ui/game_test.hpp"

namespace torvane {
namespace {

using testing::HasSubstr;

class StartUpTest : public GameTest {
protected:
    // Empty when there is no notice, so a check for its words fails instead of dereferencing null.
    static std::string Notice() {
        const engine::SceneObject* notice = engine::Scenes().FindObject("noticeText");
        return notice ? notice->Require<engine::Text>().GetText() : "";
    }
};

TEST_F(StartUpTest, EntersTheMapAndSavesEveryThirtySeconds) {
    EnterMap();
    EXPECT_EQ(engine::Scenes().Active().Name(), "Zone_1");
    EXPECT_FALSE(engine::Scenes().Find("Startup"));
    EXPECT_TRUE(engine::Scenes().FindObject("_OVLibrary_"));

    const engine::Path save = options.dataFolder / "game/s_room.dat";
    // A save made on the way in is removed, so the file can come back only through a later one:
    // none within 27 seconds, one by 30.
    std::filesystem::remove(save);
    TickFor(27);
    EXPECT_FALSE(engine::FileExists(save));
    TickFor(3);
    EXPECT_TRUE(engine::FileExists(save));
}

TEST_F(StartUpTest, AFullDiskStopsTheLaunchAndSaysSo) {
    struct FullDisk : engine::FileOperations {
        std::error_code FreeSpace(const engine::Path&, std::uint64_t& byteCount) override {
            byteCount = 1000;
            // An empty error code means success, so the launch gets the 1000 bytes as a valid
            // reading.
            return {};
        }
    };
    engine::SetFileOperations(std::make_shared<FullDisk>());
    Launch();
    TickFor(2);
    EXPECT_THAT(Notice(), HasSubstr("not enough free space"));
    EXPECT_TRUE(log.Contains("LaunchEvents.FailedEvent  ErrorCode DiskFull"));
    EXPECT_FALSE(engine::Scenes().Find("Zone_1"));
}

TEST_F(StartUpTest, AStartThatCannotGoOnSaysWhyRatherThanWaitingOnTheCurtain) {
    // A file where the save folder should be: the saved data can be neither read nor written.
    std::filesystem::create_directories(options.dataFolder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // launch.
    std::ofstream(options.dataFolder / "game") << "not a folder";
    Launch();
    TickFor(3);
    EXPECT_THAT(Notice(), HasSubstr("The game could not be started."));
    EXPECT_THAT(Notice(), HasSubstr("File exists"));
    EXPECT_FALSE(engine::Scenes().Find("Zone_1"));
    EXPECT_TRUE(log.Contains("File exists"));
    log.Take();
}

TEST_F(StartUpTest, ASceneThatCannotBeLoadedIsNotCompleted) {
    EnterMap();
    // Asking for the scene that is already current starts no load, so the controller is not busy
    // even without a tick.
    SceneController::Instance()->LoadScene("Zone_1");
    EXPECT_FALSE(SceneController::Instance()->IsBusy());

    SceneController::Instance()->LoadScene("Zone_99");
    TickFor(3);
    EXPECT_THAT(Notice(), HasSubstr("FileLost"));
    EXPECT_TRUE(engine::Scenes().FindObject("btnAction"));
    EXPECT_EQ(SceneController::Instance()->CurrentScene(), "Zone_1");
}

TEST_F(StartUpTest, AStepWithNothingToLoadFillsItsShareOfTheBar) {
    EnterMap();
    LoadingSceneModel::ResetData();
    // Zero of zero: a plain float 0 / 0 is NaN, which equals no value, so the step has to count as
    // complete.
    SceneController::Instance()->OnProgress("", 0, 0);
    EXPECT_FLOAT_EQ(LoadingSceneModel::Value(), SceneController::LOADING_CAST);
}

}  // namespace
}  // namespace torvane
