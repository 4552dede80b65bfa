// Every road to a game account. Each is one signed request to the account service; the scripts hear the outcome as
// client events, and a login counts only once the server list has followed it.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/http.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"
#include "net/session/server_status_manager.h"

namespace kage {

class WebRequest;

class LoginManager : public Manager<LoginManager> {
public:
    struct Data {
        std::string Prefix;
        std::string Account;
        std::string Password;
        std::string Code;
        std::string LoginWay;
        // This verification created the account.
        bool Register = false;
        bool NeedBind = false;
        std::string BindChannels;
    };
    struct LoginResult {
        // 200 is success.
        int ErrCode = 0;
        Shared<LoginManager::Data> Data;
    };
    struct LoginData {
        bool saveInfo = false;
        Shared<Data> data;
    };
    struct BindResult {
        int ErrCode = 0;
    };

    // Type 1 is the user centre, and 2 a visitor, who needs neither text.
    void Login(int logintype, std::string account, std::string password);
    void Register(std::string account, std::string password, std::string email);
    void Retrieve(std::string account, std::string email);
    // The last reply to a login or a verification, good or bad.
    Shared<LoginResult> GetLoginResult() const { return mResult; }

    void LoginFb(std::string token);
    void LoginGoogle(std::string token, std::string user_id);
    void LoginApple(std::string token, std::string status);
    void LoginVelkor(std::string jwt);
    void LoginWeixin(std::string openId, std::string token);
    void LoginQQ(std::string openId, std::string token);
    void LoginGuest(std::string guestId, std::string token);
    void LoginOppo(std::string token, std::string ssoid);
    void LoginHuawei(std::string ts, std::string playerId, std::string playerLevel, std::string playerSSign);

    void BindFb(std::string token);
    void BindGoogle(std::string token, std::string user_id);
    void BindApple(std::string token, std::string status);

    // Pulls the list again, for the stored account.
    void GetServerList();
    void ShowServerListPanel(Shared<DistrictsServerList> serverList, const Any& args);
    void LoadServerStatusComplete(const Any& args, Shared<ServerStatusManager::ServerList> list, bool saveInfo);

    // Set before an automatic login, whose failure is then an event and not a tip.
    bool DefaultLogin = false;

private:
    using OnReply = Delegate<void(Shared<LoginResult>)>;

    Routine Ask(Shared<WebRequest> request, OnReply onReply);
    void LoginViaUserCenter(std::string account, std::string password);
    void VisitorsLogin();
    // The values of `query` are signed, and those of `unsignedQuery`, which follow them, are not.
    void ThirdVertify(std::string_view provider, const HttpFields& query, const HttpFields& unsignedQuery = {});
    Routine BindVertify(std::string provider, HttpFields query);
    // Makes `reply` the current result. Tells the player of a refusal, and otherwise pulls the server list.
    bool Accept(Shared<LoginResult> reply);
    void OnServerList(Shared<DistrictsServerList> serverList, const Any& args);

    Shared<LoginResult> mResult = MakeShared<LoginResult>();
};

}  // namespace kage
