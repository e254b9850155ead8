#pragma once

#include "game/common/torvane.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"
#include "game/roles/character_system.hpp"
#include "game/tasks/task_system.hpp"
#include "support/engine_test.hpp"

namespace torvane {

/// A new game on the small tables of game_test.cpp, with real save files.
class GameTest : public support::EngineTest {
protected:
    GameTest() { StartGame(); }

    /// A new run of the program on the same folders.
    void StartGame();

    static Velmora::IArchitecture& Game() { return Torvane::Interface(); }
    static UserSystem& User() { return *Game().GetSystem<UserSystem>(); }
    static RoomSystem& Rooms() { return *Game().GetSystem<RoomSystem>(); }
    static TaskSystem& Tasks() { return *Game().GetSystem<TaskSystem>(); }
    static CharacterSystem& Characters() { return *Game().GetSystem<CharacterSystem>(); }
    static CharacterModel& Roles() { return *Game().GetModel<CharacterModel>(); }

    static auto Send(auto command) { return Game().SendCommand(command); }
    static std::string Money() { return User().GetMoney().NumText(); }
    static void SetMoney(std::string_view amount) { User().UserData().Money.Value(GiantNum(amount)); }
    static int InBag(int id);

    /// Ends the frame and gives the names of the models that it saved.
    std::string SavedThisFrame();
    engine::Path SaveFile(std::string_view model) const { return folder.Path() / "persistent/game" / model += ".dat"; }
};

}  // namespace torvane
