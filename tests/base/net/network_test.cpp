/*
 * Checks the network probes, the region gate and the server clock against a loopback server and a
 * fixed host instead of real services. The fixture points the shared ServiceAddresses at its
 * server; tests change these addresses or the server's handler, run a routine and read the state
 * it leaves in NetworkSystem or DateTime. Time moves by Tick and the test clock, so long waits
 * cost no real time.
 */
#include "base/net/net_work_utils.hpp"
#include "base/net/network_system.hpp"
#include "base/net/service_addresses.hpp"
#include "base/time/date_time.hpp"
#include "base/time/server_time.hpp"
#include "engine/core/preferences.hpp"
#include "engine/platform/http.hpp"
#include "engine/scene/application.hpp"
#include "support/engine_test.hpp"
#include "support/fixed_host.hpp"
#include "support/loopback/loopback_server.hpp"

namespace ORVIK::Network {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using testing::ElementsAre;

class NetworkTest : public support::EngineTest {
protected:
    NetworkTest() {
        SetHostServices(host);
        addresses.testConnectionUrl = server.Url();
    }

    engine::RoutineHandle Ask(std::string name) {
        return engine::StartRoutine(network, network.CheckIsNetworkAvailable([this, name](bool available) {
            answers.push_back(name + (available ? "+" : "-"));
            // Thrown after the answer is recorded, so the list still shows that this callback was
            // reached.
            if (name == "thrower") throw std::runtime_error("bad listener");
        }));
    }

