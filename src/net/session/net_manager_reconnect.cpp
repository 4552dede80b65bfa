// Noticing that the connection is lost, getting it back, and leaving on purpose.
#include <utility>

#include "base/log.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_audio_event_manager.h"
#include "common/interfaces/i_game_scene_manager.h"
#include "common/interfaces/i_gui_manager.h"
#include "common/interfaces/i_joy_stick_panel.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "engine/core/installed.h"
#include "engine/core/time.h"
#include "net/model/custom_header.h"
#include "net/model/game_client.h"
#include "net/session/internal/session.h"
#include "net/session/net_manager.h"
#include "net/transport/game_command.h"
#include "net/transport/game_sender.h"
#include "net/transport/game_sock.h"

namespace kage {
namespace {

using namespace session;

// False if that series is already running.
bool StartSeries(std::string_view timer, Action tryOnce) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (timers->HasTimer(timer)) return false;
    timers->AddRepeatTimer(timer, GlobalData::ReConnectInterval, TimerManager::kForever, std::move(tryOnce));
    return true;
}

void AnnounceTry() {
    OpenOnce(kWaitPanel);
    Raise(ClientEventDefine::ReconnectCount);
}

}  // namespace

void NetManager::CheckSendHeartBeat() {
    if (BeatDuration < 0) return;
    mSendTime += Time::UnscaledDelta();
    if (mSendTime < static_cast<float>(BeatDuration)) return;
    mSendTime = 0;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_HEART_BEAT);
    mLastBeatSentAt = Time::RealNow();
    if (!mBeatOwedSince) mBeatOwedSince = mLastBeatSentAt;
}

void NetManager::SendGameHeartBeat() {
    if (BeatDuration < 0) return;
    const double now = Time::RealNow();
    if (BeatDuration == kBeatToBeArmed) {
        m_BeatReplyTime = now;
        BeatDuration = GlobalData::HeartBeat;
    }
    // Not up to now: after a long frame the reply may be waiting in the socket for the pump of the next frame.
    if (!IsBeatOverdue(mPumpedAt)) return;
    ReportSilence(mPumpedAt);
    m_BeatReplyTime = now;
    OnBeatTimeout();
}

// The server is silent only where it owed an answer: a heartbeat has gone unanswered for the time-out, and no reply
// has come for the period and the time-out. A long frame of the client's own, a level load or a stall, in which it
// sent nothing, is no silence of the server's. While heartbeats go out, the oldest one owed is sent within a period of
// the last reply, so a server that stops answering is noticed as soon as the period and the time-out are over.
bool NetManager::IsBeatOverdue(double at) const {
    if (BeatDuration <= 0 || !mBeatOwedSince) return false;
    const int limit = BeatDuration + GlobalData::TimeoutBeat;
    return at - *mBeatOwedSince > GlobalData::TimeoutBeat && at - m_BeatReplyTime > static_cast<double>(limit);
}

void NetManager::ReportSilence(double seenAt) const {
    // Real times in seconds since start-up, which tell a silent server from a client that could not listen.
    Log::Warning(
        "The game server left a heartbeat unanswered: owed since {:.2f}, last sent at {:.2f}, last reply at {:.2f}, "
        "seen at {:.2f}, now {:.2f}, last pump at {:.2f}, this frame {:.2f} s, limits {} and {} s",
        mBeatOwedSince.value_or(-1), mLastBeatSentAt, m_BeatReplyTime, seenAt, Time::RealNow(), mPumpedAt,
        Time::UnscaledDelta(), GlobalData::TimeoutBeat, BeatDuration + GlobalData::TimeoutBeat);
}

void NetManager::OnBeatTimeout() {
    mBeatOwedSince.reset();
    IsInGuideScene() ? GiveUp() : ReConnect();
}

// A reply is timed by its arrival, and one that ends too long a silence still tells of it. The check runs once a
// frame, after the pump that brings the replies, so with slow frames a silence could begin and end between two checks
// and never be seen by them; and a reply timed by the frame that handles it could make a silence look shorter, or a
// reply that waited through a long frame of the client's look late.
void NetManager::on_heart_beat(const VarList&) {
    const double arrived = Time::RealNow() - (GameSock ? GameSock->AgeOfMessage() : 0);
    const bool isLate = IsBeatOverdue(arrived);
    if (isLate) ReportSilence(arrived);
    m_BeatReplyTime = arrived;
    // It answers what had been sent when it came; of those sent since, the last is taken as the oldest still owed.
    if (mLastBeatSentAt <= arrived) {
        mBeatOwedSince.reset();
    } else if (mBeatOwedSince && *mBeatOwedSince < arrived) {
        mBeatOwedSince = mLastBeatSentAt;
    }
    if (isLate) OnBeatTimeout();
}

void NetManager::SelfBreakNet() {
    if (Installed<IGUIManager>::IsInstalled()) {
        IJoyStickPanel* screen = Installed<IGUIManager>::Get().ViewAs<IJoyStickPanel>("JoyStickPanel");
        if (screen) screen->OnDisConnectBuffClear();
    }
    BeatDuration = kBeatStopped;
    mIsBreakNet = true;
    StopTimer(kLoginAnswerTimer);
    if (GameSock) GameSock->Disconnect(true);
}

void NetManager::ReConnect() {
    if (mKickOut) return;
    // The entry and the loss of the connection may have come in one pump.
    NoticeSceneEntry();
    BClear = false;
    BeatDuration = kBeatStopped;
    if (!HasLoginString() && !mbFightServer) return RetryFirstLogin();
    if (!StartSeries(kReconnectTimer, {this, &NetManager::OnReconnectTimer})) return;
    mReconnectCount = 0;
    OnReconnectTimer();
}

