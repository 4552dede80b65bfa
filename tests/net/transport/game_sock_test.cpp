/*
 * Drives a ClientNet against a loopback server and checks which events, beats and traces come out.
 * The fixture records four socket events with their latest arguments, and PumpFor moves the wall
 * clock on by one second per pump, so long silences are tested without waiting. Connect takes the
 * connected event out of the record, so whatever a test later finds in mEvents came after it.
 */
#include "base/date_time.h"
#include "logged_test.h"
#include "net/model/game_receiver.h"
#include "net/transport/client_net.h"
#include "net/transport/game_sender.h"
#include "support/base/loopback.h"

namespace kage {
namespace {

using enum SocketEvent;
using testing::ElementsAre;

class GameSockTest : public LoggedTest {
protected:
    GameSockTest() {
        WallClock::Set(DateTime(2030, 1, 1));
        mNet.Init("device");
        for (const SocketEvent event : {E_ON_CONNECTED, E_ON_CONNECT_FAIL, E_ON_CONNECT_BLOCK, E_ON_CLOSE}) {
            Sock().RegisterCallBack(event, [this, event](const VarList& args) {
                mEvents.push_back(event);
                mLastArgs = args;
            });
        }
    }

    // Asked of mNet on each use, so that no reference is held across the second mNet.Init in the
    // last test.
    GameSock& Sock() { return *mNet.GetGameSock(); }
    bool PumpUntil(const std::function<bool()>& condition) {
        // The comma pumps the net before each look at the condition.
        return Eventually([&] { return mNet.Excutue(), condition(); });
    }
    LoopbackPeer Connect() {
        mEvents.clear();
        Sock().Connect(LoopbackServer::kAddress, mServer.Port());
        EXPECT_TRUE(PumpUntil([&] { return !mEvents.empty(); }));
        EXPECT_THAT(std::exchange(mEvents, {}), ElementsAre(E_ON_CONNECTED));
        return mServer.Accept();
    }
    void PumpFor(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            WallClock::Advance(TimeSpan::FromSeconds(1));
            mNet.Excutue();
        }
    }
    void OnCustomMessage(std::function<void()> handler) {
        Sock().GetGameReceiver()->Intake().AddEvent(GlobalServerMsg::SERVER_CUSTOM,
                                                    [handler](GlobalServerMsg, ByteView, int) { handler(); });
    }

    LoopbackServer mServer;
    ClientNet mNet;
    std::vector<SocketEvent> mEvents;
    VarList mLastArgs;
};

TEST_F(GameSockTest, RaisesTheSocketsEvents) {
    LoopbackPeer peer = Connect();
    EXPECT_EQ(mLastArgs.GetString(0), LoopbackServer::kAddress);
    EXPECT_EQ(mLastArgs.GetInt(1), mServer.Port());
    Sock().GetGameSender()->ClientReady();
    mNet.ShutDown(false);
    // ClientReady was called just before the shutdown, and its frame must still arrive. Four bytes
    // are asked for, so one byte too many would show.
    EXPECT_EQ(peer.Read(4), Hex("06 EEEE"));
    mNet.Excutue();

    mServer.Close();
    Sock().Connect(LoopbackServer::kAddress, mServer.Port());
    EXPECT_TRUE(PumpUntil([&] { return mEvents.size() == 2; }));
    EXPECT_THAT(mEvents, ElementsAre(E_ON_CLOSE, E_ON_CONNECT_FAIL));
    EXPECT_TRUE(Logged("Error, OnSockError error_type: 10061"));
}

TEST_F(GameSockTest, ACallbackMayThrowAndRemoveItself) {
    EXPECT_FALSE(Sock().RegisterCallBack(E_NONE, [](const VarList&) {}) ||
                 Sock().RegisterCallBack(E_ON_CLOSE, nullptr));
    // Takes the place of the fixture's callback for this event: once it is removed, the second
    // Excute_CallBack finds none.
    Sock().RegisterCallBack(E_ON_CLOSE, [this](const VarList&) {
        Sock().RemoveCallBack(E_ON_CLOSE);
        throw Error("oops");
    });
    Sock().Excute_CallBack(E_ON_CLOSE, {});
    EXPECT_TRUE(Logged("AgentEx Excute_CallBack exception =[oops]"));
    Sock().Excute_CallBack(E_ON_CLOSE, {});
    EXPECT_TRUE(Logged("can find call_function E_ON_CLOSE"));
}

TEST_F(GameSockTest, BeatsOnlyAfterSilenceAndRaisesTheAlarmOnce) {
    LoopbackPeer peer = Connect();
    Sock().GetGameReceiver()->SetBeatType(1);
    // Nine seconds of silence are too short for a beat, and each arriving message starts the count
    // again.
    for (int round = 0; round < 5; ++round) {
        PumpFor(9);
        Sock().ProcessMsg(Hex("8A"), 1);
    }
    Sock().GetGameSender()->ClientReady();
    // After 15 silent seconds the link still counts as open, and the sixteenth raises the alarm.
    // The next sixty must not raise it again.
    PumpFor(15);
    EXPECT_FALSE(Sock().IsNetBlock());
    PumpFor(1);
    EXPECT_TRUE(Sock().IsNetBlock());
    PumpFor(60);
    EXPECT_THAT(mEvents, ElementsAre(E_ON_CONNECT_BLOCK));

    Sock().InitUserSock();
    // 06 comes first, so no beat went out during the five rounds, and the long silence after it
    // brought one beat only.
    EXPECT_EQ(peer.Read(99), Hex("06 EEEE 19 EEEE"));
    Connect();
    EXPECT_FALSE(Sock().IsNetBlock());
}

TEST_F(GameSockTest, TracesWhateverArrives) {
    LoopbackPeer peer = Connect();
    Sock().GetGameReceiver()->SetBeatType(2);
    // With beat type 2 the steady arrivals do not hold the traces back: 21 seconds bring three.
    for (int second = 0; second < 21; ++second) {
        Sock().ProcessMsg(Hex("8A"), 1);
        PumpFor(1);
    }
    Sock().Disconnect(true);
    for (int trace = 0; trace < 3; ++trace) EXPECT_EQ(peer.ReadThrough("\xEE\xEE").at(0), 0x1A);
    // Nothing may follow the third trace.
    EXPECT_TRUE(peer.Read(1).empty());
}

TEST_F(GameSockTest, NothingIsHeardOfAConnectionReplacedInMidPump) {
    const std::function<void()> replacements[] = {[&] { Sock().InitUserSock(); }, [&] { mNet.Init("device"); }};
    for (const auto& replace : replacements) {
        int handled = 0;
        OnCustomMessage([&] { ++handled, replace(); });
        // Both messages go out in one write, so the second is already on its way when the handler
        // for the first replaces the connection. The peer is a temporary and is gone after this
        // statement.
        Connect().Write(Hex("7C EEEE 7C EEEE"));
        // Waits without pumping, unlike PumpUntil, so the socket is already idle when PumpFor
        // makes its first pump.
        EXPECT_TRUE(Eventually([&] { return Sock().GetState() == SockState::Idle; }));
        PumpFor(3);
        EXPECT_EQ(handled, 1);
        // The old connection may not even report its close.
        EXPECT_TRUE(mEvents.empty());
    }
}

}  // namespace
}  // namespace kage