    LoopbackServer server{LoopbackServer::Always("hello")};
    std::shared_ptr<support::FixedHost> host = std::make_shared<support::FixedHost>();
    ServiceAddresses& addresses = ServiceAddresses::Instance();
    NetworkSystem& network = *Velmora::GameArchitecture::Interface().GetSystem<NetworkSystem>();
    std::vector<std::string> answers;
};

TEST_F(NetworkTest, ProbesAtOnceShareOneRequestEvenWhenACallbackThrows) {
    // The reply stalls after one byte until Release, which keeps the first probe under way while
    // the second one asks.
    server.SetHandler([](auto&) { return LoopbackServer::Reply{.body = "hello", .stallAfter = 1}; });
    Ask("thrower");
    const auto last = Ask("b");
    server.Release();
    // The handle is passed as a parameter because a coroutine keeps copies of its parameters, but
    // not of its lambda's captures.
    ASSERT_TRUE(Run([](engine::RoutineHandle handle) -> engine::Routine { co_await handle.Finished(); }(last)));
    EXPECT_THAT(answers, ElementsAre("thrower+", "b+"));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_FALSE(network.IsCheckingNetworkAvailable());
    EXPECT_EQ(log.Take().size(), 1u);
}

TEST_F(NetworkTest, AStoppedProbeIsTakenOverByTheNext) {
    server.SetHandler([](auto&) { return LoopbackServer::Reply{.body = "hello", .stallAfter = 1}; });
    const auto first = Ask("a");
    Ask("b");
    // Stopped before the reply is released, so "a" must stay silent while "b", which was waiting
    // on the same probe, still gets its answer.
    first.Stop();
    server.Release();
    ASSERT_TRUE(WaitUntil([&] { return !answers.empty(); }));
    EXPECT_THAT(answers, ElementsAre("b+"));
}

TEST_F(NetworkTest, WithoutAnAddressItIsOfflineAtOnce) {
    // Moves the server's address over to localAreaUrl. The local check must send nothing even so,
    // as it also depends on testConnectionUrl; once that is set again, it succeeds.
    addresses.localAreaUrl = std::exchange(addresses.testConnectionUrl, "");
    Ask("a");
    EXPECT_THAT(answers, ElementsAre("a-"));
    Run(network.CheckIsLocalAreaNetwork());
    EXPECT_TRUE(server.Requests().empty());

    addresses.testConnectionUrl = server.Url();
    Run(network.CheckIsLocalAreaNetwork());
    EXPECT_TRUE(network.IsLocalAreaNetwork());
}

TEST_F(NetworkTest, TheRegionGateWaitsLongerEachTimeAndQuitsInABlockedRegion) {
    Run(network.CheckMainlandIP4GooglePlay());
    // The counts fit waits of 60 and then 120 ticks: one check by tick 59, two by 59 + 2 + 118 =
    // 179, and the third within the 3 ticks that follow, when the address and the answer are in
    // place.
    Tick(59, 1);
    EXPECT_EQ(network.MainlandIPCheckTimes(), 1);
    Tick(2 + 118, 1);
    EXPECT_EQ(network.MainlandIPCheckTimes(), 2);

    server.SetHandler(LoopbackServer::Always("2"));
    addresses.mainlandIPCheckUrl = server.Url("/cn");
    Tick(3, 1);
    ASSERT_TRUE(WaitUntil([&] { return network.GetMainlandIPCheckStatus() == MainlandIPCheckStatus::NotPass; }));
    EXPECT_EQ(host->lastAction, 7);
    // The quit is expected once the host has replied to the requested action and one more tick has
    // passed.
    host->reply(-1, "");
    Tick();
    EXPECT_TRUE(engine::App().HasQuit());
}

TEST_F(NetworkTest, OtherChannelsPassTheRegionGateUnasked) {
    host->channel = "APP_STORE";
    Run(network.CheckMainlandIP4GooglePlay());
    EXPECT_EQ(network.GetMainlandIPCheckStatus(), MainlandIPCheckStatus::Pass);
}

TEST_F(NetworkTest, OnlyATrustedAndSaneAnswerSetsTheClock) {
    LoopbackServer secure(LoopbackServer::Always("1000000000\n"), folder.Path());
    addresses.timeUrl = secure.Url("/tm");
    Run(Time::ServerTime::FetchNow());
    EXPECT_TRUE(Time::ServerTime::isCACertificateError);
    EXPECT_EQ(Time::DateTime::Now(), engine::Time::LocalNow());

    engine::SetTrustedCertificates(secure.Certificate());
    Run(Time::ServerTime::FetchNow());
    EXPECT_FALSE(Time::ServerTime::isCACertificateError);
    const engine::CalendarTime fetched = Time::DateTime::Now();
    // Rounding down to minutes accepts 0 to under 60 seconds of delay, while a clock even one
    // second behind would give -1.
    EXPECT_EQ(std::chrono::floor<std::chrono::minutes>(fetched - engine::CalendarTime(1'000'000'000s)), 0min);
    clock->Advance(90);
    // Resetting the wall clock must not matter: the fetched time runs on by the 90 seconds
    // advanced.
    clock->SetUtcNow({});
    EXPECT_EQ(Time::DateTime::Now() - fetched, 90s);

    // Some of these parse as numbers and are still refused. A refused answer also drops the good
    // time fetched before, back to the local clock.
    for (const char* junk : {"<html>", "", "nan", "inf", "1e300", "-5"}) {
        secure.SetHandler(LoopbackServer::Always(junk));
        Run(Time::ServerTime::FetchNow());
        EXPECT_EQ(Time::DateTime::Now(), engine::Time::LocalNow()) << junk;
    }
}

TEST_F(NetworkTest, TheCheatOffsetCountsUntilTheNextStart) {
    // The offset is in units of 100 ns: 864000000000 / 10000000 = 86400 seconds, one day.
    engine::Preferences().SetString("OVTimeOffset", "864000000000");
    Time::DateTime::SetEnableCheatTime(true);
    EXPECT_EQ(Time::DateTime::Now() - engine::Time::LocalNow(), 24h);
    engine::App().Start(engine::SceneAsset("First", support::Yaml("objects: []")));
    EXPECT_EQ(Time::DateTime::Now(), engine::Time::LocalNow());
}

TEST(NetWorkUtils, GivesAnAddressOfTheFamily) {
    using NetWorkUtils::ADDRESSFAM;
    EXPECT_THAT(NetWorkUtils::GetIP(ADDRESSFAM::IPv4).value(), testing::MatchesRegex("([0-9]+\\.){3}[0-9]+"));
    // A machine may have no IPv6 address, so the form is checked only when there is one.
    const std::optional<std::string> v6 = NetWorkUtils::GetIP(ADDRESSFAM::IPv6);
    if (v6 && !v6->empty()) {
        EXPECT_THAT(*v6, testing::HasSubstr(":"));
    }
    // A family that is neither gives no address, not those of another family.
    EXPECT_EQ(NetWorkUtils::GetIP(static_cast<ADDRESSFAM>(2)), "");
}

}  // namespace
}  // namespace ORVIK::Network
