/*
 * Runs the bundle download code against real HTTP servers on the loopback interface and checks
 * what reaches the disk, the log and the caller. One server plays the update service, which names
 * the resource version and the download domains, and the other hands out the bundles. A test
 * usually launches the game, changes what a server or the disk does, confirms a group, and then
 * looks at the result code, the local files and the requests that the file server recorded. Bytes
 * gather in a partial file ending in ".ov", and a bundle gets its proper name only once it is
 * whole.
 */
#include "assets/asset_library_test.hpp"
#include "assets/launch/update_queries.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/pipeline/http_request_downloader.hpp"
#include "base/io/zip_helper.hpp"
#include "base/net/service_addresses.hpp"
#include "engine/platform/http.hpp"
#include "support/loopback/loopback_server.hpp"

namespace ORVIK::Addressable {
namespace {

namespace fs = std::filesystem;
using enum EErrorCode;
using support::LoopbackServer;
using testing::ElementsAre;
using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

/// A package that lacks the group "big" and six small ones, an update service, and a server with the files.
class DownloadTest : public AssetLibraryTest {
protected:
    // Serve copies the store's files and version at the time of the call, so a test that changes a
    // store afterwards has to serve it again. Connect comes last because it boots the game against
    // the addresses of servers that already have their answers.
    DownloadTest() {
        // The numbers 0, 1, 2 and so on, written without gaps until there are at least 20000
        // characters, which ends at 20002. As the text does not simply repeat, a piece put at the
        // wrong offset shows up as a difference.
        for (int i = 0; std::ssize(bigText) < 20000; ++i) bigText += std::to_string(i);
        package.Add("sound", "beep").beforeCode = true;
        package.Add("big", bigText).embedded = false;
        // Not embedded, so these groups have to come from the server.
        for (const std::string& name : small) package.Add(name, name).embedded = false;
        package.Add("packed", "in the package");
        package.WritePackage();
        bigName = package.FileName("big_assets");
        Serve(package);
        Announce("100", files.Url());
        Connect();
    }

    // Starts the game afresh in the given mode. The addresses are set after the boot on each call,
    // and one server answers both the connection test and the update query. The servers themselves
    // live on, with their handlers and recorded requests, so a test can compare requests from
    // before and after a second Connect.
    void Connect(std::string_view mode = "PrivateServer") {
        Restart();
        Boot(mode);
        ServiceAddresses::Instance().testConnectionUrl = service.Url();
        Constants::Setting()->updateServiceUrl = service.Url("");
    }

    // The domains go in as one comma-separated string, in the order in which they are to be tried.
    void Announce(const std::string& version, const std::string& domains) {
        Answer(fmt::format(R"({{"data": {{"resourcesVersion": "{}", "serverUrl": "{}"}}}})", version, domains));
    }

    void Answer(std::string body) { service.SetHandler(LoopbackServer::Always(std::move(body))); }

    void Serve(const Store& store, std::function<void(Reply&)> spoil = {}) {
        // Only the exact folder of the store's version is served: for version 100 that is
        // "/b/p/c/Default/100/" and the file name. A request with the wrong version or a missing
        // file gets a 404. The optional spoiler runs after the regular reply to the request's
        // range is built, so it can read the headers, alter parts of the reply or replace it.
        files.SetHandler(
            [folder = "/b/p/c/Default/" + store.version + "/", content = store.files, spoil](const Request& request) {
                const std::string name = fs::path(request.path).filename();
                if (request.path != folder + name || !content.contains(name)) return Reply{"no such file", 404};
                Reply reply = Reply::OfFile(request, content.at(name));
                if (spoil) spoil(reply);
                return reply;
            });
    }

    // Leaves what an earlier, interrupted try would have left. A size beyond the end of the file
    // keeps the whole file, as substr cuts it to length.
    void LeavePartial(std::size_t size) {
        support::WriteText(Local(bigName + ".ov"), package.files[bigName].substr(0, size));
    }

    // One entry for each request to the file server since the test began, in order of arrival. A
    // change of handler does not clear the list.
    std::vector<std::string> Ranges() const {
        std::vector<std::string> ranges;
        for (const Request& request : files.Requests()) ranges.push_back(request.Header("Range"));
        return ranges;
    }

