/*
 * Tests the catalogue: the tree that maps asset paths to bundle groups, its binary form, the
 * manifest around it, and helpers for versions, variants, references and scrambling. Many cases
 * build a tree in memory, turn it into bytes with BytesOf and read these back, whole or with
 * chosen bytes changed. Expected strings and byte offsets follow from the tree's name and layout,
 * so a change of format has to be carried through all of them.
 */
#include "assets/asset_library_test.hpp"
#include "assets/util/binary_file_encrypt_helper.hpp"
#include "assets/util/extensions.hpp"
#include "assets/util/path_attribute.hpp"
#include "base/io/io_error.hpp"

namespace ORVIK::Addressable {
namespace {

using namespace VirtualTree;
using namespace std::string_literals;
using namespace std::string_view_literals;
using CatalogueTest = AssetLibraryTest;

engine::Bytes BytesOf(const BundleFileTree& tree) {
    engine::ByteWriter writer;
    tree.ToBytes(writer);
    return writer.Take();
}

// The file gets one variant with key 0 in group "g", which needn't be among the tree's manifests.
void AddFile(BundleFileTree& tree, const std::string& path, NodeType type = NodeType::File) {
    tree.AddTreeNode(path, {{{0, {path, "g"}}}}, type);
}

TEST_F(CatalogueTest, WritesTheAgreedBytes) {
    BundleFileTree tree;
    tree.treeName = "T";
    tree.manifests = {{.crc = 2, .size = 3, .name = "g", .embedded = true, .beforeGame = true, .dependencies = {"d"}}};
    AddFile(tree, "A/B");
    const std::string noData = "\xBD\xDF\x58\xA5\x45\x55\xB9\x01", data = "\xF7\x28\x7B\xB4\xB6\x2A\xED\x2F";
    const std::string children = "\x9B\xE3\x7D\x32\x44\x4F\x5F\x09";
    // The s suffix keeps the zero bytes; a string made from the bare literal would end at the
    // first. Texts follow their length, so "g" is \1g, and numbers start with the low byte: the
    // crc 2 takes four bytes, the size 3 eight. Node names are in lower case, while the asset path
    // keeps its spelling "A/B".
    const std::string expected = "\1T\0\0\0\0\1\0\0\0"s + "\0\0\0\0\2\0\0\0\3\0\0\0\0\0\0\0\1g\1\0\1\0\1\0\0\0\1d+"s +
                                 "\1a\0"s + noData + children + "\1\0\0\0"s + "\1b\2" + data +
                                 "\1\0\0\0\0\0\0\0\3A/B\1g"s + children + "\0\0\0\0"s;
    EXPECT_EQ(engine::AsText(BytesOf(tree)), expected);
    EXPECT_EQ(BundleFileTree::FromBytes(engine::AsBytes(expected))->manifests, tree.manifests);

    // A leaf stored without a list of children is written back so, until it is counted.
    const std::string noChildren = "\x6B\x11\xAA\x3B\0\0\0\0"s;
    // The 12 bytes cut off are the leaf's 8 of children and its 4 of a zero count.
    const std::string bare = expected.substr(0, expected.size() - 12) + noChildren;
    const auto leafy = BundleFileTree::FromBytes(engine::AsBytes(bare));
    EXPECT_EQ(engine::AsText(BytesOf(*leafy)), bare);
    // This query changes the node: the leaf has an empty list afterwards, so the order of these
    // checks matters.
    EXPECT_EQ(leafy->FindNodeByName("b")->Count(), 0u);
    EXPECT_EQ(engine::AsText(BytesOf(*leafy)), expected);
}

TEST_F(CatalogueTest, FindsFilesHoweverTheyAreSpelt) {
    BundleFileTree built;
    // Icon.png goes in before Icon.jpg, and is the one found below when no extension is given. The
    // first path makes "assets" the root, so the file under "Other" isn't found.
    for (const char* path : {"Assets/UI/Icon.png", "Assets/UI/Icon.jpg", "Other/A.png"}) AddFile(built, path);
    AddFile(built, "Assets/Zone_1.scene", NodeType::Scene);
    const auto tree = BundleFileTree::FromBytes(BytesOf(built));

    const std::pair<const char*, std::string> cases[] = {{"Assets\\UI\\Icon", "Assets/UI/Icon.png"},
                                                         {"assets/ui/icon.jpg", "Assets/UI/Icon.jpg"},
                                                         {"assets/ui", ""},
                                                         {"other/a.png", ""}};
    // What comes back is the stored spelling, not the one asked for; a folder gives nothing.
    for (const auto& [path, stored] : cases) {
        const auto value = tree->TryGetFile(path, 0);
        EXPECT_EQ(value ? (*value)->assetPath : "", stored) << path;
    }
    // A scene is found by its bare name, without folder or extension.
    EXPECT_TRUE(tree->TryGetScene("zone_1", 0));
    EXPECT_EQ(tree->FindNodeByName("icon.jpg")->GetFullPath(), "assets/ui/icon.jpg");
}

TEST_F(CatalogueTest, ChoosesAmongVariants) {
    // Each row holds the wanted key, the keys on offer and the chosen one in decimal, so 0x21
    // appears as "33". Wanting 0 takes the first on offer. For 0x21 an exact match wins even with
    // another behind it; otherwise the later of 0 and 1 is taken, and 0x11 doesn't fit at all.
    const std::tuple<std::uint32_t, std::vector<std::uint32_t>, std::string> cases[] = {
        {0, {0x11, 0}, "17"}, {0x21, {1, 0}, "0"}, {0x21, {0, 1}, "1"}, {0x21, {0x21, 0}, "33"}, {0x21, {0x11}, ""}};
    for (const auto& [wanted, keys, chosen] : cases) {
        NodeData data;
        for (const std::uint32_t key : keys) data.variants.push_back({key, {std::to_string(key)}});
        const VariantValue* value = data.TryGetVariantResult(wanted);
        EXPECT_EQ(value ? value->assetPath : "", chosen);
    }
}

TEST_F(CatalogueTest, RefusesUnsafeNamesEndlessDepthAndAFileThatHoldsFiles) {
    std::vector<std::pair<std::string, engine::Bytes>> cases;
    // The s suffix matters for the last name, which would otherwise end before its zero byte.
    for (const std::string& name : {"../save"s, "a/b"s, "a\\b"s, "a\0b"s}) {
        BundleFileTree tree;
        tree.manifests = {{.name = name}};
        cases.emplace_back(name, BytesOf(tree));
    }
    BundleFileTree deep;
    // The 200 letters become 200 nested folders with the file b at the bottom.
    AddFile(deep, engine::ReplaceAll(std::string(200, 'a'), "a", "a/") + "b");
    cases.emplace_back("deep", BytesOf(deep));
    BundleFileTree nested;
    AddFile(nested, "A/B/C");
    const std::string folder(engine::AsText(BytesOf(nested)));
    // In the bytes, b's name is followed by its type, 1 for a folder and 2 for a file. The swap
    // turns b into a file that still holds c.
    const std::string file = engine::ReplaceAll(folder, "\1b\1", "\1b\2");
    // Without a match the bytes would be unchanged, and the case would test a sound tree.
    ASSERT_NE(file, folder);
    // One value below zero, and 4294967296, the first that doesn't fit in 32 bits.
    for (const std::int64_t size : {std::int64_t{-1}, std::int64_t{1} << 32}) {
        BundleFileTree tree;
        tree.manifests = {{.size = size, .name = "g"}};
        cases.emplace_back("size " + std::to_string(size), BytesOf(tree));
    }
    // The group count of a tree named "T", and its root's type.
    constexpr std::size_t CountAt = 6, RootTypeAt = 12;
    BundleFileTree plain;
    plain.treeName = "T";
    AddFile(plain, "A/B");
    // Overwrites bytes in place. The name "T" takes two bytes and four more follow, so the count
    // is at 6; it fills 6 to 9, the root's name "a" 10 and 11, and its type is at 12. This holds
    // while the tree has no groups and both names have one letter.
    const auto spoiled = [&](std::size_t at, std::string_view bytes) {
        engine::Bytes spoilt = BytesOf(plain);
        std::ranges::copy(bytes, spoilt.begin() + static_cast<std::ptrdiff_t>(at));
        return spoilt;
    };
    cases.emplace_back("a negative count", spoiled(CountAt, "\xFF\xFF\xFF\xFF"));
    // Read as 64 groups; the sv suffix keeps the three zero bytes.
    cases.emplace_back("more groups than bytes", spoiled(CountAt, "\x40\0\0\0"sv));
    cases.emplace_back("no type at the root", spoiled(RootTypeAt, "\4"));
    BundleFileTree lone;
    lone.treeName = "T";
    lone.SetNodeName("a");
    lone.data = NodeData{{{0, {"a", "g"}}}};
    engine::Bytes loneScene = BytesOf(lone);
    // Type 3 makes the root a scene, which is refused, while type 2 on the same bytes is accepted
    // further down.
    loneScene.at(RootTypeAt) = 3;
    cases.emplace_back("a scene at the root", loneScene);
    // Has to stay the last case, since the check of the message below takes cases.back().
    cases.emplace_back("a file with a child", engine::ToBytes(engine::AsBytes(file)));

    for (const auto& [name, bytes] : cases) {
        // EXPECT_THROW also accepts derived types, and the last case relies on that: it throws
        // InvalidOperationError.
        EXPECT_THROW(BundleFileTree::FromBytes(bytes), engine::FormatError) << name;
    }
    try {
        BundleFileTree::FromBytes(cases.back().second);
        ADD_FAILURE() << "a file took a child";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "b(FileNode) Adding c is Invalid");
    }
    // A folder's or a file's record may be the root; a file there can hold nothing.
    EXPECT_EQ(BundleFileTree::FromBytes(spoiled(RootTypeAt, "\1"))->FindNodeByName("b")->GetFullPath(), "a/b");
    // The root "a" holds b, so marking it as a file makes b a forbidden child.
    EXPECT_THROW(BundleFileTree::FromBytes(spoiled(RootTypeAt, "\2")), InvalidOperationError);
    engine::Bytes loneFile = BytesOf(lone);
    loneFile.at(RootTypeAt) = 2;
    const auto read = BundleFileTree::FromBytes(loneFile);
    EXPECT_EQ(read->NodeName(), "a");
    // With a lone file as root, the tree itself answers for the file's variants.
    EXPECT_EQ(read->TryGetVariantResult(0)->manifestName, "g");
}

TEST_F(CatalogueTest, ASaveThatFailsMidwayLeavesTheEarlierManifestWhole) {
    Boot();
    package.Add("ui", "panel");
    // Version 100 is saved whole first, so there is something to lose when the next save breaks
    // off.
    MainManifest::FromBytes(engine::AsBytes(package.Manifest()))->SaveToPersistentData();
    package.version = "200";
    const auto newer = MainManifest::FromBytes(engine::AsBytes(package.Manifest()));
    // Shows that the manifest itself is sound, so the failure below comes from the disk.
    ASSERT_TRUE(newer->IsTreeManifestValid());

    // A prefix, so it would also hit a temporary file whose name starts with the manifest's.
    disk->failing = "groups.manifest";
    EXPECT_THROW(newer->SaveToPersistentData(), IO::IOError);
    disk->failing = "-";
    const auto kept = MainManifest::LoadFromPersistentData();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->resourceVersion, "100");
    EXPECT_TRUE(kept->ContainsManifest("ui_assets"));
}

