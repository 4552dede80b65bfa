/*
 * Runs blocking HTTP requests on libcurl and encodes and decodes the text of URLs and forms. A
 * session keeps one multi handle, and Fetch attaches a fresh Exchange to it for each request.
 * Exchange::Run drives the transfer until it completes, falls silent for too long or is stopped,
 * while curl's callbacks collect the body and note when something was last heard. HttpFetch does
 * the same with a session that lasts for one request.
 */
#include "base/http.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <new>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "base/http_session.h"

namespace kage {
namespace {

constexpr long kMaxRedirects = 10;
constexpr double kLongestTimeoutSeconds = 7 * 24 * 3600;
// Caps each sleep, because polling waits in real time while silence is measured by the observer's
// clock, which may run differently.
constexpr int kLongestWaitMilliseconds = 1000;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

template <class T>
T* Allocated(T* handle) {
    if (!handle) throw std::bad_alloc();
    return handle;
}

// One request and its answer. It runs through a multi handle, which a stop request can wake and which keeps the
// connections.
class Exchange {
public:
    // The request must outlive the exchange, since curl reads the body where it lies. Curl also
    // keeps pointers to this object and its error buffer, so the object must stay at its address.
    Exchange(CURLM* multi, const HttpRequest& request, const HttpObserver& observer)
        : mMulti(multi), mObserver(observer), mStallSeconds(std::min(request.stallSeconds, kLongestTimeoutSeconds)) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps curl from using signals for its timeouts, which would not suit worker threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, mErrorText);
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        if (request.timeoutSeconds > 0) {
            const double seconds = std::min(request.timeoutSeconds, kLongestTimeoutSeconds);
            // Rounded up, because curl takes 0 as no timeout: 0.0004 s becomes 1 ms. The cap of a
            // week, 604,800,000 ms, fits even a 32-bit long.
            Set(CURLOPT_TIMEOUT_MS, std::lround(std::ceil(seconds * 1000)));
        }
        SetMethod(request);
        for (const auto& [name, value] : request.headers) {
            mHeaders.reset(Allocated(curl_slist_append(mHeaders.release(), (name + ": " + value).c_str())));
        }
        Set(CURLOPT_HTTPHEADER, mHeaders.get());
        curl_multi_add_handle(mMulti, mEasy.get());
    }
    // Runs before the members are destroyed, so the easy handle leaves the multi handle before it
    // is freed.
    ~Exchange() { curl_multi_remove_handle(mMulti, mEasy.get()); }

