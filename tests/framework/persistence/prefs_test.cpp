/*
 * Exercises preferences kept in files, preferences kept in the engine's store, and object files
 * with a temporary and a backup copy. The record tests compare raw bytes and feed cut-off bytes
 * back in, so they pin the format on disk as well as the values. The last test swaps the engine's
 * file operations for a FaultyDisk during a single move, then looks at what a reader can still get
 * back.
 */
#include "framework/persistence/archive_manager.hpp"
#include "framework/persistence/engine_prefs.hpp"
#include "framework/persistence/faulty_disk.hpp"
#include "framework/persistence/file_prefs.hpp"
#include "support/damage.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace Velmora;
using namespace std::string_literals;

class Persistence : public support::EngineTest {
protected:
    std::shared_ptr<IPathProvider> paths = std::make_shared<OVLibraryGameData::ArchivePathProvider>();
};

TEST_F(Persistence, PreferencesAreWrittenAsPlainRecordsAndComeBack) {
    FilePrefs file(paths);
    IPrefs& prefs = file;
    prefs.SetInt("a", 2);
    prefs.SetBool("on", true);
    prefs.SetString("a", "xy");
    prefs.Save();
    // Each record is a length byte, the key and the value: \1a\2\0\0\0 is the key "a" with the int
    // 2, low byte first. The bool shares this file as an int 1. Without the s suffix the expected
    // text would end at its first zero byte.
    EXPECT_EQ(support::ReadText(paths->GetSavePath() / "filePrefs_int.dat"), "\1a\2\0\0\0\2on\1\0\0\0"s);
    EXPECT_EQ(support::ReadText(paths->GetSavePath() / "filePrefs_string.dat"), "\1a\2xy");
    EXPECT_EQ(support::ReadText(paths->GetSavePath() / "filePrefs_float.dat"), "");

    prefs.DeleteAll();
    prefs.Reload();
    // DeleteAll was never saved, so Reload brings the saved records back. Ints come before
    // strings, and "a" is listed once for each type that holds it.
    EXPECT_THAT(prefs.GetAllKeys(), testing::ElementsAre("a", "on", "a"));
    // The key exists, so the default of true isn't used, and the stored 2 doesn't count as true.
    EXPECT_FALSE(prefs.GetBool("a", true));
    EXPECT_TRUE(prefs.GetBool("on"));
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetString("a", "none"), "none");
}

TEST_F(Persistence, DamagedPreferencesThrowAndKeepTheRecordsBeforeTheFault) {
    FilePrefs prefs;
    prefs.SetString("first", "one");
    prefs.SetString("second", "two");
    const engine::Bytes bytes = prefs.SaveStringValue(false);
    // Without its last byte the second record is incomplete. The read has already replaced the old
    // records by then, so only "first" is left.
    EXPECT_THROW(prefs.ReadStringValues(std::span(bytes).first(bytes.size() - 1)), engine::FormatError);
    EXPECT_THAT(prefs.GetAllKeys(), testing::ElementsAre("first"));
    EXPECT_GT(support::CountRefusedDamage(bytes, [&](engine::ByteSpan damaged) { prefs.ReadStringValues(damaged); }),
              0);
    EXPECT_THROW(prefs.Save(), std::logic_error);
}

TEST_F(Persistence, EnginePrefsReachTheEnginesStore) {
    EnginePrefs().SetBool("muted", true);
    Restart();
    EXPECT_EQ(engine::Preferences().GetInt("muted"), 1);
}

TEST_F(Persistence, AnObjectFileRotatesThroughItsBackup) {
    PersistentFile files(paths);
    EXPECT_EQ(files.Read<int>("n"), std::nullopt);
    EXPECT_TRUE(files.Save("n", 1) && files.SaveTemp("n", 2) && files.MoveTempAsRegular("n"));
    EXPECT_EQ(files.Read<int>("n"), 2);

    // With no temporary file the move reports false, yet the regular file has already become the
    // backup.
    EXPECT_FALSE(files.MoveTempAsRegular("n"));
    EXPECT_EQ(files.Read<int>("n"), std::nullopt);
    // Recovering twice works because the backup is copied and not used up; it is still there to be
    // deleted.
    EXPECT_TRUE(files.RecoverFromBackup("n") && files.RecoverFromBackup("n") && files.DeleteBackup("n"));
    EXPECT_EQ(files.Read<int>("n"), 2);

    int errors = 0;
    EXPECT_EQ(files.Read<float>("n", [&](const std::exception&) { ++errors; }), std::nullopt);
    EXPECT_EQ(errors, 1);
    files.Delete("n");
    EXPECT_TRUE(std::filesystem::is_empty(files.GetWorkingDir()));
}

/// The program may end between any two steps of a move; the last whole copy must still be on the disk.
TEST_F(Persistence, AnObjectFileMovedOnlyPartWayKeepsItsLastWholeCopy) {
    PersistentFile files(paths);
    const auto stopAfter = [&](int steps, const std::function<void()>& move) {
        // The disk must be made after the files, since it learns their names on construction and
        // its Rename looks them up with at(). A new one for each call also starts the count at 0.
        const auto disk = std::make_shared<support::FaultyDisk>(files.GetWorkingDir());
        disk->before = [steps](int operation) { return operation >= steps; };
        engine::SetFileOperations(disk);
        move();
        engine::SetFileOperations(nullptr);
    };
    const auto lastCopy = [&] {
        if (!files.Read<int>("n")) files.RecoverFromBackup("n");
        return files.Read<int>("n");
    };
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        // A stale backup, the regular file and the new temporary one.
        ASSERT_TRUE(files.Save("n", 0) && files.SaveTemp("n", 1) && files.MoveTempAsRegular("n"));
        ASSERT_TRUE(files.SaveTemp("n", 2));
        stopAfter(steps, [&] { files.MoveTempAsRegular("n"); });
        // 1 was the regular copy and 2 the new one. Getting 0, the stale backup, would mean that
        // both were lost.
        EXPECT_THAT(lastCopy(), testing::Optional(testing::AnyOf(1, 2)));

        // The regular file half made, and its backup.
        ASSERT_TRUE(files.Save("n", 3) && files.SaveTemp("n", 4) && files.MoveTempAsRegular("n"));
        stopAfter(steps, [&] { files.RecoverFromBackup("n"); });
        // With no step allowed the regular 4 is untouched; after that the backup's 3 must come
        // back.
        EXPECT_EQ(lastCopy(), steps == 0 ? 4 : 3);
        files.Delete("n");
        files.DeleteBackup("n");
    }
}

}  // namespace
