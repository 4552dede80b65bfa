// The online session: the gate query, the connection, the login flow, the heartbeat, reconnection and the hand-over to
// a fight server. docs/session.md has the whole picture.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/manager.h"
#include "net/session/session_codes.h"

namespace kage {

class ClientNet;
class GameClient;
class GameReceiver;
class GameScene;
class GameSceneObj;
class GameSender;
class GameSock;
class GateQuery;
class VarList;

// The scripts drive it: they build the stack, ask the gate, and send the first login once the connection is open.
class NetManager : public Manager<NetManager> {
public:
    NetManager();
    ~NetManager() override;

    // ---- The network stack

    void InitNetWork();
    // For good: the stack cannot be built again.
    void UnInitNetWork();
    void RegisterCallback();
    void UnregisterCallback();
    // Pumps the network on every second call, keeps the heartbeat, and acts on a kick-out.
    void OnUpdate();

    Shared<ClientNet> mClientNet;
    Shared<kage::GameClient> GameClient;
    Shared<kage::GameSock> GameSock;
    Shared<GameReceiver> GameRecv;
    Shared<kage::GameSender> GameSender;
    // Whether RegisterCallback also drops what other features have registered.
    bool BClear = true;

    // ---- Connecting

    // Asks the gate at that address for a game server, and then connects to it. An earlier query is dropped.
    bool ConnectTo(std::string_view strServerIP, int iPort, bool fightServer);
    void ReConnectTextServer();
    // True only if it also logged in, which takes the login string of an earlier login.
    bool ConnecToMember(std::string_view strServerIP, int iPort);
    // A fresh connection to the stored server, without the gate.
    void ConnectGameServer();
    void UserLoginClear();
    // The first address of a host; empty if it has none. This waits for the resolver.
    static std::string GetIP(std::string_view domain);

    // The seconds that the gate has for its answer.
    float GateTimeout = 10;

    // ---- After a login

    void on_login_succeed(const VarList& args);
    void on_server_ready(const VarList& args);
    void CreateGuideRole(int index);
    void change_2_create_role();

    // A LoginSucceedType, which the scripts set before they send a login.
    static inline int loginType = LoginSucceedType::loginNormal;
    // This client has asked for a guide role, so the next one that it sees is no leftover.
    bool mIsTempCreate = false;
    // From the choice of a role to the server's first word that it is ready.
    bool mFirstReady = false;

    // ---- The heartbeat. OnUpdate runs both checks while the player stands in a ready scene.

    static constexpr int kBeatStopped = -1;
    static constexpr int kBeatToBeArmed = 0;

    void CheckSendHeartBeat();
    // Notices that the replies have stopped.
    void SendGameHeartBeat();
    void on_heart_beat(const VarList& args);

    // The period in seconds, or one of the two constants.
    int BeatDuration = kBeatToBeArmed;

    // ---- Losing the connection, and leaving

    // Closes the connection on purpose, so that no reconnect follows.
    void SelfBreakNet();
    // Each starts a series of tries, unless it is running: straight to the last server, or through the selected gate.
    // Entering a scene ends both.
    void ReConnect();
    void ReLogin();
    void Back2ChooseRolePanel();
    void Back2LoginPanel();

    bool mIsBreakNet = false;
    // The tries of the running series.
    int mReconnectCount = 0;
    // Set when it comes to a re-login.
    bool ReconnectFaild = false;

    // ---- The fight server

    void on_server_fight_Message(const VarList& args);
    void OnServerFightReconnect(const VarList& args);
    // With `backNormal` the address is that of the player's own server.
    void ConnectFightServer(std::string strServerIP, int iPort, std::string loginStr, std::string regionServerId,
                            bool backNormal);
    Routine DelayConnectFightServer(std::string loginStr, std::string regionServerId, std::string strServerIP,
                                    int iPort, bool backNormal);

    // Logged in on a fight server.
    bool mbFightServer = false;

    // ---- Kept for the scripts alone

    void SetValidateString(std::string_view /*strValidateString*/) {}
    static void on_msg_tracert(const VarList& /*args*/) {}
    static void on_terminate(const VarList& /*args*/) {}

    static inline std::string mstrRoleName;
    bool mbConnected = false;
    bool mbRecvMsgVersion = false;

private:
    Routine LoadActivityDocument();
    // Drops the connection and registers everything anew, ready for a Connect.
    void RenewSocket();

    void CheckConnectToMember();
    void ConnectToNamedServer(const std::string& address, int port);
    void StopGateQuery();

    void on_connected(const VarList& args);
    void on_connect_fail(const VarList& args);
    void on_connect_block(const VarList& args);
    void on_close(const VarList& args);
    void on_queue(const VarList& args);
    void on_set_login_string(const VarList& args);
    void on_set_encode(const VarList& args);
    void on_error_code(const VarList& args);
    void on_server_msg_version(const VarList& /*args*/) {}

    // False if a further login is to finish what this one began.
    bool ActOnLoginType();
    bool GuideTempRoleHandle();
    bool QueltoTempRoleHandle();
    bool CheckIsTemp(int index, RoleTempType type) const;
    static void GetGuildData(const GameSceneObj& roleObj);

    void OnReconnectTimer();
    void OnReconnectLoginTimer();
    // The tries before a first login is answered, which have no login string to come back with.
    void RetryFirstLogin();
    void TryFirstLoginAgain();
    void OnLoginUnanswered();
    bool IsBeatOverdue(double now) const;
    // Whether the last try to connect again has its connection and is still within the time that a login is given
    // to be answered.
    bool IsTryAwaitingAnswer() const;
    // `seenAt` is the real time at which the silence was seen to be too long.
    void ReportSilence(double seenAt) const;
    void OnBeatTimeout();
    void NoticeSceneEntry();
    // Ends both series, and closes their panel.
    void StopRetrying();
    void GiveUp();

    bool mbNetInit = false;
    unsigned iTick = 0;

    std::unique_ptr<GateQuery> mGateQuery;
    // The gate is being asked for a fight server.
    bool mConnectFightServer = false;

    // The seconds since the last heartbeat, and the real time of the last reply.
    float mSendTime = 0;
    double m_BeatReplyTime = 0;
    // The real times at which the oldest heartbeat that is owed an answer, and the last one, were sent.
    std::optional<double> mBeatOwedSince;
    double mLastBeatSentAt = 0;
    // The real time at which the pump last began to read the socket: what has come since may still wait there.
    double mPumpedAt = 0;

    bool mReLogining = false;
    // The real time at which the last try to connect again began.
    double mTryStartedAt = 0;
    // Connections lost before the first login was answered, since the player last signed in.
    int mFirstLoginTries = 0;
    // A kick-out waits for the level to finish loading.
    bool mKickOut = false;
    Shared<GameScene> mEnteredScene;
};

}  // namespace kage
