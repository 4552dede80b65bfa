// The network stack, its pump, and the events that concern the session as a whole.
#include "net/session/net_manager.h"

#include <utility>

#include "base/log.h"
#include "common/callback_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_chat_local_data_manager.h"
#include "common/interfaces/i_data_provider_manager.h"
#include "common/interfaces/i_game_scene_manager.h"
#include "common/interfaces/i_loading_manager.h"
#include "common/interfaces/i_mutual_system.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/interfaces/i_weather_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/core/text_data.h"
#include "engine/core/installed.h"
#include "engine/core/time.h"
#include "lua_host/lua_manager.h"
#include "net/model/custom_system.h"
#include "net/model/game_receiver.h"
#include "net/model/record_system.h"
#include "net/model/table_system.h"
#include "net/model/view_system.h"
#include "net/session/internal/documents.h"
#include "net/session/internal/gate_query.h"
#include "net/session/internal/session.h"
#include "net/session/server_custom_msg_manager.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/client_net.h"
#include "net/transport/game_command.h"
#include "net/transport/game_sender.h"

namespace kage {
namespace {

using namespace session;
using enum SocketEvent;

// With 2, the calls numbered 2, 4 and 6 pump. The tick is unsigned, and its wrap to 0 keeps that
// rhythm.
constexpr unsigned kFramesPerPump = 2;
constexpr float kActivityTimeoutSeconds = 3;
constexpr std::string_view kNoAnswerText = "UI_Net_NoAnswer";

}  // namespace

NetManager::NetManager() : mClientNet(MakeShared<ClientNet>()) {}

NetManager::~NetManager() = default;

// Builds the stack, or rebuilds it after shutting the old one down. The same ClientNet object is
// initialised again, while the socket, client, receiver and sender are fetched anew, so copies of
// those pointers kept elsewhere may be out of date.
void NetManager::InitNetWork() {
    if (mbNetInit) {
        mClientNet->ShutDown(true);
        mClientNet->UnInit();
    }
    try {
        mbNetInit = mClientNet->Init(GlobalData::DeviceUID());
        GameSock = mClientNet->GetGameSock();
        GameClient = mClientNet->GetGameClient();
        GameRecv = GameSock->GetGameReceiver();
        GameSender = GameSock->GetGameSender();
        GameCommand::SetSender(GameSender);
    } catch (const std::exception& failure) {
        LogManager::LogError("InitNetWork : ", failure);
    }
    // Runs on by itself: the callbacks are registered without waiting for the document.
    LoadActivityDocument();
    RegisterCallback();
}

// Does nothing before a successful InitNetWork, or once it has itself succeeded.
void NetManager::UnInitNetWork() {
    if (!mbNetInit) return;
    try {
        // The query goes first, so its callbacks have ended, and GameCommand loses its sender
        // before the stack it belongs to is shut down.
        mGateQuery.reset();
        GameCommand::SetSender(nullptr);
        mClientNet->ShutDown(true);
        mClientNet->UnInit();
        mClientNet = nullptr;
        mbNetInit = false;
    } catch (const std::exception& failure) {
        LogManager::LogError("UnInitNetWork : ", failure);
    }
}

// Server 12 gives Conf_12.json under the activity path. A failed request is logged, text that does
// not parse is passed over in silence, and both leave the activity list as it was.
Routine NetManager::LoadActivityDocument() {
    const int server = PlayerPrefsManager::Instance()->Server().server_id;
    const std::string path = fmt::format("{}/Conf_{}.json", GlobalData::ActivityPath, server);
    const Shared<WebRequest> request = FetchDocument(path, kActivityTimeoutSeconds);
    co_await request;
    if (!request->IsOk()) co_return LogFailedFetch("WebOtherStreamLoader", *request, path);
    if (const std::optional<Json> document = Json::Parse(request->Text())) {
        StoreActivities((*document)["ActivityAnnouncement"]);
    }
}

// Unregisters first, so a repeated call replaces the socket and receiver handlers. GameSock and
// GameRecv must be set by then.
void NetManager::RegisterCallback() {
    UnregisterCallback();

    GameSock->RegisterCallBack(E_ON_CONNECTED, {this, &NetManager::on_connected});
    GameSock->RegisterCallBack(E_ON_CONNECT_FAIL, {this, &NetManager::on_connect_fail});
    GameSock->RegisterCallBack(E_ON_CONNECT_BLOCK, {this, &NetManager::on_connect_block});
    GameSock->RegisterCallBack(E_ON_CLOSE, {this, &NetManager::on_close});
    GameRecv->RegisterCallBack(E_ON_QUEUE, {this, &NetManager::on_queue});
    GameRecv->RegisterCallBack(E_ON_SET_LOGIN_STRING, {this, &NetManager::on_set_login_string});
    GameRecv->RegisterCallBack(E_ON_ERROR_CODE, {this, &NetManager::on_error_code});
    GameRecv->RegisterCallBack(E_ON_LOGIN_SUCCEED, {this, &NetManager::on_login_succeed});
    GameRecv->RegisterCallBack(E_ON_SET_ENCODE, {this, &NetManager::on_set_encode});
    GameRecv->RegisterCallBack(E_ON_SERVER_MSG_VERSION, {this, &NetManager::on_server_msg_version});
    GameRecv->RegisterCallBack(E_ON_SERVER_FIGHT_RECONNECT, {this, &NetManager::OnServerFightReconnect});

    Installed<IGameSceneManager>::Get().RegisterCallback(GameRecv);
    Installed<IMutualSystem>::Get().RegisterCallback(GameRecv, BClear);
    // This may drop every custom handler, so all who register one come after it.
    CustomSystem::RegistCallback(GameRecv, BClear);
    RecordSystem::RegistCallback(GameRecv, BClear);
    ViewSystem::RegistCallback(GameRecv, BClear);
    TableSystem::RegistCallback(BClear);
    Installed<IUnitObjectManager>::Get().RegisterCallback(GameRecv);
    ServerCustomMsgManager::Instance()->Init();
    Installed<IWeatherManager>::Get().Init();
    TimeSyncManager::Instance()->Init();
    if (const Ref<LuaManager> scripts = LuaManager::Instance()) {
        scripts->UnRegistLuaCustomMsg();
        scripts->RegistLuaCustomMsg();
    }

    GameRecv->RegisterCallBack(E_ON_MSG_TRACERT, &on_msg_tracert);
    GameRecv->RegisterCallBack(E_ON_TERMINATE, &on_terminate);
    CustomSystem::RegistCustomCallback(CallbackDefine::SERVER_CUSTOMMSG_HEART_BEAT, {this, &NetManager::on_heart_beat});
    CustomSystem::RegistCustomCallback(CallbackDefine::SERVER_CUSTOMMSG_CROSS_HELP,
                                       {this, &NetManager::on_server_fight_Message});
    CustomSystem::RegistCustomCallback(CallbackDefine::SERVER_CUSTOMMSG_PLAYER_ONREADY,
                                       {this, &NetManager::on_server_ready});
}

void NetManager::UnregisterCallback() {
    for (const SocketEvent event : {E_ON_CONNECTED, E_ON_CONNECT_FAIL, E_ON_CONNECT_BLOCK, E_ON_CLOSE}) {
        GameSock->RemoveCallBack(event);
    }
    for (const SocketEvent event : {E_ON_QUEUE, E_ON_SET_LOGIN_STRING, E_ON_ERROR_CODE, E_ON_LOGIN_SUCCEED,
                                    E_ON_SET_ENCODE, E_ON_SERVER_MSG_VERSION, E_ON_SERVER_FIGHT_RECONNECT}) {
        GameRecv->RemoveCallBack(event);
    }

    Installed<IUnitObjectManager>::Get().UnregisterCallback(GameRecv);
    Installed<IGameSceneManager>::Get().UnregisterCallback(GameRecv);
    Installed<IMutualSystem>::Get().UnregisterCallback(GameRecv);
    CustomSystem::UnregistCallback(GameRecv);
    RecordSystem::UnregistCallback(GameRecv);
    ViewSystem::UnregistCallback(GameRecv);
    TableSystem::UnregistCallback();
    ServerCustomMsgManager::Instance()->Uninit();
    if (const Ref<LuaManager> scripts = LuaManager::Instance()) scripts->UnRegistLuaCustomMsg();
    // RegisterCallback begins with this method, so each registration resets the data providers as
    // well.
    Installed<IDataProviderManager>::Get().ResetProviders();

    GameRecv->RemoveCallBack(E_ON_MSG_TRACERT);
    GameRecv->RemoveCallBack(E_ON_TERMINATE);
    CustomSystem::UnRegistCustomCallback(CallbackDefine::SERVER_CUSTOMMSG_HEART_BEAT,
                                         {this, &NetManager::on_heart_beat});
    CustomSystem::UnRegistCustomCallback(CallbackDefine::SERVER_CUSTOMMSG_CROSS_HELP,
                                         {this, &NetManager::on_server_fight_Message});
}

// The order counts: the pump runs first, so replies that it delivers are known to the heartbeat
// checks of the same call. On calls that do not pump, those checks still run.
void NetManager::OnUpdate() {
    if (!mbNetInit || !mClientNet) return;
    if (++iTick % kFramesPerPump == 0) {
        // Taken before the read, so a message that arrives during or after it is not counted as
        // already seen.
        mPumpedAt = Time::RealNow();
        // A handler may shut the network down.
        Shared<ClientNet>(mClientNet)->Excutue();
        NoticeSceneEntry();
    }
    if (Installed<IUnitObjectManager>::Get().HasPlayer() && Installed<IGameSceneManager>::Get().SceneReady()) {
        CheckSendHeartBeat();
        SendGameHeartBeat();
    }
    // A loading level holds the kick-out back. The flag is cleared before the connection is
    // broken, so one kick-out raises the event once.
    if (mKickOut && !Installed<ILoadingManager>::Get().GetIsLoading()) {
        mKickOut = false;
        SelfBreakNet();
        Raise(ClientEventDefine::Server_Kick_Out);
    }
}

void NetManager::on_connected(const VarList&) {
    // From here on a close counts as a loss again, and on_close reconnects.
    mIsBreakNet = false;
    // A server that takes the connection and never answers the first login would keep the player waiting for good.
    // In game the silence limit is the heartbeat's; without one configured there is none here either.
    const int limit = GlobalData::HeartBeat + GlobalData::TimeoutBeat;
    // With a HeartBeat of 10 and a TimeoutBeat of 20 the login has 30 seconds. Neither a
    // connection with a stored login string nor one to a fight server starts this timer.
    if (!HasLoginString() && !mbFightServer && limit > 0) {
        // A second connection starts the limit afresh instead of inheriting what the first had
        // left.
        StopTimer(kLoginAnswerTimer);
        TimerManager::Instance()->AddOnceTimer(kLoginAnswerTimer, static_cast<float>(limit),
                                               {this, &NetManager::OnLoginUnanswered});
    }
    Raise(ClientEventDefine::Connect_Succeed_Msg);
}

// An answer such as a queue position or an error code stops the timer before it gets here.
void NetManager::OnLoginUnanswered() {
    Log::Warning("The game server has not answered the login in {} s", GlobalData::HeartBeat + GlobalData::TimeoutBeat);
    Back2LoginPanel();
    Raise(ClientEventDefine::TipsPanel_ShowTip, TextData::GetText(kNoAnswerText));
}

void NetManager::on_connect_fail(const VarList&) {
    // With the heartbeat stopped and no try to come, nothing else would tell the player.
    const bool isLastTry = BeatDuration < 0 && !IsRetrying() && !mbFightServer && !IsInGuideScene();
    // With BeatDuration at 0 a failure is always shown. At -1 it is shown only if no retry timer
    // runs and neither a fight server nor the guide scene is involved. At 15 this step says
    // nothing and leaves the wait panel alone.
    if (BeatDuration == kBeatToBeArmed || isLastTry) {
        Raise(ClientEventDefine::TipsPanel_ShowTip, TextData::GetSystemByLua("sys_network_001"));
        Close(kWaitPanel);
    }
    // On a fight server a failed attempt starts the series, or leaves a running one alone. The
    // guide scene cannot be resumed, so there the session is given up, even after that ReConnect.
    if (mbFightServer) ReConnect();
    if (IsInGuideScene()) GiveUp();
}

void NetManager::on_connect_block(const VarList&) { ReConnect(); }

void NetManager::on_close(const VarList&) {
    // Set for a break made on purpose, which must not bring the client back.
    if (mIsBreakNet) return;
    Log::Warning("The game connection has ended: the socket's last error {}, the last heartbeat reply {:.2f} s ago",
                 GameSock ? GameSock->LastError() : 0, Time::RealNow() - m_BeatReplyTime);
    ReConnect();
}

void NetManager::on_queue(const VarList& args) {
    constexpr std::string_view kQueuePanel = "QueuePanel";
    // A place in the queue is an answer too, and the wait there may outlast the login limit.
    StopTimer(kLoginAnswerTimer);
    const int position = args.GetInt(1);
    // Position 37 opens the panel, or keeps the open one, and raises the event; 0 or less closes
    // it and raises nothing.
    if (position < 1) return Close(kQueuePanel);
    OpenOnce(kQueuePanel);
    Raise(ClientEventDefine::OnLoginQueue, position);
}

// Once both texts are set and not empty, HasLoginString is true, so the next connection counts as
// a return and runs without the first login's time limit.
void NetManager::on_set_login_string(const VarList& args) {
    GlobalData::LoginStr = args.Text(0);
    GlobalData::UserChargeAccount = args.Text(1);
}

void NetManager::on_set_encode(const VarList&) { GameSender->ClientRetEncode(); }

// A kick-out is put off, two codes are passed over, and the rest close the wait panel and show a
// tip, some after an event or a call of their own.
void NetManager::on_error_code(const VarList& args) {
    StopTimer(kLoginAnswerTimer);
    const auto code = static_cast<ErrCode>(args.GetInt(0));
    switch (code) {
        case ErrCode::MGS_ERR_KICK_OUT:
            // OnUpdate breaks the connection later, once no level is loading. Stopping the gate
            // query and the retries now keeps those already under way from connecting in the
            // meantime.
            mKickOut = true;
            StopGateQuery();
            return StopRetrying();
        // These two return before the panel is closed and the tip shown, so an open wait panel
        // stays up.
        case ErrCode::MGS_ERR_LOGIN_STRING_INVALID:
        case ErrCode::MGS_ERR_ROLE_INDEX:
            return;
        case ErrCode::MGS_ERR_ROLE_BLOCKED:
            Raise(ClientEventDefine::ERR_ROLE_LOCKED);
            break;
        case ErrCode::MGS_ERR_LOGON_FAILED:
            Raise(ClientEventDefine::Login_Over_Time);
            break;
        case ErrCode::MGS_ERR_DELETE_ROLE_FAILED:
            Installed<IChatLocalDataManager>::Get().OnDeleteRoleRefused();
            break;
        default:
            break;
    }
    Close(kWaitPanel);
    Raise(ClientEventDefine::TipsPanel_ShowTip, ErrCodeTip(static_cast<int>(code)));
}

}  // namespace kage
