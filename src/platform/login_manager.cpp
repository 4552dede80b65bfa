/*
 * Turns sign-in, registration, password recovery and account binding into signed requests, and
 * their replies into client events and tips. A login passes through Ask, which sends it and sorts
 * out failures, then Accept, which keeps the reply in mResult and has MapleMgr pull the server
 * list, and ends in OnServerList, which announces the success. Register and Retrieve stop at the
 * reply and leave mResult alone. Binding adds a provider to the account in mResult, so it needs an
 * earlier login.
 */
#include "platform/login_manager.h"

#include "base/json.h"
#include "base/numbers.h"
#include "common/global_data.h"
#include "common/interfaces/i_gui_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/text_data.h"
#include "engine/core/installed.h"
#include "engine/core/web_request.h"
#include "host/sdk_services.h"
#include "net/session/safe_http_manager.h"
#include "net/session/session_codes.h"
#include "platform/config_url_data.h"
#include "platform/internal/announce.h"
#include "platform/maple_mgr.h"
#include "platform/plugins_manager.h"

namespace kage {
namespace {

using Result = LoginManager::LoginResult;

constexpr int kUserCenterLogin = 1;
constexpr int kVisitorLogin = 2;
constexpr int kSuccess = 200;
constexpr int kTimeoutSeconds = 5;
// No answer came, or an error status.
constexpr std::string_view kNoNetworkTip = "sys_network_001";
// An answer came that is not the service's.
constexpr std::string_view kUnusableAnswerTip = "sys_network_unusable";

HttpFields::value_type DeviceId() { return {"deviceid", GlobalData::DeviceUID()}; }

HttpFields::value_type DeviceType() { return {"devicetype", GlobalData::sDevicePlatform()}; }

// Joins the values alone, in list order, with no names or separators: user "ann", pass "x1" and
// deviceid "d9" give "annx1d9". Reordering a caller's fields therefore changes the signed text.
std::string VerifyText(const HttpFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) text += value;
    return text;
}

// Only the address is logged, since the fields can hold a password. The signed text is built from
// the list and not from the map, so that it follows the caller's order.
Shared<WebRequest> SignedPost(std::string_view logName, const std::string& url, const HttpFields& fields) {
    LogManager::Log(logName, url);
    Map<std::string, std::string> form;
    for (const auto& [name, value] : fields) form.Set(name, value);
    return SafeHttpManager::Instance().Post(url, VerifyText(fields), form, kTimeoutSeconds, Define::EncodeURI::MD5);
}

// `url` must already carry its query; `signedFields` supplies nothing but the text to sign.
Shared<WebRequest> SignedGet(const std::string& url, const HttpFields& signedFields) {
    return SafeHttpManager::Instance().Get(url, VerifyText(signedFields), kTimeoutSeconds, Define::EncodeURI::MD5);
}

// It carries the provider's token, so it is never logged.
std::string ProviderUrl(std::string_view provider, std::string_view action, const HttpFields& query) {
    return fmt::format("{}{}/{}/{}?{}", GlobalData::LoginVerifyPath, ConfigUrlData::GetData("loginthirdverify"),
                       provider, action, EncodeForm(query));
}

// Nothing for a body that is no reply of the account service.
Shared<Result> ReadReply(const WebRequest& request) {
    const Json reply = Json::Parse(request.Text()).value_or(nullptr);
    // The code is required and not defaulted, so a page from some other server, such as a proxy's,
    // is not mistaken for a reply.
    const std::optional<int> code = TryParseInt(reply["ErrCode"].AsText());
    if (!code) return nullptr;

    const auto result = MakeShared<Result>();
    result->ErrCode = *code;
    // Data stays null when the reply has no such object. A bare {"ErrCode":"200"} is still a valid
    // reply, and enough for Register, so code that needs the account must check Data itself.
    if (const Json& data = reply["Data"]; data.IsObject()) {
        result->Data = MakeShared<LoginManager::Data>(LoginManager::Data{
            .Prefix = data["Prefix"].AsText(),
            .Account = data["Account"].AsText(),
            .Password = data["Password"].AsText(),
            .Code = data["Code"].AsText(),
            .LoginWay = data["LoginWay"].AsText(),
            .Register = data["Register"].AsBool(),
            .NeedBind = data["NeedBind"].AsBool(),
            .BindChannels = data["BindChannels"].AsText(),
        });
    }
    return result;
}

void CloseWaitPanel() {
    // The platform layer can run before a GUI manager is installed, and then there is no panel to
    // close.
    if (Installed<IGUIManager>::IsInstalled()) Installed<IGUIManager>::Get().DestroyView("ReconnectionWaitPanel");
}

// The player is told, so the log has a warning.
void ReportFailure(std::string_view tip, std::string_view why) {
    CloseWaitPanel();
    AnnounceTip(TextData::GetSystemByLua(tip));
    LogManager::LogWarning(why);
}

void ReportNetworkFailure(std::string_view why) { ReportFailure(kNoNetworkTip, why); }

void ReportUnusableAnswer(std::string_view why) { ReportFailure(kUnusableAnswerTip, why); }

// Tells the player if it is one.
bool IsRefusal(const Result& reply) {
    // On success the wait panel is left up, because a login still has the server list to wait for.
    if (reply.ErrCode == kSuccess) return false;
    CloseWaitPanel();
    AnnounceTip(ErrCodeTip(reply.ErrCode));
    return true;
}

bool StoreServerList(const Shared<DistrictsServerList>& serverList) {
    if (!serverList) {
        // A null list does not say why it is missing, so MapleMgr is asked whether the request was
        // answered. A timeout gets the network tip, and an answer that could not be used gets the
        // other.
        ReportFailure(MapleMgr::Instance()->WasAnswered() ? kUnusableAnswerTip : kNoNetworkTip,
                      "Get server list error !!!");
        return false;
    }
    GlobalData::DistrictsServerList = serverList;
    return true;
}

void LoginMark() { Attribution::Current().SendEvent(Attribution::kLogin); }

void RegAccountMark(const Result& reply) {
    Attribution::Values values;
    // A reply may succeed without Data, and the registration is then reported with an empty
    // method.
    values.Set(Attribution::kRegistrationMethod, reply.Data ? reply.Data->LoginWay : "");
    Attribution::Current().SendEvent(Attribution::kRegistration, values);
}

}  // namespace

