/*
 * Fetches URLs through libcurl, on whichever thread asks. `WebRequest` and `HttpStream` each hold
 * an `HttpTransfer`, whose `Pump` lets curl work and whose callbacks fill `response` and `body`.
 * `WebRequest` gathers the whole body and reports a failure as text, while `HttpStream` blocks in
 * `WaitFor`, hands the body out in pieces and throws the failure. Nothing moves between pumps, so
 * a caller must keep polling, waiting or reading.
 */
#include "engine/platform/http.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/global.hpp"
#include "engine/core/strings.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr long MostRedirects = 10;
// Bounds how late `WaitFor` notices that its idle limit has passed.
constexpr auto LongestSleep = 100ms;

/// A file of certificates to trust in place of the system's.
struct TrustedCertificates {
    Path file;
};

// The freeing function is part of the type, so the pointer stores no deleter, and a null handle is
// never passed to it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Gives an empty string when the text doesn't parse or lacks the part, so an address without a
// scheme can't count as HTTPS. The result is copied before curl's own text is freed at the end of
// the return statement.
std::string UrlPart(std::string_view url, CURLUPart part) {
    const Owned<CURLU, &curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    return Owned<char, &curl_free>(text).get();
}

// Matches these three spellings only; curl gives an IPv6 host with its brackets.
bool IsLoopback(std::string_view url) {
    const std::string host = ToLower(UrlHost(url));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

/// One exchange, which advances only while its thread pumps it.
class detail::HttpTransfer {
public:
    // A refused request is `done` with its curl handles still null. `Pump` then returns before it
    // touches them, and the destructor and `Wake` check for null.
    explicit HttpTransfer(const HttpRequest& request) {
        if (request.url.empty()) {
            Fail("no address is set");
        } else if (request.secureOnly && !IsSecureUrl(request.url)) {
            Fail("not an HTTPS address: " + request.url);
        } else {
            Begin(request);
        }
    }

    ~HttpTransfer() {
        if (multi) curl_multi_remove_handle(multi.get(), easy.get());
    }

    bool HasHeaders() const { return response.status != 0; }
    bool HasBody() const { return !body.empty(); }

    // The multi handle holds a single transfer, so the first message means that this one has
    // ended. No message means that it is still under way.
    void Pump() {
        if (done) return;
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi.get(), &count)) return Fail(curl_multi_strerror(code));
        const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
        if (!message) return;

        done = true;
        if (const CURLcode code = message->data.result) {
            // curl's own text says more than the code's general one, but may be left empty. `body`
            // keeps what came before the failure.
            Fail(errorText[0] ? errorText.data() : curl_easy_strerror(code),
                 code == CURLE_OPERATION_TIMEDOUT ? HttpError::Kind::TimedOut : HttpError::Kind::Failed);
        } else if (!HasHeaders()) {
            // Covers an answer whose headers `OnHeaderLine` didn't take.
            TakeHeaders();
        }
    }

    /// Until the network stirs or `Wake` is called, and never for long.
    void Sleep() { curl_multi_poll(multi.get(), nullptr, 0, LongestSleep.count(), nullptr); }
    /// Any thread may call this.
    void Wake() {
        if (multi) curl_multi_wakeup(multi.get());
    }

    void Fail(const std::string& reason, HttpError::Kind kind = HttpError::Kind::Failed) {
        done = true;
        error.emplace(kind, reason);
    }

    HttpResponse response;
    Bytes body;
    bool done = false;
    std::optional<HttpError> error;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // curl reads the value as a variadic argument of the type that the option expects, so
        // numbers must be passed as `long`, as in `1L`.
        curl_easy_setopt(easy.get(), option, value);
    }

    void Begin(const HttpRequest& request) {
        // A local static is initialised once even when several threads start their first request
        // together.
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        easy.reset(curl_easy_init());
        multi.reset(curl_multi_init());
        if (initialised != CURLE_OK || !easy || !multi) return Fail("can't start the HTTP client");

        const std::string scheme = UrlPart(request.url, CURLUPART_SCHEME);
        isFile = scheme == "file";
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A chain that starts on HTTPS can't drop to HTTP, one that starts on HTTP may go to
        // either, and none may lead to a local file.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.secureOnly || scheme == "https" ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        // Keeps curl from using signals for its timeouts, which wouldn't suit worker threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_FILETIME, 1L);
        // A proxy's reply to CONNECT would otherwise reach `OnHeaderLine` as if it were a header
        // block of the answer.
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        // curl keeps this pointer and `this`, so the transfer must not move; its holders keep it
        // behind a `unique_ptr`.
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
        // A start of 1000 becomes "1000-", which runs to the end. curl copies string options, so
        // the temporary may go.
        if (request.rangeStart) Set(CURLOPT_RANGE, fmt::format("{}-", *request.rangeStart).c_str());
        for (const std::string& line : request.headers)
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
        // Only looked up, since worker threads come here too.
        if (const auto* trusted = ExistingGlobal<TrustedCertificates>()) Set(CURLOPT_CAINFO, trusted->file.c_str());
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // curl calls this for each line of each header block, interim answers and redirects included.
    // A blank line closes a block: after a 301 with a location and then a 200, only the second
    // block is taken. Returning any other count would make curl abort.
    static std::size_t OnHeaderLine(char* line, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        if (Trim({line, size}).empty() && transfer.IsFinalAnswer()) transfer.TakeHeaders();
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self) {
        Bytes& body = static_cast<HttpTransfer*>(self)->body;
        body.insert(body.end(), data, data + size);
        return size;
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // A file has no response code, and a 0 would read as headers that haven't arrived. A file
        // that can't be opened fails in `Pump` instead.
        return isFile ? 200 : static_cast<int>(status);
    }

    // Looks in the last request of a redirect chain. The view points into memory of the easy
    // handle, so parse it at once.
    std::string_view Header(const char* name) const {
        curl_header* header = nullptr;
        return curl_easy_header(easy.get(), name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value : "";
    }

    // A 1xx is interim and a 3xx with a location will be followed, but a 304 without one is final.
    bool IsFinalAnswer() const { return Status() >= 200 && (Status() / 100 != 3 || Header("Location").empty()); }

    void TakeHeaders() {
        response.status = Status();
        response.contentLength = ParseNumber<std::uint64_t>(Header("Content-Length"));
        constexpr std::string_view Unit = "bytes ";
        if (const std::string_view range = Header("Content-Range"); range.starts_with(Unit)) {
            // "bytes 500-999/1000" gives 500.
            response.rangeStart = ParseNumber<std::uint64_t>(Split(range.substr(Unit.size()), "-").front());
        }
        // curl reports -1 for an unknown time, so `lastModified` then stays empty.
        curl_off_t modified = -1;
        curl_easy_getinfo(easy.get(), CURLINFO_FILETIME_T, &modified);
        if (modified >= 0) response.lastModified = CalendarTime(std::chrono::seconds(modified));
    }

    // The order matters: members are destroyed from the last up, so the easy handle goes before
    // the header list and error buffer that it points to.
    std::array<char, CURL_ERROR_SIZE> errorText{};
    Owned<curl_slist, &curl_slist_free_all> headers;
    Owned<CURLM, &curl_multi_cleanup> multi;
    Owned<CURL, &curl_easy_cleanup> easy;
    bool isFile = false;
};

WebRequest::WebRequest(const HttpRequest& request) : transfer(std::make_unique<detail::HttpTransfer>(request)) {}

WebRequest::WebRequest(std::string url, float timeout)
    : WebRequest(HttpRequest{.url = std::move(url), .timeout = timeout}) {}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() {
    transfer->Pump();
    return transfer->done;
}

void WebRequest::Wait() {
    while (!IsDone()) transfer->Sleep();
}

// A finished request keeps its result. Otherwise `done` stops further pumping, and the connection
// is let go with the transfer.
void WebRequest::Abort() {
    if (!transfer->done) transfer->Fail("Request aborted", HttpError::Kind::Cancelled);
}

bool WebRequest::Succeeded() const {
    return transfer->done && !transfer->error && transfer->response.IsSuccess();
}

// A failed exchange gives its reason; one that completed with, say, a 404 gives "HTTP status 404".
std::string WebRequest::Error() const {
    if (transfer->error) return transfer->error->what();
    return transfer->done && !Succeeded() ? fmt::format("HTTP status {}", Status()) : "";
}

int WebRequest::Status() const {
    return transfer->response.status;
}

// A view of a growing buffer: the next `IsDone` or `Wait` may move it.
ByteSpan WebRequest::Body() const {
    return transfer->body;
}

HttpStream::HttpStream(const HttpRequest& request, float idleSeconds, std::stop_token stop)
    : transfer(std::make_unique<detail::HttpTransfer>(request)), idleSeconds(idleSeconds), stop(std::move(stop)) {
    WaitFor(&detail::HttpTransfer::HasHeaders);
}

HttpStream::~HttpStream() = default;

const HttpResponse& HttpStream::Response() const {
    return transfer->response;
}

// If 10,000 bytes have arrived and `mostBytes` is 4096, three calls return 4096, 4096 and 1808
// bytes without pumping. `mostBytes` must be above 0, or the empty piece would look like the end.
ByteSpan HttpStream::Read(std::size_t mostBytes) {
    if (stop.stop_requested()) throw HttpError(HttpError::Kind::Cancelled, "the transfer was cancelled");
    if (unread.empty()) {
        WaitFor(&detail::HttpTransfer::HasBody);
        received.clear();
        // The swap gives the transfer the emptied buffer to refill, so both allocations are
        // reused.
        received.swap(transfer->body);
        unread = received;
    }
    const ByteSpan piece = unread.first(std::min(mostBytes, unread.size()));
    unread = unread.subspan(piece.size());
    return piece;
}

void HttpStream::WaitFor(bool (detail::HttpTransfer::*arrived)() const) {
    using Clock = std::chrono::steady_clock;
    // The idle limit counts from the start of each wait, not of the whole transfer.
    const auto began = Clock::now();
    // Runs on the thread that requests the stop, and cuts short a sleep in progress.
    const std::stop_callback wake(stop, [this] { transfer->Wake(); });
    // What came before a failure is handed over first: a resumed download needn't fetch it again.
    for (transfer->Pump(); !std::invoke(arrived, *transfer); transfer->Pump()) {
        if (transfer->error) throw *transfer->error;
        // Done without what was awaited: for `Read`, the end of the body.
        if (transfer->done) return;
        if (stop.stop_requested()) throw HttpError(HttpError::Kind::Cancelled, "the transfer was cancelled");
        if (idleSeconds > 0 && Clock::now() - began > std::chrono::duration<float>(idleSeconds)) {
            throw HttpError(HttpError::Kind::TimedOut, fmt::format("nothing arrived for {} seconds", idleSeconds));
        }
        transfer->Sleep();
    }
}

bool IsSecureUrl(std::string_view url) {
    const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

std::string UrlHost(std::string_view url) {
    return UrlPart(url, CURLUPART_HOST);
}

std::string EscapeUrl(std::string_view text) {
    // curl takes a length of 0 to mean "measure the text", and a view needn't end in a zero.
    if (text.empty()) return {};
    return Owned<char, &curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

std::string FileUrl(const Path& file) {
    return "file://" + ReplaceAll(EscapeUrl(std::filesystem::absolute(file).string()), "%2F", "/");
}

std::string HttpDate(CalendarTime time) {
    using namespace std::chrono;
    constexpr std::array Days = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // `floor` rounds down even before 1970, so the time of day is never negative. The name tables
    // keep the text free of any locale.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", Days[weekday(day).c_encoding()],
                       static_cast<unsigned>(date.day()), Months[static_cast<unsigned>(date.month()) - 1],
                       static_cast<int>(date.year()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

// Reaches only the transfers begun afterwards, since `Begin` reads it once.
void SetTrustedCertificates(Path file) {
    Global<TrustedCertificates>().file = std::move(file);
}

}  // namespace engine
