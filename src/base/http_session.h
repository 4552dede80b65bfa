// A run of blocking requests that share their connections, so that only the first to a server pays for a handshake.
#pragma once

#include "base/http.h"

namespace kage {

// For one thread at a time. The connections close with it.
class NO_SCRIPT HttpSession {
public:
    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // As HttpFetch.
    HttpResponse Fetch(const HttpRequest& request, const HttpObserver& observer = {});

private:
    // The HTTP library's handle; null if the library did not start.
    void* mMulti = nullptr;
};

}  // namespace kage
