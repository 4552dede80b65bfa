// The session against a gate and game servers on real sockets.
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "audio/audio_event_manager.h"
#include "base/text.h"
#include "camera/camera_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_quest_manager.h"
#include "config/core/text_data.h"
#include "engine/core/internal/clock.h"
#include "net/model/custom_system.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/session/net_manager.h"
#include "net/session/server_custom_msg_manager.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/framing.h"
#include "net/transport/game_sock.h"
#include "platform/channel_mgr.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/weather_manager.h"
#include "social/guild_hostile_data_manager.h"
#include "support/base/log_capture.h"
#include "support/base/loopback.h"
#include "support/engine/installed_fake.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "support/game/scene_managers.h"
#include "support/game/server_message.h"
#include "ui/view/gui_manager.h"
#include "ui/view/view_port_manager.h"
#include "unit/player/role_control_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Id = ClientEventDefine;
using Type = LoginSucceedType;

constexpr const char* kHere = LoopbackServer::kAddress;
// Both are far longer than any wait of a test, so they pass only when it skips ahead.
constexpr float kRetrySeconds = 1000;
constexpr float kGateSeconds = 5000;
constexpr int kKickOut = 20116;

ServerMessage Custom(int id, int arguments = 0) { return ServerMessage(124).I16(arguments + 1).U8(4).I32(id); }
ServerMessage ErrorCode(int code) { return ServerMessage(136).I32(code); }
ServerMessage EnterScene() { return ServerMessage(104).Id({1, 1}).I32(0).I16(0); }

// Each role is a name and its parameters.
ServerMessage LoginSucceeded(const std::vector<std::pair<std::string, std::string>>& roles = {}) {
    ServerMessage message = ServerMessage(101).Zeros(8 * 4).I32(static_cast<int>(roles.size()));
    for (int slot = 10; const auto& [name, parameters] : roles) {
        message.I32(slot++).I32(0).Text(name).Text(parameters).I32(0).F64(0).I64(0);
    }
    return message;
}

void Send(LoopbackPeer& peer, const std::vector<ServerMessage>& messages) {
    Bytes frames;
    for (const ServerMessage& message : messages) AppendFrame(frames, message.bytes);
    peer.Write(frames);
}

std::string Receive(LoopbackPeer& peer) { return peer.ReadThrough("\xEE\xEE"); }

// The client's heartbeat as it comes.
const std::string kHeartBeatOnTheWire("\x07\x01\x00\x04\x04\x00\x00\x00\xEE\xEE", 10);

class SessionTest : public AppTest {
protected:
    SessionTest() {
        AddSceneManagers(*mLaunch);
        Add<ViewPortManager, ServerCustomMsgManager>();
        GlobalData::ReConnectInterval = kRetrySeconds;
        GlobalData::ReConnectCount = 2;
        // Settings that tests change, so that no test sees another's.
        GlobalData::HeartBeat = GlobalData::TimeoutBeat = 0;
        GlobalData::UserChargeAccount = GlobalData::LoginStr = GlobalData::FightLoginStr = "";
        GlobalData::CreateGuide = GlobalData::mQueltoQOESwitch = false;
        mNet->GateTimeout = kGateSeconds;
        mPrefs->SetServer({.server_ip = kHere, .server_port = mGame.Port(), .server_id = 12});
        mNet->InitNetWork();
    }
    ~SessionTest() override {
        EXPECT_FALSE(mLog.Contains("secret"));
        mNet->UnInitNetWork();
    }

