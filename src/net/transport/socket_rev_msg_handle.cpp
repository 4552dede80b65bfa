/*
 * Takes one server message at a time, brings it to its full plain form and runs the decoder
 * registered for its id. Decompression comes first, then the expansion of compact forms if
 * m_bSimpleProtocal is set, then the lookup in the decoder table. The first two stages return a
 * view of their input or of a lent buffer, and an empty view means that the message is dropped.
 */
#include "net/transport/socket_rev_msg_handle.h"

#include <algorithm>
#include <utility>

#include "base/member_name.h"
#include "common/log_manager.h"
#include "net/model/recv_packet.h"
#include "net/transport/compact_forms.h"
#include "net/transport/packet_lz.h"

namespace kage {
namespace {

using enum GlobalServerMsg;

// Pairs each compressed id with the id whose decoder gets the plain bytes. An id that is not in
// the first column passes through untouched.
constexpr std::pair<GlobalServerMsg, GlobalServerMsg> kPlainForms[] = {
    {SERVER_CP_ADD_OBJECT, SERVER_ADD_OBJECT},
    {SERVER_CP_RECORD_ADDROW, SERVER_RECORD_ADDROW},
    {SERVER_CP_VIEW_ADD, SERVER_VIEW_ADD},
    {SERVER_CP_CUSTOM, SERVER_CUSTOM},
    {SERVER_CP_ALL_DEST, SERVER_ALL_DEST},
    {SERVER_CP_ALL_PROP, SERVER_ALL_PROP},
    {SERVER_CP_ADD_MORE_OBJECT, SERVER_ADD_MORE_OBJECT},
};

GlobalServerMsg IdOf(ByteView message) { return static_cast<GlobalServerMsg>(message.front()); }

// A size of -1 gives an empty view, and 500 for an array of 300 bytes gives those 300.
ByteView FirstOf(ByteView data, int size) { return data.first(std::clamp<int64_t>(size, 0, std::ssize(data))); }

// The plain form of a message, which may be the message itself; empty if it has to be dropped.
ByteView Decompressed(ByteView message, Bytes& buffer) {
    const auto form = std::ranges::find(kPlainForms, IdOf(message), [](auto forms) { return forms.first; });
    if (form == std::end(kPlainForms)) return message;
    try {
        // Checked before DecompressInto, so that an oversized claim never makes the buffer grow.
        // Exactly 0x20000 still passes.
        if (PacketLZ::sizeDecompressed(message) > SocketRevMsgHandle::kMaxDecompressedSize) {
            LogManager::LogWarning("(GameReceiver::ProcessMessage)decompress size error");
            return {};
        }
        const std::span<uint8_t> plain = PacketLZ::DecompressInto(message, buffer);
        // DecompressInto leaves the compressed id in front; without the plain one, the lookup
        // would search for the wrong decoder.
        plain.front() = static_cast<uint8_t>(form->second);
        return plain;
    } catch (const MalformedMessage& problem) {
        LogManager::LogWarning("Cannot decompress ", MemberName(form->first), ": ", problem);
        return {};
    }
}

}  // namespace

SocketRevMsgHandle::SocketRevMsgHandle() { RecvPacket::InstallDecoders(*this); }

void SocketRevMsgHandle::HandleMessage(ByteView data, int size) { HandleMessage(FirstOf(data, size)); }

void SocketRevMsgHandle::HandleMessage(ByteView message) {
    if (message.empty()) return LogManager::LogWarning("Error, HandleMessage data is 0 ");
    // Borrowed, so that a message fed in by a decoder cannot overwrite the one being decoded.
    Buffers buffers = std::exchange(mBuffers, {});
    Handle(message, buffers);
    // A nested call has stored its own buffers here by now. They give way to these, whose grown
    // arrays serve the next message.
    mBuffers = std::move(buffers);
}

void SocketRevMsgHandle::Handle(ByteView message, Buffers& buffers) {
    if (IdOf(message) == SERVER_IDLE) return;
    message = Decompressed(message, buffers.decompressed);
    if (m_bSimpleProtocal) message = ExpandCompactForm(message, buffers.expanded);
    if (!message.empty()) ExcuteEvent(IdOf(message), message, static_cast<int>(message.size()));
}

bool SocketRevMsgHandle::AddEvent(GlobalServerMsg id, MsgEevent decoder) {
    RemoveEvent(id);
    if (decoder) mDecoders.Set(id, std::move(decoder));
    return true;
}

void SocketRevMsgHandle::ExcuteEvent(GlobalServerMsg id, ByteView data, int length) {
    // A copy, so that a decoder which replaces or removes its own entry does not destroy itself
    // while it runs.
    const MsgEevent decoder = mDecoders.Get(id);
    if (!decoder) return LogManager::LogWarning("DispatchNow: has not id matched for:", MemberName(id));
    try {
        const ByteView message = FirstOf(data, length);
        decoder(id, message, static_cast<int>(message.size()));
    } catch (const std::exception& failure) {
        LogManager::LogError("ExcuteEvent: handler exception:", MemberName(id), " ", failure);
    }
}

int SocketRevMsgHandle::InnerSimpleProtocal(Bytes& data, int length) {
    const ByteView full = ExpandCompactForm(FirstOf(data, length), mBuffers.expanded);
    const int fullLength = static_cast<int>(full.size());
    // A message that needed no expansion still lies in `data`, which then keeps its size: for 10
    // bytes of a 64-byte array, only the returned 10 tells where the message ends.
    if (full.data() != data.data()) data.assign(full.begin(), full.end());
    return fullLength;
}

}  // namespace kage