// Each request ends in one of three ways: a transport error gives the network tip, a readable
// reply goes to `onReply`, and the rest gives the unusable-answer tip. `onReply` thus never sees
// null, but it does see refusals, and must check ErrCode. The request is taken by value so that
// the coroutine keeps it alive while it waits.
Routine LoginManager::Ask(Shared<WebRequest> request, OnReply onReply) {
    co_await request->Send();
    if (const std::optional<std::string> error = request->ErrorText()) co_return ReportNetworkFailure(*error);
    if (const Shared<LoginResult> reply = request->IsOk() ? ReadReply(*request) : nullptr) co_return onReply(reply);
    ReportUnusableAnswer(fmt::format("unusable account reply, HTTP status {}", request->Status()));
}

bool LoginManager::Accept(Shared<LoginResult> reply) {
    mResult = reply;
    if (IsRefusal(*reply)) return false;
    // The server list is asked for by GlobalData::OpenID or, if that is empty, by the account.
    // With both empty MapleMgr would return without calling back and the login would wait for
    // ever, so that case ends here.
    if (!reply->Data || (reply->Data->Account.empty() && GlobalData::OpenID.empty())) {
        ReportUnusableAnswer("the account service named no account");
        return false;
    }
    reply->Data->Prefix = "self_";
    // The reply travels along as the argument and comes back in OnServerList, which takes the
    // account data from it.
    MapleMgr::Instance()->PullServerList({this, &LoginManager::OnServerList}, reply->Data->Account, reply);
    // True means that the account was accepted and the pull begun, not that the list has come.
    return true;
}

// A type other than 1 or 2 does nothing, and no event follows.
void LoginManager::Login(int logintype, std::string account, std::string password) {
    if (logintype == kUserCenterLogin) LoginViaUserCenter(std::move(account), std::move(password));
    if (logintype == kVisitorLogin) VisitorsLogin();
}

void LoginManager::LoginViaUserCenter(std::string account, std::string password) {
    const auto onReply = [this](Shared<LoginResult> reply) {
        // The exchange stands left of the && so that a reply clears the flag whatever its code;
        // the next login is then a manual one again. With the flag set, a code of 7 is stored and
        // raises only the event. Without it, the same code goes to Accept, which shows the tip.
        if (std::exchange(DefaultLogin, false) && reply->ErrCode != kSuccess) {
            mResult = reply;
            CloseWaitPanel();
            Announce(ClientEventDefine::Default_Login_Failed);
        } else if (Accept(reply)) {
            LoginMark();
        }
    };
    const std::string url = GlobalData::LoginServerPath + ConfigUrlData::GetData("loginserver");
    Ask(SignedPost("LoginViaUserCenter:", url, {{"user", account}, {"pass", password}, DeviceId()}), {this, onReply});
}

