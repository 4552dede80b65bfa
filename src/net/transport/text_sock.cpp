/*
 * Exchanges text lines over a socket. Send appends the line end, and received blocks gather in
 * mLine until a line end completes a reply, which is decoded and given to mOnRecieveData. Connect
 * and Send set mAwaitsReply and a decoded reply clears it, so OnEnded can tell a finished exchange
 * from a failed one.
 */
#include "net/transport/text_sock.h"

#include <utility>

#include "base/text.h"
#include "net/transport/text_protocal.h"
#include "net/transport/var_list.h"

namespace kage {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kLongestLine = 65536;

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char16_t unit : ToUtf16(text)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    return ascii;
}

}  // namespace

TextSock::TextSock(OnConnection onConnected, OnConnection onConnectFailed, OnRecieveData onRecieveData)
    : mOnConnected(std::move(onConnected)),
      mOnConnectFailed(std::move(onConnectFailed)),
      mOnRecieveData(std::move(onRecieveData)) {}

bool TextSock::Connect(std::string_view address, int port) {
    const auto lock = mSocket->Lock();
    if (!CanConnect()) return false;
    // Half a line from an earlier connection must not be joined to the first reply of this one.
    mLine.clear();
    mAwaitsReply = true;
    BeginConnect(address, port);
    return true;
}

bool TextSock::Send(std::string_view line) {
    const auto lock = mSocket->Lock();
    mAwaitsReply = true;
    return mSocket->Send(AsBytes(ToAscii(line).append(kLineEnd)));
}

bool TextSock::Close() {
    const auto lock = mSocket->Lock();
    // A failed shutdown is only noted in mError; the socket is closed all the same.
    if (const SocketError error = mSocket->Shutdown()) mError = error.number;
    mSocket->Close();
    mState = SockState::Idle;
    return true;
}

void TextSock::OnConnected() {
    mState = SockState::Connected;
    mSocket->Receive(mReceived);
    Notify(mOnConnected);
}

void TextSock::OnConnectFailed(const SocketError& error) {
    mError = error.number;
    mState = SockState::Failed;
    Notify(mOnConnectFailed);
}

void TextSock::OnReceived(size_t size) {
    // Counts the unfinished line and the new block together: 65000 + 600 exceeds 65536 and closes
    // the connection, with no further Receive.
    if (mLine.size() + size > kLongestLine) {
        Close();
        return Notify(mOnConnectFailed);
    }
    Guarded(typeid(TextSock), "OnRecieveData", [&] { RecieveData(AsText(mReceived).substr(0, size)); });
    // RecieveData works on a view of mReceived, so the next block may be requested only after it.
    mSocket->Receive(mReceived);
}

void TextSock::OnEnded(const SocketError& error) {
    if (error) mError = error.number;
    mState = SockState::Idle;
    if (mAwaitsReply) Notify(mOnConnectFailed);
}

// The gate answers each request with one line, so whatever follows that line in the same block is dropped.
void TextSock::RecieveData(std::string_view bytes) {
    // Starts one character back, since "\r" may have ended the last block: with "ok\r" stored, the
    // search begins at 2 and finds the pair once "\n" arrives.
    const size_t searchFrom = mLine.empty() ? 0 : mLine.size() - 1;
    mLine += bytes;
    const size_t end = mLine.find(kLineEnd, searchFrom);
    if (end == mLine.npos) return;
    const PooledVarList reply;
    // mLine is emptied before the callback can run. A line that does not decode leaves
    // mAwaitsReply set, so the end of the connection still counts as a failure.
    if (!TextProtocal::DeocdeMessage(std::exchange(mLine, {}).substr(0, end), *reply)) return;
    // Cleared before the callback, so that a Send made inside it can set the flag again.
    mAwaitsReply = false;
    if (mOnRecieveData) mOnRecieveData(*this, *reply);
}

void TextSock::Notify(const OnConnection& callback) {
    if (callback) callback(*this);
}

}  // namespace kage