TEST_F(CatalogueTest, ANewTreeBringsItsOwnGroups) {
    package.Add("ui", "panel");
    const auto manifest = MainManifest::FromBytes(engine::AsBytes(package.Manifest()));
    // Asked before the swap as well, so a name index kept from the old tree would show up
    // afterwards.
    ASSERT_TRUE(manifest->ContainsManifest("ui_assets"));

    auto tree = std::make_unique<BundleFileTree>();
    tree->manifests = {{.name = "zone_assets"}};
    // The new tree replaces the groups rather than adding to them: the old name is gone and the
    // new one is found.
    manifest->SetManifestTree(std::move(tree));
    EXPECT_FALSE(manifest->ContainsManifest("ui_assets"));
    ASSERT_TRUE(manifest->TryGetManifestByName("zone_assets"));
    EXPECT_EQ(manifest->TryGetManifestByName("zone_assets")->name, "zone_assets");
}

TEST_F(CatalogueTest, SurvivesDamageToAnyByte) {
    package.Add("ui", "panel").dependencies = {"other"};
    const std::string whole = package.Manifest();
    std::size_t refused = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string damaged = whole;
        // One byte at a time is spoilt, on a fresh copy. Each result must either be read and
        // searched or be refused with FormatError; another exception fails the test.
        damaged[i] = '\x7F';
        try {
            MainManifest::FromBytes(engine::AsBytes(damaged))->ContainsAssetPath(0, "assets/game/ui/data");
        } catch (const engine::FormatError&) {
            ++refused;
        }
    }
    // Damage to a letter of a name can pass unnoticed, so not every change is refused. The lower
    // bound shows that the reader does check: of 300 bytes, more than 100 must be refused.
    EXPECT_GT(refused, whole.size() / 3);
    EXPECT_TRUE(log.Contains("[Addressable]无效数据"));
    EXPECT_TRUE(log.Contains("[Addressable]Error Format ui_assets"));
}

