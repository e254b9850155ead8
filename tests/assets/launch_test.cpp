/*
 * Launches the game from its package, without a download server, and checks which resource version
 * it ends up with, which bundles get copied to the local folder and how each fault is reported.
 * The fixture writes a small package, and the tests then damage files, make the disk fail or
 * change the settings around a launch. The local folder outlives a restart, so many tests launch
 * twice to see how the second run deals with what the first one left.
 */
#include <array>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "assets/asset_library_test.hpp"
#include "assets/util/path_attribute.hpp"
#include "engine/scene/application.hpp"
#include "support/project_folders.hpp"

namespace ORVIK::Addressable {
namespace {

namespace fs = std::filesystem;
using enum EErrorCode;
using LaunchEvents::Step;
using testing::ElementsAre;

class LaunchTest : public AssetLibraryTest {
protected:
    // One group for each time of loading: before the code, before the game, and on demand.
    LaunchTest() {
        package.Add("sound", "beep").beforeCode = true;
        package.Add("ui", "panel").beforeGame = true;
        package.Add("zone", "ground");
        package.WritePackage();
    }

    // Starts over as a new run of the program would, but on the same local folder. Faults set on
    // the disk beforehand stay in force.
    EErrorCode Relaunch(bool hotUpdate = false) {
        Restart();
        Boot();
        return Launch(hotUpdate);
    }

