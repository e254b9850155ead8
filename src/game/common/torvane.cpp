/*
 * Builds the game's architecture in a fixed order: file utilities, archive, save coordinator,
 * battle systems and, last, the saved models. The battle takes part through static objects whose
 * constructors store a function before `main`; `Init` then calls each one with the game being set
 * up.
 */
#include "game/common/torvane.hpp"

#include "framework/persistence/archive_manager.hpp"
#include "framework/persistence/file_prefs.hpp"
#include "game/common/save_manager.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/user_model.hpp"
#include "game/roles/character_model.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/shop_model.hpp"
#include "game/tasks/task_model.hpp"

namespace torvane {
namespace {

/// Filled before `main`, and the same for every game of the process.
std::vector<void (*)(Torvane&)>& BattleRegistrations() {
    // Created by the first call, so a registration works whichever source file's statics are
    // initialised first.
    static std::vector<void (*)(Torvane&)> registrations;
    return registrations;
}

}  // namespace

RegisterBattleSystems::RegisterBattleSystems(void (*registerSystems)(Torvane&)) {
    BattleRegistrations().push_back(registerSystems);
}

void Torvane::Init() {
    engine::LogInfo("<color=green>Torvane Architecture Init</color>");
    const auto paths = std::make_shared<OVLibraryGameData::ArchivePathProvider>();
    RegisterUtility<Velmora::IPrefs>(std::make_shared<Velmora::FilePrefs>(paths));
    RegisterUtility<Velmora::IPersistentFile>(std::make_shared<Velmora::PersistentFile>(paths));
    RegisterSystem(std::make_shared<OVLibraryGameData::ArchiveManager>());
    RegisterSystem(std::make_shared<SaveManager>());
    // The order of functions from different source files is unspecified, so none may count on
    // another having run.
    for (const auto registerSystems : BattleRegistrations()) registerSystems(*this);
    GameStartDataInit();
}

void Torvane::GameStartDataInit() {
    RegisterModel(std::make_shared<UserModel>());
    RegisterModel(std::make_shared<CharacterModel>());
    RegisterModel(std::make_shared<RoomModel>());
    RegisterModel(std::make_shared<TaskModel>());
    RegisterModel(std::make_shared<GoodsInventoryModel>());
    RegisterModel(std::make_shared<ShopModel>());
}

}  // namespace torvane
