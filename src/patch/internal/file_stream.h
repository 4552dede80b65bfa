// Fetches and hashes a row of files on a thread of its own, one at a time, so that none waits for a frame.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/http.h"

namespace kage {

// It ends with the first file that does not arrive intact, and rests while too much is waiting to be taken.
class FileStream {
public:
    struct Order {
        std::string url;
        std::string md5;
    };

    struct Arrival {
        std::string url;
        HttpResponse response;
        // A good answer, with the MD5 that was ordered.
        bool isIntact = false;
    };

    explicit FileStream(std::vector<Order> orders);

    // What has come since the last call, in the order of the row.
    std::vector<Arrival> Take();

private:
    void Run(std::stop_token stop, std::vector<Order> orders);

    std::mutex mMutex;
    std::condition_variable_any mTaken;
    std::vector<Arrival> mWaiting;
    size_t mWaitingBytes = 0;
    // Last, so that it has ended before the rest is gone.
    std::jthread mThread;
};

}  // namespace kage
