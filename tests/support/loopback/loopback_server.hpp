#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// An HTTP or HTTPS server on a free port of this machine, for as long as it lives. It answers each GET with what its
/// handler says, one call at a time and on another thread.
class LoopbackServer {
public:
    struct Request {
        /// Empty when it wasn't sent.
        std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }

        std::string path;
        /// The path with its query.
        std::string target;
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        /// The content, or what the request's range asks of it.
        static Reply OfFile(const Request& request, const std::string& content);

        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Drops the connection after that many bytes of the body.
        std::optional<std::size_t> cutAfter;
        /// Falls silent after that many, until `Release`.
        std::optional<std::size_t> stallAfter;
        /// Comes in chunks, without a length.
        bool chunked = false;
    };

    using Handler = std::function<Reply(const Request&)>;

    /// With a folder it speaks HTTPS, with a certificate of its own making that it keeps there.
    explicit LoopbackServer(Handler handler, const std::filesystem::path& certificateFolder = {});
    ~LoopbackServer();

    /// Gives every request the same answer.
    static Handler Always(std::string body, int status = 200);
    /// An address that refuses connections.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

    std::string Url(const std::string& path = "/") const;
    const std::filesystem::path& Certificate() const { return certificate; }
    std::vector<Request> Requests() const;
    void SetHandler(Handler handler);
    /// Ends the stalls, present and future.
    void Release();

private:
    struct State;

    std::filesystem::path certificate;
    std::unique_ptr<State> state;
};

}  // namespace support
