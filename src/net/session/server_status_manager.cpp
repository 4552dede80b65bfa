/*
 * Fetches the server lists and the friends' servers over HTTP and turns the replies into records.
 * Each Pull method builds a signed request and gives it to Ask with a closure; Ask waits for the
 * reply and runs the closure with the body or with nothing. The friends' reply ends up in
 * GlobalData::FriendsList, which ServerList::Parse reads, so friends show only in server lists
 * that arrive after it.
 */
#include "net/session/server_status_manager.h"

#include <optional>

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/numbers.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "engine/core/web_request.h"
#include "net/session/internal/documents.h"
#include "net/session/safe_http_manager.h"

namespace kage {
namespace {

constexpr int kTimeoutSeconds = 3;

using Reply = std::optional<std::string>;

// Whole hours only: an offset of 5:30 is sent as 5.
int DeviceZone() { return WallClock::UtcOffset().Hours(); }

// An Error from reading or grouping becomes a null list here, so the caller's callback still runs.
Shared<ServerStatusManager::ServerList> GroupedList(const Reply& reply) {
    if (!reply) return nullptr;
    try {
        const auto list = ServerStatusManager::ServerList::FromJson(*reply);
        list->Parse();
        return list;
    } catch (const Error& failure) {
        LogManager::LogError(failure.what());
        return nullptr;
    }
}

// The global is assigned only after the text has been read, so a failed or malformed reply keeps
// the earlier friends and raises no event.
void StoreFriends(const Reply& reply) {
    if (!reply) return;
    LogManager::Log(*reply);
    try {
        GlobalData::FriendsList = ServerStatusManager::FriendsList::FromJson(*reply);
    } catch (const FormatError& failure) {
        return LogManager::LogError(failure.what());
    }
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::Friends_Server_Info);
}

}  // namespace

struct ServerStatusManager::Call {
    // These two are for the log, which must not get the request's own address: that may hold the key.
    std::string_view topic;
    // Owns its text because the caller's url may be gone when the reply comes; `topic` can be a
    // view as it is given literals.
    std::string service;
    Shared<WebRequest> request;
    Delegate<void(const Reply&)> done;
};

// The key and the account are path segments here, so they are encoded: a "/" in an account would
// otherwise split the path.
void ServerStatusManager::PullServerStatusWithAccount(std::string_view url, int gameid, std::string_view seckey,
                                                      std::string_view account, complete cb, Any args) {
    // The service reads the zone under the name ":timezone".
    const std::string address =
        fmt::format("{}{}/{}/{}/{}?:timezone={}&p={}", url, gameid, UrlEncode(seckey), UrlEncode(account),
                    GlobalData::StateServerGroup, DeviceZone(), TimeBucket(kCacheSeconds));
    const auto request =
        SafeHttpManager::Instance().Get(address, "serverstatus", kTimeoutSeconds, Define::EncodeURI::MD5);
    Ask({"status", std::string(url), request, [cb, args](const Reply& reply) { cb(args, GroupedList(reply)); }});
}

void ServerStatusManager::PullServerStatusWithAccount(bool saveInfo, std::string_view url, int gameid,
                                                      std::string_view seckey, std::string_view account, complete1 cb,
                                                      Any args) {
    // Read once, so that the form's "filter" and the signed text hold the same number.
    const int group = GlobalData::StateServerGroup;
    const Map<std::string, std::string> form = {
        {"gameid", std::to_string(gameid)},         {"seckey", std::string(seckey)},
        {"account", std::string(account)},          {"filter", std::to_string(group)},
        {"timezone", std::to_string(DeviceZone())},
    };
    // The signed text is the values run together: game 7, key "k", account "bob" and group 2 give
    // "7kbob2". The time zone is sent but not signed.
    const auto request = SafeHttpManager::Instance().Post(url, fmt::format("{}{}{}{}", gameid, seckey, account, group),
                                                          form, kTimeoutSeconds, Define::EncodeURI::MD5);
    // Captures by value, since the reply comes after this method has returned.
    const auto done = [cb, args, saveInfo](const Reply& reply) {
        if (reply) LogManager::Log(*reply);
        cb(args, GroupedList(reply), saveInfo);
    };
    Ask({"status", std::string(url), request, done});
}

void ServerStatusManager::PullFriendsServer(std::string_view url, std::string_view openid, std::string_view friends) {
    const Map<std::string, std::string> form = {{"openid", std::string(openid)}, {"friends", std::string(friends)}};
    const auto request = SafeHttpManager::Instance().Post(url, fmt::format("{}{}", openid, friends), form,
                                                          kTimeoutSeconds, Define::EncodeURI::MD5);
    Ask({"friends info", std::string(url), request, &StoreFriends});
}

// Takes the call by value so that it lives in the coroutine while the request is under way; a
// reference could dangle after the first wait.
Routine ServerStatusManager::Ask(Call call) {
    const Shared<WebRequest> request = call.request->Send();
    co_await request;
    // Runs once for success and failure alike, before any logging. An empty body of a good reply
    // still counts as a reply.
    call.done(request->IsOk() ? Reply(request->Text()) : std::nullopt);
    if (HasFailed(*request)) {
        LogManager::Log("server ", call.topic, " error:", call.service);
    } else if (!request->IsOk()) {
        LogManager::Log("server ", call.topic, " errorcode:", request->Status());
    }
}

}  // namespace kage