    template <class... Managers>
    void Add() {
        (mLaunch->AddComponent<Managers>(), ...);
    }
    void Frame(double seconds = kFrameSeconds) {
        Update();
        Step(1, seconds);
        mTimers->OnUpdate();
    }
    // The network's part of a frame; true if it pumped, as every second one does. In a ready scene, with the player's
    // unit, the frame then keeps the heartbeat; the tests have neither, and play that part themselves.
    bool Update() {
        mNet->OnUpdate();
        if (mInScene) {
            mNet->CheckSendHeartBeat();
            mNet->SendGameHeartBeat();
        }
        return ++mUpdates % 2 == 0;
    }
    void Skip(double seconds) {
        for (const double step : {0.0, seconds + 0.01, 0.0, 0.0}) Frame(step);
    }
    bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] { return Frame(), condition(); });
    }
    bool RunUntil(const Shared<List<Any>>& events, int count = 1) {
        return RunUntil([&] { return events->Count() >= count; });
    }
    bool IsRetrying() const {
        return mTimers->HasTimer("OnReconnectTimer") || mTimers->HasTimer("OnReconnectLoginTimer");
    }

    void AnswerAtGate(const std::string& line) {
        LoopbackPeer peer = mGate.Accept();
        EXPECT_EQ(peer.ReadThrough("\r\n"), "svrlist\r\n");
        peer.Write(line + "\r\n");
    }
    void NameAtGate(const LoopbackServer& server) { AnswerAtGate(fmt::format("svrlist $0.0.0.0 {}", server.Port())); }
    LoopbackPeer AwaitClient(LoopbackServer& server) {
        EXPECT_TRUE(RunUntil(mConnected, mConnected->Count() + 1));
        return server.Accept();
    }
    LoopbackPeer Connect() {
        mNet->ConnectGameServer();
        return AwaitClient(mGame);
    }
    void EnterWorld(LoopbackPeer& peer) {
        const Shared<GameScene> before = mNet->GameClient->GetCurrentScene();
        Send(peer, {ServerMessage(146).Text("secret-home").Text("ann"), EnterScene()});
        EXPECT_TRUE(RunUntil([&] { return mNet->GameClient->GetCurrentScene() != before; }));
    }
    // Without a socket.
    void Deliver(const ServerMessage& message) {
        mNet->GameRecv->ProcessMsg(message.bytes, static_cast<int>(message.bytes.size()));
    }
    Shared<RecordingSender> RecordSends() {
        const auto sender = RecordingSender::Install();
        mNet->GameSender = sender;
        return sender;
    }

    int mUpdates = 0;
    bool mInScene = false;
    LogCapture mLog;
    LoopbackServer mGate, mGame, mFight;
    Ref<NetManager> mNet = mLaunch->AddComponent<NetManager>();
    Shared<List<Any>> mConnected = RecordEvents(Id::Connect_Succeed_Msg);
    Shared<List<Any>> mGateFailed = RecordEvents(Id::TextServer_Connect_Failed);
    Shared<List<Any>> mTries = RecordEvents(Id::ReconnectCount);
    Shared<List<Any>> mGaveUp = RecordEvents(Id::Server_Reconnect_Failed);
    Shared<List<Any>> mKicked = RecordEvents(Id::Server_Kick_Out);
    Shared<List<Any>> mTips = RecordEvents(Id::TipsPanel_ShowTip);
};

TEST_F(SessionTest, TheGateNamesTheServerAndTheScriptsSendTheFirstMessage) {
    mPrefs->SetServer({.server_ip = kHere, .server_port = 1});
    EXPECT_FALSE(mNet->ConnectTo("", mGate.Port(), false));
    EXPECT_FALSE(mTimers->HasTimer("CheckServerListen"));

    EXPECT_TRUE(mNet->ConnectTo(kHere, mGate.Port(), false));
    EXPECT_TRUE(mLog.Contains(fmt::format("ConnectTo:{}", kHere)));
    NameAtGate(mGame);
    LoopbackPeer peer = AwaitClient(mGame);
    EXPECT_EQ(mPrefs->Server().server_ip, kHere);
    // A query is traced, but not as an error; the gate's answer is a warning of the address and the port.
    EXPECT_THAT(mLog.Errors(), testing::Not(testing::Contains(testing::HasSubstr("ConnectTo"))));
    EXPECT_THAT(mLog.Lines(LogLevel::Warning),
                testing::Contains(testing::HasSubstr(fmt::format("[Warning]0.0.0.0|{}", mGame.Port()))));
    EXPECT_THAT(mLog.Errors(), testing::Not(testing::Contains(testing::HasSubstr(fmt::format("|{}", mGame.Port())))));
    EXPECT_EQ(mPrefs->Server().server_port, mGame.Port());
    mNet->GameSender->ClientReady();
    EXPECT_EQ(Receive(peer), "\x06\xEE\xEE");
}

