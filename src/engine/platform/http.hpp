#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/files.hpp"

namespace engine {

namespace detail {
class HttpTransfer;
}

/// A GET of an HTTP, HTTPS or file URL. Certificates are always verified, and no redirect leads from HTTPS to plain
/// HTTP. An empty URL fails at once.
struct HttpRequest {
    std::string url;
    /// Whole lines, such as "Accept-Encoding: identity".
    std::vector<std::string> headers;
    /// Asks for the bytes from here to the end.
    std::optional<std::uint64_t> rangeStart;
    /// Real seconds for the whole exchange; 0 is no limit.
    float timeout = 0;
    /// Refuses what `IsSecureUrl` refuses, and follows redirects to HTTPS only.
    bool secureOnly = false;
};

/// What the headers of the final answer say.
struct HttpResponse {
    bool IsSuccess() const { return status >= 200 && status < 300; }

    /// 0 until the headers have arrived. A file that could be opened counts as 200.
    int status = 0;
    std::optional<std::uint64_t> contentLength;
    /// Where in the file the body of a 206 answer begins.
    std::optional<std::uint64_t> rangeStart;
    std::optional<CalendarTime> lastModified;
};

/// A request that the main thread polls. It advances only inside `IsDone` and `Wait`; its end abandons it.
class WebRequest {
public:
    explicit WebRequest(const HttpRequest& request);
    explicit WebRequest(std::string url, float timeout = 0);
    ~WebRequest();

    /// Takes in what has arrived, without waiting.
    bool IsDone();
    /// Blocks until it is done.
    void Wait();
    void Abort();

    /// Done, whole, and with a success status.
    bool Succeeded() const;
    /// Empty unless it has failed.
    std::string Error() const;
    int Status() const;
    /// As much as has arrived.
    ByteSpan Body() const;
    std::string_view Text() const { return AsText(Body()); }

private:
    std::unique_ptr<detail::HttpTransfer> transfer;
};

/// Why a transfer gave no answer: it failed, ran out of time, or was cancelled.
class HttpError : public std::runtime_error {
public:
    enum class Kind { Failed, TimedOut, Cancelled };

    HttpError(Kind kind, const std::string& reason) : runtime_error(reason), kind(kind) {}

    Kind kind;
};

/// An answer that a worker thread reads piece by piece. Every wait throws `HttpError` when the connection fails, when
/// nothing has arrived for `idleSeconds` (0 is no limit), or as soon as a stop is requested.
class HttpStream {
public:
    /// Sends the request and waits for the headers. An error status is an answer like any other.
    HttpStream(const HttpRequest& request, float idleSeconds, std::stop_token stop = {});
    ~HttpStream();

    const HttpResponse& Response() const;
    void SetIdleSeconds(float seconds) { idleSeconds = seconds; }
    /// The next piece of the body, good until the next call; empty at its end.
    ByteSpan Read(std::size_t mostBytes);

private:
    void WaitFor(bool (detail::HttpTransfer::*arrived)() const);

    std::unique_ptr<detail::HttpTransfer> transfer;
    float idleSeconds;
    std::stop_token stop;
    Bytes received;
    ByteSpan unread;
};

/// HTTPS, or plain HTTP that never leaves this device.
bool IsSecureUrl(std::string_view url);
/// Empty for a text that is no URL.
std::string UrlHost(std::string_view url);
/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
std::string FileUrl(const Path& file);
/// "Sun, 06 Nov 1994 08:49:37 GMT".
std::string HttpDate(CalendarTime time);

/// Verifies servers against the authorities in this PEM file instead of the system's.
void SetTrustedCertificates(Path file);

}  // namespace engine
