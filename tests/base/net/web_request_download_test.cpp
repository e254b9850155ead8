/*
 * Runs WebRequestDownload against a loopback server and checks the error code, the target, the
 * temporary file and the requests sent. A download writes to a .download file, which after a cut
 * keeps the received bytes with the server's date behind them. The next run first asks whether the
 * file has changed since that date; after a 304 it asks for the rest by range, otherwise it takes
 * the whole answer. The target is replaced only when the file has come whole.
 */
#include "base/net/web_request_download.hpp"

#include "base/io/io_error.hpp"
#include "engine/core/enum_name.hpp"
#include "support/engine_test.hpp"
#include "support/loopback/loopback_server.hpp"

namespace AssetBundleBrowser {
namespace {

using support::LoopbackServer;
using Code = WebRequestDownload::ErrorCodeEnum;
using Reply = LoopbackServer::Reply;

constexpr const char* Monday = "Mon, 06 Jan 2025 08:49:37 GMT";
constexpr const char* Tuesday = "Tue, 07 Jan 2025 08:49:37 GMT";

class DownloaderTest : public support::EngineTest {
protected:
    DownloaderTest() {
        // The numbers 0 to 2021 give exactly 9000 bytes: 20 + 270 + 3600 + 1022 * 5. As they keep
        // changing, a rest put at the wrong offset shows in the comparison.
        for (int i = 0; content.size() < 9000; ++i) content += fmt::format("{} ", i);
    }

    void Serve(const std::string& text, const std::string& date, std::optional<std::size_t> cutAfter = {}) {
        // Captures by value, because the handler answers requests after Serve has returned.
        server.SetHandler([=](const LoopbackServer::Request& request) {
            // The later request for the rest must come without this header, or it would get a 304
            // again instead of the bytes.
            if (request.Header("If-Modified-Since") == date) return Reply{.status = 304};
            Reply reply = Reply::OfFile(request, text);
            reply.headers["Last-Modified"] = date;
            reply.cutAfter = cutAfter;
            return reply;
        });
    }

    Code Download(WebRequestDownload& with) {
        EXPECT_TRUE(Run(with.StartYield(folder.Path(), "sub/file", 0)));
        return with.ErrorCode();
    }

