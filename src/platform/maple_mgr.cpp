/*
 * Fetches the list of districts and servers for one player and hands it to the caller's callback.
 * PullServerList logs and starts Get, which builds the signed request, waits for it and passes it
 * to ReadServerList. A failure of any kind reaches the callback as a null list, with the reason in
 * the log.
 */
#include "platform/maple_mgr.h"

#include "base/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/web_request.h"
#include "net/session/safe_http_manager.h"
#include "platform/config_url_data.h"

namespace kage {
namespace {

constexpr int kTimeoutSeconds = 10;

// A reply that breaks the service's rules.
template <class... Parts>
Shared<DistrictsServerList> Failure(const Parts&... why) {
    LogManager::LogError(why...);
    return nullptr;
}

Shared<DistrictsServerList> ReadServerList(const WebRequest& request) {
    // No answer in time is the network's doing, and the caller tells the player.
    if (!request.IsOk()) {
        LogManager::LogWarning("the server list did not come: ",
                               request.ErrorText().value_or(fmt::format("HTTP status {}", request.Status())));
        return nullptr;
    }

    LogManager::Log("maplemgr response:", request.Text());
    const Json reply = Json::Parse(request.Text()).value_or(nullptr);
    if (!reply.IsObject()) return Failure("parse servers json error");
    if (const int code = IntOr(reply["code"].AsText()); code != 0) {
        return Failure("PullServerList Code = ", code, " Message = ", reply["message"].AsText());
    }

    // An Error thrown while the list is built turns into a null list here, so it cannot end the
    // coroutine before the callback has run.
    try {
        const Shared<DistrictsServerList> list = DistrictsServerList::FromJson(reply);
        if (!list->serverList || !list->districtsList) return Failure("servers is null or empty");
        // The return value is not needed, but an Error from this call rejects the list as well.
        list->GetDistrictsList();
        return list;
    } catch (const Error&) {
        return Failure("parse servers json error");
    }
}

}  // namespace

void MapleMgr::PullServerList(PullServerListComplete comCb, std::string account, Any args) {
    LogManager::Log("PullServerList:", GlobalData::OpenID, " account:", PlayerPrefsManager::Instance()->Account());
    Get(std::move(comCb), std::move(account), std::move(args));
}

Routine MapleMgr::Get(PullServerListComplete comCb, std::string account, Any args) {
    // The open id wins over the account: with OpenID "u7" and account "ann", the list is that of
    // "u7".
    const std::string openId = GlobalData::OpenID.empty() ? account : GlobalData::OpenID;
    // With neither id there is no request and `comCb` is never called, so a caller that waits for
    // it must make sure of one beforehand.
    if (openId.empty()) co_return;

    const std::string version = GlobalData::AppVersion();
    const std::string platform = ToLower(GlobalData::sDevicePlatform());
    const std::string url = fmt::format("{}{}?game_version={}&district_group={}&open_id={}&platform={}",
                                        GlobalData::ServerStatusPath, ConfigUrlData::GetData("serverstatus"),
                                        UrlEncode(version), GlobalData::StateServerGroup, UrlEncode(openId), platform);
    LogManager::Log("maplemgr get:", url);

    const Shared<WebRequest> request =
        SafeHttpManager::Instance().Get(url, version + openId + platform, kTimeoutSeconds, Define::EncodeURI::MD5);
    co_await request->Send();
    // Set before the callback, which may ask at once why its list is null.
    mWasAnswered = !request->ErrorText();
    comCb(ReadServerList(*request), args);
}

}  // namespace kage