    /// The disk holds the first flush of a partial file for 2 s; the flags say when it has begun and when it is done.
    std::pair<std::shared_ptr<std::atomic<bool>>, std::shared_ptr<std::atomic<bool>>>
    HoldTheFirstFlushOfAPartialFile() {
        // Shared, because the hook runs on the transfer's thread and must have live flags to write
        // to however long that thread goes on.
        auto flushing = std::make_shared<std::atomic<bool>>(false);
        auto flushed = std::make_shared<std::atomic<bool>>(false);
        disk->onFlush = [flushing, flushed](const engine::Path& file) {
            // The exchange returns the old value, so the first partial file to be flushed sets the
            // flag and goes on to the sleep, while later flushes return at once.
            if (file.extension() != ".ov" || flushing->exchange(true)) return;
            std::this_thread::sleep_for(std::chrono::seconds(2));
            *flushed = true;
        };
        return {flushing, flushed};
    }

    /// Leaves the routine running, and its result in `pending`.
    void Begin(std::vector<std::string> names) {
        // The callback writes to the fixture, and only when the routine ends. The test has to tick
        // the game in the meantime, for instance through WaitUntil.
        engine::StartRoutine(
            *LaunchSystem::Instance(),
            AddressableHelper::ConfirmAssetBundles(std::move(names), [this](EErrorCode code) { pending = code; }));
    }