void LoginManager::VisitorsLogin() {
    const auto onReply = [this](Shared<LoginResult> reply) {
        // Accept returns true only when Data is present, which is what allows the lines below to
        // dereference it.
        if (!Accept(reply)) return;
        RegAccountMark(*reply);
        LoginMark();
        PluginsManager::Instance()->SetImageWithUserInfo(reply->Data->Account, reply->Data->Password,
                                                         TextData::GetSystemText("sys_system_save_001"));
    };
    // The service spells it so. The device id is the visitor's only credential, so the log gets the address alone.
    const HttpFields query{{"devideid", GlobalData::DeviceUID()}};
    const std::string address = GlobalData::LoginVisitorsPath + ConfigUrlData::GetData("loginvisitors");
    LogManager::Log("VisitorsLogin:", address);
    // The address carries the device id encoded, while the text to sign is the id as it is.
    Ask(SignedGet(address + "?" + EncodeForm(query), query), {this, onReply});
}

void LoginManager::Register(std::string account, std::string password, std::string email) {
    const std::string url = GlobalData::RegisterServerPath + ConfigUrlData::GetData("registerserver");
    const HttpFields form{{"name", account}, {"pass", password}, {"email", email}, DeviceId()};
    // Success creates the account but does not sign it in: no server list is pulled, and a login
    // has to follow.
    Ask(SignedPost("RegisterViaUserCenter:", url, form), [](Shared<LoginResult> reply) {
        if (IsRefusal(*reply)) return;
        CloseWaitPanel();
        Announce(ClientEventDefine::Register_Succeed);
        RegAccountMark(*reply);
    });
}

void LoginManager::Retrieve(std::string account, std::string email) {
    const std::string url = GlobalData::RetrieveServerPath + ConfigUrlData::GetData("retrieveserver");
    // The language is part of the signed text too, as its last value.
    const HttpFields form{{"name", account}, {"email", email}, {"language", GlobalData::UserCenterLanguage}};
    Ask(SignedPost("RetrieveViaUserCenter:", url, form), [](Shared<LoginResult> reply) {
        if (IsRefusal(*reply)) return;
        AnnounceTip(TextData::GetTextByLua("UI_Login_31"));
        Announce(ClientEventDefine::Retrieve_Succeed);
    });
}

void LoginManager::LoginFb(std::string token) { ThirdVertify("facebook", {{"token", token}, DeviceId()}); }

void LoginManager::LoginGoogle(std::string token, std::string user_id) {
    ThirdVertify("google", {{"jwt", token}, {"userid", user_id}, DeviceId(), DeviceType()});
}

// `status` comes after the device fields, and the signature follows that order: token T, device D,
// type P and status S are signed as TDPS.
void LoginManager::LoginApple(std::string token, std::string status) {
    ThirdVertify("apple", {{"jwt", token}, DeviceId(), DeviceType(), {"status", status}});
}

void LoginManager::LoginVelkor(std::string jwt) { ThirdVertify("quindlar", {{"jwtstring", jwt}, DeviceId()}); }

void LoginManager::LoginWeixin(std::string openId, std::string token) {
    ThirdVertify("wx", {{"openid", openId}, {"token", token}, DeviceId()});
}

void LoginManager::LoginQQ(std::string openId, std::string token) {
    ThirdVertify("qq", {{"openid", openId}, {"token", token}, DeviceId()});
}

void LoginManager::LoginGuest(std::string guestId, std::string token) {
    ThirdVertify("guest", {{"guestid", guestId}, {"token", token}, DeviceId()});
}

// The device type is sent but not signed. Token T, ssoid S, device D and type P give the query
// token=T&ssoid=S&deviceid=D&devicetype=P, and the signed text TSD.
void LoginManager::LoginOppo(std::string token, std::string ssoid) {
    ThirdVertify("oppo", {{"token", token}, {"ssoid", ssoid}, DeviceId()}, {DeviceType()});
}

// This provider's fields spell deviceID and deviceType with capitals, so the shared helpers, which
// use lower case, do not fit here.
void LoginManager::LoginHuawei(std::string ts, std::string playerId, std::string playerLevel, std::string playerSSign) {
    ThirdVertify("huawei", {{"ts", ts},
                            {"playerId", playerId},
                            {"playerLevel", playerLevel},
                            {"playerSSign", playerSSign},
                            {"deviceID", GlobalData::DeviceUID()},
                            {"deviceType", GlobalData::sDevicePlatform()}});
}

