/*
 * Checks how the game's progress reaches its files and comes back: requests gather during a frame
 * and are written together, failed writes are tried again, and a damaged file costs only what it
 * held. Play leaves known values in the models and Marks reads one value back for each save file,
 * so a test can compare a restarted game with what was `fresh` or `played`. Decode and Encode turn
 * a save file into JSON and back with flatc, which lets a test change one field of an otherwise
 * sound file. Other tests swap the file operations for ones that fail, and have to put the real
 * ones back with nullptr.
 */
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "game/common/game_util.hpp"
#include "game/common/save_manager.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/user_model.hpp"
#include "game/game_test.hpp"
#include "game/roles/role_commands.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/item_commands.hpp"
#include "game/shop/shop_model.hpp"
#include "game/tasks/task_model.hpp"
#include "support/damage.hpp"
#include "support/project_folders.hpp"

namespace torvane {
namespace {

using engine::Path;
using nlohmann::json;

// What flatc needs to read a save file: the name of the schema without its extension, and the full
// name of the root table.
struct Schema {
    const char* file;
    const char* root;
};

// Keyed by the name of the save file without its extension, as in Marks. Two files share the shop
// schema, so the root has to be named for each file and can't be left to the schema.
const std::map<std::string, Schema> Schemas = {{"s_user", {"user", "UserBuffers.UserData"}},
                                               {"s_room", {"room", "RoomBuffers.MapRoomData"}},
                                               {"s_task", {"task", "TaskBuffers.MapTaskData"}},
                                               {"s_character", {"character", "CharacterBF.CharacterCollection"}},
                                               {"s_goods", {"shop", "ShopGoodsBuffer.GoodsInventory"}},
                                               {"s_shoplist", {"shop", "ShopGoodsBuffer.ShopDataCollection"}}};

// Holds a game that can be played to a known state and restarted on the files it left. The two
// maps of expected values have the same keys as Marks, so the loss of one model is expressed by
// replacing one entry.
class SavingTest : public GameTest {
protected:
    /// Leaves a mark in every model.
    static void Play() {
        // 12345 less 50 for the room and 10 for the level-up is 12285, which prints as 12.29K.
        SetMoney("12345");
        // Ids and counts alternate: one of 4, three of 20001, five of 1001. A new game doesn't own
        // role 4, so this has to come before that role is put to work and levelled.
        Send(ItemGetCmd(std::vector{4, 1, 20001, 3, 1001, 5}));
        Send(RoomUnlockCmd(11, GiantNum("50")));
        Send(RoomSetWorkerCmd(11, 4));
        Send(RoleUpgradeLvCmd(4, GiantNum("10"), 1));
        // Comes after the worker and the level-up so that both count: the room alone would have
        // made 10 in this time, not 90.
        Rooms().UpdateIncome(12);
        Game().GetModel<GoodsInventoryModel>()->UseGoods(1, 1);
        Game().GetModel<ShopModel>()->RefreshOneGroup(1, true);
        // Writes at once, without waiting for a frame. A process that ends right after Play relies
        // on this.
        GameUtil::SaveAllGameData();
    }

    // Reads the running game and not the files, so after StartGame it shows what was really
    // loaded.
    static std::map<std::string, std::string> Marks() {
        return {{"s_user", fmt::format("{} {}", Money(), InBag(20001))},
                {"s_room",
                 fmt::format("{} {}", Rooms().GetRoomIsUnlock(11), Rooms().Room(11).TotalIncome.Value().NumText())},
                {"s_task", Tasks().GetTaskById("earn")->CurStr.Value().NumText()},
                {"s_character", std::to_string(Characters().GetCharacterTargetLevelCount(2))},
                {"s_goods", std::to_string(Game().GetModel<GoodsInventoryModel>()->GetGoodsDataT(1)->Count)},
                {"s_shoplist", std::to_string(Game().GetModel<ShopModel>()->GetOneDateT(1)->RefreshCount)}};
    }

