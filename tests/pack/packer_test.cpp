/*
 * Each test writes a small content folder under a temporary directory, packs it, and checks either
 * what the engine loads from the result or the text of the error. The fixture supplies bundle
 * rules under which templates are built in unless a group claims their address. The last test
 * works on the shipped content instead.
 */
#include "pack/packer.hpp"

#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/bound_event.hpp"
#include "pack/bundle_plan.hpp"
#include "support/engine_test.hpp"
#include "support/project_folders.hpp"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has one field of each kind that the tests need: text, number, scene reference, template
// reference and event handler. Each kind is parsed in its own way and has its own complaint.
struct Sign final : engine::Component {
    static void Describe(engine::Fields<Sign>& fields) {
        fields.Add("text", &Sign::text).Add("size", &Sign::size).Add("post", &Sign::post);
        fields.Add("spare", &Sign::spare).Add("onRead", &Sign::onRead);
    }

    std::string text;
    int size = 0;
    engine::Ref<engine::SceneObject> post;
    std::shared_ptr<engine::ObjectTemplate> spare;
    engine::BoundEvent<> onRead;
};

const engine::RegisterComponents<Sign> registration;

class PackerTest : public support::EngineTest {
protected:
    PackerTest() {
        // Runs before each test body, so a test that needs other groups simply writes the file
        // again.
        Write("bundles.yaml", "{builtIn: ['*'], groups: {a_assets: {addresses: ['A/*']}, b_assets: {addresses: [B]}}}");
    }

    void Write(const std::string& path, std::string_view text) { support::WriteText(content / path, text); }

    // Only content errors become text. Another exception gets out and fails the test.
    std::string Complaint() {
        try {
            Pack({content});
        } catch (const engine::ContentError& error) {
            return error.what();
        }
        return "none";
    }

    engine::Path content = folder.Path() / "content";
};

TEST_F(PackerTest, NestedTemplatesTakeParametersAndOverrides) {
    Write("constants.yaml", "big: 9");
    Write("templates/Board.yaml", R"(
params: {words: blank}
Sign: {text: $words, size: 1, post: pole}
children: [{name: pole, Sign: {size: 2}}, {name: nail, Sign: {}}]
)");
    Write("templates/Shop.yaml", R"(
children:
  - use: Board
    with: {words: open}
    Sign: {size: $big}
    override: {pole: {Sign: {text: $$5}}, nail: {Sign: remove}}
    children: [{name: lamp}]
)");
    WriteDataFolder(Pack({content}), engine::AppFolders().readOnly);
    Restart();
    engine::Resources().OpenBuiltIn();

    engine::SceneObject& shop = engine::Resources().Load<engine::ObjectTemplate>("Shop")->Instantiate();
    // The parameter beats the default "blank", and $big takes 9 from the constants over Board's
    // own 1. The pole keeps its size 2 because its override names only the text, where $$ stands
    // for a plain dollar sign.
    const Sign& sign = shop.Find("Board")->Require<Sign>();
    EXPECT_EQ(sign.text, "open");
    EXPECT_EQ(sign.size, 9);
    EXPECT_EQ(sign.post->Require<Sign>().text, "$5");
    EXPECT_EQ(sign.post->Require<Sign>().size, 2);
    EXPECT_FALSE(shop.Find("Board/nail")->GetComponent<Sign>());
    EXPECT_TRUE(shop.Find("Board/lamp"));
}

TEST_F(PackerTest, RefusesMistakesWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sing: {}", "'Sing' is neither a component"},
        {"Sign: {colour: red}", "Sign has no field 'colour'"},
        {"Sign: {size: big}", "'big' is no int"},
        {"Sign: {post: nowhere}", "there is no SceneObject at 'nowhere'"},
        {"Sign: {spare: Gone}", "there is no asset 'Gone'"},
        {"Sign: {onRead: Wave}", "no component declares the handler 'Wave'"},
        {"Sign: {text: $what}", "there is no parameter or constant 'what'"},
        {"use: Bad", "'Bad' uses itself"},
        {"override: {ghost: {}}", "there is no 'ghost' to override"},
        {"name: again", "'name' stands twice"},
    };
    for (const auto& [line, reason] : cases) {
        Write("templates/Bad.yaml", std::string("name: bad\n") + line);
        EXPECT_THAT(Complaint(), HasSubstr(std::string("Bad.yaml:2: ") + reason));
    }
    // Address B belongs to the group b_assets while Bad is built in, and a built-in asset may not
    // lean on a group.
    Write("templates/B.yaml", "{}");
    Write("templates/Bad.yaml", "Sign: {spare: B}");
    EXPECT_THAT(Complaint(), HasSubstr("a built-in asset can't use 'B'"));
}

TEST_F(PackerTest, DependenciesAreTransitive) {
    Write("bundles.yaml",
          "{builtIn: [], groups: {a_assets: {addresses: [A]}, b_assets: {addresses: [B]}, "
          "c_assets: {addresses: [C]}, unused_assets: {}}}");
    Packing packing({content});
    for (const char* address : {"A", "B", "C"}) packing.AddAsset(address, "DataAsset", {});
    // a needs b directly and c through b. The way back from b to a must not make a_assets depend
    // on itself, and the group without assets gets no place in the plan.
    const BundlePlan plan = PlanBundles(packing, {{"a", {"b"}}, {"b", {"c", "a"}}});
    ASSERT_EQ(plan.groups.size(), 3u);
    EXPECT_THAT(plan.groups[0].dependencies, ElementsAre("b_assets", "c_assets"));
    EXPECT_THAT(plan.groups[2].dependencies, ElementsAre());
}

TEST_F(PackerTest, LeavesAFolderOfOtherFilesAlone) {
    Write("letter.txt", "dear");
    EXPECT_THROW(WriteDataFolder({}, content), std::runtime_error);
    EXPECT_EQ(support::ReadText(content / "letter.txt"), "dear");
}

TEST_F(PackerTest, TheShippedContentPacksToTheSameBytesAgain) {
    for (const auto& [path, bytes] : Pack({support::SourceFolder() / "content"})) {
        // Needs a build that has already packed the content. Comparing inside EXPECT_TRUE prints
        // the path on failure, not the bytes of both files.
        EXPECT_TRUE(support::ReadText(support::BuildFolder() / "data" / path) == engine::AsText(bytes)) << path;
    }
}

}  // namespace
}  // namespace pack