    // Six, so that two are left over when four transfers run at once.
    const std::vector<std::string> small = {"s1", "s2", "s3", "s4", "s5", "s6"};
    std::string bigText;
    std::string bigName;
    // Empty until the routine of Begin has reported. A test that calls Begin twice must reset it
    // in between, or it would take the first result for the second.
    std::optional<EErrorCode> pending;
    LoopbackServer service{LoopbackServer::Always("")};
    LoopbackServer files{LoopbackServer::Always("")};
};

// The first try gets 6000 bytes and fails, but keeps them under the partial name. The second asks
// for the rest only.
TEST_F(DownloadTest, ACutTransferResumesWhereItStopped) {
    ASSERT_EQ(Launch(), None);
    Serve(package, [](Reply& reply) { reply.cutAfter = 6000; });
    EXPECT_EQ(Confirm({"big"}), NetProblem);
    EXPECT_FALSE(fs::exists(Local(bigName)));

    Serve(package);
    EXPECT_EQ(Confirm({"big"}), None);
    // Even a fresh download sends a range, from byte 0. The second one starts at 6000, the number
    // of bytes kept.
    EXPECT_THAT(Ranges(), ElementsAre("bytes=0-", "bytes=6000-"));
    EXPECT_EQ(Text("big"), bigText);
    EXPECT_FALSE(fs::exists(Local(bigName + ".ov")));
}

// Each case begins with 6000 good bytes on the disk and asks for the rest. Only a plain answer
// with the whole file is accepted, as it can replace the kept bytes. A range starting at 100
// cannot follow byte 5999, and a body that is too short or too long does not fit the expected
// size.
TEST_F(DownloadTest, AnOddAnswerToAResumeNeverLeavesWrongBytes) {
    ASSERT_EQ(Launch(), None);
    const std::string whole = package.files[bigName];
    const std::tuple<const char*, Reply, EErrorCode> cases[] = {
        {"the range ignored", {whole}, None},
        {"another range", {whole.substr(100), 206, {{"Content-Range", "bytes 100-99999/100000"}}}, NetProblem},
        {"416", {"", 416}, NetProblem},
        {"an error page", {"sorry", 503}, NetProblem},
        {"an early end", {whole.substr(0, 8000)}, NetProblem},
        {"too much", {whole + "more"}, NetProblem},
    };
    for (const auto& [name, answer, code] : cases) {
        // The round before ended with a whole bundle, which would satisfy Confirm without a
        // request.
        fs::remove(Local(bigName));
        LeavePartial(6000);
        // The reply is copied into the handler, which stays installed after the loop's variable is
        // gone.
        Serve(package, [answer = answer](Reply& reply) { reply = answer; });
        EXPECT_EQ(Confirm({"big"}), code) << name;
        EXPECT_EQ(fs::exists(Local(bigName)), code == None) << name;

        // Whatever the odd answer left in the partial file must not harm the next try: an honest
        // server has to be enough to get the exact bytes.
        Serve(package);
        EXPECT_EQ(Confirm({"big"}), None) << name;
        // Compared as a bool, so that a failure does not print two files of some 20000 bytes.
        EXPECT_TRUE(support::ReadText(Local(bigName)) == whole) << name;
    }
}

// With half of the archive kept, the server answers with status 206 but sends the archive from
// byte 0. A client that trusted the status alone would append a whole archive to a half. The
// launch has to go on with version 100, leave the half untouched and finish from it next time.
TEST_F(DownloadTest, AResumedManifestArchiveSentFromAnotherPlaceIsNotAppended) {
    // The archive has neither a size nor a CRC to be checked against: only the range that the server names tells.
    Store newer("101");
    newer.Add("sound", "boop").beforeCode = true;
    newer.Add("ui", "new panel").beforeGame = true;
    const ZipHelper::MemoryFile manifest{"groups.manifest", engine::ToBytes(engine::AsBytes(newer.Manifest()))};
    const engine::Bytes zipped = ZipHelper::CreateZip("", {&manifest, 1});
    const std::string archive(engine::AsText(zipped));
    newer.files["groups.zip"] = archive;
    const std::size_t kept = archive.size() / 2;
    support::WriteText(Local("groups.zip.ov"), archive.substr(0, kept));
    // The whole archive, for what it is, in answer to the rest.
    Serve(newer, [&](Reply& reply) {
        // Replies to other requests do not start at the kept size and pass unchanged. The lambda
        // holds references to locals of the test, and the later Serve replaces it before they go.
        if (!reply.headers["Content-Range"].starts_with(fmt::format("bytes {}-", kept))) return;
        reply = {archive, 206, {{"Content-Range", fmt::format("bytes 0-{0}/{1}", archive.size() - 1, archive.size())}}};
    });
    Announce("101", files.Url());
    // A failed update of the manifest does not fail the launch, which falls back to the packed
    // version.
    ASSERT_EQ(Launch(true), None);
    EXPECT_EQ(LaunchSystem::Instance()->ResourceVersion(), "100");
    EXPECT_EQ(support::ReadText(Local("groups.zip.ov")), archive.substr(0, kept));

    Serve(newer);
    // The update service still announces 101, so this launch tries the same archive again.
    Connect();
    ASSERT_EQ(Launch(true), None);
    std::vector<std::string> archiveRanges;
    for (const Request& request : files.Requests()) {
        if (request.path.ends_with("groups.zip")) archiveRanges.push_back(request.Header("Range"));
    }
    const std::string rest = fmt::format("bytes={}-", kept);
    // Both launches ask for the same rest, which shows that the refused answer neither lengthened
    // nor dropped the partial file.
    EXPECT_THAT(archiveRanges, ElementsAre(rest, rest));
    EXPECT_EQ(LaunchSystem::Instance()->ResourceVersion(), "101");
    EXPECT_EQ(Text("ui"), "new panel");
}

// One flipped bit leaves the size right, so only the CRC can tell. The damage comes from the
// server in the first round and from the kept bytes in the second.
TEST_F(DownloadTest, ABundleWhoseBytesDifferFromItsCrcIsRefusedAndFetchedAfresh) {
    ASSERT_EQ(Launch(), None);
    const std::string whole = package.files[bigName];
    std::string spoiled = whole;
    spoiled[spoiled.size() / 2] ^= 1;
    const auto spoil = [&](Reply& reply) { reply.body[reply.body.size() / 2] ^= 1; };
    for (const bool fromKeptBytes : {false, true}) {
        // The first round leaves a good bundle behind, which would make the second one pass
        // without a download.
        fs::remove(Local(bigName));
        // A partial file from an earlier try whose bytes went wrong on the way, and a server that resumes it rightly.
        if (fromKeptBytes) support::WriteText(Local(bigName + ".ov"), spoiled.substr(0, spoiled.size() * 3 / 4));
        Serve(package, fromKeptBytes ? std::function<void(Reply&)>() : spoil);
        EXPECT_EQ(Confirm({"big"}), NetProblem) << fromKeptBytes;
        EXPECT_FALSE(fs::exists(Local(bigName))) << fromKeptBytes;
        // The partial file has to go too. Its bytes cannot be told good from bad, and a resume
        // would end in the same wrong CRC each time.
        EXPECT_FALSE(fs::exists(Local(bigName + ".ov"))) << fromKeptBytes;

        Serve(package);
        EXPECT_EQ(Confirm({"big"}), None) << fromKeptBytes;
        EXPECT_TRUE(support::ReadText(Local(bigName)) == whole) << fromKeptBytes;
        // The proof that nothing was resumed: the next try starts at byte 0.
        EXPECT_EQ(Ranges().back(), "bytes=0-") << fromKeptBytes;
    }
}

// The list holds a dead domain, an empty entry and the good domain twice. The good one first
// refuses the range and is then asked again through its second entry.
TEST_F(DownloadTest, MovesOnFromADeadDomainAndFromA416) {
    Announce("100", fmt::format("{0},,{1},{1}", LoopbackServer::DeadUrl(), files.Url()));
    ASSERT_EQ(Launch(), None);
    // The whole bundle under the partial name, so the resume asks for bytes beyond the end, which
    // the server answers with 416.
    LeavePartial(std::string::npos);
    std::vector<std::int64_t> actions;
    AddressableHelper::track = [&](auto, const auto& values) { actions.push_back(std::get<0>(values[0])); };

    EXPECT_EQ(Confirm({"big"}), None);
    // After the 416 the kept bytes are dropped, and the next try begins from the start.
    EXPECT_EQ(Ranges().back(), "bytes=0-");
    // After the leading 6 the actions come in three pairs, one for each domain that is not empty.
    // The empty entry between the commas gets no try.
    EXPECT_THAT(actions, ElementsAre(6, 1, 3, 1, 3, 1, 2));
    // The hook writes to a local vector, so it must be gone before the test returns.
    AddressableHelper::track = {};
}

// The silent domain has to be dropped early enough for the next one to deliver before the 2
// seconds of the time-out have cancelled the whole batch.
TEST_F(DownloadTest, GivesUpASilentDomainBeforeTheWatchdogCancelsEverything) {
    // It sends its headers and then nothing.
    const LoopbackServer silent([](const Request&) { return Reply{.body = "x", .stallAfter = 0}; });
    Announce("100", fmt::format("{},{}", silent.Url(), files.Url()));
    ASSERT_EQ(Launch(), None);
    Constants::SetTimeout(2);
    EXPECT_EQ(Confirm({"big"}), None);
    EXPECT_TRUE(Text("big") == bigText);
    // Given up for good: the silent domain is asked once and not again.
    EXPECT_EQ(silent.Requests().size(), 1u);
}

// With two silent domains in a row, the wait for the second must not be charged for the time spent
// on the first. Otherwise the third domain, which has the file, would never get its turn.
TEST_F(DownloadTest, EachDomainHasItsOwnTimeToAnswer) {
    const LoopbackServer silent([](const Request&) { return Reply{.body = "x", .stallAfter = 0}; });
    // Slow to answer as well, so that both silences together last longer than the time-out.
    const LoopbackServer slow([](const Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return Reply{.body = "x", .stallAfter = 0};
    });
    Announce("100", fmt::format("{},{},{}", silent.Url(), slow.Url(), files.Url()));
    ASSERT_EQ(Launch(), None);
    Constants::SetTimeout(2);
    EXPECT_EQ(Confirm({"big"}), None);
    EXPECT_TRUE(Text("big") == bigText);
    EXPECT_EQ(slow.Requests().size(), 1u);
    // The message of the watchdog must be missing: the file came because the transfer moved on by
    // itself.
    EXPECT_FALSE(log.Contains(Constants::LONG_TIME_NO_DOWNLOADED_BYTE));
}

// Cancel is called while the transfer's thread sleeps in the flush. It has to return at once, and
// the caller gets its result on the next tick, while the thread finishes its file in the
// background.
TEST_F(DownloadTest, ACancelDoesNotWaitForTheTransferToWindDown) {
    ASSERT_EQ(Launch(), None);
    // Held by the disk, as the transfer's thread outlives the cancel and tells nobody when it has written them.
    const auto [flushing, flushed] = HoldTheFirstFlushOfAPartialFile();
    Begin({"big"});
    // Cancelling before the flush has begun could catch the transfer without its bytes, and the
    // file would then not turn up below.
    ASSERT_TRUE(WaitUntil([&] { return flushing->load(); }));
    AddressableSystem::Instance()->downloaderSystem.Cancel(NetProblem, "test");
    // Still false, so Cancel came back before the 2 seconds of the flush were over.
    EXPECT_FALSE(*flushed);
    Tick();
    EXPECT_EQ(pending, NetProblem);

    // A file that was whole when the cancel came is kept.
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(Local(bigName)); }));
    EXPECT_EQ(Confirm({"big"}), None);
    EXPECT_TRUE(Text("big") == bigText);
    // The second Confirm found the finished file and sent no request of its own.
    EXPECT_EQ(files.Requests().size(), 1u);
}