    static engine::Path Packed(std::string_view fileName) { return Constants::PackFolderPath() / fileName; }
};

// Uses the built game data instead of the fixture's package. The folder name has a space, a
// percent sign and a hash, which would break a path that is treated as an address somewhere on the
// way.
TEST_F(LaunchTest, ThePackedGameStartsOfflineInAnOddFolderAndCopiesOnlyOnce) {
    const fs::path home = folder.Path() / "my 100% #1";
    fs::create_directories(home / "saves");
    fs::copy(support::BuildFolder() / "data", home / "data", fs::copy_options::recursive);

    for (const bool first : {true, false}) {
        Restart();
        engine::AppFolders() = {home / "saves", home / "data"};
        engine::Resources().OpenBuiltIn();
        RegisterSystems();
        // Reset just before the launch, so that only its own writes count. The first run has to
        // copy bundles, the second must write nothing.
        disk->writeCount = 0;
        LaunchSystem::Instance()->Launch(false, true, true);
        ASSERT_TRUE(TickUntil([&] { return started; }, 0.5f));
        EXPECT_EQ(disk->writeCount > 0, first);

        for (const auto& [name, group] : AddressableHelper::MainManifest()->manifestMap()) {
            // Groups on demand are not loaded by the launch, so nothing is asked of them.
            if (!group->beforeCode && !group->beforeGame) continue;
            for (const std::string& path : AddressableHelper::LoadAssetBundle(name).at(0)->Paths()) {
                EXPECT_TRUE(AddressableHelper::ContainsAsset<engine::Asset>(path)) << path;
            }
        }
    }
}

TEST_F(LaunchTest, ReportsItsProgressAndLeavesOnDemandGroupsInThePackage) {
    EXPECT_EQ(Relaunch(), None);
    EXPECT_THAT(progress[Step::Awake], ElementsAre(0, 0.1f, 0.15f, 0.2f, 0.2f, 1, 1));
    EXPECT_EQ(progress[Step::Start].front(), 0.2f);
    EXPECT_EQ(progress[Step::Start].back(), 1);
    // "none" stands for "zone", which has not been copied from the package as nobody has confirmed
    // it.
    EXPECT_EQ(Text("sound") + Text("ui") + Text("zone"), "beeppanelnone");

    EXPECT_EQ(Relaunch(true), None);
    // With hot update the second step counts from 0, while without it above it carries on from
    // 0.2.
    EXPECT_THAT(progress[Step::Start], ElementsAre(0, 0.1f, 0.2f, 1, 1));
}

// None of these faults can be mended by trying again, so no failure may offer a retry. Each case
// starts from an empty local folder and a package written afresh.
TEST_F(LaunchTest, EachFaultEndsInItsCode) {
    const std::string manifest = package.Manifest();
    const auto replaceManifest = [](std::string content) {
        return [content] { support::WriteText(Packed("groups.manifest"), content); };
    };
    // The hook in the second case grants only requests above 1 MB, so it is a small request, such
    // as one for a test bundle, that finds no room.
    const std::tuple<const char*, std::function<void()>, EErrorCode> cases[] = {
        {"a full disk", [&] { disk->freeMegabytes = 300; }, DiskFull},
        {"no room for a bundle",
         [] { AddressableHelper::requireSpace = [](std::int64_t bytes) { return bytes > Constants::MB; }; }, DiskFull},
        {"no settings", [] { SetBuiltIn({}); }, FileCorrupt},
        {"another version", replaceManifest(package.Manifest("0.1")), FileCorrupt},
        {"a cut tree", replaceManifest(manifest.substr(0, manifest.size() - 9)), FileCorrupt},
        {"junk", replaceManifest("\xff"), FileCorrupt},
        {"no manifest", [] { fs::remove(Packed("groups.manifest")); }, FileCorrupt},
        {"no early bundle", [&] { fs::remove(Packed(package.FileName("sound_assets"))); }, FileCorrupt},
        {"no later bundle", [&] { fs::remove(Packed(package.FileName("ui_assets"))); }, FileCorrupt},
    };
    for (const auto& [name, spoil, code] : cases) {
        Restart();
        fs::remove_all(Constants::LocalFolderPath());
        package.WritePackage();
        // One more than the 300 of the first case, and just enough: the other cases get past the
        // check of the disk and reach their own fault.
        disk->freeMegabytes = 301;
        Boot();
        // Last before the launch, because writing the package and booting would bring back the
        // files and settings that a case takes away.
        spoil();
        EXPECT_EQ(Launch(), code) << name;
        EXPECT_FALSE(failure && failure->retryable) << name;
    }
}

// Without settings the getters have to return empty strings rather than fail. Nothing of this may
// be remembered either, as a later boot brings the settings back.
TEST_F(LaunchTest, AGameWithoutSettingsFailsToLaunchAndStillAnswersWhatItsReportsAsk) {
    Boot();
    SetBuiltIn({});
    EXPECT_EQ(Launch(), FileCorrupt);
    // Every report after the failed launch names the resource version.
    EXPECT_EQ(AddressableHelper::GetLastValidResourceVersion(), "");
    EXPECT_EQ(LaunchSystem::Instance()->ResourceVersion(), "");
    EXPECT_EQ(Constants::FolderAddress(), "");
    EXPECT_EQ(PathAttribute::PathToObjectAttribute().prefixStr, "");
    EXPECT_TRUE(log.Contains("没有加载到AddressableSettings"));

    // Settings that come later are taken up.
    Boot();
    EXPECT_EQ(AddressableHelper::GetPackResourceVersion(), "100");
    EXPECT_EQ(Constants::FolderAddress(), "b/p/c/Default");
}

// The second launch finds what the failed copy left in the local folder and has to copy the bundle
// again instead of taking it as it is.
TEST_F(LaunchTest, AnInterruptedCopyDoesNotCountAsPresent) {
    disk->failing = "ui_assets";
    EXPECT_EQ(Relaunch(), FileCorrupt);
    // No file name here matches this, so the disk works again.
    disk->failing = "-";
    EXPECT_EQ(Relaunch(), None);
    EXPECT_EQ(Text("ui"), "panel");
}

// The changed text is as long as the old one, so the size gives nothing away. The damage is found
// on loading, the file is deleted, and Confirm copies it again from the package. "UI" also shows
// that the case of a group's name does not matter.
TEST_F(LaunchTest, ABundleWithAFlippedByteIsThrownAwayAndComesBack) {
    ASSERT_EQ(Relaunch(), None);
    const std::string name = package.FileName("ui_assets");
    support::WriteText(Local(name), engine::ReplaceAll(package.files[name], "panel", "pamel"));
    EXPECT_EQ(Text("ui"), "none");
    EXPECT_FALSE(fs::exists(Local(name)));
    EXPECT_EQ(Confirm({"UI"}), None);
    EXPECT_EQ(Text("ui"), "panel");
}

// Here the damaged file is still in place when Confirm runs, so its mere presence must not count
// as a good copy.
TEST_F(LaunchTest, ADamagedBundleThatCannotBeDeletedComesBackAllTheSame) {
    ASSERT_EQ(Relaunch(), None);
    const std::string name = package.FileName("ui_assets");
    support::WriteText(Local(name), engine::ReplaceAll(package.files[name], "panel", "pamel"));
    disk->undeletable = name;
    EXPECT_EQ(Text("ui"), "none");
    EXPECT_TRUE(fs::exists(Local(name)));
    disk->undeletable = "-";
    EXPECT_EQ(Confirm({"UI"}), None);
    EXPECT_EQ(Text("ui"), "panel");
}

/// Keeps this thread from reading the file while it lives, also when it runs with the right to read any file.
class UnreadableFile {
public:
    explicit UnreadableFile(engine::Path file) : file(std::move(file)) {
        fs::permissions(this->file, fs::perms::none);
        // The header's pid of 0 means the calling thread. What it may do now is kept in "before"
        // for the destructor.
        syscall(SYS_capget, &header, before.data());
        std::array without = before;
        // Only the effective set is changed. The permitted set keeps both rights, without which
        // the destructor could not take them back. Both have numbers below 32, so they are in the
        // first element.
        without[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, without.data());
    }
    ~UnreadableFile() {
        syscall(SYS_capset, &header, before.data());
        std::error_code gone;
        // The overload with an error code does not throw, as a destructor must not, even when the
        // file has been deleted meanwhile.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, gone);
    }
    // A copy would restore the rights and the permissions a second time, and too early.
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    engine::Path file;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
};

// Failing to read a bundle says nothing about its bytes. Unlike a damaged one it is not deleted,
// and it loads once the file can be read again.
TEST_F(LaunchTest, ABundleThatCannotBeReadForNowIsKept) {
    ASSERT_EQ(Relaunch(), None);
    const engine::Path file = Local(package.FileName("ui_assets"));
    {
        const UnreadableFile unreadable(file);
        EXPECT_EQ(Text("ui"), "none");
    }
    EXPECT_TRUE(log.Contains("can't read the bundle"));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(Text("ui"), "panel");
}

// The version is 100 both times, so comparing versions would not reveal the new content.
TEST_F(LaunchTest, ARebuiltPackageTakesEffectOnAnOldDataFolder) {
    ASSERT_EQ(Relaunch(), None);
    Store rebuilt("100");
    rebuilt.Add("ui", "new panel").beforeGame = true;
    rebuilt.WritePackage();
    ASSERT_EQ(Relaunch(), None);
    EXPECT_EQ(Text("ui"), "new panel");
}

// The kept manifest differs from the packed one only in its version, 101. It is used when hot
// update is on and it fits the program. One for version 0.1 or one cut after 60 characters gives
// way to the packed manifest, and the launch still succeeds.
TEST_F(LaunchTest, AKeptManifestCountsOnlyWithHotUpdateAndOnlyWhenWhole) {
    Store kept = package;
    kept.version = "101";
    const std::tuple<std::string, bool, const char*> cases[] = {
        {kept.Manifest(), false, "100"},
        {kept.Manifest(), true, "101"},
        {kept.Manifest("0.1"), true, "100"},
        {kept.Manifest().substr(0, 60), true, "100"},
    };
    for (const auto& [content, hotUpdate, version] : cases) {
        support::WriteText(Local("groups.manifest"), content);
        EXPECT_EQ(Relaunch(hotUpdate), None);
        EXPECT_EQ(LaunchSystem::Instance()->ResourceVersion(), version);
    }
    // One of another program is passed over without a word.
    EXPECT_FALSE(log.Contains("从PersistentData获取到的资源清单文件与应用版本或引擎版本不一致"));
}

// The launch goes on with the manifest in memory, but the version is recorded as valid only when
// the manifest has been saved.
TEST_F(LaunchTest, GoesOnWhenTheManifestCannotBeSaved) {
    disk->failing = "groups.manifest";
    EXPECT_EQ(Relaunch(true), None);
    EXPECT_TRUE(log.Contains("can't save the manifest"));
    EXPECT_EQ(Constants::LastValidResourceVersion(), "");

    disk->failing = "-";
    EXPECT_EQ(Relaunch(true), None);
    EXPECT_EQ(Constants::LastValidResourceVersion(), "100");
}

// This fixture sets no address for the update service. The log has to name that cause and not
// blame the network.
TEST_F(LaunchTest, SaysThatNoUpdateServiceIsSetRatherThanThatTheNetworkIsDown) {
    EXPECT_EQ(Relaunch(true), None);
    EXPECT_TRUE(log.Contains("no update service is set"));
    EXPECT_FALSE(log.Contains("无网络"));
}

// There is no manifest in this mode, so any group name is taken as known, and confirming one
// succeeds at once.
TEST_F(LaunchTest, DevelopmentModeSkipsTheBundles) {
    engine::App().SetDevelopment(true);
    Boot("Development");
    EXPECT_EQ(Launch(), None);
    EXPECT_THAT(progress[Step::Awake], ElementsAre(1));
    EXPECT_FALSE(AddressableHelper::MainManifest());
    EXPECT_TRUE(AddressableHelper::ContainsManifest("anything"));
    EXPECT_EQ(Confirm({"anything"}), None);
}

}  // namespace
}  // namespace ORVIK::Addressable
