/*
 * Raises socket events on a GameReceiver and checks which MutualSystem listeners hear them, in
 * what order and how often. The fixture hooks the receiver up before a test adds listeners,
 * because a registration of the network callbacks empties the lists. A raise runs the listeners
 * before it returns, so the notes in mCalls can be compared on the next line.
 */
#include "social/mutual_system.h"

#include <gtest/gtest.h>

#include "net/model/game_receiver.h"
#include "net/transport/socket_event.h"
#include "scene/loading_manager.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

class MutualSystemTest : public AppTest {
protected:
    MutualSystemTest() { MutualSystem::RegistCallback(mReceiver, true); }

    // A listener that notes its name and the text of each message.
    MutualSystem::OnSystemInfo Noting(std::string name) {
        // The text is the second argument, after a number or an id: "hello" heard by "a" is noted
        // as "a:hello".
        return [this, name](const VarList& args) { mCalls.Add(name + ":" + args.Text(1)); };
    }

    Shared<GameReceiver> mReceiver = MakeShared<GameReceiver>();
    Ref<LoadingManager> mLoading = mLaunch->AddComponent<LoadingManager>();
    List<std::string> mCalls;
};

TEST_F(MutualSystemTest, SystemLinesReachEveryListenerOnceInOrderExceptInTheQuietScene) {
    const auto first = Noting("a");
    MutualSystem::RegistSystemInfoCallback(first);
    MutualSystem::RegistSystemInfoCallback(first);
    MutualSystem::RegistSystemInfoCallback(Noting("b"));
    mReceiver->Raise(SocketEvent::E_ON_SYSTEM_INFO, int16_t{1}, "hello");
    EXPECT_EQ(mCalls, (List<std::string>{"a:hello", "b:hello"}));
    mLoading->CurrentSceneName = "10610000";
    mReceiver->Raise(SocketEvent::E_ON_SYSTEM_INFO, int16_t{1}, "quiet");
    EXPECT_EQ(mCalls.Count(), 2);
    // A game-master message calls nothing.
    mReceiver->Raise(SocketEvent::E_ON_FROM_GMCC, 1, "gm", "x");
    EXPECT_EQ(mCalls.Count(), 2);
}

TEST_F(MutualSystemTest, AListenerThatLeavesDuringADispatchCostsTheNextOneThatMessage) {
    MutualSystem::OnSpeech leaving;
    // The body names the listener itself, so the variable is declared first and captured by
    // reference; a capture by value would copy it while still unassigned.
    leaving = [&](const VarList&) {
        mCalls.Add("leaving");
        MutualSystem::UnRegistSystemInfoCallback(leaving);
    };
    MutualSystem::RegistSpeechCallback(leaving);
    MutualSystem::RegistSpeechCallback(Noting("next"));
    MutualSystem::RegistSystemInfoCallback(Noting("info"));
    mReceiver->Raise(SocketEvent::E_ON_SPEECH, ObjID{}, "one");
    EXPECT_EQ(mCalls, (List<std::string>{"leaving"}));
    mReceiver->Raise(SocketEvent::E_ON_SPEECH, ObjID{}, "two");
    EXPECT_EQ(mCalls, (List<std::string>{"leaving", "next:two"}));
    // The speech listener left its own list, not the system lines'.
    EXPECT_EQ(MutualSystem::mSystemInfos.Count(), 1);
}

// A flood of system lines reaches the listeners with as many a frame as the chat box holds, and the next frame's
// come again.
TEST_F(MutualSystemTest, NoMoreSystemLinesAFrameReachTheListenersThanTheChatBoxHolds) {
    MutualSystem::RegistSystemInfoCallback(Noting("a"));
    for (int frame = 0; frame < 2; ++frame) {
        // No step comes between these raises, so all 1000 fall into one frame.
        for (int i = 0; i < 1000; ++i) mReceiver->Raise(SocketEvent::E_ON_SYSTEM_INFO, int16_t{1}, std::to_string(i));
        EXPECT_EQ(mCalls.Count(), MutualSystem::kMostSystemInfosAFrame * (frame + 1));
        // The numbers restart at 0 in each frame. With a limit of 50, the last one heard would be
        // 49 both times, which also shows that the surplus is dropped and not carried over.
        EXPECT_EQ(mCalls.Last(), "a:" + std::to_string(MutualSystem::kMostSystemInfosAFrame - 1));
        Step();
    }
}

TEST_F(MutualSystemTest, ARegistrationOfTheNetworkCallbacksDropsEveryListener) {
    MutualSystem::RegistMenuCallback(Noting("menu"));
    MutualSystem::UnregistCallback(mReceiver);
    MutualSystem::RegistCallback(mReceiver, false);
    mReceiver->Raise(SocketEvent::E_ON_MENU, ObjID{}, 3);
    // The receiver is hooked up again by now, so this silence comes from the emptied list; the
    // listener added next does hear the same event.
    EXPECT_TRUE(mCalls.IsEmpty());
    MutualSystem::RegistMenuCallback(Noting("menu"));
    mReceiver->Raise(SocketEvent::E_ON_MENU, ObjID{}, 3);
    EXPECT_EQ(mCalls.Count(), 1);
}

}  // namespace
}  // namespace kage