    std::string content;
    engine::Path target = folder.Path() / "sub/file";
    engine::Path temporary = folder.Path() / "sub/file.download";
    // Declared before download, which needs its address and is destroyed before it.
    LoopbackServer server{LoopbackServer::Always("")};
    WebRequestDownload download{server.Url()};
};

TEST_F(DownloaderTest, ACutDownloadResumesToTheSameBytes) {
    // The second cut leaves a rest shorter than the time behind the kept bytes.
    for (const std::size_t cut : {std::size_t{5000}, content.size() - 10}) {
        SCOPED_TRACE(cut);
        Serve(content, Monday, cut);
        EXPECT_EQ(Download(download), Code::DownloadError);
        // The date follows the kept bytes as 32 digits, in units of 100 ns from the year 1. After
        // the second cut only 10 bytes are missing, so 22 digits would remain at the end if they
        // were merely written over.
        EXPECT_EQ(support::ReadText(temporary), content.substr(0, cut) + "00000000000000638717501770000000");

        Serve(content, Monday);
        EXPECT_EQ(Download(download), Code::None);
        EXPECT_EQ(server.Requests().back().Header("Range"), fmt::format("bytes={}-", cut));
        EXPECT_EQ(server.Requests().back().Header("If-Range"), Monday);
        EXPECT_EQ(support::ReadText(target), content);
        // Counts the bytes of this run against the whole size: 4000 / 9000 after the first cut, 10
        // / 9000 after the second.
        EXPECT_EQ(download.Progress(), static_cast<float>(content.size() - cut) / static_cast<float>(content.size()));
        EXPECT_FALSE(engine::FileExists(temporary));
    }
}

TEST_F(DownloaderTest, ARestIsTakenOnlyWhereTheKeptBytesEndAndOfTheSameFile) {
    const std::string changed = "changed " + content;
    // The server answers as one does: a range only while the file is still the one of the kept bytes.
    const auto changedInBetween = [&](const LoopbackServer::Request& request) {
        // The file is reported unchanged, then changes before the rest is asked for. If-Range
        // still names Monday, so the whole new file comes with status 200 and the 5000 kept bytes
        // must go.
        if (request.Header("If-Modified-Since") == Monday) return Reply{.status = 304};
        Reply reply = request.Header("If-Range") == Tuesday ? Reply::OfFile(request, changed) : Reply{changed};
        reply.headers["Last-Modified"] = Tuesday;
        return reply;
    };
    const auto restFromTheStart = [&](const LoopbackServer::Request& request) {
        if (request.Header("If-Modified-Since") == Monday) return Reply{.status = 304};
        LoopbackServer::Request whole = request;
        // Answers as if byte 0 had been asked for. Put behind the 5000 kept bytes, this would make
        // a file of 14000, so the download must fail and leave no target.
        whole.headers["Range"] = "bytes=0-";
        return Reply::OfFile(whole, content);
    };
    const std::pair<LoopbackServer::Handler, Code> cases[] = {{changedInBetween, Code::None},
                                                              {restFromTheStart, Code::DownloadError}};
    for (const auto& [handler, code] : cases) {
        std::filesystem::remove(target);
        Serve(content, Monday, 5000);
        Download(download);
        server.SetHandler(handler);
        EXPECT_EQ(Download(download), code);
        EXPECT_EQ(server.Requests().back().Header("Range"), "bytes=5000-");
        EXPECT_EQ(engine::FileExists(target) ? support::ReadText(target) : "", code == Code::None ? changed : "");
    }
}

TEST_F(DownloaderTest, AFileThatChangedMeanwhileBeginsAgain) {
    Serve(content, Monday, 5000);
    Download(download);
    // The date asked about is Monday, so the new file comes whole at once. Its 7 bytes must not be
    // followed by remains of the 5000 older ones.
    Serve("shorter", Tuesday);
    EXPECT_EQ(Download(download), Code::None);
    EXPECT_EQ(support::ReadText(target), "shorter");
}

TEST_F(DownloaderTest, OnlyAWholeFileReplacesTheOldOne) {
    // A chunked answer carries no length to compare with, so even a complete "new" ends as
    // UnmatchedLength and the old file stays.
    const std::pair<Reply, Code> cases[] = {
        {{"no", 404}, Code::NotFound},
        {{"no", 403}, Code::Forbidden},
        {{"no", 500}, Code::NoResponse},
        {{""}, Code::UnmatchedLength},
        {{.body = "new", .cutAfter = 2}, Code::DownloadError},
        {{.body = "new", .cutAfter = 2, .chunked = true}, Code::DownloadError},
        {{.body = "new", .chunked = true}, Code::UnmatchedLength},
        {{.body = "new"}, Code::None},
    };
    for (const auto& [reply, code] : cases) {
        support::WriteText(target, "old");
        server.SetHandler([reply = reply](auto&) { return reply; });
        EXPECT_EQ(Download(download), code) << reply.status;
        EXPECT_EQ(support::ReadText(target), code == Code::None ? "new" : "old");
    }
    // A server that calls a file unchanged since the year 1 would be asked the same for ever.
    int asked = 0;
    // Turns to 404 after three rounds, so a download that kept asking would fail the checks
    // instead of hanging the test.
    server.SetHandler([&](auto&) { return Reply{"", ++asked > 3 ? 404 : 304}; });
    EXPECT_EQ(Download(download), Code::Abort);
    EXPECT_EQ(asked, 1);

    // Bad names and an unusable folder throw out of Start itself and do not come back as an error
    // code.
    for (const char* name : {"../file", "/tmp/file", ""})
        EXPECT_THROW(download.Start(folder.Path(), name, 0), std::invalid_argument);
    support::WriteText(folder.Path() / "plain", "");
    EXPECT_THROW(download.Start(folder.Path() / "plain", "sub/file", 0), ORVIK::IO::IOError);
}

TEST_F(DownloaderTest, OnlyTheAnswerIsTimedAndAStalledBodyCanBeCancelled) {
    WebRequestDownload impatient(server.Url(), 0.2f);
    server.SetHandler([&](auto&) {
        // Half a second is longer than the limit of 0.2 s, so time runs out before the answer
        // begins.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return Reply{"late"};
    });
    EXPECT_EQ(Download(impatient), Code::TimeOut);
    EXPECT_FALSE(engine::FileExists(temporary));
    EXPECT_EQ(log.Count("download failed!"), 0);
    EXPECT_EQ(log.Count("OnFailed: TimeOut"), 1);

    server.SetHandler([&](auto&) { return Reply{.body = content, .stallAfter = 100}; });
    impatient.Start(folder.Path(), "sub/file", 0);
    ASSERT_TRUE(WaitUntil([&] { return impatient.CompletedSize() == 100; }));
    // Again longer than the limit, but the answer has begun, so the stalled body must not time
    // out.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(impatient.IsDone());
    impatient.Cancel();
    ASSERT_TRUE(WaitUntil([&] { return impatient.IsDone(); }));
    EXPECT_EQ(impatient.ErrorCode(), Code::Cancel);
}

TEST_F(DownloaderTest, ACancelLeavesTheAnswerItsSay) {
    WebRequestDownload idle(server.Url());
    idle.Cancel();
    EXPECT_TRUE(idle.IsDone());

    Serve(content, Monday, 5000);
    Download(download);
    // The first request's answer, its delay, and how the cancelled download must end. A failure
    // wins over the cancel: 404 gives NotFound, and 1500 ms against a limit of 1 s gives TimeOut.
    struct Case {
        std::chrono::milliseconds delay;
        Reply reply;
        Code code;
    };
    // A 304 comes for the kept bytes, and the rest is asked for before the cancel is read.
    const Case cases[] = {{std::chrono::milliseconds(200), {"", 304}, Code::Cancel},
                          {std::chrono::milliseconds(200), {"no", 404}, Code::NotFound},
                          {std::chrono::milliseconds(200), {content}, Code::Cancel},
                          {std::chrono::milliseconds(1500), {content}, Code::TimeOut}};
    WebRequestDownload patient(server.Url(), 1.0F);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply.status);
        server.SetHandler([&](const LoopbackServer::Request& request) {
            std::this_thread::sleep_for(each.delay);
            // A request without Range is the opening one and gets the case's answer; the one for
            // the rest gets real bytes.
            return request.Header("Range").empty() ? each.reply : Reply::OfFile(request, content);
        });
        const std::size_t asked = server.Requests().size();
        patient.Start(folder.Path(), "sub/file", 0);
        patient.Cancel();
        EXPECT_FALSE(patient.IsDone());
        // Asked twice, it counts as done while the answer is still awaited.
        patient.Cancel();
        EXPECT_TRUE(patient.IsDone());
        // An abort stops only a download that is still under way: this one waits for its answer's say.
        patient.Abort();
        EXPECT_EQ(patient.ErrorCode(), each.code);
        EXPECT_EQ(patient.CompletedSize(), 0);
        // Requests add up over the cases, hence the difference. A 304 brings a second request, for
        // the rest.
        EXPECT_EQ(server.Requests().size() - asked, each.reply.status == 304 ? 2U : 1U);
    }
}

