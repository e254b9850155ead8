#include "support/loopback/loopback_server.hpp"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace support {
namespace {

std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& certificate) {
    const std::string key = certificate.string() + ".key";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=loopback "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
        key, certificate.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("can't make a certificate");
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

}  // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& incoming, httplib::Response& response) {
        // The library would otherwise cut the range out by itself, and a test couldn't play a server that doesn't.
        const_cast<httplib::Request&>(incoming).ranges.clear();
        // Held while the handler runs, so a handler must not call Requests, SetHandler or Release:
        // they lock the same mutex.
        const std::scoped_lock lock(mutex);
        // Recorded before the handler is asked, so a request is counted even while its answer is
        // still on the way. Of headers sent twice under one name, one is kept.
        requests.push_back({incoming.path, incoming.target, {incoming.headers.begin(), incoming.headers.end()}});
        // Shared by the providers, which the library copies, so that a large body is not copied with them.
        const auto reply = std::make_shared<const Reply>(handler(requests.back()));

        response.status = reply->status;
        response.headers.insert(reply->headers.begin(), reply->headers.end());
        const auto send = [this, reply](std::size_t, httplib::DataSink& sink) { return Send(*reply, sink); };
        if (reply->chunked) {
            // The library calls the provider after Answer has returned and its lock is gone, which
            // lets Send take the mutex again.
            response.set_chunked_content_provider("application/octet-stream", send);
        } else if (!reply->body.empty()) {
            response.set_content_provider(
                reply->body.size(), "application/octet-stream",
                [send](std::size_t offset, std::size_t, httplib::DataSink& sink) { return send(offset, sink); });
        }
    }

    bool Send(const Reply& reply, httplib::DataSink& sink) {
        // A cut wins over a stall, and with neither the whole body goes at once. For a body of 10
        // bytes, cutAfter 4 sends 4 and drops the connection; stallAfter 4 sends 4, waits, then
        // sends the other 6.
        const std::size_t first =
            std::min(reply.cutAfter.value_or(reply.stallAfter.value_or(SIZE_MAX)), reply.body.size());
        if (first > 0) sink.write(reply.body.data(), first);
        if (reply.cutAfter) return false;
        if (reply.stallAfter) {
            std::unique_lock lock(mutex);
            // The flag is tested before waiting, so a Release that came earlier is not missed.
            // Waiting gives up the mutex, so other threads can go on meanwhile.
            releasing.wait(lock, [this] { return released; });
            lock.unlock();
            sink.write(reply.body.data() + first, reply.body.size() - first);
        }
        if (reply.chunked) sink.done();
        return true;
    }

    std::mutex mutex;
    std::condition_variable releasing;
    bool released = false;
    Handler handler;
    std::vector<Request> requests;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    // Declared last and so destroyed first: its destructor joins the thread while the server, the
    // handler and the mutex still exist.
    std::jthread listener;
};

LoopbackServer::Reply LoopbackServer::Reply::OfFile(const Request& request, const std::string& content) {
    const std::string range = request.Header("Range");
    if (range.empty()) return {content};
    // Reads the start alone, up to the end of the content. For 10 bytes, "bytes=4-" gives status
    // 206 with "bytes 4-9/10", and a start of 10 gives 416 with no body.
    const std::size_t start = std::stoul(range.substr(range.find('=') + 1));
    if (start >= content.size()) return {.status = 416};
    return {content.substr(start),
            206,
            {{"Content-Range", fmt::format("bytes {}-{}/{}", start, content.size() - 1, content.size())}}};
}

LoopbackServer::LoopbackServer(Handler handler, const std::filesystem::path& certificateFolder)
    : certificate(certificateFolder.empty() ? "" : certificateFolder / "loopback.pem"),
      state(std::make_unique<State>()) {
    state->handler = std::move(handler);
    state->server = certificate.empty() ? std::make_unique<httplib::Server>() : MakeSecureServer(certificate);
    state->server->set_keep_alive_max_count(1);
    state->server->Get(".*", std::bind_front(&State::Answer, state.get()));
    // Bound before the thread starts, so the port is known to Url as soon as the constructor
    // returns.
    state->port = state->server->bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("can't open a port");
    state->listener = std::jthread([server = state->server.get()] { server->listen_after_bind(); });
    // A server that isn't running yet can't be stopped.
    while (!state->server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come before the stop, or a stalled Send would keep its thread waiting and the server
    // could not finish.
    Release();
    state->server->stop();
}

LoopbackServer::Handler LoopbackServer::Always(std::string body, int status) {
    return [reply = Reply{std::move(body), status}](const Request&) { return reply; };
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", certificate.empty() ? "http" : "https", state->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

void LoopbackServer::SetHandler(Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->handler = std::move(handler);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(state->mutex);
    // Changed under the lock, so a Send between its test of the flag and its sleep can't miss the
    // wake-up.
    state->released = true;
    state->releasing.notify_all();
}

}  // namespace support