// Each try is a fresh connection, on which the scripts send the first login again. The tries are counted across
// connections, up to the same number as in game, and the pause before each grows, so that a server that hangs up at
// once is not called again and again without end.
void NetManager::RetryFirstLogin() {
    if (TimerManager::Instance()->HasTimer(kReconnectTimer)) return;
    if (++mFirstLoginTries > GlobalData::ReConnectCount) {
        mFirstLoginTries = 0;
        return GiveUp();
    }
    AnnounceTry();
    SelfBreakNet();
    TimerManager::Instance()->AddOnceTimer(kReconnectTimer, GlobalData::ReConnectInterval * mFirstLoginTries,
                                           {this, &NetManager::TryFirstLoginAgain});
}

void NetManager::TryFirstLoginAgain() {
    GameSock->InitUserSock();
    const PlayerPrefsManager::ServerInfo server = PlayerPrefsManager::Instance()->Server();
    ConnecToMember(server.server_ip, server.server_port);
}

bool NetManager::IsTryAwaitingAnswer() const {
    const int limit = GlobalData::HeartBeat + GlobalData::TimeoutBeat;
    return mReconnectCount > 0 && !mIsBreakNet && GameSock && GameSock->Connected() &&
           Time::RealNow() - mTryStartedAt < limit;
}

void NetManager::OnReconnectTimer() {
    // A try whose connection is up waits for the answer to its login as long as a login is given: the next try would
    // cut it off, and where the server's answer and the scene's entry take longer than the pause between tries, as on
    // a loaded machine, every try would cut off the one before it and none would come back.
    if (IsTryAwaitingAnswer()) return;
    if (++mReconnectCount > GlobalData::ReConnectCount) {
        mReconnectCount = 0;
        StopTimer(kReconnectTimer);
        Close(kWaitPanel);
        if (!std::exchange(mbFightServer, false)) return Raise(ClientEventDefine::Server_Reconnect_Failed);
        GameSender->CheckedRole();
        SelfBreakNet();
        return ReLogin();
    }

    mReLogining = false;
    Log::Warning("Connecting to the game server again, try {} of {}", mReconnectCount, GlobalData::ReConnectCount);
    AnnounceTry();
    SelfBreakNet();
    mTryStartedAt = Time::RealNow();
    GameSock->InitUserSock();
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    if (mbFightServer) {
        const PlayerPrefsManager::ServerInfo server = prefs->FightServer();
        ConnectFightServer(server.server_ip, server.server_port, GlobalData::FightLoginStr, GlobalData::FightServerId,
                           false);
    } else {
        const PlayerPrefsManager::ServerInfo server = prefs->Server();
        ConnecToMember(server.server_ip, server.server_port);
    }
}

void NetManager::ReLogin() {
    NoticeSceneEntry();
    ReconnectFaild = true;
    BClear = false;
    BeatDuration = kBeatStopped;
    if (!StartSeries(kReLoginTimer, {this, &NetManager::OnReconnectLoginTimer})) return;
    mReLogining = true;
    mReconnectCount = 0;
    OnReconnectLoginTimer();
}

void NetManager::OnReconnectLoginTimer() {
    if (++mReconnectCount > GlobalData::ReConnectCount) {
        mReconnectCount = 0;
        return GiveUp();
    }

    AnnounceTry();
    GameSender->CheckedRole();
    SelfBreakNet();
    GameSock->InitUserSock();
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const std::string gate = prefs->SelectServerIp();
    if (gate.empty() || prefs->SelectServerPort() == 0) return GiveUp();
    ConnectTo(gate, prefs->SelectServerPort(), false);
    mReLogining = true;
}

// The entry event itself has room for one callback, which is the scene manager's. But each entry makes a new scene.
void NetManager::NoticeSceneEntry() {
    const Shared<GameScene> scene = GameClient ? GameClient->GetCurrentScene() : nullptr;
    if (std::exchange(mEnteredScene, scene) != scene && scene) StopRetrying();
}

void NetManager::StopRetrying() {
    mReLogining = false;
    StopTimer(kReconnectTimer);
    StopTimer(kReLoginTimer);
    Close(kWaitPanel);
}

void NetManager::GiveUp() {
    StopGateQuery();
    StopRetrying();
    SelfBreakNet();
    Raise(ClientEventDefine::Server_Reconnect_Failed);
}

void NetManager::Back2ChooseRolePanel() { Installed<IGameSceneManager>::Get().Clear(); }

void NetManager::Back2LoginPanel() {
    // A handled outcome: a timeout, a give-up or a long pause ends here, and the player is told why.
    LogManager::LogWarning("Back2LoginPanel");
    Installed<IAudioEventManager>::Get().SwitchSceneStopAll();
    IGUIManager& panels = Installed<IGUIManager>::Get();
    panels.ClearDelayShowViews();
    panels.DestroyAllView();
    for (const std::string_view panel : std::initializer_list<std::string_view>{
             "SerialCGPanel", "BarragePanel", kLoginPanel, kRolePanel, "ItemPromptPanel", kWaitPanel}) {
        Close(panel);
    }
    Installed<IGameSceneManager>::Get().Clear();
    if (GameSender) GameSender->CheckedRole();
    StopGateQuery();
    StopRetrying();
    SelfBreakNet();
    Installed<IUnitObjectManager>::Get().ClearAllUnit();
    panels.HideView(kLoadingPanel);
    LoadLoginLevel(LoginScreen::Account);
}

}  // namespace kage
