/*
 * Drives the socket classes against a loopback server in the same process and checks both the
 * bytes on the wire and what the owner is told. A UserSock queues its events, and its callee hears
 * them when ProcessMessage runs, so those tests must pump before they compare. TextSock and
 * AsyncSocketClient need no pumping: the first calls its handlers by itself, the second is polled
 * for responses. Because connections progress on their own, the tests wait for a state or a count,
 * and take the socket's lock where they must hold progress back or read shared data.
 */
#include <future>

#include "base/hash.h"
#include "common/global_data.h"
#include "logged_test.h"
#include "net/transport/async_socket_client.h"
#include "net/transport/text_sock.h"
#include "net/transport/user_sock.h"
#include "net/transport/var_list.h"
#include "support/base/loopback.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

constexpr const char* kAddress = LoopbackServer::kAddress;

struct RecordingCallee final : IUserSockCallee {
    Texts heard;
    std::vector<int> errors;
    int64_t bytesSent = 0;
    std::function<void(UserSock&)> onHeard = [](UserSock&) {};

    bool Hear(UserSock& sock, std::string what) {
        heard.push_back(std::move(what));
        // The event is recorded before the hook runs, so the hook finds it in heard.back(), and it
        // stays recorded even if the hook throws.
        onHeard(sock);
        return true;
    }
    bool OnSockConnected(UserSock& sock, const std::string&, int) override { return Hear(sock, "connected"); }
    bool OnSockConnectFail(UserSock& sock, const std::string&, int) override { return Hear(sock, "failed"); }
    bool OnSockReceive(UserSock& sock, ByteView data, int) override {
        // Up to 8 bytes are heard as hex, longer data as its size: the byte 0x8C becomes "8c", a
        // message of 20000 bytes becomes "20000".
        return Hear(sock, data.size() > 8 ? std::to_string(data.size()) : ToHex(data));
    }
    bool OnSockClose(UserSock& sock) override { return Hear(sock, "closed"); }
    // Sends and errors are kept out of `heard`, so they never count towards what Pump waits for.
    bool OnSockSend(UserSock&, int size) override { return bytesSent += size, true; }
    bool OnSockLog(UserSock&, std::string_view) override { return true; }
    bool OnSockError(UserSock&, int error, std::string_view) override { return errors.push_back(error), true; }
};

class UserSockTest : public LoggedTest {
protected:
    // A test that turns the encoding on would have every later connection of the process encoded.
    ~UserSockTest() override { GlobalData::KotrelEncode = false; }

    // Pumps until `count` more things have been heard, and a few times more in case of a surplus.
    Texts Pump(size_t count) {
        // The comma operator pumps once before each look at the count. Events heard before the
        // call count too, since `heard` is emptied only on return.
        EXPECT_TRUE(Eventually([&] { return mSock.ProcessMessage(), mCallee->heard.size() >= count; }));
        for (int extra = 0; extra < 3; ++extra) mSock.ProcessMessage();
        return std::exchange(mCallee->heard, {});
    }
    LoopbackPeer Connect() {
        EXPECT_TRUE(mSock.Open(kAddress, mServer.Port()));
        EXPECT_THAT(Pump(1), ElementsAre("connected"));
        return mServer.Accept();
    }
    // Waits without pumping, so the state may move on while the events that belong to it are still
    // unreported.
    void AwaitState(SockState state) {
        EXPECT_TRUE(Eventually([&] { return mSock.GetSockState() == state; }));
    }

    LoopbackServer mServer;
    Shared<RecordingCallee> mCallee = MakeShared<RecordingCallee>();
    // Declared last, so it is destroyed first, while the server and the callee still exist.
    UserSock mSock{mCallee, "", 0};
};

