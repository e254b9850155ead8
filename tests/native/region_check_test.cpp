/*
 * Runs the mainland address check against a local server and follows its retries, its stored
 * answer and the quit it can lead to. The host's answer to 126 names the channel and decides
 * whether a request is made at all.
 */
#include "engine/scene/application.hpp"
#include "scripted_host.hpp"
#include "support/loopback/loopback_server.hpp"

namespace ORVIK {
namespace {

using support::LoopbackServer;

class Region : public NativeTest {
protected:
    Region() {
        // The server member is built before this body runs, so its address is already known.
        Native().MAINLAND_IP_CHECK_URL = server.Url("/cn");
        host->answers[126] = "GOOGLE_PLAY";
    }

    void Check() { ASSERT_TRUE(Run(Native().CheckMainlandIP4GooglePlay(RZApplication::AppInstance()))); }

    LoopbackServer server{LoopbackServer::Always("1")};
};

TEST_F(Region, OnlyTheMainChannelAsksAndOnlyUntilItIsAnswered) {
    host->answers[126] = "DESKTOP";
    Check();
    EXPECT_TRUE(server.Requests().empty());
    host->answers[126] = "GOOGLE_PLAY";
    Check();
    Check();
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(Native().IsMainlandIPChecked, 1);
}

TEST_F(Region, FailuresAreRetriedAfterDoublingWaitsAndABlockedRegionQuits) {
    server.SetHandler(LoopbackServer::Always("2", 503));
    Check();
    // Every attempt begins by asking for the channel.
    const auto expectAttemptAfter = [this](int seconds) {
        host->Take();
        Tick(seconds - 1, 1);
        EXPECT_THAT(host->Take(), testing::IsEmpty());
        Tick(2, 1);
        EXPECT_THAT(host->Take(), testing::Contains("text 126"));
    };
    expectAttemptAfter(60);
    ASSERT_TRUE(WaitUntil([] { return Native().MainlandIPCheckTimes == 2; }));
    // Changed only after the second failure is counted, or that attempt could already get the good
    // reply.
    server.SetHandler(LoopbackServer::Always("2"));
    expectAttemptAfter(120);

    ASSERT_TRUE(WaitUntil([] { return Native().IsMainlandIPChecked == 2; }));
    EXPECT_TRUE(log.Contains("CallAction_Void_Callback 7 -1 错误|本应用暂不支持在中国大陆地区使用"));
    EXPECT_FALSE(engine::App().HasQuit());
    Up("0#$#O#$#7");
    Tick();
    EXPECT_TRUE(engine::App().HasQuit());
    EXPECT_EQ(server.Requests().size(), 3);
}

}  // namespace
}  // namespace ORVIK
