/*
 * Checks what reaches the disk and what comes back: preferences, asset bundles, streamed files and
 * the rule for relative paths. Many tests write a file, then damage, replace or shorten it, and
 * expect either the right content or a refusal. Values read after a restart have to come from the
 * file. The file functions return an error code, which is false on success, whereas saving the
 * preferences returns true on success.
 */
#include <algorithm>
#include <ranges>

#include "engine/core/files.hpp"
#include "engine/core/preferences.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using StorageTest = support::EngineTest;

TEST_F(StorageTest, PreferencesAreFlushedAtQuitAndADamagedFileGivesDefaults) {
    Preferences().SetInt("count", 3);
    Preferences().SetString("name", "otter");
    Restart();
    EXPECT_EQ(Preferences().GetInt("count"), 3);
    EXPECT_EQ(Preferences().GetString("name"), "otter");
    // A key read as another type than the one stored gives the caller's default, not a converted
    // 3.
    EXPECT_EQ(Preferences().GetFloat("count", 1.5f), 1.5f);

    const Path file = AppFolders().persistent / "preferences.dat";
    // The new word is as long as the old one, so only the content betrays the damage. "count" is
    // lost too, as the file is refused as a whole.
    support::WriteText(file, ReplaceAll(support::ReadText(file), "otter", "other"));
    Restart();
    EXPECT_FALSE(Preferences().HasKey("count"));
}

TEST_F(StorageTest, AFailedSaveKeepsTheOldPreferences) {
    struct FullDisk : FileOperations {
        std::error_code Write(const Path& file, ByteSpan content) override {
            // One byte does reach the disk before the failure, so a save that wrote straight over
            // the old file would have destroyed it. first(1) needs content that is not empty.
            FileOperations::Write(file, content.first(1));
            return std::make_error_code(std::errc::no_space_on_device);
        }
    };
    Preferences().SetInt("count", 1);
    ASSERT_TRUE(Preferences().Save());
    SetFileOperations(std::make_shared<FullDisk>());
    Preferences().SetInt("count", 2);
    EXPECT_FALSE(Preferences().Save());
    Restart();
    EXPECT_EQ(Preferences().GetInt("count"), 1);
}

TEST_F(StorageTest, ABundleGivesTheSameAssetAgainAndRefusesEveryTruncation) {
    const AssetRecord records[] = {
        {"UI/Box", "ObjectTemplate", support::Yaml("{name: box}"), {}, "Game/UI/Box.template"}};
    const Bytes bytes = AssetBundle::Encode("ui", records);
    const auto bundle = AssetBundle::Decode(bytes);
    ASSERT_TRUE(bundle->Load<ObjectTemplate>("game/ui/box.template"));
    // The short address and the full path both find the asset, whatever their case, and give the
    // same object.
    EXPECT_EQ(bundle->Load("ui/box"), bundle->Load("Game/UI/Box.template"));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(AssetBundle::Decode(ByteSpan(bytes).first(length)), FormatError) << length;
    }
}

TEST_F(StorageTest, ABundleFileIsReadAsItsAssetsAreLoadedAndStaysTheFileThatWasChecked) {
    const auto bundleOf = [](std::string_view text) {
        const AssetRecord records[] = {{"Config/Rates",
                                        std::string(TypeName<DataAsset>()),
                                        {},
                                        ToBytes(AsBytes(text)),
                                        "Game/Config/Rates.bytes"}};
        return AssetBundle::Encode("config", records);
    };
    const auto textIn = [](AssetBundle& bundle) {
        const auto asset = bundle.Load<DataAsset>("config/rates");
        return asset ? std::string(AsText(asset->Data())) : "nothing";
    };
    const Path file = folder.Path() / "config_1";
    const Bytes old = bundleOf("old rates");
    ASSERT_FALSE(WriteFileAtomically(file, old));
    EXPECT_THROW(AssetBundle::Open(file, Crc32(old) + 1), FormatError);
    EXPECT_THROW(AssetBundle::Open(folder.Path() / "config_2"), FormatError);
    const auto opened = AssetBundle::Open(file, Crc32(old));

    // An update renames a new file over it; the open bundle still reads the one that it checked.
    ASSERT_FALSE(WriteFileAtomically(file, bundleOf("new rates")));
    // The asset is loaded here for the first time, after the rename, so its bytes must come
    // through the file that the bundle holds open.
    EXPECT_EQ(textIn(*opened), "old rates");
    EXPECT_EQ(textIn(*AssetBundle::Open(file)), "new rates");

    // Damage after the check, in the same file, is found as the asset is read.
    const auto checked = AssetBundle::Open(file);
    // This writes into the same file, with a text of the same length, so the size gives nothing
    // away and only the bytes do.
    ASSERT_FALSE(Files().Write(file, bundleOf("bad rates")));
    EXPECT_EQ(textIn(*checked), "nothing");
    EXPECT_EQ(log.Count("has changed since it was opened"), 1);
    log.Take();
    ASSERT_FALSE(Files().Write(file, ByteSpan(old).first(old.size() - 1)));
    EXPECT_THROW(AssetBundle::Open(file), FormatError);
}

