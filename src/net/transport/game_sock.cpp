/*
 * Joins one socket to a sender and a receiver and turns its traffic into callbacks. Init or
 * InitUserSock has to run before Connect, which uses the socket untested. From then on
 * ProcessMessage is the pump: it keeps the heartbeat, then lets the socket report through
 * SockCall, which passes data to ProcessMsg and connection changes to the ISockCallee or, without
 * one, to the registered callbacks. Connecting and handling a message both restart the clock by
 * which KeepHeartbeat measures silence.
 */
#include "net/transport/game_sock.h"

#include "base/date_time.h"
#include "base/log.h"
#include "base/member_name.h"
#include "common/log_manager.h"
#include "net/model/game_receiver.h"
#include "net/transport/game_sender.h"
#include "net/transport/user_sock.h"

namespace kage {
namespace {

constexpr uint32_t kBeatAfterSilence = 1;
constexpr uint32_t kPeriodicTrace = 2;

// In UTC, so that the start of daylight saving is not taken for an hour of silence.
int64_t Now() { return DateTime::UtcNow().Ticks() / TimeSpan::TicksPerSecond; }

}  // namespace

// Turns what the socket reports into network events.
class GameSock::SockCall final : public IUserSockCallee {
public:
    explicit SockCall(Ref<GameSock> owner) : mOwner(owner) {}

    bool OnSockConnected(UserSock&, const std::string& address, int port) override {
        // The state changes before the listener is told; the other way round, this line would undo
        // a Disconnect made inside the callback.
        mOwner->SetConnected(true);
        return Tell(&ISockCallee::on_connected, SocketEvent::E_ON_CONNECTED, address, port);
    }
    bool OnSockConnectFail(UserSock&, const std::string& address, int port) override {
        LogManager::LogWarning("OnSockConnectFail:", "UserSock ", address, " ", port);
        mOwner->SetConnected(false);
        return Tell(&ISockCallee::on_connect_failed, SocketEvent::E_ON_CONNECT_FAIL, address, port);
    }
    bool OnSockClose(UserSock&) override {
        mOwner->SetConnected(false);
        return Tell(&ISockCallee::on_close, SocketEvent::E_ON_CLOSE);
    }
    bool OnSockReceive(UserSock&, ByteView data, int size) override {
        mOwner->ProcessMsg(data, size);
        return true;
    }
    bool OnSockSend(UserSock&, int) override { return true; }
    bool OnSockLog(UserSock&, std::string_view message) override {
        LogManager::Log("OnSockLog ", message);
        return true;
    }
    bool OnSockError(UserSock&, int errorType, std::string_view errorMessage) override {
        LogManager::LogWarning("Error, OnSockError error_type: ", errorType, " error_msg:", errorMessage);
        return true;
    }

private:
    // With a callee set, the registered callbacks for these events are not run. Otherwise the same
    // values travel in a VarList, in the same order.
    template <class Method, class... Values>
    bool Tell(Method method, SocketEvent event, const Values&... values) {
        if (const Listener<ISockCallee> callee = mOwner->mCallee) {
            (callee.Get()->*method)(values...);
        } else {
            const PooledVarList args;
            args->Add(values...);
            mOwner->Excute_CallBack(event, *args);
        }
        return true;
    }