TEST_F(SessionTest, AHostNameFromTheGateIsResolved) {
    mNet->ConnectTo(kHere, mGate.Port(), false);
    AnswerAtGate("svrlist $http://127.0.0.2 7");
    EXPECT_TRUE(RunUntil([&] { return mPrefs->Server().server_port == 7; }));
    EXPECT_EQ(mPrefs->Server().server_ip, "127.0.0.2");
}

TEST_F(SessionTest, EveryBadGateEndsTheQuery) {
    for (const char* line : {"", "svrlist $ 7000", "svrlist $127.0.0.1 0", "svrlist $127.0.0.1 70000", "bad%token"}) {
        mGateFailed->Clear();
        mNet->ConnectTo(kHere, mGate.Port(), false);
        AnswerAtGate(line);
        EXPECT_TRUE(RunUntil(mGateFailed)) << line;
    }

    mGateFailed->Clear();
    mNet->ConnectTo(kHere, mGate.Port(), false);
    LoopbackPeer refusing = mGate.Accept();
    refusing.ReadThrough("\r\n");
    refusing.Write("version_error\r\n");
    EXPECT_THAT(refusing.Read(1), IsEmpty());
    EXPECT_TRUE(RunUntil([&] { return !mTimers->HasTimer("CheckServerListen"); }));
    EXPECT_EQ(mGateFailed->Count(), 0);

    mNet->ConnectTo(kHere, mGate.Port(), false);
    const LoopbackPeer silent = mGate.Accept();
    Skip(kGateSeconds - 1);
    EXPECT_EQ(mGateFailed->Count(), 0);
    Skip(1);
    EXPECT_EQ(mGateFailed->Count(), 1);
    EXPECT_FALSE(mTimers->HasTimer("CheckServerListen"));
}

TEST_F(SessionTest, TheAnswerToASupersededQueryIsIgnored) {
    mNet->ConnectTo(kHere, mGate.Port(), false);
    NameAtGate(mFight);
    ASSERT_TRUE(Eventually([&] { return mLog.Contains(fmt::format("|{}", mFight.Port())); }));
    mNet->ConnectTo(kHere, mGate.Port(), false);
    Skip(1);
    EXPECT_EQ(mPrefs->Server().server_port, mGame.Port());
    NameAtGate(mGame);
    AwaitClient(mGame);
}

TEST_F(SessionTest, ACutConnectionReconnectsAndReenters) {
    LoopbackPeer first = Connect();
    EnterWorld(first);
    int heard = 0;
    CustomSystem::RegistCustomCallback(9000, [&heard](const VarList&) { ++heard; });

    first.Reset();
    LoopbackPeer second = AwaitClient(mGame);
    EXPECT_THAT(Receive(second), AllOf(StartsWith("\x01"), HasSubstr("ann"), HasSubstr("secret-home")));
    EXPECT_TRUE(IsRetrying());
    EnterWorld(second);
    Skip(kRetrySeconds);
    EXPECT_EQ(mTries->Count(), 1);
    Send(second, {Custom(9000)});
    EXPECT_TRUE(RunUntil([&] { return heard == 1; }));
}

TEST_F(SessionTest, ACloseRightBehindTheSceneEntryStillReconnects) {
    LoopbackPeer first = Connect();
    EnterWorld(first);
    first.Close();
    LoopbackPeer second = AwaitClient(mGame);
    Receive(second);
    Send(second, {EnterScene()});
    second.Close();
    AwaitClient(mGame);
    EXPECT_TRUE(IsRetrying());
}