// Two transfers writing to one partial file would mix their bytes, so the second attempt has to
// hold back until the first thread is done.
TEST_F(DownloadTest, AnotherAttemptAtAFileWaitsUntilTheCancelledOneHasLetGoOfIt) {
    ASSERT_EQ(Launch(), None);
    const auto [flushing, flushed] = HoldTheFirstFlushOfAPartialFile();
    Begin({"big"});
    ASSERT_TRUE(WaitUntil([&] { return flushing->load(); }));
    AddressableSystem::Instance()->downloaderSystem.Cancel(NetProblem, "test");
    Tick();
    ASSERT_EQ(pending, NetProblem);

    // The partial file is still the cancelled attempt's, so the next one asks for nothing yet.
    pending.reset();
    Begin({"big"});
    // Half a second, well within the 2 seconds for which the disk holds the file. The check of the
    // flag after it makes sure that the first attempt really was still busy.
    EXPECT_FALSE(WaitUntil([&] { return files.Requests().size() > 1; }, 0.5f));
    EXPECT_FALSE(*flushed);
    ASSERT_TRUE(WaitUntil([&] { return pending.has_value(); }));
    EXPECT_EQ(pending, None);
    EXPECT_TRUE(Text("big") == bigText);
}

// A listener sends the event that creates the download a second time. The repeat must be refused
// with an error and must not disturb the first.
TEST_F(DownloadTest, ARequestQueuedTwiceIsTransferredOnce) {
    ASSERT_EQ(Launch(), None);
    bool again = true;
    const Velmora::IUnRegister echo = AddressableSystem::Instance()->RegisterEvent<DownloadEvents::CreateEvent>(
        [&](const DownloadEvents::CreateEvent& event) {
            // Sending the event calls this listener again. The exchange lets only the first call
            // pass, so it does not go on for ever.
            if (std::exchange(again, false)) AddressableSystem::Instance()->SendEvent(event);
        });
    engine::LogCapture errors(engine::LogLevel::Error);
    EXPECT_EQ(Confirm({"s1"}), None);
    // The listener refers to a local variable, so it is taken off as soon as it has done its work.
    echo.UnRegister();
    EXPECT_EQ(Text("s1"), "s1");
    EXPECT_EQ(log.Count("开始下载任务"), 1);
    EXPECT_EQ(errors.Count("不能重复触发下载"), 1);
    EXPECT_EQ(files.Requests().size(), 1u);
}

