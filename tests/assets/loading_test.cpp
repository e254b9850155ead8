/*
 * Checks bundle loading from a whole package down to a single asset. The LoadingTest fixture
 * writes a package of small groups, some of them deliberately unusable, then boots and launches
 * the game and damages one local bundle. Its tests confirm groups, load assets or scenes from
 * them, and compare error codes, log lines and byte counts. Confirming has to come first, since a
 * synchronous load gets nothing from a bundle that still needs a request. The last test uses no
 * fixture and works out a dependency order from a manifest alone.
 */
#include "assets/asset_library_test.hpp"
#include "assets/loading/asset_bundle_utility.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "engine/resources/asset_type.hpp"

namespace ORVIK::Addressable {
namespace {

using enum EErrorCode;
using namespace AddressableHelper;
using testing::ElementsAre;

/// Refers to an asset of another bundle, and has a part of its own.
struct Sheet final : engine::Asset {
    static void Describe(engine::Fields<Sheet>& fields) { fields.Add("source", &Sheet::source); }

    // The name is matched exactly: the tests find this part as "Coin" and not as "coin", though
    // asset paths ignore case.
    void OnLoaded(engine::ByteSpan) override { part->SetName("Coin"); }
    std::vector<std::shared_ptr<Asset>> SubAssets() const override { return {part}; }

    std::shared_ptr<engine::DataAsset> source;
    std::shared_ptr<engine::DataAsset> part = std::make_shared<engine::DataAsset>();
};

// Built during static initialization, so that the type is registered before the fixture's package
// names it as "Sheet".
const engine::RegisterAssets<Sheet> registration;

class LoadingTest : public AssetLibraryTest {
protected:
    // Groups have to be added before WritePackage, and the package has to be written before Boot
    // and Launch. The local folder is changed last, once the launch is over.
    LoadingTest() {
        package.Add("shared", "paint");
        package
            .Add("zone_assets",
                 {{"Zone/Sheet", "Sheet", support::Yaml("source: shared/Data"), {}, "Assets/Game/Zone/Sheet.asset"}})
            .dependencies = {"shared_assets"};
        AddScene("zone_scenes", "Zone_1", "objects: [{name: Ground}]");
        AddScene("broken_scenes", "Broken", "objects: [{name: A, nonsense: 1}]");
        AddScene("lost_scenes", "Lost", "objects: []").embedded = false;
        AddScene("flipped_scenes", "Flipped", "objects: []");
        package.Add("odd #1 100%", "kept");
        package.Add("twice_assets", "doubled");
        package.WritePackage();
        Boot();
        Launch();
        // A bundle that was damaged on the disk after it came.
        std::string flipped = package.files[package.FileName("flipped_scenes")];
        // Flipping one bit keeps the file's length, so the damage can't be told from the size.
        flipped.back() ^= 1;
        support::WriteText(Local(package.FileName("flipped_scenes")), flipped);
    }

    GroupManifest& AddScene(const std::string& group, const std::string& name, const char* yaml) {
        return package.Add(
            group,
            {{"Scenes/" + name, "SceneAsset", support::Yaml(yaml), {}, "Assets/Game/Scenes/" + name + ".scene"}});
    }