TEST_F(SessionTest, TheTriesRunOut) {
    LoopbackPeer peer = Connect();
    EnterWorld(peer);
    mGame.Close();
    peer.Close();
    ASSERT_TRUE(RunUntil(mTries));
    mNet->ReConnect();
    Skip(kRetrySeconds);
    EXPECT_EQ(mTries->Count(), 2);
    EXPECT_EQ(mGaveUp->Count(), 0);
    Skip(kRetrySeconds);
    EXPECT_EQ(mGaveUp->Count(), 1);
    EXPECT_FALSE(IsRetrying());

    GlobalData::ReConnectCount = 0;
    mNet->ReConnect();
    mNet->ReLogin();
    Skip(kRetrySeconds);
    EXPECT_EQ(mGaveUp->Count(), 3);
    EXPECT_EQ(mTries->Count(), 2);
}

// Tries a second apart, and a server whose answer to a try takes longer, as on a loaded machine: a try whose
// connection is up is not cut off by the next one while its login is within the heartbeat's limit, and comes back
// once the answer comes. A try left unanswered past that limit is followed by the next.
TEST_F(SessionTest, ATryWhoseConnectionIsUpWaitsForItsAnswerBeforeTheNext) {
    GlobalData::HeartBeat = 1;
    GlobalData::TimeoutBeat = 5;
    GlobalData::ReConnectInterval = 1;
    LoopbackPeer first = Connect();
    EnterWorld(first);
    first.Reset();
    LoopbackPeer second = AwaitClient(mGame);
    Receive(second);
    for (int pause = 0; pause < 4; ++pause) Skip(1);
    EXPECT_EQ(mTries->Count(), 1);
    // The next try may connect within the skip's own frames.
    const int connections = mConnected->Count();
    Skip(2);
    ASSERT_TRUE(RunUntil(mConnected, connections + 1));
    LoopbackPeer third = mGame.Accept();
    EXPECT_EQ(mTries->Count(), 2);
    Receive(third);
    for (int pause = 0; pause < 3; ++pause) Skip(1);
    EnterWorld(third);
    EXPECT_FALSE(IsRetrying());
    EXPECT_EQ(mTries->Count(), 2);
}

TEST_F(SessionTest, AKickOutWaitsForTheLevelAndNeverReconnects) {
    LoopbackPeer peer = Connect();
    EnterWorld(peer);
    LoadingManager::Instance()->IsLoading = true;
    Send(peer, {ErrorCode(kKickOut), ErrorCode(20101)});
    peer.Close();
    ASSERT_TRUE(RunUntil([&] { return mTips->Count() == 1 && !mNet->GameSock->Connected(); }));
    Skip(kRetrySeconds);
    EXPECT_EQ(mKicked->Count(), 0);

    LoadingManager::Instance()->IsLoading = false;
    Skip(kRetrySeconds);
    EXPECT_EQ(mKicked->Count(), 1);
    EXPECT_EQ(mTries->Count(), 0);
}

TEST_F(SessionTest, AKickOutEndsTheSeries) {
    LoopbackPeer first = Connect();
    EnterWorld(first);
    first.Close();
    LoopbackPeer second = AwaitClient(mGame);
    Send(second, {ErrorCode(kKickOut)});
    ASSERT_TRUE(RunUntil(mKicked));
    Skip(kRetrySeconds);
    EXPECT_EQ(mTries->Count(), 1);
}

TEST_F(SessionTest, TheHeartbeatKeepsRealTimeAndNoticesSilence) {
    GlobalData::HeartBeat = 10;
    GlobalData::TimeoutBeat = 5;
    const auto sender = RecordSends();
    mInScene = true;
    // At two frames a second.
    const auto play = [&](int seconds) {
        for (int frame = 0; frame < 2 * seconds; ++frame) {
            Step(1, 0.5);
            Update();
        }
        return sender->TakeCustoms();
    };
    EXPECT_THAT(play(11), ElementsAre("4", "4"));
    Deliver(Custom(11));
    EXPECT_THAT(play(14), ElementsAre("4"));
    EXPECT_EQ(mTries->Count(), 0);
    play(2);
    EXPECT_EQ(mTries->Count(), 1);
    EXPECT_THAT(play(30), IsEmpty());

    GameSceneManager::Instance()->SceneRes = "10610000";
    mNet->BeatDuration = 0;
    play(16);
    EXPECT_EQ(mGaveUp->Count(), 1);
    EXPECT_EQ(mTries->Count(), 1);
}