// The pause is bytes times running transfers times 1000 divided by the cap, rounded down. For 4096
// bytes, 1 MiB per second and two transfers that is 8192000 / 1048576 = 7.8, so 7 ms. No running
// transfer counts as one, giving 3 ms, and a cap of 0 means no cap and no pause.
TEST(DownloadCapTest, EachReadIsHeldBackByItsShareOfTheCap) {
    constexpr std::int64_t MiB = Constants::MB;
    // Bytes read, the cap, the running transfers, and the pause in milliseconds.
    const std::tuple<std::size_t, std::int64_t, int, std::int64_t> cases[] = {
        {4096, 10 * MiB, 1, 0}, {4096, MiB, 2, 7}, {1000, MiB, 2, 1}, {4096, MiB, 0, 3}, {4096, 0, 1, 0},
    };
    for (const auto& [bytes, cap, running, pause] : cases) {
        EXPECT_EQ(HttpRequestDownloader::PauseAfter(bytes, cap, running).count(), pause) << bytes << " " << running;
    }
}

// First both unsuitable domains are refused, each with its own log entry. Then a server with its
// own certificate is refused until that certificate is trusted.
TEST_F(DownloadTest, TakesOnlySecureDomainsWithTrustedCertificates) {
    ASSERT_EQ(Launch(), None);
    Announce("100", "http://example.invalid/,file:///etc/");
    EXPECT_EQ(Confirm({"big"}), NetProblem);
    EXPECT_EQ(log.Count("refused a download domain"), 2);

    // Serves the big bundle itself and redirects every other request to the plain file server.
    const LoopbackServer secure(
        [&](const Request& request) {
            if (request.path.ends_with(bigName)) return Reply::OfFile(request, package.files.at(bigName));
            return Reply{"", 302, {{"Location", files.Url(request.path)}}};
        },
        folder.Path());
    Announce("100", secure.Url());
    EXPECT_EQ(Confirm({"big"}), NetProblem);
    engine::SetTrustedCertificates(secure.Certificate());
    EXPECT_EQ(Confirm({"big"}), None);
    // The domain is trusted by now, but it redirects "s1" elsewhere. The empty request list below
    // shows that the redirect was not followed.
    EXPECT_EQ(Confirm({"s1"}), NetProblem);
    EXPECT_TRUE(files.Requests().empty());
}

