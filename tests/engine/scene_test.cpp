/*
 * Checks the life of scene objects: callback order, failures, cloning, scene loading, messages and
 * parenting. Objects are built mainly from short YAML texts, often with a test component whose
 * callbacks append to one global text. Taking that text also empties it, so a comparison covers
 * only what was written since the last one. Starting and destroying wait for a frame, so tests
 * tick before they compare those.
 */
#include "engine/core/global.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/bound_event.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

struct Diary {
    std::string text;
};

std::string TakeDiary() {
    return std::exchange(Global<Diary>().text, "");
}

/// Writes each callback into the diary.
struct Witness final : Component {
    static void Describe(Fields<Witness>& fields) {
        // The names given here are the keys used in the YAML; "friend" needs a member of another
        // name because it is a C++ keyword. Note is not declared as a handler, and the message
        // test relies on that.
        fields.Add("friend", &Witness::other).Add("count", &Witness::count).Add("onPoke", &Witness::onPoke);
        fields.Add("throws", &Witness::throws).Handler("Add", &Witness::Add).Handler("Hear", &Witness::Hear);
    }

    void Add(int more) { count += more; }
    void Hear(const std::string& message) { Note(message); }
    void Note(const std::string& what) const { Global<Diary>().text += Owner().Name() + ":" + what + " "; }

    void OnObjectCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnDisabled() override { Note("disabled"); }
    void OnObjectDestroyed() override { Note("destroyed"); }
    void OnQuitting() override { Note("quit"); }
    void OnUpdate() override {
        ++updateCount;
        // The flag is cleared before the throw, so only one update fails; the count is raised
        // first, so the failing update is counted too.
        if (std::exchange(throws, false)) throw std::runtime_error("bad update");
    }

    Ref<SceneObject> other;
    BoundEvent<> onPoke;
    int count = 0;
    int updateCount = 0;
    bool throws = false;
};

// Makes the type known by name before the tests run; without it the YAML key Witness would find no
// component.
const RegisterComponents<Witness> registration;

SceneAsset SceneOf(const std::string& name, const std::string& objects) {
    return {name, support::Yaml("objects: [" + objects + "]")};
}

using SceneTest = support::EngineTest;

TEST_F(SceneTest, ComponentsGoThroughTheirLifeInOrder) {
    App().Start(SceneOf("first",
                        "{name: a, Witness: {}, children: [{name: b, active: false, Witness: {}}]},"
                        "{name: c, Witness: {}}"));
    Tick();
    // b is inactive, so it gets no callback, not even "created". Starts wait for the tick, after
    // both a and c are enabled.
    EXPECT_EQ(TakeDiary(), "a:created a:enabled c:created c:enabled a:start c:start ");

    const Ref<SceneObject> a = Scenes().FindObject("a");
    a->Find("b")->SetActive(true);
    a->SetActive(false);
    a->SetActive(true);
    Tick();
    // b is created on its first activation, and its single start comes after all the toggling; a
    // has started already and gets no second one.
    EXPECT_EQ(TakeDiary(), "b:created b:enabled a:disabled b:disabled a:enabled b:enabled b:start ");

    Destroy(*a);
    Destroy(*a);
    // Destroying only marks the object, which lives on until the tick; asking twice still gives
    // one "destroyed" below.
    EXPECT_TRUE(a);
    App().Quit();
    Tick();
    // a and b are gone by the time of quitting, so only c hears of it.
    EXPECT_EQ(TakeDiary(), "a:disabled a:destroyed b:disabled b:destroyed c:quit ");
    EXPECT_TRUE(App().HasQuit());
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheFramesGoOn) {
    const Witness& bad = Spawn("{name: bad, Witness: {throws: true}}").Require<Witness>();
    const Witness& good = Spawn("{name: good, Witness: {}}").Require<Witness>();
    Tick(2);
    EXPECT_EQ(bad.updateCount, 2);
    EXPECT_EQ(good.updateCount, 2);
    EXPECT_EQ(log.Count("bad update"), 1);
    log.Take();
}