void LoginManager::ThirdVertify(std::string_view provider, const HttpFields& query, const HttpFields& unsignedQuery) {
    const auto onReply = [this](Shared<LoginResult> reply) {
        if (!Accept(reply)) return;
        // A returning player also comes this way, so the registration is reported only when this
        // verification created the account.
        if (reply->Data->Register) RegAccountMark(*reply);
        LoginMark();
    };
    LogManager::Log("ThirdVertify");
    HttpFields whole = query;
    whole.insert(whole.end(), unsignedQuery.begin(), unsignedQuery.end());
    // The address gets all the fields, and the signature only those of `query`.
    Ask(SignedGet(ProviderUrl(provider, "verify", whole), query), {this, onReply});
}

void LoginManager::BindFb(std::string token) { BindVertify("facebook", {{"token", token}, DeviceId()}); }

void LoginManager::BindGoogle(std::string token, std::string user_id) {
    BindVertify("google", {{"jwt", token}, {"userid", user_id}, DeviceId(), DeviceType()});
}

void LoginManager::BindApple(std::string token, std::string status) {
    BindVertify("apple", {{"jwt", token}, DeviceId(), DeviceType(), {"status", status}});
}

// The parameters are taken by value because the coroutine may outlive its caller's arguments. It
// does without Ask, since it has to end with a tip of its own on success as well as on failure.
Routine LoginManager::BindVertify(std::string provider, HttpFields query) {
    LogManager::Log("BindVertify");
    Shared<LoginResult> reply;
    // Before any login there is no account to bind to. No request is sent then, `reply` stays
    // null, and the player gets the failure tip.
    if (mResult->Data) {
        // The account must be added before the address is built, so that it is both sent and
        // signed, as the last value.
        query.emplace_back("code", mResult->Data->Account);
        const Shared<WebRequest> request = SignedGet(ProviderUrl(provider, "bind", query), query);
        co_await request->Send();
        if (const std::optional<std::string> error = request->ErrorText()) co_return ReportNetworkFailure(*error);
        reply = ReadReply(*request);
    }
    // mResult is checked again because another login may have replaced it during the wait, perhaps
    // with a refusal that has no Data.
    if (reply && reply->Data && mResult->Data) {
        mResult->Data->NeedBind = reply->Data->NeedBind;
        mResult->Data->BindChannels = reply->Data->BindChannels;
    }
    AnnounceTip(TextData::GetSystemText(reply && reply->ErrCode == kSuccess ? "sys_bind_tips_01" : "sys_bind_tips_02"));
}

// `args` is the reply that Accept handed to PullServerList.
void LoginManager::OnServerList(Shared<DistrictsServerList> serverList, const Any& args) {
    // The login screen waits for the list; without one the sign-in has failed, and the screen takes a new one.
    if (!StoreServerList(serverList)) return Announce(ClientEventDefine::Default_Login_Failed);
    LogManager::Log("GetServerList success");
    const auto result = args.As<Shared<LoginResult>>();
    if (!result) return LogManager::LogError("LoadServerStatusComplete error:result is null");
    Announce(ClientEventDefine::Login_Account_Succeed, result->Data);
}

void LoginManager::GetServerList() {
    // The arguments are empty because this is a refresh and no login: ShowServerListPanel ignores
    // them and announces the new list alone.
    MapleMgr::Instance()->PullServerList({this, &LoginManager::ShowServerListPanel},
                                         PlayerPrefsManager::Instance()->Account(), {});
}

void LoginManager::ShowServerListPanel(Shared<DistrictsServerList> serverList, const Any&) {
    // On failure StoreServerList has already told the player, and the old list stays in
    // GlobalData.
    if (StoreServerList(serverList)) Announce(ClientEventDefine::RefreshServerList);
}

void LoginManager::LoadServerStatusComplete(const Any& args, Shared<ServerStatusManager::ServerList> list,
                                            bool saveInfo) {
    if (!list) return LogManager::LogError("Load ServerStatus Failed ");
    if (!list->Err.empty()) return LogManager::LogError("Load ServerStatus Failed Err:", list->Err);

    // The list is stored before `args` is checked, so it is kept even when the login result is
    // missing.
    GlobalData::ServerList = list;
    const auto result = args.As<Shared<LoginResult>>();
    if (!result) return LogManager::LogError("LoadServerStatusComplete error:result is null");
    Announce(ClientEventDefine::Login_Account_Succeed, Any::Of(LoginData{saveInfo, result->Data}));
}

}  // namespace kage