// Each reply stalls after one byte, so the running transfers keep their places until the server is
// told to go on.
TEST_F(DownloadTest, RunsAtMostFourTransfersAtOnce) {
    ASSERT_EQ(Launch(), None);
    Serve(package, [](Reply& reply) { reply.stallAfter = 1; });
    Begin(small);
    ASSERT_TRUE(WaitUntil([&] { return files.Requests().size() >= 4 && log.Count("创建下载任务") == 6; }));
    // A few more ticks, so that a fifth transfer would have had its chance to start before the
    // count is checked.
    Tick(5);
    EXPECT_EQ(log.Count("开始下载任务"), 4);
    EXPECT_THAT(AddressableHelper::GetDownloadSpeed(), testing::EndsWith("b/s"));

    files.Release();
    ASSERT_TRUE(WaitUntil([&] { return pending.has_value(); }));
    EXPECT_EQ(pending, None);
    EXPECT_EQ(Text("s6"), "s6");
    // With no transfer left there is no speed to show, rather than one of zero.
    EXPECT_EQ(AddressableHelper::GetDownloadSpeed(), "");
}

// With one place, "big" runs and "s1" waits. When no byte comes for too long, both are cancelled,
// and the 5000 bytes that came stay for a later resume.
TEST_F(DownloadTest, AStallCancelsEveryTransferAndKeepsWhatCame) {
    ASSERT_EQ(Launch(), None);
    Constants::Setting()->maxExecutableRequestCount = 1;
    // With the domains known, no query decides which of the two files comes first.
    Constants::SetRemoteDomains(files.Url());
    Serve(package, [](Reply& reply) { reply.stallAfter = 5000; });
    std::int64_t received = 0;
    AddressableSystem::Instance()->RegisterEvent<DownloadEvents::SpeedUpdateEvent>(
        [&](const DownloadEvents::SpeedUpdateEvent& event) { received += event.downloadByteCountPerSecond; });
    Begin({"big", "s1"});
    // Each event reports the bytes since the one before, so their sum reaches exactly what the
    // server sent before it stalled.
    ASSERT_TRUE(WaitUntil([&] { return received == 5000; }));

    // The limit lies between the two checks: 29 seconds without a byte are borne, 32 are not.
    TickFor(29);
    EXPECT_FALSE(pending);
    TickFor(3);
    EXPECT_EQ(pending, NetProblem);
    EXPECT_EQ(log.Count("被取消"), 2);
    // What the file's buffer still holds reaches it as the cancelled transfer winds down.
    EXPECT_TRUE(WaitUntil([&] { return fs::file_size(Local(bigName + ".ov")) == 5000u; }));
}