TEST_F(DownloaderTest, AnEndedBodyIsReportedAsFinishedAlsoWhenTheFileIsNotWhole) {
    std::vector<std::string> calls;
    const auto notify = [&](WebRequestDownload& done, std::int64_t bytes, float speed, float progress) {
        calls.push_back(fmt::format("update {} {} {} done {}", bytes, speed, progress, done.IsDone()));
    };
    const auto error = [&](WebRequestDownload& failed) {
        calls.push_back(fmt::format("error {} done {}", engine::EnumName(failed.ErrorCode()), failed.IsDone()));
    };
    for (const Reply& reply : {Reply{""}, Reply{"no", 404}}) {
        calls.clear();
        server.SetHandler([reply](auto&) { return reply; });
        EXPECT_TRUE(Run(download.StartYield(folder.Path(), "sub/file", 0, notify, error)));
        // The download is done before its last report, which may still be under way.
        download.Abort();
        // The error is reported while the download is not yet done. After the empty body a last
        // update follows, with progress 1 although 0 bytes came; after the 404 there is none.
        const std::vector<std::string> expected =
            reply.status == 200 ? std::vector<std::string>{"error UnmatchedLength done false", "update 0 0 1 done true"}
                                : std::vector<std::string>{"error NotFound done false"};
        EXPECT_EQ(calls, expected);
    }
    EXPECT_EQ(log.Count("OnFailed: UnmatchedLength"), 0);
    EXPECT_EQ(log.Count("OnFailed: NotFound"), 1);
}