// The client's own frames last longer than the period and the time-out, as a level load or a stall of the process
// does, and the server answers every heartbeat at once. None went unanswered, so nothing was lost, whether the frame
// after the stall pumps the network or not. A server that stops answering is still noticed, in a long frame too.
TEST_F(SessionTest, ALongFrameOfTheClientsOwnIsNoSilence) {
    GlobalData::HeartBeat = 5;
    GlobalData::TimeoutBeat = 8;
    const auto sender = RecordSends();
    mInScene = true;
    bool answers = true;
    // True if the frame sent a heartbeat.
    const auto frame = [&](double seconds) {
        Update();
        const bool beat = !sender->TakeCustoms().empty();
        if (beat && answers) Deliver(Custom(11));
        Step(1, seconds);
        return beat;
    };
    for (const double stall : {14.0, 20.0, 60.0, 14.0}) {
        // An odd number of frames, so that the stalls end on frames of both kinds.
        for (int ordinary = 0; ordinary < 151; ++ordinary) frame(kFrameSeconds);
        frame(stall);
    }
    frame(kFrameSeconds);
    EXPECT_EQ(mTries->Count(), 0);

    answers = false;
    while (!frame(kFrameSeconds)) {
    }
    frame(14);
    frame(kFrameSeconds);
    frame(kFrameSeconds);
    EXPECT_EQ(mTries->Count(), 1);
}

// Frames seconds apart: a heartbeat goes unanswered for longer than the time-out, the silence begins and ends between
// two checks, and the pump that brings the late answer runs before the check of its frame. The answer still tells of
// the silence.
TEST_F(SessionTest, ASilenceBetweenTwoSlowFramesIsNoticed) {
    GlobalData::HeartBeat = 1;
    GlobalData::TimeoutBeat = 5;
    GlobalData::UserChargeAccount = "ann";
    GlobalData::LoginStr = "secret-home";
    RecordSends();
    mInScene = true;
    for (const double gap : {3.0, 5.9, 7.0}) {
        Frame(gap);
        Deliver(Custom(11));
    }
    EXPECT_EQ(mTries->Count(), 1);
}

// On the real clock and a real socket: the server answers the heartbeat sent just before the client's frame stalls,
// the answer waits in the socket, and the frame after the stall does not pump. The check counts no time that the pump
// has not read, and the reply is timed by its arrival, not by the frame that handles it. The reply could look late only
// if this process took two seconds to read it from the socket.
TEST_F(SessionTest, AReplyThatWaitedThroughAStallIsTimedByItsArrival) {
    GlobalData::HeartBeat = 1;
    GlobalData::TimeoutBeat = 1;
    constexpr std::chrono::milliseconds kStall{2500};
    LoopbackPeer peer = Connect();
    EnterWorld(peer);
    Clock::Get().manual = false;
    if (mUpdates % 2 == 0) Update();
    mInScene = true;
    ASSERT_TRUE(Update());
    for (std::string sent; sent != kHeartBeatOnTheWire;) {
        sent = Receive(peer);
        ASSERT_FALSE(sent.empty());
    }
    Send(peer, {Custom(11)});
    // Not a wait for anything: this is the stall.
    std::this_thread::sleep_for(kStall);
    Step(1, std::chrono::duration<double>(kStall).count());
    EXPECT_FALSE(Update());
    Step(1);
    EXPECT_TRUE(Update());
    EXPECT_EQ(mTries->Count(), 0);
}

// A game server that takes the connection and answers no first login: after as long as the heartbeat allows, the
// player is told and is back at the login screen. An answer of any kind, a refusal too, ends the wait.
TEST_F(SessionTest, AnUnansweredFirstLoginEndsAtTheLoginScreen) {
    GlobalData::HeartBeat = 1;
    GlobalData::TimeoutBeat = 5;
    TextData::mTextDic.Set("UI_Net_NoAnswer", "No answer");
    LoopbackPeer refusing = Connect();
    Send(refusing, {ErrorCode(51002)});
    ASSERT_TRUE(RunUntil(mTips));
    Skip(10);
    EXPECT_EQ(mTips->Count(), 1);

    LoopbackPeer silent = Connect();
    Skip(4);
    EXPECT_EQ(mTips->Count(), 1);
    Skip(3);
    EXPECT_THAT(*mTips, ElementsAre(testing::_, Any("No answer")));
    EXPECT_TRUE(mLog.Contains("has not answered the login"));
    // Handled: the player is told.
    EXPECT_THAT(mLog.Errors(), testing::Not(testing::Contains(testing::HasSubstr("Back2LoginPanel"))));
    EXPECT_FALSE(mNet->GameSock->Connected());
    EXPECT_EQ(mTries->Count(), 0);
}