    EErrorCode LoadScene(const std::string& name) {
        // Unknown stands until the callback runs, so a load that reports nothing can't pass for
        // None.
        EErrorCode result = Unknown;
        Run(LoadSceneAsync(
            name, [&](EErrorCode code) { result = code; }, engine::LoadSceneMode::Additive));
        return result;
    }
};

TEST_F(LoadingTest, LoadsAcrossBundlesOnceTheGroupIsConfirmed) {
    EXPECT_TRUE(IsAssetBundleOrItsDependenciesNeedRequest("Zone"));
    EXPECT_FALSE(LoadAssetAtPath<Sheet>("Zone/Sheet"));
    EXPECT_TRUE(log.Contains("AB包zone_assets无法同步加载"));

    EXPECT_EQ(Confirm({"nothing"}), FileLost);
    // One known name is enough: the unknown one is passed over, while a list of nothing but
    // unknown names gives FileLost.
    EXPECT_EQ(Confirm({"nothing", "Zone"}), None);
    EXPECT_FALSE(IsAssetBundleOrItsDependenciesNeedRequest("Zone"));
    const auto sheet = LoadAssetAtPath<Sheet>("Zone/Sheet");
    ASSERT_TRUE(sheet);
    // The source lies in shared_assets, so equality shows that the dependency was loaded too and
    // that both ways lead to the same object.
    EXPECT_EQ(sheet->source, LoadAssetAtPath<engine::DataAsset>("shared/data"));
    for (const char* path :
         {"assets/game/ZONE/sheet.asset", "&0123456789abcdef0123456789abcdef&Assets/Game/Zone/Sheet"}) {
        EXPECT_EQ(LoadAssetAtPath<Sheet>(path), sheet) << path;
    }
    EXPECT_EQ(LoadAssetAtPath<engine::DataAsset>("Zone/Sheet", "Coin"), sheet->part);
    EXPECT_FALSE(LoadAssetAtPath<engine::DataAsset>("Zone/Sheet", "coin"));
    // Without a part's name the main asset is meant, and that is a Sheet, so asking for a
    // DataAsset gives null.
    EXPECT_FALSE(LoadAssetAtPath<engine::DataAsset>("Zone/Sheet"));
    EXPECT_FALSE(LoadAssetAtPath<Sheet>("Zone"));
    EXPECT_TRUE(log.Contains("找不到0变体组下的这个资源 assets/game/zone,"));

    // The manifest's own forms take the path as it stands, by a variant or in a group.
    const auto manifest = AddressableHelper::MainManifest();
    EXPECT_EQ(manifest->LoadAssetAtPath<Sheet>("assets/game/zone/sheet", 0), sheet);
    EXPECT_EQ(manifest->LoadAssetAtPath<engine::DataAsset>("assets/game/zone/sheet", 0, "Coin"), sheet->part);
    EXPECT_FALSE(manifest->LoadAssetAtPath<Sheet>("Zone/Sheet", 0));
    const GroupManifest& zone = *manifest->TryGetManifestByName("zone_assets");
    EXPECT_EQ(manifest->LoadAssetAtPath<Sheet>(zone, "Assets/Game/Zone/Sheet.asset"), sheet);

    UnloadAssetFromAssetBundle(sheet.get());
    // The old sheet is still held here, so its address can't be used again and a different pointer
    // means another object.
    EXPECT_NE(LoadAssetAtPath<Sheet>("Zone/Sheet"), sheet);
}

TEST_F(LoadingTest, AGroupIsKnownByItsNameOrByTheNameWithEitherEnding) {
    for (const char* name : {"Zone", "zone_assets", "ZONE_SCENES", "Twice_Assets", "twice_assets_assets"}) {
        EXPECT_TRUE(ContainsManifest(name)) << name;
    }
    // The group added as twice_assets is named twice_assets_assets in full, so "twice" with an
    // ending gives twice_assets, which is no group.
    for (const char* name : {"twice", "zone_", "nothing"}) EXPECT_FALSE(ContainsManifest(name)) << name;
}

TEST_F(LoadingTest, WithoutAManifestNothingIsAskedForOrReported) {
    Restart();
    Boot();
    ASSERT_FALSE(AddressableHelper::MainManifest());
    EXPECT_FALSE(ContainsManifest("Zone"));
    bool reported = false;
    const FinishedCallback report = [&](EErrorCode) { reported = true; };
    Run(ConfirmAssetBundles({"Zone"}, report));
    Run(ConfirmAssetBundles(true, {package.groups.front()}, report));
    EXPECT_FALSE(reported);
}

TEST_F(LoadingTest, ASceneLoadReportsWhatWentWrong) {
    // Broken has an undamaged bundle, but its scene holds a field that can't be read, which gives
    // the same code as a damaged file.
    const std::pair<const char*, EErrorCode> cases[] = {
        {"Zone_1", None}, {"Nowhere", FileLost}, {"Lost", FileLost}, {"Flipped", FileCorrupt}, {"Broken", FileCorrupt}};
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(LoadScene(name), code) << name;
        EXPECT_EQ(engine::Scenes().Find(name) != nullptr, code == None) << name;
    }
}

TEST_F(LoadingTest, BatchesShareAFileAndFailOnTheirOwn) {
    const auto manifest = AddressableHelper::MainManifest();
    const auto request = [&](std::vector<GroupManifest> groups) {
        return AddressableSystem::Instance()->CreateAssetBundlesRequest(false, *manifest, groups);
    };
    const GroupManifest zone = *manifest->TryGetManifestByName("zone_assets");
    const auto failing = request({*manifest->TryGetManifestByName("lost_scenes"), zone});
    const auto sound = request({zone});
    EXPECT_TRUE(request({})->IsCompleteSuccessfully());

    disk->writeCount = 0;
    ASSERT_TRUE(TickUntil([&] { return sound->IsComplete(); }));
    // Both batches want zone_assets, yet it's written once: the two writes are that bundle and the
    // shared one it depends on, groups[0].
    EXPECT_EQ(disk->writeCount, 2);
    EXPECT_EQ(failing->ErrorCode(), FileLost);
    EXPECT_EQ(sound->ErrorCode(), None);
    EXPECT_EQ(sound->LoadedByteCount(), zone.size + package.groups[0].size);
}

TEST_F(LoadingTest, APackedBundleWhoseNameHoldsAHashOrPercentIsCopiedAsItIs) {
    const auto manifest = AddressableHelper::MainManifest();
    const GroupManifest odd = *manifest->TryGetManifestByName("odd #1 100%_assets");
    // With the local copy gone, the batch has to take the bundle from the package, where an
    // unescaped # or % would change the meaning of a URL.
    std::filesystem::remove(Local(odd.FileName()));
    const auto batch = AddressableSystem::Instance()->CreateAssetBundlesRequest(false, *manifest, {&odd, 1});
    ASSERT_TRUE(TickUntil([&] { return batch->IsComplete(); }));
    EXPECT_EQ(batch->ErrorCode(), None);
    EXPECT_EQ(batch->LoadedByteCount(), odd.size);
    EXPECT_EQ(support::ReadText(Local(odd.FileName())), package.files[odd.FileName()]);
}

TEST_F(LoadingTest, ABundleOfAnotherCrcReplacesTheLoadedOne) {
    ASSERT_EQ(Confirm({"shared"}), None);
    const auto old = LoadAssetAtPath<engine::DataAsset>("shared/Data");
    Store newer("101");
    const GroupManifest& group = newer.Add("shared", "new paint");
    support::WriteText(Local(group.FileName()), newer.files[group.FileName()]);

    ASSERT_TRUE(
        AssetBundleUtility::Load(*Addressable::MainManifest::FromBytes(engine::AsBytes(newer.Manifest())), group));
    const auto fresh = std::dynamic_pointer_cast<engine::DataAsset>(engine::Resources().Resolve("shared/Data"));
    EXPECT_EQ(engine::AsText(fresh->Data()), "new paint");
    EXPECT_EQ(engine::AsText(old->Data()), "paint");
}

TEST(BundleCache, FollowsOnlyDirectDependencies) {
    Store store("1");
    const std::vector<GroupManifest> listed = {{.name = "a", .dependencies = {"b", "unknown"}},
                                               {.name = "b", .dependencies = {"c"}}};
    store.groups = {listed[0], listed[1], {.name = "c", .dependencies = {"d"}}, {.name = "d"}};
    const auto manifest = Addressable::MainManifest::FromBytes(engine::AsBytes(store.Manifest()));
    std::vector<std::string> names;
    for (const auto* group : AssetBundleUtility::GetManifestsWithDependencies(*manifest, listed))
        names.push_back(group->name);
    // Dependencies go before the listed group that asks for them, and a group appears once: a
    // gives b, a, and then b adds c. The unknown name is skipped, and d is left out because c
    // isn't itself listed.
    EXPECT_THAT(names, ElementsAre("b", "a", "c"));
}

}  // namespace
}  // namespace ORVIK::Addressable
