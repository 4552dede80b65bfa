#include "patch/internal/file_stream.h"

#include <functional>
#include <utility>

#include "base/http_session.h"
#include "patch/store_layout.h"

namespace kage {
namespace {

constexpr double kFileTimeoutSeconds = 300;
// A file of which no byte has come for so long has stalled, however far it got.
constexpr double kFileStallSeconds = 15;
// The main thread writes all that is waiting in one frame.
constexpr size_t kMostWaitingBytes = 4 << 20;

}  // namespace

FileStream::FileStream(std::vector<Order> orders)
    : mThread(std::bind_front(&FileStream::Run, this), std::move(orders)) {}

std::vector<FileStream::Arrival> FileStream::Take() {
    const std::scoped_lock lock(mMutex);
    if (std::exchange(mWaitingBytes, 0) >= kMostWaitingBytes) mTaken.notify_one();
    return std::exchange(mWaiting, {});
}

void FileStream::Run(std::stop_token stop, std::vector<Order> orders) {
    HttpSession session;
    for (Order& order : orders) {
        HttpResponse response =
            session.Fetch({.url = order.url, .timeoutSeconds = kFileTimeoutSeconds, .stallSeconds = kFileStallSeconds},
                          {.stop = stop});
        const bool isIntact = response.IsOk() && Md5Text(response.body) == order.md5;

        std::unique_lock lock(mMutex);
        mWaitingBytes += response.body.size();
        mWaiting.push_back({std::move(order.url), std::move(response), isIntact});
        if (!isIntact || !mTaken.wait(lock, stop, [this] { return mWaitingBytes < kMostWaitingBytes; })) return;
    }
}

}  // namespace kage