TEST_F(UserSockTest, SendsWhatWasAcceptedWhileConnectingFirst) {
    EXPECT_FALSE(mSock.Send(Hex("00")));
    {
        // Holding the socket's lock keeps the connect from completing, so both sends below are
        // certainly accepted while connecting. It has to be released before the frames can go out.
        const auto stillConnecting = mSock.GetSocket()->Lock();
        ASSERT_TRUE(mSock.Open(kAddress, mServer.Port()));
        EXPECT_FALSE(mSock.Open(kAddress, mServer.Port()));
        EXPECT_TRUE(mSock.Send(Hex("01")) && mSock.Send(Hex("EE")));
    }
    LoopbackPeer peer = mServer.Accept();
    GlobalData::KotrelEncode = true;
    EXPECT_TRUE(mSock.Send(Hex("06")));
    // A frame is the message followed by EEEE, and an EE inside it is written as EE00. With the
    // encoding on, four more bytes stand before 06: 3 + 4 + 7 = 14 bytes. The two frames accepted
    // earlier stay plain.
    EXPECT_EQ(peer.Read(14), Hex("01 EEEE  EE00 EEEE  268569C9 06 EEEE"));
    EXPECT_TRUE(mSock.VerifyConnect());
    EXPECT_EQ(mSock.GetRemotePort(), mServer.Port());
}

TEST_F(UserSockTest, FinishesAShortSendBeforeTheNextFrame) {
    LoopbackPeer peer = Connect();
    Bytes expected;
    // The first message is 12 MB, meant to be more than one send takes, so the small ones must
    // wait for its rest. None contains EE, so each frame adds just its two end bytes, and
    // bytesSent has to reach the framed total, not the message total.
    for (const Bytes& message : {Bytes(12 << 20, 1), Bytes(1, 2), Bytes(100000, 3)}) {
        EXPECT_TRUE(mSock.Send(message));
        AppendFrame(expected, message);
    }
    EXPECT_TRUE(peer.Read(expected.size()) == expected);
    EXPECT_TRUE(Eventually([&] { return mSock.ProcessMessage(), mCallee->bytesSent == std::ssize(expected); }));
}

TEST_F(UserSockTest, HearsTheServersLastWordsBeforeItsClose) {
    mSock.Open(kAddress, mServer.Port());
    // The peer is a temporary and closes the connection at the end of this statement. The 02 has
    // no end mark, so it is never heard.
    mServer.Accept().Write(Hex("01 EEEE 8C EEEE 02"));
    AwaitState(SockState::Idle);
    // One call reports one event: everything has arrived by now, yet only "connected" is heard.
    mSock.ProcessMessage();
    EXPECT_THAT(mCallee->heard, ElementsAre("connected"));
    EXPECT_THAT(Pump(4), ElementsAre("connected", "01", "8c", "closed"));
    EXPECT_TRUE(mSock.Close(true));

    // The unfinished frame does not leak into the next connection.
    LoopbackPeer peer = Connect();
    // Had the 02 been kept, this would be heard as "0203".
    peer.Write(Hex("03 EEEE"));
    EXPECT_THAT(Pump(1), ElementsAre("03"));
}

// The owner closes a connection that is made but not yet reported: it has given it up, and hears only of the close.
TEST_F(UserSockTest, AConnectNotYetReportedWhenTheSocketIsClosedNeverIs) {
    mSock.Open(kAddress, mServer.Port());
    LoopbackPeer peer = mServer.Accept();
    AwaitState(SockState::Connected);
    EXPECT_TRUE(mSock.Close(true));
    EXPECT_THAT(Pump(1), ElementsAre("closed"));
}

TEST_F(UserSockTest, AResetClosesOnce) {
    Connect().Reset();
    // The reset arrives in its own time, so sends may still be accepted at first; it is repeated
    // until one is refused.
    EXPECT_TRUE(Eventually([&] { return !mSock.Send(Hex("01")); }));
    EXPECT_THAT(Pump(1), ElementsAre("closed"));
    EXPECT_THAT(mCallee->errors, ElementsAre(SocketError::kConnectionReset));
}

