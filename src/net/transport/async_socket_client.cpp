/*
 * Cuts a byte stream into whole length-prefixed texts and queues them under a lock for another
 * thread to pop. Each chunk lands in one fixed buffer, and the next receive is asked for only
 * after Assemble has copied that chunk out. An impossible length closes the socket, since the
 * start of the next message can no longer be found.
 */
#include "net/transport/async_socket_client.h"

#include "base/text.h"
#include "common/log_manager.h"
#include "net/transport/stream_byte_reader.h"
#include "net/transport/stream_byte_writer.h"

namespace kage {

std::optional<std::string> BaseAsyncSocket::PopResponse() {
    const std::lock_guard lock(mMutex);
    if (mResponses.IsEmpty()) return std::nullopt;
    return mResponses.Pop();
}

void BaseAsyncSocket::AddResponse(std::string response) {
    const std::lock_guard lock(mMutex);
    mResponses.Push(std::move(response));
}

bool BaseAsyncSocket::Assemble(ByteView bytes) {
    mPartial.insert(mPartial.end(), bytes.begin(), bytes.end());
    StreamByteReader reader(mPartial);
    int consumed = 0;
    Bytes text;
    // A break skips the loop's last step, so `consumed` stays in front of a message whose text is
    // incomplete, and its length is read again next time. With one whole message of 4 + 10 bytes
    // and 6 bytes of another, 14 are erased and 6 stay.
    for (int length = 0; reader.ReadInt32(length); consumed = reader.GetLength()) {
        if (length < 0 || length > BufferSize) return false;
        if (!reader.ReadUserDataNoLen(text, length)) break;
        AddResponse(DecodeUtf8(text));
    }
    mPartial.erase(mPartial.begin(), mPartial.begin() + consumed);
    return true;
}

void AsyncSocketClient::Send(std::string_view data) {
    if (std::ssize(data) > BufferSize) return LogManager::LogError("A message of ", data.size(), " bytes is too long");
    StreamByteWriter writer;
    writer.WriteUserData(AsBytes(data));
    if (!mSocket.Send(writer.Written())) LogManager::LogError("The socket is not connected");
}

void AsyncSocketClient::OnConnected() {
    // Bytes left over from an earlier connection would otherwise be taken for the start of this
    // stream.
    ForgetPartialMessage();
    mSocket.Receive(mReceived);
}

void AsyncSocketClient::OnConnectFailed(const SocketError& error) { LogManager::LogError(error.text); }

void AsyncSocketClient::OnReceived(size_t size) {
    if (Assemble(ByteView(mReceived).first(size))) return mSocket.Receive(mReceived);
    LogManager::LogError("The peer announced a message of an impossible length");
    mSocket.Close();
}

void AsyncSocketClient::OnEnded(const SocketError& error) {
    if (error) LogManager::LogError(error.text);
}

}  // namespace kage