    // Moves the response out, so an exchange can run only once; the && makes callers give it up.
    HttpResponse Run() && {
        if (const CURLcode result = Transfer(); result != CURLE_OK) {
            // Picks the most telling text: the stall found here, then curl's detailed message,
            // then the general one for the code.
            mResponse.transportError = mResponse.isStalled ? fmt::format("Nothing came for {} s", mStallSeconds)
                                       : *mErrorText       ? mErrorText
                                                           : curl_easy_strerror(result);
        }
        // Status and headers are read after a failed transfer too, so an answer that broke off
        // keeps what had arrived.
        mResponse.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        // The -1 selects the last request of the exchange, so after redirects only the headers of
        // the final answer are listed.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(mEasy.get(), CURLH_HEADER, -1, header));) {
            mResponse.headers.emplace_back(header->name, header->value);
        }
        return std::move(mResponse);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(mEasy.get(), option, value);
    }
    template <class Value>
    Value Get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(mEasy.get(), info, &value);
        return value;
    }

    void SetMethod(const HttpRequest& request) {
        if (request.method == "GET") return;
        if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        // The size is given explicitly because a body may hold NUL bytes, at which curl would
        // otherwise stop counting.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
        // Setting the body has already made this a POST; for a method such as PUT, only the word
        // sent is replaced.
        if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    // The silence is watched here rather than by curl's low-speed limit, which goes by a speed averaged over the
    // last seconds, and so would end a stall some seconds after its limit.
    CURLcode Transfer() {
        // Ends the poll below at once when another thread requests a stop. It is unregistered on
        // return, so it does not touch the handle afterwards.
        const std::stop_callback wake(mObserver.stop, [this] { curl_multi_wakeup(mMulti); });
        while (!mObserver.stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(mMulti, &count) != CURLM_OK) return CURLE_FAILED_INIT;
            // Only this exchange is attached to the multi handle, so a message can only be about
            // it. Silence is judged after this step, when bytes that have just arrived are already
            // counted.
            if (const CURLMsg* done = curl_multi_info_read(mMulti, &count)) return done->data.result;
            int wait = kLongestWaitMilliseconds;
            if (mStallSeconds > 0) {
                const double quiet = Now() - mLastHeard;
                if (quiet >= mStallSeconds) {
                    mResponse.isStalled = true;
                    return CURLE_OPERATION_TIMEDOUT;
                }
                // Sleeps until the stall would fall due: with a limit of 5 s and 4.25 s of quiet,
                // 750 ms. Rounding up and the minimum of 1 keep the loop from spinning on waits of
                // zero.
                wait = std::clamp(static_cast<int>(std::ceil((mStallSeconds - quiet) * 1000)), 1, wait);
            }
            curl_multi_poll(mMulti, nullptr, 0, wait, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    double Now() const {
        if (mObserver.clock) return mObserver.clock();
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    bool Take(ByteView piece) {
        // Only a 2xx body goes to the observer; the text of an error answer is kept in the
        // response for the caller to read.
        if (mObserver.onData && Get<long>(CURLINFO_RESPONSE_CODE) / 100 == 2) {
            if (!mObserver.onData(piece)) return false;
        } else {
            mResponse.body.insert(mResponse.body.end(), piece.begin(), piece.end());
        }
        mReceived += std::ssize(piece);
        // Stamped after onData returns, so the time spent in that callback does not count as
        // silence.
        mLastHeard = Now();
        const int64_t total = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // Curl reports an unknown length as -1, which observers are given as 0.
        if (mObserver.onProgress) mObserver.onProgress(mReceived, std::max<int64_t>(total, 0));
        return true;
    }

    // A header line is heard when it arrives, as a piece of the body is: stamped after the transfer's step returned,
    // it would take the time of that return, which can lie after bytes that the observer has already been told of.
    static size_t OnHeader(char*, size_t, size_t size, void* self) {
        static_cast<Exchange*>(self)->mLastHeard = static_cast<Exchange*>(self)->Now();
        return size;
    }

    static size_t OnData(char* data, size_t, size_t size, void* self) {
        bool taken = false;
        // Exceptions must not unwind through curl's C code. If a callback throws, Guarded logs it,
        // `taken` stays false and the transfer ends with a write error.
        Guarded(typeid(HttpObserver), "onData", [&] {
            taken = static_cast<Exchange*>(self)->Take(AsBytes({data, size}));
        });
        return taken ? size : CURL_WRITEFUNC_ERROR;
    }

    CURLM* const mMulti;
    // Must stand before mLastHeard, whose initial value already reads the observer's clock.
    const HttpObserver& mObserver;
    const double mStallSeconds;  // 0 where no stall is watched for
    // By Now(): the start, or the last byte since.
    double mLastHeard = Now();
    HttpResponse mResponse;
    int64_t mReceived = 0;
    char mErrorText[CURL_ERROR_SIZE] = {};
    Owned<curl_slist, curl_slist_free_all> mHeaders;
    // Declared last and so destroyed first, while the header list and error buffer it points to
    // still exist.
    Owned<CURL, curl_easy_cleanup> mEasy{Allocated(curl_easy_init())};
};

CURLcode StartLibrary() {
    // The static makes the global start happen once, even with several threads, and keeps its
    // result for later error messages.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started;
}

bool BreaksLine(const HttpFields::value_type& header) {
    // A line break in a name or value would end the header early and make the rest a line of its
    // own.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

const std::string* HttpResponse::FindHeader(std::string_view name) const {
    const std::string wanted(name);
    for (const auto& [key, value] : headers) {
        if (curl_strequal(key.c_str(), wanted.c_str())) return &value;
    }
    return nullptr;
}

HttpSession::HttpSession() : mMulti(StartLibrary() == CURLE_OK ? Allocated(curl_multi_init()) : nullptr) {}

HttpSession::~HttpSession() {
    if (mMulti) curl_multi_cleanup(mMulti);
}

HttpResponse HttpSession::Fetch(const HttpRequest& request, const HttpObserver& observer) {
    if (!mMulti) return {.transportError = curl_easy_strerror(StartLibrary())};
    if (std::ranges::any_of(request.headers, BreaksLine)) return {.transportError = "A header holds a line break"};
    return Exchange(mMulti, request, observer).Run();
}

HttpResponse HttpFetch(const HttpRequest& request, const HttpObserver& observer) {
    return HttpSession().Fetch(request, observer);
}

std::string UrlEncode(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, which a view without a
    // terminator does not allow.
    if (text.empty()) return {};
    const Owned<char, curl_free> encoded(
        Allocated(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))));
    return encoded.get();
}

std::string UrlDecode(std::string_view text) {
    std::string spaced(text);
    // Must precede the percent-decoding, so that an encoded plus survives: "a+b%2Bc" becomes "a
    // b+c".
    std::ranges::replace(spaced, '+', ' ');
    int size = 0;
    const Owned<char, curl_free> decoded(
        Allocated(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &size)));
    // Built with the size, since "%00" decodes to a NUL that would otherwise cut the text short.
    return std::string(decoded.get(), size);
}

std::string EncodeForm(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        // Names and values are encoded before they are joined, so an "&" or "=" inside them cannot
        // pass for a separator: ("q", "a b") and ("n", "1") give "q=a%20b&n=1".
        form += UrlEncode(name) + '=' + UrlEncode(value);
    }
    return form;
}

}  // namespace kage