    // Runs flatc from the search path and puts its output in the test's own folder. The return
    // type is void because ASSERT_EQ needs it. `input` goes into the command unquoted, since it
    // may hold the "--" separator as well as a path; callers quote the path themselves.
    void Flatc(const std::string& model, const std::string& mode, const std::string& input) const {
        const Schema& schema = Schemas.at(model);
        // The += binds more loosely than the slashes, so the extension is added to the finished
        // path: "records/user" becomes "records/user.fbs". The other paths built this way work
        // alike.
        const Path file = support::SourceFolder() / "src/gamedata/records" / schema.file += ".fbs";
        const std::string command = fmt::format("flatc --no-warnings {} --root-type {} -o '{}' '{}' {}", mode,
                                                schema.root, folder.Path().string(), file.string(), input);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // The "--" tells flatc that the file after it is binary data, and --raw-binary lets it read
    // one without a file identifier. Strict JSON puts the field names in quotes, which the parser
    // requires.
    json Decode(const std::string& model) const {
        Flatc(model, "--json --strict-json --raw-binary", fmt::format("-- '{}'", SaveFile(model).string()));
        return json::parse(support::ReadText(folder.Path() / model += ".json"));
    }

    // The reverse of Decode: flatc names its output after the JSON file, and the rename then
    // replaces the save file with it.
    void Encode(const std::string& model, const json& record) const {
        const Path source = folder.Path() / model += ".json";
        support::WriteText(source, record.dump());
        Flatc(model, "--binary", fmt::format("'{}'", source.string()));
        std::filesystem::rename(folder.Path() / model += ".bin", SaveFile(model));
    }

    /// The model starts anew, in this run and the next, and nothing else is lost.
    void ExpectOnlyLoses(const std::string& model) {
        // Read before StartGame, because the game moves on from the damaged file and the end of
        // the check needs its exact bytes.
        const std::string damaged = support::ReadText(SaveFile(model));
        const Path aside = folder.Path() / "persistent/game-damaged";
        // Copies set aside by an earlier case would otherwise be mistaken for this one.
        std::filesystem::remove_all(aside);
        auto expected = played;
        expected[model] = fresh.at(model);
        for (int run = 0; run < 2; ++run) {
            testing::internal::CaptureStderr();
            StartGame();
            // The first start names the refused model on stderr. The second must be silent about
            // it, which shows that the damaged file is not met again.
            EXPECT_EQ(testing::internal::GetCapturedStderr().find(model) != std::string::npos, run == 0);
            EXPECT_EQ(Marks(), expected);
        }
        EXPECT_EQ(support::ReadText(aside / model += ".dat"), damaged);
    }

    // Without s_user the start counts as a first run and wipes the folder, so each case of a loop
    // begins with no trace of the one before.
    void PlayANewGame() {
        std::filesystem::remove(SaveFile("s_user"));
        StartGame();
        Play();
    }

    // Filled while the fixture is being constructed, before the test body runs, so the base class
    // must already have a game running by then.
    const std::map<std::string, std::string> fresh = Marks();
    const std::map<std::string, std::string> played = {{"s_user", "12.29K 3"}, {"s_room", "true 90"},
                                                       {"s_task", "5"},        {"s_character", "1"},
                                                       {"s_goods", "1"},       {"s_shoplist", "1"}};
};

TEST_F(SavingTest, TheRequestsOfAFrameMakeOneWriteInTheirOrder) {
    int writes = 0;
    // Counts finished writes, not files: the first frame saves four models and adds one.
    Game().RegisterEvent<OVLibraryGameData::SaveArchiveSucceedEvent>([&] { ++writes; });
    Send(RoomGetIncomeCmd(11));
    Send(RoomUnlockCmd(11, {}));
    Characters().StarUp(1);
    // A request alone touches no file; the write waits for the end of the frame.
    EXPECT_FALSE(engine::FileExists(SaveFile("s_room")));
    EXPECT_EQ(SavedThisFrame(), "s_room,s_user,s_task,s_character");
    EXPECT_EQ(SavedThisFrame(), "");
    Send(ItemGetCmd(2001, 1));
    EXPECT_EQ(SavedThisFrame(), "s_user");
    // Three frames went by, but the one without requests wrote nothing.
    EXPECT_EQ(writes, 2);
}

TEST_F(SavingTest, ASaveAskedForByAListenerOfTheWriteIsTheNextOne) {
    bool asked = false;
    Game().RegisterEvent<OVLibraryGameData::SaveArchiveSucceedEvent>([&] {
        // Asks just once. Otherwise each write would ask for another and the saves would never
        // end.
        if (!std::exchange(asked, true)) Game().GetSystem<SaveManager>()->Save<TaskModel>();
    });
    Game().GetSystem<SaveManager>()->Save<RoomModel>();
    EXPECT_EQ(SavedThisFrame(), "s_room");
    EXPECT_EQ(SavedThisFrame(), "s_task");
}

// A model may save while the game is still being made; the coordinator it finds then is the one the game goes on with.
TEST_F(SavingTest, TheCoordinatorAskedForBeforeTheGameIsMadeIsTheGamesOwn) {
    Restart();
    SaveManager& first = SaveManager::Instance();
    EXPECT_EQ(&first, Game().GetSystem<SaveManager>().Get());
    first.Save<RoomModel>();
    EXPECT_EQ(SavedThisFrame(), "s_room");
}

/// Real files on a disk that says it has no room left.
struct FullDisk final : engine::FileOperations {
    std::error_code FreeSpace(const Path&, std::uint64_t& byteCount) override {
        // The query itself succeeds, since an empty error code means no error, and its answer is
        // zero bytes. The disk is therefore known to be full, which differs from a disk that can't
        // be asked.
        return byteCount = 0, std::error_code();
    }
};

/// Real files on a disk that refuses some renames.
struct StubbornDisk final : engine::FileOperations {
    std::error_code Rename(const Path& from, const Path& to) override {
        // A refused rename leaves both paths as they were, as no call reaches the disk.
        if (refuses(from, to)) return std::make_error_code(std::errc::io_error);
        return FileOperations::Rename(from, to);
    }