// Before the first login there is no login string to come back with, and each try is a new connection: the tries are
// counted across them, the pause before each grows, and after the last the player is sent back.
TEST_F(SessionTest, AServerThatHangsUpBeforeTheFirstLoginGetsAFewTriesFartherApart) {
    const auto hangUp = [&](int connections) {
        ASSERT_TRUE(RunUntil(mConnected, connections));
        mGame.Accept().Close();
    };
    mNet->ConnectGameServer();
    hangUp(1);
    ASSERT_TRUE(RunUntil(mTries));
    Skip(kRetrySeconds);
    hangUp(2);
    ASSERT_TRUE(RunUntil(mTries, 2));
    Skip(kRetrySeconds);
    EXPECT_EQ(mConnected->Count(), 2);
    Skip(kRetrySeconds);
    hangUp(3);
    ASSERT_TRUE(RunUntil(mGaveUp));
    for (int series = 0; series < 4; ++series) Skip(kRetrySeconds);
    EXPECT_EQ(mTries->Count(), 2);
    EXPECT_EQ(mConnected->Count(), 3);
    EXPECT_FALSE(IsRetrying());
}

TEST_F(SessionTest, GoesToAFightServerAndBack) {
    const auto switches = RecordEvents(Id::SwitchFightServer);
    LoopbackPeer home = Connect();
    EnterWorld(home);
    Skip(100);
    Send(home, {Custom(457, 5)
                    .U8(4)
                    .I32(0)
                    .U8(8)
                    .Text(kHere)
                    .U8(4)
                    .I32(mGate.Port())
                    .U8(8)
                    .Text("secret-fight")
                    .U8(4)
                    .I32(4242)});
    ASSERT_TRUE(RunUntil([&] { return mTimers->HasTimer("CheckServerListen"); }));
    NameAtGate(mFight);
    LoopbackPeer fight = AwaitClient(mFight);
    EXPECT_THAT(Receive(fight), AllOf(StartsWith("\x01"), HasSubstr("secret-fight"), HasSubstr("4242")));
    EXPECT_THAT(*switches, ElementsAre(Any(true), Any(true)));
    GlobalData::TimeoutBeat = 50;
    mNet->SendGameHeartBeat();

    switches->Clear();
    Send(fight, {Custom(457, 1).U8(4).I32(1)});
    LoopbackPeer back = AwaitClient(mGame);
    EXPECT_THAT(Receive(back), HasSubstr("secret-home"));
    EXPECT_THAT(*switches, ElementsAre(Any(false), Any(false), Any(false)));
    EXPECT_EQ(mTries->Count(), 0);

    mNet->ConnectFightServer("", 1, "secret-fight", "1", false);
    EXPECT_TRUE(mLog.Contains("Error Fight Server"));
    EXPECT_FALSE(mNet->BClear);
}