TEST_F(CatalogueTest, TurnsVersionsIntoNumbers) {
    // Each part after the first takes two digits, so 1.10.3 gives 1, 10, 03. A part that is empty
    // or no number gives an empty text, and so does 9999999999, which is too large for 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3", "10203"}, {"1.10.3", "11003"}, {"2.0", "200"}, {"1.2.x", ""}, {"1..2", ""}, {"99.99.99.99.99", ""}};
    for (const auto& [version, number] : cases) EXPECT_EQ(Constants::GetAppVersionNumber(version), number) << version;
}

TEST_F(CatalogueTest, VariantNamesStayWithinTheirList) {
    AddressableSettings settings;
    // A group has room for 16 names, so 4 of the 20 are dropped. Group 7 fills places 112 to 127;
    // group 8 would start at 128, past the end, and is refused with a log entry.
    settings.SetVariantGroupNames(7, std::vector<std::string>(20, "x"));
    settings.SetVariantGroupNames(8, std::vector<std::string>(1, "y"));
    EXPECT_EQ(std::ranges::count(settings.VariantNames(), "x"), 16);
    // The neighbouring group keeps its default names.
    EXPECT_EQ(settings.GetVariantGroupNames(6).front(), "Default");
    EXPECT_TRUE(log.Contains("StartIndex:128 超过最大数:128"));
}