    Ref<GameSock> mOwner;
};

bool GameSock::Init(Listener<ISockCallee> callee) {
    mCallee = std::move(callee);
    mSender = MakeShared<GameSender>();
    mReceiver = MakeShared<GameReceiver>();
    mSender->SetReceiver(mReceiver);
    InitUserSock();
    return true;
}

void GameSock::InitUserSock() {
    // The old socket has to be silenced while mSocket still points to it.
    Abandon();
    mSocket = MakeShared<UserSock>(MakeShared<SockCall>(this), MakeShared<TcpSocket>());
    if (!mSender) mSender = MakeShared<GameSender>();
    mSender->SetSocket(mSocket);
}

void GameSock::Abandon() {
    SetConnected(false);
    if (mSocket) mSocket->Abandon();
}

bool GameSock::Connect(std::string_view address, int port) { return mSocket->Open(address, port); }

bool GameSock::Disconnect(bool shutDown) {
    SetConnected(false);
    return mSocket->Close(shutDown);
}

bool GameSock::Connected() const { return mSocket->Connected(); }

SockState GameSock::GetState() const { return mSocket->GetSockState(); }

int GameSock::LastError() const { return mSocket ? mSocket->GetSockError() : 0; }

void GameSock::SetConnected(bool connected) {
    mIsConnected = connected;
    // Losing the connection leaves mIsBlocked as it was, so IsNetBlock still answers after a
    // close.
    if (!connected) return;
    mIsBlocked = false;
    // Otherwise silence would be counted from an earlier connection, or from 0, and KeepHeartbeat
    // could report a block at once.
    mLastMessageTime = Now();
}

bool GameSock::RegisterCallBack(SocketEvent event, CallBack callBack) {
    if (event == SocketEvent::E_NONE || !callBack) return false;
    mCallBacks.Set(event, std::move(callBack));
    return true;
}

bool GameSock::RemoveCallBack(SocketEvent event) {
    mCallBacks.Remove(event);
    return true;
}

void GameSock::Excute_CallBack(SocketEvent event, const VarList& args) {
    // A copy, so the callback may remove or replace its own entry while it runs.
    const CallBack callBack = mCallBacks.Get(event);
    if (!callBack) return LogManager::LogWarning("can find call_function ", MemberName(event));
    try {
        callBack(args);
    } catch (const std::exception& failure) {
        LogManager::LogError("AgentEx Excute_CallBack exception =[", failure, "]");
    }
}

void GameSock::ProcessMessage() {
    if (!mSocket || !mReceiver || !mSender) return;
    // Keeps this object alive until the pump returns, even if a callback lets go of the
    // connection.
    const std::shared_ptr<GameSock> self = weak_from_this().lock();
    KeepHeartbeat();
    // Taken after the heartbeat, whose block callback may call InitUserSock, so the new socket is
    // the one pumped. The copy keeps it alive if a later callback replaces it.
    const Shared<UserSock> socket = mSocket;
    socket->ProcessMessage();
}

void GameSock::ProcessMsg(ByteView data, int size) {
    mLastMessageTime = Now();
    const Shared<GameReceiver> receiver = mReceiver;
    receiver->Intake().HandleMessage(data, size);
}

double GameSock::AgeOfMessage() const { return mSocket ? mSocket->AgeOfMessage() : 0; }

void GameSock::KeepHeartbeat() {
    const uint32_t type = mReceiver->GetBeatType();
    // Any other beat type turns off the check for silence along with the beats.
    if (!mIsConnected || (type != kBeatAfterSilence && type != kPeriodicTrace)) return;

    const int64_t now = Now();
    const int64_t silence = now - mLastMessageTime;
    const int64_t interval = mReceiver->GetBeatInterval();
    // With an interval of 10, type 1 beats once 10 s have passed both without a message and since
    // the last beat. Type 2 needs only the second, so it also traces on a busy connection.
    if (now - mLastBeatTime >= interval && (type == kPeriodicTrace || silence >= interval)) {
        // Set whatever the send returns, so a failed beat waits a full interval too.
        mLastBeatTime = now;
        type == kPeriodicTrace ? mSender->SendTracert(0) : mSender->SendBeat();
    }
    if (silence > mReceiver->GetCheckInterval()) {
        Log::Warning("The game server has sent nothing for {} s, more than the {} s allowed", silence,
                     mReceiver->GetCheckInterval());
        // Clearing the flag keeps the event from firing again at the next pump. Both flags are set
        // before the callback, which may already start a new connection. The socket is not closed
        // here.
        mIsConnected = false;
        mIsBlocked = true;
        Excute_CallBack(SocketEvent::E_ON_CONNECT_BLOCK, *PooledVarList());
    }
}

}  // namespace kage
