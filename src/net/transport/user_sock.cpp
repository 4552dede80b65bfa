/*
 * Carries framed messages over a socket, with two queues between the threads: AsyncEvent for
 * received blocks and connection events, mReports for finished sends and errors. The network
 * callbacks fill them; ProcessMessage empties them on the main thread, where blocks become
 * messages and the callee is called. Send can call Close, and Close calls Init, each taking the
 * socket's lock again, so that lock has to be re-entrant. mCloses counts closes, so that a pump
 * under way notices one made by the callee.
 */
#include "net/transport/user_sock.h"

#include <utility>

#include "common/global_data.h"
#include "common/log_manager.h"

namespace kage {
namespace {

// With this many blocks waiting, receiving pauses and TCP holds the server back. It also bounds one pump.
constexpr int kMostWaitingBlocks = 4096;

}  // namespace

UserSock::UserSock(Listener<IUserSockCallee> callee, std::string_view address, int port) : mCallee(std::move(callee)) {
    mDestination = {std::string(address), port};
}

UserSock::UserSock(Listener<IUserSockCallee> callee, Shared<TcpSocket> socket)
    : ClientSock(std::move(socket)), mCallee(std::move(callee)) {}

bool UserSock::Open(std::string_view address, int port) {
    const auto lock = mSocket->Lock();
    if (!CanConnect()) return false;
    mFramesAwaitingConnection.clear();
    // Check numbers start afresh with each connection opened here.
    mCheckedFrames = 0;
    BeginConnect(address, port);
    return true;
}

bool UserSock::Attach() {
    const auto lock = mSocket->Lock();
    if (Connected()) {
        // A second Attach must not report the connection again or start another receive.
        if (mState != SockState::Connected) OnConnected();
    } else {
        LogManager::LogWarning("ConnectFail()");
        OnConnectFailed({});
    }
    return true;
}

bool UserSock::Send(ByteView data, int size) { return size >= 0 && size <= std::ssize(data) && Send(data.first(size)); }

bool UserSock::Send(ByteView message) {
    const auto lock = mSocket->Lock();
    if (mState == SockState::Connecting) {
        // Framed and numbered now, so that check numbers follow the order of acceptance, which is
        // also the order in which OnConnected sends.
        AppendFrame(mFramesAwaitingConnection.emplace_back(), message, CreateMsgCheckNum(message));
        return true;
    }
    if (mState != SockState::Connected) return false;
    if (!Connected()) {
        Close(false);
        return false;
    }
    mFrame.clear();
    AppendFrame(mFrame, message, CreateMsgCheckNum(message));
    return mSocket->Send(mFrame);
}

std::optional<uint32_t> UserSock::CreateMsgCheckNum(ByteView message) {
    if (!GlobalData::KotrelEncode) return std::nullopt;
    // The first number after Open is 1. Every call uses one up, so there must be one call for each
    // frame.
    return CheckNumber(++mCheckedFrames, message);
}

bool UserSock::Close(bool shutDown) {
    const auto lock = mSocket->Lock();
    // After OnEnded the state is idle and a close event is already queued, so no second one is
    // added. A failed connect is not idle and still gets one.
    if (mState == SockState::Idle) return true;
    if (shutDown) QueueError(mSocket->Shutdown());
    mSocket->Close();
    ++mCloses;
    // A connect that completed before the close but has not been handed on yet is not to be reported after it: the
    // owner has given that connection up, and would take it for a new one.
    mAsyncEvent.DiscardRecvData();
    mAsyncEvent.DiscardEvents();
    mAsyncEvent.PushEvent(AsyncEvent::E_SOCKETEVENT_CLOSED);
    Init();
    return true;
}

void UserSock::Abandon() {
    Close(true);
    // Close returns early on an idle socket without counting, yet a pump may still be handing on
    // the last blocks. This count stops it after the current message.
    ++mCloses;
    mCallee = nullptr;
}

void UserSock::Init() {
    const auto lock = mSocket->Lock();
    mFramesAwaitingConnection.clear();
    mFrameReader.Reset();
    mState = SockState::Idle;
}

void UserSock::SetSockError(int error, std::string_view message) {
    ClientSock::SetSockError(error, message);
    if (const auto callee = mCallee) callee->OnSockError(*this, error, message);
}

void UserSock::SetSockLog(std::string_view message) {
    if (const auto callee = mCallee) callee->OnSockLog(*this, message);
}

// The network thread's side.

void UserSock::OnConnected() {
    mState = SockState::Connected;
    mAsyncEvent.PushEvent(AsyncEvent::E_SOCKETEVENT_CONNECTED, mDestination.address, mDestination.port);
    // Frames accepted while connecting leave first, and the exchange empties the queue so that no
    // later connection sends them again.
    for (const Bytes& frame : std::exchange(mFramesAwaitingConnection, {})) mSocket->Send(frame);
    StartReceive();
}

void UserSock::OnConnectFailed(const SocketError& error) {
    // Attach passes an empty error, which is neither logged nor queued; the callee then hears just
    // the event.
    if (error) LogManager::LogError("SocketException e", error.text);
    QueueError(error);
    mState = SockState::Failed;
    mAsyncEvent.PushEvent(AsyncEvent::E_SOCKETEVENT_CONNECTFAILED, mDestination.address, mDestination.port);
}

void UserSock::StartReceive() {
    if (!mReceiving) mReceiving = mAsyncEvent.GetBufferData();
    mSocket->Receive(mReceiving->m_abyRecvBuffer);
}

void UserSock::OnReceived(size_t size) {
    mReceiving->m_iRecvSize = static_cast<int>(size);
    mReceiving->arrivedAt = std::chrono::steady_clock::now();
    // Leaves mReceiving null, the mark that no receive is under way. Once 4096 blocks wait, it
    // stays null until ResumeReceiving.
    mAsyncEvent.PushRecvData(std::exchange(mReceiving, nullptr));
    if (mAsyncEvent.RecvDataCount() < kMostWaitingBlocks) StartReceive();
}

void UserSock::OnEnded(const SocketError& error) {
    if (error.number != SocketError::kShutDown) QueueError(error);
    LogManager::LogWarning("StopReceive");
    mState = SockState::Idle;
    mAsyncEvent.PushCloseAfterData();
}

void UserSock::OnSent(size_t size) { mReports.push_back({.sentSize = static_cast<int>(size)}); }

void UserSock::QueueError(const SocketError& error) {
    // Without this, DeliverReports would take the empty error for a send of 0 bytes.
    if (!error) return;
    mError = error.number;
    mReports.push_back({.error = error});
}

// The main thread's side.

double UserSock::AgeOfMessage() const {
    if (!mArrivalOfBlock) return 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - *mArrivalOfBlock).count();
}

