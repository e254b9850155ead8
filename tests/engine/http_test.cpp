/*
 * Checks HTTP streams, whole requests and the test for secure addresses. The first two talk to a
 * loopback server whose handler turns each request into a reply, so redirects, ranges and stalls
 * can be staged without a network.
 */
#include "engine/platform/http.hpp"

#include <gtest/gtest.h>

#include "support/loopback/loopback_server.hpp"

namespace engine {
namespace {

using support::LoopbackServer;

TEST(Http, AStreamFollowsRedirectsAndTellsOfTheFinalAnswer) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/old") return LoopbackServer::Reply{"moved", 302, {{"Location", "/new"}}};
        return LoopbackServer::Reply::OfFile(request, "0123456789");
    });
    HttpStream stream({.url = server.Url("/old"), .rangeStart = 4}, 20);
    EXPECT_EQ(stream.Response().status, 206);
    EXPECT_EQ(stream.Response().rangeStart, 4u);
    // The range has to survive the redirect: ten bytes from the fourth on leave six.
    EXPECT_EQ(stream.Response().contentLength, 6u);
    std::string body;
    // An empty piece marks the end of the body.
    for (ByteSpan piece; !(piece = stream.Read(4)).empty();) body += AsText(piece);
    EXPECT_EQ(body, "456789");
}

TEST(Http, ARequestFailsWithAReason) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/slow") return LoopbackServer::Reply{.body = "never", .stallAfter = 1};
        return LoopbackServer::Reply{"", 302, {{"Location", "file:///etc/passwd"}}};
    });
    // The element type is deduced, so all entries must be std::string; a bare literal would not
    // compile. They stand for a stall after one byte, a redirect to a file, a dead server and no
    // address.
    for (const std::string& url :
         {server.Url("/slow"), server.Url("/local"), LoopbackServer::DeadUrl(), std::string()}) {
        WebRequest request(url, 0.2f);
        request.Wait();
        EXPECT_FALSE(request.Succeeded()) << url;
        EXPECT_NE(request.Error(), "") << url;
    }
}

TEST(Http, PlainHttpIsSecureOnlyOnThisDevice) {
    // What counts is the host itself: text before an @ is user information, and a name that merely
    // begins with localhost belongs to another domain.
    const std::pair<const char*, bool> cases[] = {{"https://a.example/", true},
                                                  {"http://127.0.0.1:80/", true},
                                                  {"http://a.example/", false},
                                                  {"http://127.0.0.1@a.example/", false},
                                                  {"http://localhost.a.example/", false},
                                                  {"file:///a", false},
                                                  {"", false}};
    for (const auto& [url, secure] : cases) EXPECT_EQ(IsSecureUrl(url), secure) << url;
}

}  // namespace
}  // namespace engine
