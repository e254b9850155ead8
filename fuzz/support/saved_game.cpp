#include "support/saved_game.hpp"

#include "engine/scene/application.hpp"
#include "framework/persistence/archive_manager.hpp"
#include "game/common/data_commands.hpp"
#include "game/common/game_util.hpp"
#include "game/common/torvane.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_model.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/shop_commands.hpp"
#include "game/shop/shop_model.hpp"
#include "game/tasks/task_model.hpp"
#include "game/tasks/task_system.hpp"

namespace fuzz {
namespace {

using namespace torvane;

Velmora::IArchitecture& Game() {
    return Torvane::Interface();
}

engine::Path SaveFolder() {
    return OVLibraryGameData::ArchiveManager::RootPath();
}

void LoadAndPlay() {
    Game().SendCommand(InitModelDataCmd());
    Game().SendCommand(InitSystemDataCmd());
    RoomSystem& rooms = *Game().GetSystem<RoomSystem>();
    rooms.UpdateIncome(30);
    for (const auto& [id, room] : rooms.RoomDataDic) {
        rooms.GetRoomIncome(id);
        rooms.GetUpdateNextInfo(id, true);
    }
    TaskSystem& tasks = *Game().GetSystem<TaskSystem>();
    tasks.InitTaskData();
    tasks.TaskRefreshToNext(0);
    Game().GetModel<CharacterModel>()->GetCharacterListFullByJob(1);
    Game().SendCommand(UpdateShopCMD());
    GameUtil::SaveAllGameData();
    engine::App().Tick(0);
}

SaveFiles ReadSaveFolder(const engine::Path& folder) {
    SaveFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
}

/// Whether the model takes the bytes, read as a start of the game reads its file, with nothing else of the game up:
/// the model is initialised first, as the game initialises it before it loads, so that it holds its tables.
template <class Model>
bool Takes(engine::ByteSpan bytes) {
    const FreshEngine engine;
    Model model;
    model.SetArchitecture(Game());
    model.Init();
    try {
        model.FromBytes(bytes);
    } catch (const engine::FormatError&) {
        return false;
    }
    return true;
}

using Reader = bool (*)(engine::ByteSpan);

template <class... Models>
std::map<std::string, Reader> ReadersOf() {
    return {{Models().GetModelName(), &Takes<Models>}...};
}

Reader ReaderOf(const std::string& model) {
    static const std::map<std::string, Reader> readers =
        ReadersOf<UserModel, RoomModel, TaskModel, CharacterModel, GoodsInventoryModel, ShopModel>();
    return readers.at(model);
}

}  // namespace

const SaveFiles& PlayedGame() {
    static const SaveFiles files = [] {
        FreshEngine engine;
        LoadAndPlay();
        Game().GetSystem<UserSystem>()->UserData().Money.Value(GiantNum("12.5K"));
        LoadAndPlay();
        return ReadSaveFolder(SaveFolder());
    }();
    return files;
}

void StartGameOn(const SaveFiles& files) {
    engine::Path folder;
    {
        FreshEngine engine;
        for (const auto& [name, bytes] : files) WriteFile(SaveFolder() / name, bytes);
        LoadAndPlay();
        folder = SaveFolder();
    }
    // What the first start kept, a second start must take as it is.
    const SaveFiles kept = ReadSaveFolder(folder);
    FreshEngine engine;
    engine::LogCapture errors(engine::LogLevel::Error);
    for (const auto& [name, bytes] : kept) WriteFile(SaveFolder() / name, bytes);
    LoadAndPlay();
    for (const engine::LogLine& line : errors.Take()) {
        if (line.text.find("is damaged") != std::string::npos)
            Fault("a save that the game wrote is refused: " + line.text);
    }
}

void FuzzSaveFile(const std::string& model, engine::ByteSpan bytes) {
    // A file that its model refuses costs a start only that model's progress, as starts on damaged folders show; the
    // whole game starts only on a file that the model took, whose content the rules then have to cope with.
    if (!ReaderOf(model)(bytes)) return;
    SaveFiles files = PlayedGame();
    files[model + ".dat"] = engine::ToBytes(bytes);
    StartGameOn(files);
}

void WriteSaveSeed(const engine::Path& folder, const std::string& model) {
    WriteSeed(folder, model, PlayedGame().at(model + ".dat"));
}

}  // namespace fuzz
