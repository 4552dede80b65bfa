// An HTTP request that runs beside the frames: build it, Send it, and co_await it in a Routine or poll it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/http.h"
#include "base/map.h"
#include "base/shared.h"
#include "engine/core/request.h"

namespace kage {

// It ends early in a later frame, never inside Send, and runs to its end even if nobody holds it. Main thread only.
class WebRequest final : public Request, public std::enable_shared_from_this<WebRequest> {
public:
    NO_SCRIPT explicit WebRequest(HttpRequest request);

    // Each gives a request that is not yet sent. A time-out of 0 or less means none.
    static Shared<WebRequest> Get(std::string url, float timeoutSeconds = 0);
    static Shared<WebRequest> PostForm(std::string url, const Map<std::string, std::string>& form,
                                       float timeoutSeconds = 0);
    static Shared<WebRequest> Post(std::string url, std::string body, std::string contentType,
                                   float timeoutSeconds = 0);

    PROPERTY const std::string& Url() const { return mRequest.url; }
    NO_SCRIPT const HttpRequest& Outgoing() const { return mRequest; }
    // Changes after Send have no effect.
    PROPERTY float Timeout() const { return static_cast<float>(mRequest.timeoutSeconds); }
    void SetTimeout(float seconds) { mRequest.timeoutSeconds = seconds; }
    void SetRequestHeader(std::string name, std::string value);

    // Returns this request. Only the first call sends it.
    Shared<WebRequest> Send();
    // Ends it at once, with a network error.
    void Abort();

    PROPERTY bool IsDone() const override { return mIsDone; }
    PROPERTY float Progress() const override;
    PROPERTY int64_t DownloadedBytes() const;

    // No answer, or only part of one: a time-out, a refused connection, a bad certificate.
    PROPERTY bool IsNetworkError() const { return mResponse.IsTransportError(); }
    // A status of 400 or more.
    PROPERTY bool IsHttpError() const { return mResponse.IsErrorStatus(); }
    // A whole answer with the status 200.
    PROPERTY bool IsOk() const { return mResponse.IsOk(); }
    // What went wrong; nothing unless it is one of the two errors.
    PROPERTY std::optional<std::string> ErrorText() const;
    PROPERTY int Status() const { return mResponse.status; }
    PROPERTY const Bytes& Data() const { return mResponse.body; }
    // The body without a leading byte-order mark.
    PROPERTY std::string Text() const;
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

private:
    struct Transfer;

    HttpRequest mRequest;
    HttpResponse mResponse;
    std::shared_ptr<Transfer> mTransfer;
    bool mIsDone = false;
};

}  // namespace kage
