// Blocking HTTP and HTTPS, for worker threads; game logic uses WebRequest. Certificates are always verified.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/annotations.h"
#include "base/bytes.h"

namespace kage {

// Names and values, in order: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct NO_SCRIPT HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpFields headers;
    std::string body;
    // For the whole exchange; 0 or less means none.
    double timeoutSeconds = 0;
    // For connecting, and for any silence afterwards: no byte, of the headers or the body, for so long; likewise.
    double stallSeconds = 0;
};

struct NO_SCRIPT HttpResponse {
    // 0 if no answer came.
    int status = 0;
    // Why the exchange broke off; empty if it did not.
    std::string transportError;
    HttpFields headers;
    Bytes body;
    // The exchange broke off because the other side fell silent for longer than stallSeconds, while connecting or
    // afterwards; a transport error too.
    bool isStalled = false;

    // At most one of these holds, and for a status such as 204 or 304 none does.
    bool IsTransportError() const { return !transportError.empty(); }
    bool IsErrorStatus() const { return !IsTransportError() && status >= 400; }
    bool IsOk() const { return !IsTransportError() && status == 200; }

    // The value, or null. The case of the name does not matter.
    const std::string* FindHeader(std::string_view name) const;
};

// Both callbacks run on the fetching thread.
struct NO_SCRIPT HttpObserver {
    // Takes the body of a 2xx answer piece by piece, in place of HttpResponse::body. False breaks the exchange off.
    std::function<bool(ByteView piece)> onData;
    // `total` is 0 while it is unknown.
    std::function<void(int64_t received, int64_t total)> onProgress;
    std::stop_token stop;
    // Seconds on a steady clock, by which the silence of a stall is measured; the machine's own by default. Read on
    // the fetching thread at least once a second.
    std::function<double()> clock;
};

// Follows redirects. Any scheme but http and https is a transport error.
HttpResponse HttpFetch(const HttpRequest& request, const HttpObserver& observer = {});

// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
// Reads "+" as a blank, as forms write it.
std::string UrlDecode(std::string_view text);
// The body of a form-encoded POST.
std::string EncodeForm(const HttpFields& fields);

}  // namespace kage
