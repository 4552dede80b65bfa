// The ways to a game server: through a gate, straight to the stored one, and to and from a fight server.
#include "base/log.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "engine/core/time.h"
#include "net/session/internal/gate_query.h"
#include "net/session/internal/session.h"
#include "net/session/net_manager.h"
#include "net/transport/game_sender.h"
#include "net/transport/game_sock.h"

namespace kage {
namespace {

using namespace session;
using ServerInfo = PlayerPrefsManager::ServerInfo;

constexpr float kGatePollSeconds = 0.5f;
// Until the fight scene is entered.
constexpr int kHandOverBeatSeconds = 1;

// By these a gate means that the game server is at the address that the client already has.
bool MeansSameHost(std::string_view address) { return address == "0.0.0.0" || address == "127.0.0.1"; }

// Keeps what a later try needs once the message that brought it is gone: ConnectToNamedServer and
// OnReconnectTimer read the address from the preferences and the login string and region from
// GlobalData.
void StoreFightServer(const std::string& address, int port, const std::string& loginString, const std::string& region) {
    PlayerPrefsManager::Instance()->SetFightServer({.server_ip = address, .server_port = port});
    GlobalData::FightLoginStr = loginString;
    GlobalData::FightServerId = region;
}

}  // namespace

// The result is that of starting the query, not of reaching the game server: CheckConnectToMember
// polls for the gate's answer and connects from there.
bool NetManager::ConnectTo(std::string_view strServerIP, int iPort, bool fightServer) {
    // A trace of every gate query, whatever the trace setting; a query is no failure, so it is not logged as one.
    Log::Info("ConnectTo:{}", strServerIP);
    // Both marks go, or ConnectToNamedServer would log in with the fight server's strings and a
    // lost connection would be retried there.
    if (!fightServer) mbFightServer = mConnectFightServer = false;
    // A sign-in of the player's own starts the count of tries afresh.
    if (!fightServer && !mReLogining) mFirstLoginTries = 0;
    if (strServerIP.empty()) {
        if (mGateQuery) mGateQuery->ForgetAnswer();
        return false;
    }
    TimerManager::Instance()->AddRepeatTimer(kGateTimer, kGatePollSeconds, TimerManager::kForever,
                                             {this, &NetManager::CheckConnectToMember});
    mGateQuery = std::make_unique<GateQuery>();
    return mGateQuery->Start(strServerIP, iPort, GateTimeout);
}

void NetManager::ReConnectTextServer() {
    const ServerInfo server = PlayerPrefsManager::Instance()->Server();
    ConnectTo(server.server_ip, server.server_port, false);
}

std::string NetManager::GetIP(std::string_view domain) { return GateQuery::Resolve(domain); }

void NetManager::CheckConnectToMember() {
    using enum GateQuery::Outcome;
    if (!mGateQuery) return StopGateQuery();
    const auto [outcome, address, port] = mGateQuery->Poll();
    // A re-login asks again by itself, and reports its own failure.
    if (outcome == Pending || (outcome == Unreachable && mReLogining && IsRetrying())) return;

    // The answer's address and port are held here as copies, so ending the query first does not
    // take them away, and no later poll can act on the same answer again.
    StopGateQuery();
    if (outcome == Named) return ConnectToNamedServer(address, port);
    Close(kWaitPanel);
    if (outcome != VersionRefused) Raise(ClientEventDefine::TextServer_Connect_Failed);
}

void NetManager::StopGateQuery() {
    StopTimer(kGateTimer);
    mGateQuery.reset();
}

void NetManager::ConnectToNamedServer(const std::string& address, int port) {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    ServerInfo server = mConnectFightServer ? prefs->FightServer() : prefs->Server();
    // The record starts from the stored server. An answer that means the same host, with port
    // 7001, keeps the stored host and changes only its port to 7001.
    if (!MeansSameHost(address)) server.server_ip = address;
    server.server_port = port;
    if (mConnectFightServer) {
        ConnectFightServer(server.server_ip, port, GlobalData::FightLoginStr, GlobalData::FightServerId, false);
    } else {
        // Saved before the connection is tried, since OnReconnectTimer and TryFirstLoginAgain go
        // to the stored server without asking the gate.
        prefs->SetServer(server);
        ConnecToMember(server.server_ip, port);
    }
}

// True only if the connection was made and a login was sent on it. False does not prove that there
// is no connection: without a login string the socket stays connected.
bool NetManager::ConnecToMember(std::string_view strServerIP, int iPort) {
    GlobalData::FirstLogin = false;
    if (!GameSock) {
        Log::Warning("Error!! ConnectState::ConnectTo (game or game.mGameSock) is null");
        return false;
    }
    UserLoginClear();
    if (iPort < 1 || strServerIP.empty() || !GameSock->Connect(strServerIP, iPort)) return false;

    // With no login string there is no session to resume, and the connection waits for a first
    // login. Stopping the timer lets RetryFirstLogin plan another try if this connection is lost
    // too, as it does nothing while the timer exists.
    if (!HasLoginString()) {
        StopTimer(kReconnectTimer);
        return false;
    }
    mReLogining = false;
    GameSender->LoginReconnect(GlobalData::UserChargeAccount, GlobalData::LoginStr, GlobalData::DeviceUID());
    return true;
}

void NetManager::ConnectGameServer() {
    const ServerInfo server = PlayerPrefsManager::Instance()->Server();
    RenewSocket();
    ConnecToMember(server.server_ip, server.server_port);
}

// The old connection is broken before the socket is set up again, and the callbacks are registered
// after that. SelfBreakNet also stops the heartbeats, so they have to be started again once there
// is a login on the new socket.
void NetManager::RenewSocket() {
    SelfBreakNet();
    GameSock->InitUserSock();
    RegisterCallback();
    UserLoginClear();
}

void NetManager::UserLoginClear() { mbConnected = mbRecvMsgVersion = false; }

void NetManager::on_server_fight_Message(const VarList& args) {
    enum { kOrder = 2, kGateAddress, kGatePort, kLoginString, kRegion };

    if (args.GetInt(kOrder) == CROSS_HELP_S2C_TRANSFER_TO_CROSS_SERVER) {
        // ConnectTo leaves this mark alone when its last argument is true, so it has to be set
        // here for the gate's answer to lead to the fight server.
        mConnectFightServer = true;
        StoreFightServer(args.Text(kGateAddress), args.GetInt(kGatePort), args.Text(kLoginString),
                         std::to_string(args.GetInt(kRegion)));
        ConnectTo(args.Text(kGateAddress), args.GetInt(kGatePort), true);
    } else if (args.GetInt(kOrder) == CROSS_HELP_S2C_TRANSFER_TO_NORMAL_SERVER) {
        mConnectFightServer = false;
        const ServerInfo home = PlayerPrefsManager::Instance()->Server();
        ConnectFightServer(home.server_ip, home.server_port, GlobalData::LoginStr, "", true);
        // The coroutine sends its login only after the frame ends, so it finds this false and,
        // with backNormal true, leaves it false.
        mbFightServer = false;
        Raise(ClientEventDefine::SwitchFightServer, false);
    }
}

void NetManager::OnServerFightReconnect(const VarList& args) {
    enum { kAccount = 1, kHomeLoginString, kFightLoginString, kGateAddress, kGatePort, kRegion };
    // The last position read is 6, so at least seven values are needed. The check comes before the
    // assignments, and a short message leaves the stored logins as they were.
    if (args.GetCount() <= kRegion) return LogManager::LogError("OnServerFightReconnect: the message is incomplete");

    GlobalData::LoginStr = args.Text(kHomeLoginString);
    GlobalData::UserChargeAccount = args.Text(kAccount);
    StoreFightServer(args.Text(kGateAddress), args.GetInt(kGatePort), args.Text(kFightLoginString),
                     std::to_string(args.GetInt(kRegion)));
    mConnectFightServer = true;
    RenewSocket();
    ConnectTo(args.Text(kGateAddress), args.GetInt(kGatePort), true);
}

void NetManager::ConnectFightServer(std::string strServerIP, int iPort, std::string loginStr,
                                    std::string regionServerId, bool backNormal) {
    BClear = false;
    StoreFightServer(strServerIP, iPort, loginStr, regionServerId);
    RenewSocket();
    if (iPort < 1 || strServerIP.empty()) {
        LogManager::LogError("Error Fight Server  IP ", strServerIP, "  Port", iPort);
        mbFightServer = false;
        return;
    }
    if (GameSock->Connect(strServerIP, iPort)) {
        mReLogining = false;
        DelayConnectFightServer(loginStr, regionServerId, strServerIP, iPort, backNormal);
    } else {
        LogManager::LogError("Connect Fight Server failure IP  ", strServerIP, "  Port", iPort);
    }
    BClear = true;
}

// The strings are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by then.
Routine NetManager::DelayConnectFightServer(std::string loginStr, std::string regionServerId, std::string strServerIP,
                                            int iPort, bool backNormal) {
    co_await EndOfFrame{};
    // RenewSocket has stopped the heartbeats, and this starts them again. Setting the reply time
    // with it keeps the time spent on changing servers from counting as silence of the new one.
    BeatDuration = kHandOverBeatSeconds;
    m_BeatReplyTime = Time::RealNow();
    if (GameSender->LoginFightServer(GlobalData::UserChargeAccount, loginStr, GlobalData::DeviceUID(),
                                     regionServerId)) {
        if (!backNormal) mbFightServer = true;
        // The scripts are used to hearing of a success twice.
        Raise(ClientEventDefine::SwitchFightServer, mbFightServer);
        LogManager::LogError("Enter Success Fight Server  IP  ", strServerIP, "  Port", iPort);
    } else {
        LogManager::LogError("Enter Fight Server failure IP  ", strServerIP, "  Port", iPort);
    }
    Raise(ClientEventDefine::SwitchFightServer, mbFightServer);
}

}  // namespace kage
