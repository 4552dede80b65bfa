// Fetching and reading the documents of the web servers.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/json.h"
#include "base/shared.h"
#include "engine/core/web_request.h"

namespace kage {

// How long a cache may answer in a server's place.
inline constexpr int kCacheSeconds = 300;

// A number that changes every so many seconds of the local clock, and so makes an address new to the caches.
int64_t TimeBucket(int seconds);

// A GET that is already under way. In development mode it gets a fresh copy every second.
Shared<WebRequest> FetchDocument(std::string_view path, float timeoutSeconds);
// No reply or an error status, as opposed to a status such as 204.
inline bool HasFailed(const WebRequest& request) { return request.IsNetworkError() || request.IsHttpError(); }
// "<loader> error1:<path>" for those two, and "error2" for any other status.
void LogFailedFetch(std::string_view loader, const WebRequest& request, std::string_view path);

// Throws FormatError for anything but a JSON object.
Json ParseObject(std::string_view text);

// Replaces the activity list with the entries of an "ActivityAnnouncement". A damaged one changes nothing.
void StoreActivities(const Json& announcement);

}  // namespace kage