// At 1 byte per second the transfer spends its time in a very long pause. The restart has to break
// into that pause instead of waiting for it to end.
TEST_F(DownloadTest, QuittingEndsATransferThatIsHeldByItsCap) {
    ASSERT_EQ(Launch(), None);
    Constants::Setting()->maxDownloadBytePerSecond = 1;
    Begin({"big"});
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(Local(bigName + ".ov")); }));
    Restart();
    EXPECT_TRUE(log.Contains("408 (User Aborted)"));
    EXPECT_FALSE(fs::exists(Local(bigName)));
}

// A piece that was read but is still held in the pause must not reach the partial file once the
// transfer is cancelled.
TEST_F(DownloadTest, ACancelInTheCapsPauseKeepsThePartialFileAsItWas) {
    ASSERT_EQ(Launch(), None);
    LeavePartial(6000);
    // Each read is followed by a pause of more than an hour.
    Constants::Setting()->maxDownloadBytePerSecond = 1;
    Begin({"big"});
    ASSERT_TRUE(WaitUntil([&] { return files.Requests().size() == 1; }));
    // Time enough for the first piece to arrive, so that the cancel finds the transfer in its pause.
    EXPECT_FALSE(WaitUntil([&] { return pending.has_value(); }, 0.5f));
    AddressableSystem::Instance()->downloaderSystem.Cancel(NetProblem, "test");
    Tick();
    EXPECT_EQ(pending, NetProblem);

    // The next attempt waits until the cancelled one has let go of the file, and resumes it where it was.
    Constants::Setting()->maxDownloadBytePerSecond = 0;
    EXPECT_EQ(Confirm({"big"}), None);
    // Both attempts start at 6000, so the cancelled one added nothing to the file.
    EXPECT_THAT(Ranges(), ElementsAre("bytes=6000-", "bytes=6000-"));
    EXPECT_TRUE(Text("big") == bigText);
}

// In this mode bundles are taken from a folder on the disk, laid out like the server's paths. A
// missing file gives the same code as a failed download.
TEST_F(DownloadTest, TheLocalServerIsTheBuildsOutputFolder) {
    Connect("LocalServer");
    ASSERT_EQ(Launch(), None);
    EXPECT_EQ(Confirm({"big"}), NetProblem);
    support::WriteText(Constants::OutputFolderPath() / "b/p/c/Default/100" / bigName, package.files[bigName]);
    EXPECT_EQ(Confirm({"big"}), None);
    EXPECT_EQ(Text("big"), bigText);
}

// Files copied from a folder are checked like downloaded ones, be it the package or the local
// server's folder.
TEST_F(DownloadTest, NoWayToTheDiskKeepsBytesThatDifferFromTheCatalogue) {
    const auto spoiled = [this](const std::string& fileName) {
        std::string bytes = package.files[fileName];
        bytes[bytes.size() / 2] ^= 1;
        return bytes;
    };
    // A damaged copy in the package is fetched from the server instead.
    ASSERT_EQ(Launch(), None);
    const std::string packed = package.FileName("packed_assets");
    support::WriteText(Constants::PackFolderPath() / packed, spoiled(packed));
    EXPECT_EQ(Confirm({"packed"}), None);
    EXPECT_EQ(Text("packed"), "in the package");
    ASSERT_EQ(files.Requests().size(), 1u);
    // The damaged copy was noticed, and the good one came from the server.
    EXPECT_TRUE(files.Requests()[0].path.ends_with(packed));

    // The local server is the only place there is.
    Connect("LocalServer");
    ASSERT_EQ(Launch(), None);
    const engine::Path served = Constants::OutputFolderPath() / "b/p/c/Default/100" / bigName;
    // One copy has the right size and a wrong CRC, the other the right start and a wrong size.
    for (const std::string& bytes : {spoiled(bigName), package.files[bigName] + "more"}) {
        support::WriteText(served, bytes);
        EXPECT_EQ(Confirm({"big"}), NetProblem);
        EXPECT_FALSE(fs::exists(Local(bigName)));
    }
}

