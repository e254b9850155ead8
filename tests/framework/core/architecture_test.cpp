/*
 * Checks how an architecture creates, finds, resets and clears its models, systems and utilities,
 * and how commands, queries and events pass through it. The small classes at the top write their
 * steps into one shared text, and the tests read the order of calls from that. Outer and Inner are
 * two modules that feed the same architecture. Later tests cover listeners tied to scene objects,
 * what a restart wipes, and a dictionary in which several keys share a value.
 */
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/core/architecture_proxy.hpp"
#include "framework/core/command.hpp"
#include "framework/core/event_bus.hpp"
#include "framework/core/members.hpp"
#include "support/engine_test.hpp"

namespace Velmora {
namespace {

struct Diary {
    std::string text;
};

// OnInit and OnReset have no way to reach the running test, so they append here. Tests empty the
// text between steps to see only what the next step adds.
std::string& Notes() {
    return engine::Global<Diary>().text;
}

struct Ping {
    int value = 0;
};

struct IGreeter : IUtility {
    virtual int Greet() const = 0;
};

// The number tells which of several registrations answered a lookup.
template <int Number>
struct Greeter final : IGreeter {
    using Interfaces = Implements<IGreeter>;
    int Greet() const override { return Number; }
};

struct ICounter {
    virtual ~ICounter() = default;
};

struct Counter final : IUtility, ICounter {
    using Interfaces = Implements<ICounter>;
};

// Shares the ICounter key with Counter, although one is a system and the other a utility, so that
// the two kinds can collide. Its note would show that it was initialised.
struct CountingClerk final : AbstractSystem, ICounter {
    using Interfaces = Implements<ICounter>;
    void OnInit() override { Notes() += "counting clerk "; }
};

struct Purse final : AbstractModel {
    void OnInit() override { Notes() += "purse "; }
    void OnReset() override { Notes() += "-purse "; }
    int coins = 0;
};

struct Clerk final : AbstractSystem {
    void OnInit() override { Notes() += "clerk "; }
    void OnReset() override { Notes() += "-clerk "; }
};

struct Inner final : ArchitectureProxy<Inner> {
    void Init() override { RegisterSystem(std::make_shared<Clerk>()); }
};

struct Outer final : ArchitectureProxy<Outer> {
    // Calling Interface() from within Init must give back the architecture being built and not run
    // Init again. The call on Inner registers Clerk before Purse is registered here, hence the
    // order "outer clerk purse".
    void Init() override {
        Notes() += "outer ";
        Outer::Interface();
        Inner::Interface();
        RegisterModel(std::make_shared<Purse>());
    }
};

struct CoinsQuery final : AbstractQuery<int> {
    int OnDo() override { return GetModel<Purse>()->coins; }
};

struct EarnCmd final : AbstractCommand<int> {
    int OnExecute() override {
        // The raised count goes out with the event, and the query then reads the same model:
        // starting from 0, both give 1.
        SendEvent(Ping{++GetModel<Purse>()->coins});
        return SendQuery(CoinsQuery());
    }
};

/// Notes each command before and after its own work.
struct Watched final : Architecture<Watched> {
    void Init() override { RegisterModel(std::make_shared<Purse>()); }
    // Commands without a result come through here. Declaring this overload hides the inherited
    // ones, which the using line below brings back.
    void ExecuteCommand(ICommand<void>& command) override {
        Notes() += "( ";
        // The qualified name calls the base's own function; a plain virtual call would end up here
        // again without end.
        Architecture::ExecuteCommand(command);
        Notes() += ") ";
    }
    using IArchitecture::ExecuteCommand;
};

struct SpendCmd final : AbstractCommand<> {
    void OnExecute() override {
        Notes() += "spend ";
        // The count is tested before it is lowered. With 1 coin the first run sends another
        // command, the second finds 0 and stops, and the purse is left at -1.
        if (GetModel<Purse>()->coins-- > 0) SendCommand(SpendCmd());
    }
};

using ArchitectureTest = support::EngineTest;

TEST_F(ArchitectureTest, NestedModulesInitialiseOnceUntilEverythingIsCleared) {
    const IArchitecture& shared = Outer::Interface();
    // Both modules lead to the same object.
    EXPECT_EQ(&shared, &Inner::Interface());
    EXPECT_EQ(std::exchange(Notes(), ""), "outer clerk purse ");

    Outer::Interface().Reset();
    Outer::Interface().Reinit();
    Outer::Interface().Reinit();
    // Reset takes the system down before the model it may use, and Reinit brings the model up
    // first. The second Reinit adds nothing, as everything is initialised already.
    EXPECT_EQ(std::exchange(Notes(), ""), "-clerk -purse purse clerk ");

    Outer::Interface().ClearAll();
    // After ClearAll the members are gone, so the next access runs Init from the start.
    Outer::Interface();
    EXPECT_EQ(Notes(), "-clerk -purse outer clerk purse ");
}

TEST_F(ArchitectureTest, FindsMembersByClassAndInterface) {
    IArchitecture& architecture = GameArchitecture::Interface();
    // With false the lookup only looks. The plain call after it creates the missing system and
    // initialises it.
    EXPECT_FALSE(architecture.GetSystem<Clerk>(false));
    const Ref<Clerk> clerk = architecture.GetSystem<Clerk>();
    // The class is taken, so the second clerk is dropped with a log entry and never initialised.
    architecture.RegisterSystem(std::make_shared<Clerk>());
    EXPECT_EQ(architecture.GetSystem<Clerk>(), clerk);
    EXPECT_EQ(Notes(), "clerk ");
    EXPECT_EQ(log.Count("Already registered type:"), 1);

    architecture.RegisterUtility(std::make_shared<Greeter<1>>());
    architecture.RegisterUtility(std::make_shared<Greeter<2>>());
    architecture.RegisterUtility<IGreeter>(std::make_shared<Greeter<3>>());
    // Greeter<2> took over the interface from Greeter<1> because both list it in Interfaces.
    // Greeter<3> was registered under the interface itself, a key already in use, and was turned
    // away. Greeter<1> can still be found by its own class.
    EXPECT_EQ(architecture.GetUtility<IGreeter>()->Greet(), 2);
    EXPECT_EQ(architecture.GetUtility<Greeter<1>>()->Greet(), 1);
    // The key leads to a utility already: that stays, and there is no system to initialise.
    Notes().clear();
    architecture.RegisterUtility(std::make_shared<Counter>());
    architecture.RegisterSystem<ICounter>(std::make_shared<CountingClerk>());
    EXPECT_TRUE(architecture.GetUtility<Counter>());
    EXPECT_EQ(Notes(), "");

    // Unlike a system, a missing model isn't created on lookup; the result is empty and the
    // failure is logged.
    EXPECT_FALSE(architecture.GetModel<Purse>());
    EXPECT_EQ(log.Count("Purse from container failed"), 1);
    // Asking for a system with the class of a model is a misuse, and throws.
    EXPECT_THROW(architecture.GetSystem(ClassOf<Purse>()), std::invalid_argument);
}

TEST_F(ArchitectureTest, ACommandsEventsAreDeliveredBeforeItReturns) {
    int heard = 0;
    Outer::Interface().RegisterEvent<Ping>([&](Ping ping) { heard = ping.value; });
    // A named bus is a space of its own. If events leaked into it, heard would become -1.
    Orvik::EventBus::GetOrCreate("other").RegisterEvent<Ping>([&] { heard = -1; });
    EXPECT_EQ(Outer::Interface().SendCommand<EarnCmd>(), 1);
    EXPECT_EQ(heard, 1);

    Outer::Interface().SendEventToMainThread(Ping{7});
    Outer::Interface().SendEventToMainThread(Ping{8});
    Outer::Interface().HandleMainThreadEvents();
    // One call delivers one queued event, the oldest. Had both gone out, heard would be 8.
    EXPECT_EQ(heard, 7);
}

TEST_F(ArchitectureTest, AnArchitectureWrapsEveryCommandItRunsAlsoNestedOnes) {
    Watched::Interface().GetModel<Purse>()->coins = 1;
    Notes().clear();
    Watched::Interface().SendCommand<SpendCmd>();
    // The inner pair of brackets shows that a command sent from within a command is wrapped too.
    EXPECT_EQ(Notes(), "( spend ( spend ) ) ");
    Notes().clear();
    // The spending left -1 coins, so earning one gives 0. A command with a result doesn't pass
    // through the wrapper, hence the empty notes.
    EXPECT_EQ(Watched::Interface().SendCommand<EarnCmd>(), 0);
    EXPECT_EQ(Notes(), "");
}

TEST_F(ArchitectureTest, ATiedListenerEndsWithItsObject) {
    IArchitecture& architecture = GameArchitecture::Interface();
    const auto listen = [&](const char* name) { return architecture.RegisterEvent<Ping>([name] { Notes() += name; }); };
    engine::SceneObject& doomed = engine::SceneObject::Create("doomed");
    engine::SceneObject& hidden = engine::SceneObject::Create("hidden");
    engine::SceneObject& dormant = Spawn("{name: dormant, active: false}");
    // Registered first, so it destroys the object before the turn of that object's own listener,
    // which must then stay silent within the same event.
    const IUnRegister killer = architecture.RegisterEvent<Ping>([&] { engine::DestroyImmediate(doomed); });
    listen("doomed ").UnRegisterWhenObjectDestroyed(doomed);
    UnRegisterExtension::UnRegisterWhenDisabled(listen("hidden "), hidden);
    // This object was never active, yet its end must still be noticed.
    UnRegisterExtension::UnRegisterWhenObjectDestroyed(listen("dormant "), dormant);
    CustomUnRegister([] { Notes() += "undone "; }).UnRegisterWhenObjectDestroyed(dormant);

    architecture.SendEvent<Ping>();
    // The callback holds a reference to an object that no longer exists, so it has to go before
    // the next event.
    killer.UnRegister();
    hidden.SetActive(false);
    architecture.SendEvent<Ping>();
    // Unloading the scene destroys the dormant object, which ends its listener and runs the custom
    // undo. The third event therefore adds nothing.
    engine::Scenes().Unload(engine::Scenes().Active());
    architecture.SendEvent<Ping>();
    EXPECT_EQ(Notes(), "hidden dormant dormant undone ");
}

TEST_F(ArchitectureTest, TheProcessWideEventSpacesAndTheArchitectureStartAfreshWithTheNextGame) {
    int heard = 0;
    Orvik::EventBus::GetOrCreate("other").RegisterEvent<Ping>([&] { ++heard; });
    TypeEventSystem::Global.Register<Ping>([&] { ++heard; });
    EasyEvents::Register<EasyEvent<Ping>>();
    Outer::Interface();
    Notes().clear();

    Restart();
    Orvik::EventBus::GetOrCreate("other").SendEvent<Ping>();
    TypeEventSystem::Global.Send<Ping>();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(EasyEvents::Get<EasyEvent<Ping>>());
    // Instance only looks and finds nothing after the restart; the Interface call below builds the
    // architecture anew.
    EXPECT_FALSE(GameArchitecture::Instance());
    Outer::Interface();
    EXPECT_EQ(Notes(), "outer clerk purse ");
}

TEST(MultipleKeysDictionary, AValueGoesWithItsLastKey) {
    ORVIK::Collections::MultipleKeysDictionary<char, int> dictionary;
    // Moving 'a' from 1 to 2 leaves 1 with 'b' alone, and setting the same pair again must not
    // list 'a' twice.
    for (const auto& [key, value] : {std::pair('a', 1), {'b', 1}, {'a', 2}, {'a', 2}}) dictionary.Set(key, value);
    EXPECT_EQ(*dictionary.TryGetValue('b'), 1);
    // Now 1 loses its last key and its entry goes, so one entry is left, 2 with both keys.
    dictionary.Set('b', 2);
    ASSERT_EQ(dictionary.Entry().size(), 1u);
    EXPECT_THAT(dictionary.Entry().front().keys, testing::ElementsAre('a', 'b'));
}

}  // namespace
}  // namespace Velmora