    // Must be set before the first rename, because calling an empty std::function throws.
    std::function<bool(const Path&, const Path&)> refuses;
};

TEST_F(SavingTest, AModelWhoseSaveFailedGoesWithTheNextSaveAndThePlayerIsToldOnce) {
    std::vector<bool> told;
    Game().RegisterEvent<CantSaveEvent>([&](const CantSaveEvent& event) { told.push_back(event.diskFull); });
    const auto gems = User().GetGem();
    // A new game may not have written its roles yet, and a missing file then compares as empty
    // text.
    const auto roles = [&] {
        return engine::FileExists(SaveFile("s_character")) ? support::ReadText(SaveFile("s_character")) : "";
    };
    const std::string rolesBefore = roles();
    const auto saveRooms = [&] {
        Game().GetSystem<SaveManager>()->Save<RoomModel>();
        return SavedThisFrame();
    };

    engine::SetFileOperations(std::make_shared<FullDisk>());
    Send(ItemGetCmd(2001, 1));
    // Lists what the frame tried to save, even though nothing reached the disk.
    EXPECT_EQ(SavedThisFrame(), "s_user");
    Characters().StarUp(1);
    EXPECT_EQ(SavedThisFrame(), "s_character");
    // Two saves have failed by now, but the player heard of it once.
    EXPECT_THAT(told, testing::ElementsAre(true));
    EXPECT_EQ(Game().GetSystem<SaveManager>()->Unsaved().size(), 2u);
    EXPECT_EQ(roles(), rolesBefore);

    engine::SetFileOperations(nullptr);
    // Asks for the rooms only. The user and the roles left over from the full disk go along with
    // them, as the empty Unsaved and the changed roles file show.
    EXPECT_EQ(saveRooms(), "s_room");
    EXPECT_TRUE(Game().GetSystem<SaveManager>()->Unsaved().empty());
    EXPECT_NE(roles(), rolesBefore);

    // A new stretch of failures is told again.
    engine::SetFileOperations(std::make_shared<FullDisk>());
    Send(ItemGetCmd(2001, 1));
    SavedThisFrame();
    EXPECT_THAT(told, testing::ElementsAre(true, true));
    engine::SetFileOperations(nullptr);
    saveRooms();
    StartGame();
    // One gem from each of the two grants, both made while the disk was full.
    EXPECT_EQ(User().GetGem(), gems + 2);
    log.Take();
}

/// However a save fails, also before it writes anything or after a warning, its models wait for one that works,
/// and the player is told.
TEST_F(SavingTest, NoFailureOfASaveLetsItsModelsGo) {
    // A way to make saving fail. `first` sets up the obstacle on a freshly played game, `second`
    // may change it before the next save, and `mend` clears it so that a save can work again.
    struct Case {
        const char* name;
        /// Before the first request, and before the second.
        std::function<void()> first, second;
        std::function<void()> mend;
    };
    const Path lock = SaveFile("saveArchiveLock"), succeeded = SaveFile("saveArchiveSucceed");
    const Path stray = SaveFile("stray"), strayBackup = SaveFile("stray") += ".bak";
    // The link in the first case points to itself, so looking it up ends in an error instead of
    // the answer that nothing is there.
    const Case cases[] = {
        {"a success marker that can't be looked up", [&] { std::filesystem::create_symlink(succeeded, succeeded); },
         [] {}, [&] { std::filesystem::remove(succeeded); }},
        {"a backup that can't be deleted",
         [&] {
             support::WriteText(succeeded, "");
             // A folder that isn't empty can't be removed by a plain delete, so cleaning up the
             // backup after the success marker fails.
             std::filesystem::create_directories(strayBackup / "inside");
         },
         [] {}, [&] { std::filesystem::remove_all(strayBackup); }},
        // A folder in the regular file's place keeps the rollback from succeeding.
        {"a lock whose rollback keeps failing",
         [&] {
             // A lock beside a backup looks like a save that was cut off, which the game first
             // tries to undo by moving the backup back.
             support::WriteText(lock, "");
             support::WriteText(strayBackup, "old");
             std::filesystem::create_directories(stray / "inside");
         },
         [] {}, [&] { std::filesystem::remove_all(stray); }},
        // The first save moves s_goods, fails on s_shoplist and can't move s_goods back, so the second meets the lock.
        {"a failed rollback, then a full disk",
         [] {
             const auto disk = std::make_shared<StubbornDisk>();
             // The first condition refuses to put any backup back, the second refuses to make the
             // one for s_shoplist. Moving s_goods.dat to s_goods.dat.bak meets neither and goes
             // through, which leaves the save half done.
             disk->refuses = [](const Path& from, const Path& to) {
                 return from.extension() == ".bak" || to.filename() == "s_shoplist.dat.bak";
             };
             engine::SetFileOperations(disk);
         },
         [] { engine::SetFileOperations(std::make_shared<FullDisk>()); }, [] { engine::SetFileOperations(nullptr); }},
    };
    // The whole content of the three models whose saves fail, compared before and after a restart.
    const auto pending = [] {
        return std::vector{Game().GetModel<GoodsInventoryModel>()->ToBytes(), Game().GetModel<ShopModel>()->ToBytes(),
                           Roles().ToBytes()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayANewGame();
        // Uses up the requests still waiting from Play, so that the lists checked below hold only
        // what this case asks for.
        SavedThisFrame();
        int told = 0;
        Game().RegisterEvent<CantSaveEvent>([&] { ++told; });
        // A reference and not a copy, so the sizes read later follow the saves. It is taken after
        // PlayANewGame, which starts a new game.
        const auto& unsaved = Game().GetSystem<SaveManager>()->Unsaved();

        c.first();
        Game().GetModel<GoodsInventoryModel>()->UseGoods(1, 1);
        // The goods must be asked for before the shop list: the last case depends on s_goods being
        // moved by the time s_shoplist fails.
        Game().GetModel<GoodsInventoryModel>()->SaveData();
        Game().GetModel<ShopModel>()->RefreshOneGroup(1, true);
        EXPECT_EQ(SavedThisFrame(), "s_goods,s_shoplist");
        c.second();
        Characters().StarUp(1);
        EXPECT_EQ(SavedThisFrame(), "s_character");
        // The goods and the shop list from the first save, and the roles from the second.
        EXPECT_EQ(unsaved.size(), 3u);
        EXPECT_EQ(told, 1);

        c.mend();
        // Only the rooms are asked for, and the three waiting models have to go with them.
        Game().GetSystem<SaveManager>()->Save<RoomModel>();
        EXPECT_EQ(SavedThisFrame(), "s_room");
        EXPECT_TRUE(unsaved.empty());
        // Taken before the restart, so the comparison proves that the files hold the changes and
        // not just the memory of the old game.
        const auto changed = pending();
        StartGame();
        EXPECT_EQ(pending(), changed);
    }
    log.Take();
}

TEST_F(SavingTest, AnotherProcessGoesOnFromTheSameState) {
    const pid_t child = fork();
    if (child == 0) {
        Play();
        // Ends the child without running destructors or exit handlers, so it neither cleans up the
        // folder it shares with the parent nor reports test results of its own.
        _exit(0);
    }
    // The files are complete only when the child has ended. The parent's own game has not been
    // played, so what it shows after StartGame comes from them.
    waitpid(child, nullptr, 0);
    StartGame();
    EXPECT_EQ(Marks(), played);
    EXPECT_EQ(Rooms().GetRoomWorkerId(11), 4);
}

TEST_F(SavingTest, TheFilesAreWhatTheSchemaCompilerReadsAndWrites) {
    Play();
    // Items 4 and 1001 were granted too but leave no entry here; only 20001 is kept in the list.
    EXPECT_EQ(
        Decode("s_user"),
        json::parse(
            R"({"Money": "12.29K", "Material": "0", "DataVersion": 1, "ItemsData": [{"Id": 20001, "Types": 3, "Count": 3}]})"));
    EXPECT_EQ(Decode("s_goods")["Goods"][0],
              json::parse(R"({"Id": 1, "Count": 1, "RefreshDate": {"Year": 2025, "Month": 1, "Day": 15}})"));
    // Each file is rebuilt by flatc from its JSON, so the game has to accept records that it did
    // not lay out itself.
    for (const auto& [model, schema] : Schemas) Encode(model, Decode(model));
    StartGame();
    EXPECT_EQ(Marks(), played);
}

TEST_F(SavingTest, AFirstRunWipesTheFolderUnlessAnInterruptedSaveRemains) {
    Play();
    // A sound file that holds nothing but Money. The game takes it for a first run, and the other
    // models are wiped with it.
    Encode("s_user", json{{"Money", "9"}});
    StartGame();
    EXPECT_EQ(Marks(), fresh);
    EXPECT_TRUE(std::filesystem::is_empty(SaveFile("s_user").parent_path()));

    // A folder in the regular file's place keeps the rollback from succeeding.
    Play();
    // Now s_user exists only as a backup and the lock is in place, as if a save had stopped
    // halfway. This must not be taken for a first run, and the progress in the backup counts.
    std::filesystem::rename(SaveFile("s_user"), SaveFile("s_user") += ".bak");
    std::filesystem::create_directory(SaveFile("s_user"));
    support::WriteText(SaveFile("saveArchiveLock"), "");
    StartGame();
    EXPECT_EQ(Marks(), played);

    // Moves the backup and the folder to a name that no model uses. s_user now has neither a file
    // nor a backup, yet the rest of the folder must still be kept.
    std::filesystem::rename(SaveFile("s_user") += ".bak", SaveFile("other") += ".bak");
    std::filesystem::rename(SaveFile("s_user"), SaveFile("other"));
    StartGame();
    EXPECT_TRUE(Rooms().GetRoomIsUnlock(11));
}

TEST_F(SavingTest, AFileThatFailsVerificationCostsOnlyItsOwnProgress) {
    for (const auto& [model, schema] : Schemas) {
        SCOPED_TRACE(model);
        PlayANewGame();
        // Keeps the first 9 bytes, too few for a whole record.
        std::filesystem::resize_file(SaveFile(model), 9);
        ExpectOnlyLoses(model);
    }
}

TEST_F(SavingTest, ADamagedFileStaysWhereItIsWhenNoCopyCanBeKept) {
    for (const char* model : {"s_room", "s_user"}) {
        SCOPED_TRACE(model);
        PlayANewGame();
        std::filesystem::resize_file(SaveFile(model), 9);
        const std::string damaged = support::ReadText(SaveFile(model));
        // A file where the folder for the copies would go.
        const Path aside = folder.Path() / "persistent/game-damaged";
        // An earlier start may have made the folder, and a plain file can't be written under its
        // name while it exists.
        std::filesystem::remove_all(aside);
        support::WriteText(aside, "");
        testing::internal::CaptureStderr();
        StartGame();
        testing::internal::GetCapturedStderr();
        // Without a copy the damaged file is the last trace of the progress, so the start must not
        // write over it or delete it, although the model itself begins anew.
        EXPECT_EQ(support::ReadText(SaveFile(model)), damaged);
        auto expected = played;
        expected[model] = fresh.at(model);
        EXPECT_EQ(Marks(), expected);
        std::filesystem::remove(aside);
    }
}

TEST_F(SavingTest, ALostRoomOrTaskFileStartsAnewOnTheCurrentMap) {
    for (const char* model : {"s_room", "s_task"}) {
        SCOPED_TRACE(model);
        PlayANewGame();
        Rooms().UnlockRoom(12);
        // Leaves the first map, so that starting anew on the right map can be told from starting
        // the game from the beginning.
        Send(GotoNextMapCmd());
        Tick();
        std::filesystem::resize_file(SaveFile(model), 9);
        testing::internal::CaptureStderr();
        StartGame();
        testing::internal::GetCapturedStderr();
        // Both the rooms and the tasks keep a map id, and each case loses one of the two files.
        EXPECT_EQ(Rooms().GetCurMapId(), 5);
        EXPECT_EQ(Tasks().ActiveTasks[0]->ID, "a");
        EXPECT_EQ(Game().GetModel<TaskModel>()->Data().MapId, 5);
    }
}

TEST_F(SavingTest, SoDoesAFileThatHoldsWhatTheGameCannotUse) {
    const std::tuple<const char*, const char*, json> cases[] = {{"s_user", "/Money", "12KM"},
                                                                {"s_room", "/MapId", 2},
                                                                {"s_room", "/RoomsData/1/RoomID", 11},
                                                                {"s_room", "/RoomsData/0/Level", 0},
                                                                {"s_task", "/TaskDatas/0/Id", "a"},
                                                                {"s_task", "/TaskIdx", -4},
                                                                {"s_task", "/TaskIdx", 9},
                                                                {"s_character", "/CharacterData/3/Id", 9},
                                                                {"s_character", "/CharacterData/0/Level", 7},
                                                                {"s_character", "/BattleData/0", 1},
                                                                {"s_goods", "/Goods/0/RefreshDate/Day", 257},
                                                                {"s_shoplist", "/Shops/0/RefreshDate/Month", 13},
                                                                {"s_shoplist", "/Shops/0/GoodsArray/0", 99}};
    // The files stay well formed, so only a check of the values can refuse them. Room 11 is
    // already the first entry, so a second one is a duplicate; the line-up 2, 1, 3 becomes 1, 1,
    // 3; level 7 lies past the last level, 6. Day 257 would turn into 1 if it were cut down to a
    // byte before the check.
    for (const auto& [model, field, value] : cases) {
        SCOPED_TRACE(field);
        PlayANewGame();
        // Starts from the file that Play wrote, so the one field is all that differs from a sound
        // record.
        json record = Decode(model);
        record[json::json_pointer(field)] = value;
        Encode(model, record);
        ExpectOnlyLoses(model);
    }
}

TEST_F(SavingTest, AnyDamageIsEitherRefusedOrPlayable) {
    Play();
    // Feeds damaged versions of a model's own file to FromBytes. Each is either refused there or
    // has to get through `use`, which runs the code that relies on the loaded values.
    const auto sweep = []<class Model>(engine::Ref<Model> model, const std::function<void()>& use) {
        const engine::Bytes sound = ORVIK::IO::ReadAllBytes(model->GetSavePath());
        // At least one version must be refused, or the sweep would prove nothing.
        EXPECT_GT(support::CountRefusedDamage(sound, [&](engine::ByteSpan bytes) { model->FromBytes(bytes), use(); }),
                  0);
        // Puts the sound record back, since the sweeps that follow work on the same running game.
        model->FromBytes(sound);
        use();
    };
    sweep(Game().GetModel<UserModel>(), [] {
        User().InitUserData(), Send(ItemGetCmd(std::vector{1001, 1, 20001, 1, 2001, 1}));
    });
    sweep(Game().GetModel<CharacterModel>(), [] { Roles().GetCharacterListFullByJob(1); });
    // The record is prepared first, as at a start, and then made to earn and to price a batch, so
    // that damaged levels, timers and workers are really used.
    sweep(Game().GetModel<RoomModel>(),
          [] { Rooms().InitRoomData(), Rooms().UpdateIncome(30), Rooms().GetUpdateNextInfo(11, true); });
    sweep(Game().GetModel<TaskModel>(), [] { Tasks().InitTaskData(), Tasks().TaskRefreshToNext(0); });
    sweep(Game().GetModel<GoodsInventoryModel>(), [] { Game().GetModel<GoodsInventoryModel>()->RefreshGoods(false); });
    sweep(Game().GetModel<ShopModel>(), [] { Game().GetModel<ShopModel>()->RefreshTimes(); });
}

}  // namespace
}  // namespace torvane
