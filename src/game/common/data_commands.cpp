#include "game/common/data_commands.hpp"

#include "base/extensions/folder_extensions.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_model.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"
#include "game/shop/buy_call_system.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/shop_model.hpp"
#include "gamedata/tables/all_tables.hpp"
#include "native/purchases/iap_system.hpp"

namespace torvane {

using OVLibraryGameData::ArchiveManager;

void InitModelDataCmd::OnExecute() {
    Log("初始化本地存档");
    RequireAllTables();
    GetModel<UserModel>()->LoadData();
    SendCommand<CheckGameDataCmd>();
    GetModel<CharacterModel>()->LoadData();
    GetModel<RoomModel>()->LoadData();
    GetModel<GoodsInventoryModel>()->LoadData();
    GetModel<ShopModel>()->LoadData();
}

void CheckGameDataCmd::OnExecute() {
    const auto user = GetSystem<UserSystem>();
    const int version = user->GetGameDataVersion();
    Log(fmt::format("GameDataVersion={}", version));
    if (version != 0) return;

    LogError("need clear data");
    const engine::Path root = ArchiveManager::RootPath();
    // While an interrupted save has not been put right, a missing user file doesn't prove a first run. The archive
    // makes the folder again when it next needs it.
    if (engine::FolderExists(root) && !GetSystem<ArchiveManager>()->HasUnsettledSave())
        ORVIK::Extensions::DeleteDirectory(root);
    GetModel<UserModel>()->SetNewData();
    user->SetGameDataVersion(UserModel::CurrentDataVersion);
}

void InitSystemDataCmd::OnExecute() {
    GetSystem<UserSystem>()->InitUserData();
    GetSystem<RoomSystem>()->InitRoomData();
    // Listening before the store comes up, which may at once report a purchase left over from the last run.
    GetSystem<BuyCallSystem>();
    // Nothing else makes the store's side before the first purchase, and until it is there the shop has no store
    // prices to show.
    GetSystem<ORVIK::IAPSystem>();
}

}  // namespace torvane
