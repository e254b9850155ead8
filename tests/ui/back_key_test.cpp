/*
 * Starts the game in the map, opens the host's dialog with the Escape key and taps one of its
 * buttons. The first test records the audio to hear whether the tap clicks, the second watches how
 * a save and the quitting follow each other over the frames.
 */
#include "engine/audio/audio_system.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/platform/input.hpp"
#include "game/common/save_manager.hpp"
#include "game/economy/user_model.hpp"
#include "game/flow/shell/voice.hpp"
#include "native/ov_native.hpp"
#include "support/samples.hpp"
#include "ui/game_test.hpp"

namespace torvane {
namespace {

class BackKeyTest : public GameTest {
protected:
    BackKeyTest() { EnterMap(); }

    /// Ends with the frame of the tap.
    void AnswerTheBackKey(const std::string& button) {
        engine::Input().PressKey(engine::Key::Escape);
        engine::Input().ReleaseKey(engine::Key::Escape);
        // The dialog gets four frames to appear before its button is looked up.
        Tick(4);
        const engine::SceneObject* object = engine::Scenes().FindObject("HostDialog/canvas/panel/buttons/" + button);
        ASSERT_TRUE(object);
        const engine::Vec2 middle = ScreenRectOf(object->Require<engine::UiRect>()).Center();
        engine::Input().Press(middle);
        engine::Input().Release(middle);
        Tick(2);
    }
};

TEST_F(BackKeyTest, ATapClicksUnlessSoundsAreSwitchedOff) {
    engine::Audio().StartRecording();
    for (const bool isOn : {true, false}) {
        Voice::SetVoice(isOn);
        AnswerTheBackKey("btnNo");
        TickFor(0.5f);
        // Compared with isOn both ways: a peak above 0 is required in the first round and full
        // silence in the second.
        EXPECT_EQ(support::Peak(engine::Audio().TakeRecording()).x > 0, isOn);
    }
    EXPECT_FALSE(engine::App().HasQuit());
}

TEST_F(BackKeyTest, QuittingFinishesTheSaveOfItsFrame) {
    const engine::Path save = options.dataFolder / "game/s_user.dat";
    ORVIK::OVNative::Instance().OnUserConfirmQuit = [&] {
        // With the old file gone, the one found at the end can only come from the save below.
        std::filesystem::remove(save);
        SaveManager::Instance().Save<UserModel>();
    };
    AnswerTheBackKey("btnYes");
    // Two frames after the tap the game still runs; the next one quits it.
    EXPECT_FALSE(engine::App().HasQuit());
    Tick();
    EXPECT_TRUE(engine::App().HasQuit());
    EXPECT_TRUE(engine::FileExists(save));
}

}  // namespace
}  // namespace torvane