TEST_F(UserSockTest, EveryFailedConnectIsReported) {
    mServer.Close();
    // The closed port refuses with 10061; a name that is no address and a port above 65535 both
    // give 10022. Open returns true all the same, as the failure is told through the callee, and a
    // failed socket may be opened again without a Close.
    for (const auto& [address, port] : {std::pair{kAddress, mServer.Port()}, {"a.name", 1}, {kAddress, 70000}}) {
        EXPECT_TRUE(mSock.Open(address, port));
        EXPECT_THAT(Pump(1), ElementsAre("failed"));
        EXPECT_EQ(mSock.GetSockState(), SockState::Failed);
        EXPECT_FALSE(mSock.Send(Hex("01")));
    }
    EXPECT_THAT(mCallee->errors, ElementsAre(10061, 10022, 10022));
}

TEST_F(UserSockTest, ACalleeMayThrowPumpCloseAndReopen) {
    LoopbackPeer peer = Connect();
    mCallee->onHeard = [&](UserSock& sock) {
        // A copy, because the nested ProcessMessage below adds to `heard` and may move its
        // strings.
        const std::string last = mCallee->heard.back();
        if (last == "01") throw Error("a fault in a handler");
        if (last == "02") sock.ProcessMessage();
        if (last == "03") sock.Close(true);
        if (last == "closed") sock.Open("", 0);
    };
    peer.Write(Hex("01 EEEE 02 EEEE 03 EEEE 04 EEEE"));
    // The throw at 01 does not escape ProcessMessage, 03 is heard from inside the handler of 02,
    // and 04 is dropped by the close. The handler of "closed" opens the socket anew.
    EXPECT_THAT(Pump(5), ElementsAre("01", "02", "03", "closed", "connected"));
    EXPECT_TRUE(mSock.VerifyConnect());
    EXPECT_TRUE(peer.Read(1).empty());
}