// The group changed here is "big", the second one added. As it is needed before the game and
// missing from the package, the launch itself has to download it.
TEST_F(DownloadTest, ANetworkFailureOfTheLaunchCanBeRetried) {
    package.groups[1].beforeGame = true;
    package.WritePackage();
    files.SetHandler(LoopbackServer::Always("", 500));
    ASSERT_EQ(Launch(), NetProblem);
    ASSERT_TRUE(failure->retryable);
    Serve(package);
    // The old failure is cleared before the retry runs, so one that the retry reports would not be
    // lost or mistaken for the old one.
    std::exchange(failure, {})->retryAction();
    EXPECT_EQ(Outcome(), None);
}

// Three launches on one data folder: a broken archive leaves version 100 in use, a good one brings
// in 101, and a launch without a server goes back to 100.
TEST_F(DownloadTest, AHotUpdateAdoptsANewerManifestAndRollsBackWhenItsBundlesAreMissing) {
    Store newer("101");
    newer.Add("sound", "boop").beforeCode = true;
    newer.Add("ui", "new panel").beforeGame = true;
    const ZipHelper::MemoryFile manifest{"groups.manifest", engine::ToBytes(engine::AsBytes(newer.Manifest()))};
    newer.files["groups.zip"] = "not a zip";
    Serve(newer);
    Announce("101", files.Url());
    ASSERT_EQ(Launch(true), None);
    EXPECT_EQ(LaunchSystem::Instance()->ResourceVersion(), "100");

    newer.files["groups.zip"] = engine::AsText(ZipHelper::CreateZip("", {&manifest, 1}));
    Serve(newer);
    // The second launch has to fetch the archive anew and not stumble over the broken one.
    Connect();
    ASSERT_EQ(Launch(true), None);
    EXPECT_EQ(Text("ui"), "new panel");
    EXPECT_EQ(AddressableHelper::GetLastValidResourceVersion(), "101");
    EXPECT_EQ(Constants::Timeout(), 30);

    Connect("NoneServer");
    ASSERT_EQ(Launch(true), None);
    EXPECT_TRUE(log.Contains("尝试回滚到版本：100"));
    // The text of version 100 again, where 101 had "boop".
    EXPECT_EQ(Text("sound"), "beep");
}

// A forced update wins over an optional one and holds the game back. An answer that is no JSON, is
// empty or has a field of the wrong type logs one error, and the game starts all the same.
TEST_F(DownloadTest, ReadsTheAnswerAboutUpdatingTheApplication) {
    const std::tuple<const char*, std::string, int> cases[] = {
        {R"({"data": {"forceUpdate": 1, "optionalUpdate": 1, "forceText": "gems"}})", "force gems", 0},
        {R"({"data": {"forceUpdate": 2, "optionalUpdate": 1}})", "optional ", 0},
        {"{}", "", 0},
        {R"({"data": {"forceUpdate": "yes"}})", "", 1},
        {"<html>", "", 1},
        {"", "", 1},
    };
    for (const auto& [body, expected, errorCount] : cases) {
        Connect("PublicServer");
        Answer(body);
        std::string seen;
        engine::LogCapture errors(engine::LogLevel::Error);
        auto& launch = *LaunchSystem::Instance();
        launch.RegisterEvent<LaunchEvents::ForceUpdateEvent>(
            [&](const auto& e) { seen = "force " + e.updateBonusText; });
        launch.RegisterEvent<LaunchEvents::OptionalUpdateEvent>([&](const auto& e) {
            seen = "optional " + e.updateBonusText;
            // An optional update leaves the choice to the player. The game starts only once this
            // has been called.
            e.continueAction();
        });
        launch.Launch(false, true, true);
        WaitUntil([&] { return started || !seen.empty(); });
        // Further ticks, so that a game that wrongly started after a forced update would be seen.
        Tick(5);
        EXPECT_EQ(seen, expected) << body;
        EXPECT_EQ(started, !seen.starts_with("force")) << body;
        EXPECT_EQ(std::ssize(errors.Take()), errorCount) << body;
    }
    // The expression has to match the whole target, so a parameter that is added, dropped or moved
    // fails here.
    EXPECT_THAT(
        service.Requests().back().target,
        testing::MatchesRegex("/engine_up/force-update/config\\?bundleId=b&platform=p&channel=c&customId=Default"
                              "&appVersionStr=[0-9.]+&languageCode=40&deviceId=device7"));
}

}  // namespace
}  // namespace ORVIK::Addressable
