/*
 * Runs each HTTP request on its own thread and brings the answer back to the main thread. Send
 * starts a Transfer and lists the request in `sRunning`; Run fetches into the Transfer and raises
 * `isFinished`; CollectFinished then joins the thread and moves the response into the request. The
 * two threads share only the Transfer, whose counters are atomic and whose response changes hands
 * through `isFinished`. Abort settles the request at once, while its thread winds down behind it.
 */
#include "engine/core/web_request.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "engine/core/engine.h"

namespace kage {

// A fetch on a thread of its own, and the list of those that are under way.
struct WebRequest::Transfer {
    // Holding the requests here keeps each Transfer alive while its thread uses it, even if the
    // caller has let go.
    static inline std::vector<std::shared_ptr<WebRequest>> sRunning;
    static const FrameSystem kCollector;
    static const FrameSystem kEnder;

    std::atomic<int64_t> received = 0;
    std::atomic<int64_t> total = 0;
    // The thread's until `isFinished` is set.
    HttpResponse response;
    std::atomic<bool> isFinished = false;
    std::jthread thread;

    void Run(std::stop_token stop, const HttpRequest& request) {
        const auto onProgress = [this](int64_t bytes, int64_t of) {
            received = bytes;
            total = of;
        };
        response = HttpFetch(request, {.onProgress = onProgress, .stop = stop});
        // Must stay last: the atomic store makes the finished response visible to the thread that
        // reads the flag.
        isFinished = true;
    }

    static void CollectFinished() {
        std::erase_if(sRunning, [](const std::shared_ptr<WebRequest>& request) {
            Transfer& transfer = *request->mTransfer;
            if (!transfer.isFinished) return false;
            transfer.thread.join();
            // A request that was aborted is already done, so it keeps its abort error and the late
            // answer is dropped.
            if (!std::exchange(request->mIsDone, true)) request->mResponse = std::move(transfer.response);
            return true;
        });
    }

    // All are told to stop before the first join, so the threads wind down side by side and not
    // one after another.
    static void EndAll() {
        for (const auto& request : sRunning) request->Abort();
        for (const auto& request : std::exchange(sRunning, {})) request->mTransfer->thread.join();
    }
};

const FrameSystem WebRequest::Transfer::kCollector(FramePhase::Completions, CollectFinished);
const FrameSystem WebRequest::Transfer::kEnder(FramePhase::Shutdown, EndAll);

WebRequest::WebRequest(HttpRequest request) : mRequest(std::move(request)) {}

Shared<WebRequest> WebRequest::Get(std::string url, float timeoutSeconds) {
    return MakeShared<WebRequest>(HttpRequest{.url = std::move(url), .timeoutSeconds = timeoutSeconds});
}

Shared<WebRequest> WebRequest::PostForm(std::string url, const Map<std::string, std::string>& form,
                                        float timeoutSeconds) {
    return Post(std::move(url), EncodeForm({form.begin(), form.end()}), "application/x-www-form-urlencoded",
                timeoutSeconds);
}

Shared<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType, float timeoutSeconds) {
    return MakeShared<WebRequest>(HttpRequest{.url = std::move(url),
                                              .method = "POST",
                                              .headers = {{"Content-Type", std::move(contentType)}},
                                              .body = std::move(body),
                                              .timeoutSeconds = timeoutSeconds});
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // Any earlier header of exactly this name goes first, so the last value set is the one sent.
    std::erase_if(mRequest.headers, [&](const auto& header) { return header.first == name; });
    mRequest.headers.emplace_back(std::move(name), std::move(value));
}

Shared<WebRequest> WebRequest::Send() {
    // A request aborted before it was sent is done already, so no thread starts for it.
    if (!mTransfer && !mIsDone) {
        mTransfer = std::make_shared<Transfer>();
        // The thread gets its own copy of the request and, from jthread, the stop token as first
        // argument. The raw pointer holds because the request stays in `sRunning` until the thread
        // is joined.
        mTransfer->thread = std::jthread(std::bind_front(&Transfer::Run, mTransfer.get()), mRequest);
        Transfer::sRunning.push_back(shared_from_this());
    }
    return shared_from_this();
}

void WebRequest::Abort() {
    // Once an answer has been collected, a late Abort must not overwrite it with an error.
    if (std::exchange(mIsDone, true)) return;
    mResponse.transportError = "The request was aborted";
    // Only asks the thread to stop and does not wait; the request stays listed until the thread
    // has been joined.
    if (mTransfer) mTransfer->thread.request_stop();
}

float WebRequest::Progress() const {
    if (mIsDone) return 1;
    // The total is 0 before the first report, and progress then reads 0 and avoids a division by
    // zero. With 50 of 200 bytes it is 0.25.
    const int64_t total = mTransfer ? mTransfer->total.load() : 0;
    return total > 0 ? std::min(static_cast<float>(DownloadedBytes()) / static_cast<float>(total), 1.0f) : 0;
}

int64_t WebRequest::DownloadedBytes() const { return mTransfer ? mTransfer->received.load() : 0; }

std::optional<std::string> WebRequest::ErrorText() const {
    if (IsNetworkError()) return mResponse.transportError;
    if (IsHttpError()) return fmt::format("HTTP status {}", Status());
    return std::nullopt;
}

std::string WebRequest::Text() const { return std::string(WithoutBom(DecodeUtf8(mResponse.body))); }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    const std::string* value = mResponse.FindHeader(name);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace kage