TEST_F(DownloaderTest, TheSpeedCountsFromWhenTheRequestWasSent) {
    constexpr auto Delay = std::chrono::milliseconds(300);
    server.SetHandler([&](const LoopbackServer::Request& request) {
        std::this_thread::sleep_for(Delay);
        return Reply::OfFile(request, content);
    });
    float fastest = 0;
    const auto notify = [&](WebRequestDownload&, std::int64_t, float speed, float) {
        fastest = std::max(fastest, speed);
    };
    EXPECT_TRUE(Run(download.StartYield(folder.Path(), "sub/file", 0, notify)));
    EXPECT_EQ(download.ErrorCode(), Code::None);
    EXPECT_GT(fastest, 0);
    // At least 0.3 s have passed since sending, so 9000 bytes give at most 9000 / 1024 / 0.3,
    // about 29.3 KB/s. Counted from the first byte, the speed could come out far higher.
    EXPECT_LE(fastest, static_cast<float>(content.size()) / 1024 / std::chrono::duration<float>(Delay).count());
}

TEST_F(DownloaderTest, ATemporaryFileThatCantBeOpenedIsMadeAnew) {
    Serve(content, Monday);
    // A directory in this place makes opening the file fail; the download must clear it away, log
    // that once and go on.
    std::filesystem::create_directories(temporary);
    EXPECT_EQ(Download(download), Code::None);
    EXPECT_EQ(support::ReadText(target), content);
    EXPECT_EQ(log.Count("WebRequestDownload - OpenFile:"), 1);
}

TEST_F(DownloaderTest, ACallbackMayDestroyItsOwnDownload) {
    for (const bool onError : {false, true}) {
        SCOPED_TRACE(onError);
        onError ? server.SetHandler([](auto&) { return Reply{"no", 404}; }) : Serve(content, Monday);
        auto doomed = std::make_unique<WebRequestDownload>(server.Url());
        std::atomic<bool> destroyed = false;
        // Takes the arguments of either callback. The flag is set after the reset, so the wait
        // below ends only once the destructor has returned.
        const auto destroy = [&](auto&&...) { doomed.reset(), destroyed = true; };
        // Without an update callback, the error callback is the one that destroys the download.
        doomed->Start(folder.Path(), "sub/file", 0, onError ? WebRequestDownload::UpdateCallback() : destroy, destroy);
        ASSERT_TRUE(WaitUntil([&] { return destroyed.load(); }));
    }
    // What the worker leaves behind it, once it has let go of the file.
    EXPECT_TRUE(WaitUntil([&] { return !engine::FileExists(temporary); }));
}

TEST_F(DownloaderTest, TellsAFullDiskFromOtherFailures) {
    Serve(content, Monday);
    std::filesystem::create_directories(target.parent_path());
    // On Linux /dev/full can be opened, but writing to it fails with ENOSPC, which must get its
    // own code.
    std::filesystem::create_symlink("/dev/full", temporary);
    EXPECT_EQ(Download(download), Code::SpaceNotEnough);
}

}  // namespace
}  // namespace AssetBundleBrowser