TEST_F(SceneTest, AClonesReferencesAndHandlersPointIntoTheClone) {
    SceneObject& outside = SceneObject::Create("outside");
    SceneObject& original = Spawn(
        "{name: top, Witness: {friend: leaf, onPoke: {handler: Add, target: leaf, int: 5}},"
        " children: [{name: leaf, Witness: {count: 1}}]}");
    // Changes made after loading must be copied as well: the clone's leaf starts from 2, not from
    // the 1 in the YAML, and the poke makes it 2 + 5 = 7.
    original.Find("leaf")->Require<Witness>().count = 2;
    SceneObject::Create("late", &original).AddComponent<Witness>().other = outside;

    SceneObject& clone = SceneObject::Instantiate(original);
    clone.Require<Witness>().onPoke.Send();
    EXPECT_EQ(clone.Require<Witness>().other.Get(), clone.Find("leaf"));
    // A reference to an object outside the copied tree keeps its target.
    EXPECT_EQ(clone.Find("late")->Require<Witness>().other.Get(), &outside);
    EXPECT_EQ(clone.Find("leaf")->Require<Witness>().count, 7);
    EXPECT_EQ(original.Find("leaf")->Require<Witness>().count, 2);
}

TEST_F(SceneTest, ASingleLoadSparesOnlyWhatIsKept) {
    Scenes().Load(SceneOf("one", "{name: kept, children: [{name: inner}]}, {name: plain}"), LoadSceneMode::Single);
    Scenes().KeepAcrossScenes(*Scenes().FindObject("kept/inner"));
    Scenes().Load(SceneOf("two", "{name: added}"), LoadSceneMode::Additive);
    EXPECT_EQ(Scenes().Active().Name(), "one");

    // The unknown component has to be found before the old scene is unloaded, or "plain" would be
    // gone.
    EXPECT_THROW(Scenes().Load(SceneOf("bad", "{name: x, Nothing: {}}"), LoadSceneMode::Single), ContentError);
    EXPECT_TRUE(Scenes().FindObject("plain"));

    std::vector<float> progress;
    const auto three = std::make_shared<SceneAsset>("three", support::Yaml("objects: []"));
    ASSERT_TRUE(Run(Scenes().LoadAsync(three, LoadSceneMode::Single, [&](float share) { progress.push_back(share); })));
    EXPECT_THAT(progress, testing::ElementsAre(0, 1));
    EXPECT_EQ(Scenes().Active().Name(), "three");
    EXPECT_TRUE(Scenes().FindObject("inner"));
    EXPECT_FALSE(Scenes().FindObject("plain") || Scenes().FindObject("added"));
}

TEST_F(SceneTest, MessagesReachDeclaredHandlersOnly) {
    Spawn("{name: ear, Witness: {}}");
    TakeDiary();
    EXPECT_TRUE(Scenes().SendMessage("ear", "Hear", std::string("hello")));
    EXPECT_FALSE(Scenes().SendMessage("ear", "Note", std::string("undeclared")));
    // Add is declared but takes an int, so a text does not reach it.
    EXPECT_FALSE(Scenes().SendMessage("ear", "Add", std::string("no number")));
    EXPECT_EQ(TakeDiary(), "ear:hello ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlace) {
    SceneObject& parent = Spawn("{name: parent, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
    SceneObject& child = Spawn("{name: child, position: [0, 0, 1]}", &parent);
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by 1 to (3, 0, 0).
    EXPECT_LT(glm::distance(child.GetTransform().Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.GetTransform().LocalPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.GetTransform().Forward(), RightAxis), 1e-5f);
    EXPECT_EQ(child.GetTransform().LocalScale(), Vec3(2));
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 40})), Vec3(20, 250, 40)), 1e-3f);
}

}  // namespace
}  // namespace engine