TEST_F(UserSockTest, AFloodIsHeldBackAndAnEndlessFrameDropped) {
    LoopbackPeer peer = Connect();
    Bytes stream(3 * FrameReader::kMaxMessageSize, 1);
    // An empty frame is just the end mark, which ends the overlong run of ones before it. The
    // message after it must still come through whole.
    AppendFrame(stream, {});
    AppendFrame(stream, Bytes(20000, 0xEE));
    // Writes on another thread because the write blocks while nobody pumps, which the timeout
    // below proves. The future waits for that thread when it is destroyed, before `stream` and
    // `peer` go.
    const auto writing = std::async(std::launch::async, [&] { peer.Write(stream); });
    EXPECT_EQ(writing.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    EXPECT_THAT(Pump(1), ElementsAre("20000"));
    EXPECT_TRUE(Logged("Dropped a message"));
}

TEST(UserSock, MayDieAtAnyMomentOfAConnection) {
    LoopbackServer server;
    for (int round = 0; round < 100; ++round) {
        auto sock = std::make_unique<UserSock>();
        sock->Open(kAddress, server.Port());
        sock->Send(Hex("01"));
        LoopbackPeer peer = server.Accept();
        peer.Write(Bytes(round * 100, 0xEE));
        sock.reset();
        // Asks for one byte more than the frame has: the socket may die before or after sending,
        // but must leave nothing or the whole frame, then end the connection.
        EXPECT_THAT(peer.Read(4), testing::AnyOf(Bytes(), Hex("01 EEEE")));
    }
}

class TextSockTest : public testing::Test {
protected:
    LoopbackPeer Ask() {
        EXPECT_TRUE(mSock.Connect(kAddress, mServer.Port()));
        return mServer.Accept();
    }
    Texts Await(size_t count, SockState state) {
        EXPECT_TRUE(Eventually([&] {
            // The handlers fill mHeard while the test waits, so it is read under the socket's
            // lock. The lock ends with the lambda and is taken again for the exchange.
            const auto lock = mSock.GetSocket()->Lock();
            return mHeard.size() >= count && mSock.GetSockState() == state;
        }));
        const auto lock = mSock.GetSocket()->Lock();
        return std::exchange(mHeard, {});
    }

    LoopbackServer mServer;
    Texts mHeard;
    // The request goes out from the connected handler. Its é leaves as "?", and the line end is
    // added by Send.
    TextSock mSock{[](TextSock& sock) { sock.Send("svrlist é"); }, [this](TextSock&) { mHeard.push_back("failed"); },
                   [this](TextSock&, const VarList& reply) {
                       // Index 0 is the command word, so the address is at 1 and the port at 2.
                       mHeard.push_back(fmt::format("{}:{}", reply.Text(1), reply.GetInt(2)));
                   }};
};

TEST_F(TextSockTest, ReadsOneLineForARequest) {
    EXPECT_FALSE(mSock.Send("early"));
    LoopbackPeer peer = Ask();
    EXPECT_EQ(peer.ReadThrough("\r\n"), "svrlist ?\r\n");
    peer.Write("svrlist $10.0.0.1 7000\r");
    // The pause lets the line end arrive in two parts. The second line answers no request and is
    // ignored.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    peer.Write("\nsvrlist $second 1\r\n");
    peer.Close();
    EXPECT_THAT(Await(1, SockState::Idle), ElementsAre("10.0.0.1:7000"));
}

TEST_F(TextSockTest, AnyEndWithoutAReplyIsAFailure) {
    // The third reply cannot be decoded, as 1.2.3 is no number and lacks the $ of a text. The last
    // one sends 65537 characters without a line end and leaves the hanging up to the client.
    const std::function<void(LoopbackPeer&)> misdeeds[] = {
        [](LoopbackPeer& peer) { peer.Close(); },
        [](LoopbackPeer& peer) { peer.Reset(); },
        [](LoopbackPeer& peer) { peer.Write("svrlist 1.2.3\r\n"), peer.Close(); },
        [](LoopbackPeer& peer) { peer.Write(std::string(65537, 'x')); },
    };
    for (const auto& misdeed : misdeeds) {
        LoopbackPeer peer = Ask();
        peer.ReadThrough("\r\n");
        misdeed(peer);
        EXPECT_THAT(Await(1, SockState::Idle), ElementsAre("failed"));
    }
    mServer.Close();
    mSock.Connect("", 0);
    EXPECT_THAT(Await(1, SockState::Failed), ElementsAre("failed"));
    EXPECT_EQ(mSock.GetSockError(), SocketError::kConnectionRefused);
}

TEST(AsyncSocketClient, ReassemblesTheStreamAndHangsUpOnABadLength) {
    LoopbackServer server;
    AsyncSocketClient client;
    // Read as little-endian lengths, these are 4294967295 (or -1 if signed) and 262145. The same
    // client is started for both, so nothing of the first connection may spoil the second.
    for (const char* badLength : {"FFFFFFFF", "01000400"}) {
        client.Start(IPEndPointTool::GetIPEndPoint(kAddress, server.Port()));
        LoopbackPeer peer = server.Accept();
        // Each message is a four-byte length and its text. The cuts fall inside a length, inside
        // "ab" and between messages; length 0 is a message too, an empty one.
        for (const char* piece : {"0200", "0000 61", "62 00000000 01000000 63 0100", "0000 64"}) {
            peer.Write(Hex(piece));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (const char* expected : {"ab", "", "c", "d"}) {
            std::optional<std::string> response;
            ASSERT_TRUE(Eventually([&] { return (response = client.PopResponse()).has_value(); }));
            EXPECT_EQ(response, expected);
        }
        client.Send("é");
        // The length counts bytes of UTF-8, not characters: é takes two.
        EXPECT_EQ(peer.Read(6), Hex("02000000 C3A9"));
        peer.Write(Hex(badLength));
        EXPECT_TRUE(peer.Read(1).empty());
        EXPECT_FALSE(client.PopResponse());
    }
}

}  // namespace
}  // namespace kage