TEST_F(StorageTest, ABundleFileWithRecordsLargerThanItsReadsOpensWholeAndRefusesTruncations) {
    // A record's head is read 4 KiB at a time, and a payload's CRC 64 KiB at a time: fields and payloads below, across
    // and far past those.
    const std::string longName(100'000, 'b');
    std::vector<AssetRecord> records = {
        {"UI/Box", "ObjectTemplate", support::Yaml("{name: " + longName + "}"), {}, "Game/UI/Box.template"}};
    for (const std::size_t size : {0, 10, 65'530, 70'000, 300'000}) {
        const std::string name = "Config/Data" + std::to_string(size);
        Bytes payload(size);
        // The values start from the size and wrap at 256: for size 10 they begin 10, 17, 24. A
        // payload read one byte off would not match.
        for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(i * 7 + size);
        records.push_back({name, std::string(TypeName<DataAsset>()), {}, std::move(payload), name + ".bytes"});
    }
    const Bytes bytes = AssetBundle::Encode("mixed", records);
    const Path file = folder.Path() / "mixed";
    ASSERT_FALSE(WriteFileAtomically(file, bytes));
    const auto bundle = AssetBundle::Open(file, Crc32(bytes));
    ASSERT_TRUE(bundle->Load<ObjectTemplate>("UI/Box"));
    for (const AssetRecord& record : records | std::views::drop(1)) {
        const auto asset = bundle->Load<DataAsset>(record.address);
        ASSERT_TRUE(asset) << record.address;
        EXPECT_TRUE(std::ranges::equal(asset->Data(), record.payload)) << record.address;
    }

    // Cuts near the start, on and beside the 64 KiB limit of 65,536, further inside, and one byte
    // short of the end.
    const std::size_t cuts[] = {0, 3, 9, 65'535, 65'536, 65'537, 100'050, 200'000, bytes.size() / 2, bytes.size() - 1};
    for (const std::size_t length : cuts) {
        ASSERT_FALSE(Files().Write(file, ByteSpan(bytes).first(length)));
        EXPECT_THROW(AssetBundle::Open(file), FormatError) << length;
    }
    Bytes longer = bytes;
    // The length must match exactly: one byte too many is refused like one too few.
    longer.push_back(0);
    ASSERT_FALSE(Files().Write(file, longer));
    EXPECT_THROW(AssetBundle::Open(file), FormatError);
}

TEST_F(StorageTest, AStreamedFileReplacesOrAppendsInPiecesOfAnySize) {
    // Past the size at which it sends what it has on to the disk, so that this is on the way too.
    std::string expected;
    for (int i = 0; expected.size() < 9'000'000; ++i) expected += std::to_string(i);
    const Path file = folder.Path() / "download";
    support::WriteText(file, "old content");
    {
        StreamedFile streamed(file, false);
        // Pieces of 70,001 bytes do not line up with round block sizes; substr shortens the last
        // one, so nothing is read past the end.
        for (std::size_t at = 0; at < expected.size(); at += 70'001) {
            ASSERT_FALSE(streamed.Write(AsBytes(std::string_view(expected).substr(at, 70'001))));
        }
        EXPECT_FALSE(streamed.Close());
    }
    // The temporary ends with this statement, so the file is finished before it is read. Here true
    // appends, where false above replaced.
    StreamedFile(file, true).Write(AsBytes(std::string_view("tail")));
    EXPECT_EQ(support::ReadText(file), expected + "tail");

    StreamedFile nowhere(folder.Path() / "missing/file", false);
    // Opening in a missing folder does not throw; the error is reported by the write and once more
    // on closing.
    EXPECT_EQ(nowhere.Write(AsBytes(std::string_view("x"))), std::errc::no_such_file_or_directory);
    EXPECT_EQ(nowhere.Close(), std::errc::no_such_file_or_directory);
}

TEST(Files, PathsFromOutsideMustStayInside) {
    for (const char* path : {"a", "a/b", "a..b"}) EXPECT_TRUE(StaysInside(path)) << path;
    // An empty path and "." would name the folder itself; "a/../../b" enters one folder and leaves
    // two. "a..b" passes above because its dots are part of a name.
    for (const char* path : {"", ".", "/a", "..", "a/../../b"}) EXPECT_FALSE(StaysInside(path)) << path;
}

}  // namespace
}  // namespace engine
