/*
 * Fetches web documents and turns their text into JSON or into the stored activity list.
 * FetchDocument puts a time bucket in the query string, so requests made within one bucket share
 * an address and a cache may answer them. StoreActivities fills a list of its own and hands it to
 * GlobalData as the last step.
 */
#include "net/session/internal/documents.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "common/unix_time.h"

namespace kage {

int64_t TimeBucket(int seconds) { return Truncate<int64_t>(UnixTimestamp(seconds)); }

Shared<WebRequest> FetchDocument(std::string_view path, float timeoutSeconds) {
    const int64_t bucket = TimeBucket(GlobalData::mDebug ? 1 : kCacheSeconds);
    return WebRequest::Get(fmt::format("{}?p={}", path, bucket), timeoutSeconds)->Send();
}

void LogFailedFetch(std::string_view loader, const WebRequest& request, std::string_view path) {
    LogManager::LogError(loader, HasFailed(request) ? " error1:" : " error2:", path);
}

Json ParseObject(std::string_view text) {
    std::string reason = "The document is no JSON object";
    std::optional<Json> document = Json::Parse(text, &reason);
    if (!document || !document->IsObject()) throw FormatError(reason);
    return std::move(*document);
}

void StoreActivities(const Json& announcement) {
    const Json& entries = announcement["ActivityNumber"];
    if (!entries.IsArray()) return;
    const auto activities = MakeShared<List<Shared<ActivtyPanelItem>>>();
    for (const Json& entry : entries.Items()) {
        // Leaving here drops the entries gathered so far, so one incomplete entry keeps the
        // previous list whole.
        if (!entry["imagepath"].HasValue() || !entry["key"].HasValue()) return;
        activities->Add(MakeShared<ActivtyPanelItem>(ActivtyPanelItem{
            .Id = activities->Count() + 1,
            .imapath = GlobalData::ActivityPath + "/" + entry["imagepath"].AsText(),
            .key = entry["key"].AsText(),
            .beginTime = Int64Or(entry["beginTime"].AsText()),
            .endTime = Int64Or(entry["endTime"].AsText()),
        }));
    }
    GlobalData::SetGetActivityList(activities);
}

}  // namespace kage