TEST_F(SessionTest, ALostFightServerLeadsToALoginThroughTheHomeGate) {
    GlobalData::ReConnectCount = 1;
    mPrefs->SetSelectServerIp(kHere);
    mPrefs->SetSelectServerPort(mGate.Port());
    LoopbackPeer home = Connect();
    EnterWorld(home);

    Deliver(ServerMessage(145).I16(6).U8(8));
    EXPECT_EQ(GlobalData::LoginStr, "secret-home");
    EXPECT_TRUE(mNet->GameSock->Connected());
    Deliver(ServerMessage(145)
                .I16(6)
                .U8(8)
                .Text("ann")
                .U8(8)
                .Text("secret-new")
                .U8(8)
                .Text("secret-fight")
                .U8(8)
                .Text(kHere)
                .U8(4)
                .I32(mGate.Port())
                .U8(4)
                .I32(7));
    NameAtGate(mFight);
    LoopbackPeer fight = AwaitClient(mFight);
    mFight.Close();
    fight.Reset();
    ASSERT_TRUE(RunUntil(mTries));

    Skip(kRetrySeconds);
    EXPECT_TRUE(mNet->ReconnectFaild);
    EXPECT_FALSE(mNet->mbFightServer);
    NameAtGate(mGame);
    LoopbackPeer back = AwaitClient(mGame);
    EXPECT_THAT(Receive(back), HasSubstr("secret-new"));
    EnterWorld(back);
    Skip(kRetrySeconds);
    EXPECT_TRUE(mNet->GameSock->Connected());
    EXPECT_EQ(mGaveUp->Count(), 0);
}

TEST_F(SessionTest, ADeadGateDuringAReLoginIsReportedOnceAtItsEnd) {
    mPrefs->SetSelectServerIp(kHere);
    mPrefs->SetSelectServerPort(mGate.Port());
    mNet->GateTimeout = 1;
    mGate.Close();
    mNet->ReLogin();
    Skip(2);
    for (int series = 0; series < 3; ++series) Skip(kRetrySeconds);
    EXPECT_EQ(mTries->Count(), 2);
    EXPECT_EQ(mGaveUp->Count(), 1);
    EXPECT_EQ(mGateFailed->Count(), 0);
}

TEST_F(SessionTest, ADeadServerIsNeverASilentWait) {
    mGame.Close();
    mNet->ConnectGameServer();
    EXPECT_TRUE(RunUntil(mTips));

    mPrefs->SetSelectServerIp(kHere);
    mPrefs->SetSelectServerPort(mGate.Port());
    mGate.Close();
    mNet->ReLogin();
    mNet->Back2LoginPanel();
    EXPECT_FALSE(IsRetrying());
    mNet->ConnectTo(kHere, mGate.Port(), false);
    EXPECT_TRUE(RunUntil(mGateFailed));
}

TEST_F(SessionTest, ErrorCodesBecomeTips) {
    const auto locked = RecordEvents(Id::ERR_ROLE_LOCKED);
    const auto queued = RecordEvents(Id::OnLoginQueue);
    TextData::mSystemDic.Set("CAS_ERR_ACCOUNT_PSWD", "Wrong");
    TextData::mSystemDic.Set("777", "Seven");
    for (const int code : {51002, 20130, 21106, 21121, 987654, 777}) Deliver(ErrorCode(code));
    EXPECT_THAT(*mTips, ElementsAre(Any("Wrong"), Any("MGS_ERR_ROLE_BLOCKED"), Any("987654"), Any("Seven")));
    EXPECT_EQ(locked->Count(), 1);
    EXPECT_TRUE(mLog.Contains("error code 987654 has no text"));
    EXPECT_TRUE(mLog.Contains("error code 21121 has no text"));

    for (const int position : {3, 0}) Deliver(ServerMessage(139).I32(1).I32(position).I32(9));
    EXPECT_THAT(*queued, ElementsAre(Any(3)));
}

TEST_F(SessionTest, TemporaryRolesAreCreatedChosenAndDeleted) {
    const auto sender = RecordSends();
    GlobalData::CreateGuide = true;
    Deliver(LoginSucceeded());
    EXPECT_THAT(sender->TakeHex(), ElementsAre(StartsWith("020000000001")));
    EXPECT_EQ(NetManager::loginType, Type::tempRole);

    const ServerMessage withGuide = LoginSucceeded({{"a", "PlayerTemp,1,1"}, {"g", "Job,2;PlayerTemp,1"}});
    Deliver(withGuide);
    Deliver(withGuide);
    EXPECT_THAT(sender->TakeHex(), ElementsAre("04020000006700", "03020000006700"));
    EXPECT_FALSE(mPrefs->GuideFight());

    Deliver(LoginSucceeded({{"p", "PlayerTemp,2"}, {"q", "PlayerTemp,2"}, {"", "PlayerTemp,2"}}));
    EXPECT_THAT(sender->TakeHex(), ElementsAre("04020000007100"));
    EXPECT_EQ(mPrefs->RoleIndex(), 11);
    EXPECT_TRUE(mPrefs->GuideFight());
}