void UserSock::ProcessMessage() {
    // A second pump would overwrite the message that the first is handling.
    if (std::exchange(mIsPumping, true)) return;
    Guarded(typeid(UserSock), "ProcessMessage", [this] { Pump(); });
    mIsPumping = false;
    ResumeReceiving();
}

void UserSock::Pump() {
    DeliverReports();
    Shared<AsyncEvent::RecvBufferData> block;
    Shared<AsyncEvent::EventData> event;
    for (int count = 0; count < kMostWaitingBlocks && mAsyncEvent.PeekData(block, event); ++count) {
        if (event) return Deliver(*event);
        mArrivalOfBlock = block->arrivedAt;
        const bool isStillOpen = ReceiveData(ByteView(block->m_abyRecvBuffer).first(block->m_iRecvSize));
        mArrivalOfBlock.reset();
        // Comes before the return, so that the block is recycled even when the callee has closed
        // the socket.
        mAsyncEvent.PushFreeData(block);
        if (!isStillOpen) return;
    }
}

void UserSock::ResumeReceiving() {
    const auto lock = mSocket->Lock();
    // A block in mReceiving means that a receive may be under way, and a second would write into
    // the same buffer.
    if (!mReceiving && mState == SockState::Connected && mAsyncEvent.RecvDataCount() < kMostWaitingBlocks) {
        StartReceive();
    }
}

void UserSock::DeliverReports() {
    // Without the clear, the swap would put old reports back into mReports, to be delivered twice.
    // The calls below are made outside the lock, and reports of sends they start wait for the next
    // round.
    mDueReports.clear();
    {
        const auto lock = mSocket->Lock();
        std::swap(mReports, mDueReports);
    }
    for (const Report& report : mDueReports) {
        const auto callee = mCallee;
        if (!callee) continue;
        report.error ? callee->OnSockError(*this, report.error.number, report.error.text)
                     : callee->OnSockSend(*this, report.sentSize);
    }
}

void UserSock::Deliver(const AsyncEvent::EventData& event) {
    // An error queued before its event thus reaches the callee first.
    DeliverReports();
    // An event separates two connections: half a frame from the old one must not be completed with
    // bytes of the new one.
    mFrameReader.Reset();
    const auto callee = mCallee;
    if (!callee) return;
    switch (event.m_eEvent) {
        case AsyncEvent::E_SOCKETEVENT_CONNECTED:
            callee->OnSockConnected(*this, event.m_strIP, event.m_iPort);
            break;
        case AsyncEvent::E_SOCKETEVENT_CONNECTFAILED:
            callee->OnSockConnectFail(*this, event.m_strIP, event.m_iPort);
            break;
        case AsyncEvent::E_SOCKETEVENT_CLOSED:
            callee->OnSockClose(*this);
            break;
    }
}

bool UserSock::ReceiveData(ByteView block) {
    const unsigned closes = mCloses;
    while (const std::optional<FrameReader::Frame> frame = mFrameReader.Next(block)) {
        if (frame->isOversized) {
            LogManager::LogWarning("Dropped a message of more than ", FrameReader::kMaxMessageSize, " bytes");
        } else if (const auto callee = mCallee) {
            Guarded(typeid(IUserSockCallee), "OnSockReceive",
                    [&] { callee->OnSockReceive(*this, frame->message, static_cast<int>(frame->message.size())); });
        }
        // Judged by the count and not by mState: a callee that closes and opens again leaves a
        // state that is not idle, but the rest of this block still belongs to the old connection.
        if (mCloses != closes) return false;
    }
    return true;
}

}  // namespace kage