TEST_F(CatalogueTest, SplitsReferences) {
    const std::string guid(32, 'a');
    // What the content doesn't give keeps its value: both start as "-".
    const std::tuple<std::string, bool, std::string, std::string> cases[] = {
        {"&" + guid + "&a.png", true, guid, "a.png"},
        {"&" + guid.substr(1) + "&a.png", true, "-", "&" + guid.substr(1) + "&a.png"},
        {guid, true, guid, "-"},
        {"{0x0123abcd,0x1,0xFFFF,{0x1,0x2,0x3,0x4,0x5,0x6,0x7,0x8}}", true,
         "{0x0123abcd,0x1,0xFFFF,{0x1,0x2,0x3,0x4,0x5,0x6,0x7,0x8}}", "-"},
        {"{0x0123abcd,0x1,0xFFFF,{0x1,0x2,0x3,0x4,0x5,0x6,0x7}}", false,
         "{0x0123abcd,0x1,0xFFFF,{0x1,0x2,0x3,0x4,0x5,0x6,0x7}}", "-"},
        {"Icon", false, "Icon", "-"},
        {"", false, "", ""},
    };
    // With 31 characters between the ampersands there is no guid, and the whole text becomes the
    // path. The braced form needs eight numbers in its inner braces; seven make it invalid. An
    // invalid text still replaces the guid, and an empty one clears both.
    for (const auto& [text, valid, id, path] : cases) {
        std::string splitGuid = "-";
        std::string splitPath = "-";
        const bool split = PathAttribute::PathAttributeTools::SplitContent(text, splitGuid, splitPath, "");
        EXPECT_EQ(std::tie(split, splitGuid, splitPath), std::tie(valid, id, path)) << text;
    }
    using PathAttribute::PathState;
    const std::tuple<std::string, std::string, PathState> states[] = {
        {"a.png", "Game/", PathState::PrefixError},
        {"", "", PathState::ContentEmpty},
        {"Icon", "Assets/", PathState::ContentError},
        {"a.png", "Assets/", PathState::Normal},
    };
    for (auto [content, prefix, state] : states) {
        PathState found = PathState::Normal;
        // The result is null even in the Normal case, so the state is what tells the cases apart.
        // Empty content is reported before the empty prefix is.
        EXPECT_EQ(PathAttribute::PathAttributeTools::RefreshContent(content, found, prefix), nullptr);
        EXPECT_EQ(found, state) << content << " " << prefix;
    }
    EXPECT_EQ(PathAttribute::PathToObjectAttribute("Assets/Game").prefixStr, "Assets/Game/");
    // The name is cut at its first dot, not its last, and the dot in the folder doesn't count.
    EXPECT_EQ(Extensions::GetFileNameWithoutExtension("x.y/a.b.c"), "a");
    EXPECT_EQ(Extensions::GetAssetPath((Constants::PackFolderPath()).string()), "read-only/AddressableAssetBundles");
    // Only a path below the root has a place in the project.
    EXPECT_EQ(Extensions::GetAssetPath("/mnt" + Constants::PackFolderPath().string()), "");
}

TEST(BinaryFileEncryptHelper, UnscramblesOnlyWhatIsMarked) {
    using namespace BinaryFileEncryptHelper;
    const std::string key(32, 'k');
    const engine::Bytes plain(1000, 7);
    const engine::Bytes scrambled = EncryptData(plain, key);
    // Evenly spread bytes would hold about 4 sevens in 1000, so 50 leaves ample room.
    EXPECT_LT(std::ranges::count(scrambled, 7), 50);
    EXPECT_EQ(DecryptData(scrambled, key), plain);
    // A wrong key of the right length isn't reported; it yields different bytes.
    EXPECT_NE(DecryptData(scrambled, std::string(32, 'j')), plain);
    // Data without the mark comes back as it was.
    EXPECT_EQ(DecryptData(plain, key), plain);
    // Empty input still gets the three bytes of the mark.
    EXPECT_EQ(EncryptData({}, key), (engine::Bytes{0xAF, 'O', 'V'}));
    // The key's length is checked even for unmarked data, where the key isn't needed: 33
    // characters throw.
    EXPECT_THROW(DecryptData(plain, key + "k"), std::invalid_argument);
}

}  // namespace
}  // namespace ORVIK::Addressable