// The quests as the session reaches them, which count the logins that forget the quest flow.
struct FakeQuests final : IQuestManager {
    bool QuestExcuting() const override { return false; }
    void SetQuestOpenAutoFight(bool) override {}
    void ResetFlow() override { ++flowResets; }
    int flowResets = 0;
};

TEST_F(SessionTest, TheKindOfLoginDecidesWhatFollows) {
    GlobalData::mQueltoQOESwitch = true;
    FakeQuests quests;
    const InstalledFake<IQuestManager> installed(quests);
    const struct {
        int type;
        uint16_t event;
        int typeAfter;
    } cases[] = {
        {Type::loginNormal, Id::LoginCreateRolePanel, Type::loginNormal},
        {Type::loginCreate, Id::CreatePanelUpdata, Type::loginNormal},
        {Type::loginDelete, Id::ChoosePanelUpdata, Type::loginNormal},
        {Type::LoginFromGuide, Id::CreateQueltoRole, Type::LoginFromGuide},
        {Type::DeleteQuelto, Id::CreateRoleByQuelto, Type::loginCreate},
    };
    for (const auto& [type, event, typeAfter] : cases) {
        SCOPED_TRACE(type);
        const auto raised = RecordEvents(event);
        NetManager::loginType = type;
        const int resetsBefore = quests.flowResets;
        Deliver(LoginSucceeded());
        EXPECT_EQ(raised->Count(), 1);
        EXPECT_EQ(NetManager::loginType, typeAfter);
        EXPECT_EQ(quests.flowResets - resetsBefore, typeAfter == Type::loginNormal ? 1 : 0);
    }
}

TEST_F(SessionTest, CustomMessagesAreHandledOnceHoweverOftenTheyAreRegistered) {
    const auto sender = RecordSends();
    const auto charges = RecordEvents(Id::Role_SkillCharge);
    ServerCustomMsgManager::Instance()->Init();
    const ServerMessage consume = Custom(708, 2).U8(4).I32(0).U8(5).I64(77);
    Deliver(consume);
    // With no setting table, the setting allows no other player.
    Deliver(Custom(724, 1).U8(4).I32(30));
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("361 0 1 0", "361 0 1 0"));
    Deliver(Custom(724, 1).U8(4).I32(0));
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("361 0 1 0"));

    ServerCustomMsgManager::Instance()->Uninit();
    Deliver(consume);
    EXPECT_THAT(*charges, ElementsAre(Any(int64_t{77})));
}

TEST_F(SessionTest, AJumpAndTheGuildFeudsReachTheirManagersAndAMissingOneFailsTheMessage) {
    ServerCustomMsgManager::Instance()->Init();
    ASSERT_FALSE(CameraManager::Instance()->mSmooth());
    // The camera is smoothed before the control, which is not there, is found missing.
    Deliver(Custom(705));
    EXPECT_TRUE(CameraManager::Instance()->mSmooth());
    EXPECT_TRUE(mLog.Contains("missing or destroyed RoleControlManager"));
    const Ref<RoleControlManager> control = mLaunch->AddComponent<RoleControlManager>();
    Deliver(Custom(705));
    EXPECT_FALSE(control->ClientControl());

    Deliver(Custom(34, 2).U8(4).I32(75).U8(8).Text("5,6"));
    Deliver(Custom(34, 2).U8(4).I32(84).U8(8).Text("7"));
    Deliver(Custom(34, 2).U8(4).I32(76).U8(8).Text("8"));
    EXPECT_THAT(GuildHostileDataManager::mHostileData, ElementsAre(5, 6));
    EXPECT_THAT(GuildHostileDataManager::mToKillData, ElementsAre(7));
    ServerCustomMsgManager::Instance()->Uninit();
}

}  // namespace
}  // namespace kage
