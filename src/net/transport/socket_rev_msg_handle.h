// The intake of server messages: it undoes compression and the compact forms, and runs the decoder of each id.
#pragma once

#include "base/bytes.h"
#include "base/delegate.h"
#include "base/map.h"
#include "net/transport/message_ids.h"
#include "net/transport/stream_byte_writer.h"

namespace kage {

// A decoder. `message` starts with the id, is exactly `length` bytes long and is good only during the call.
using MsgEevent = Delegate<void(GlobalServerMsg id, ByteView message, int length)>;

// Whatever is wrong with a message costs that message and a line in the log. A decoder may edit the table and feed the
// intake again, but whoever calls the intake must keep it alive. Main thread only.
class SocketRevMsgHandle {
public:
    static constexpr int kMaxDecompressedSize = 0x20000;

    SocketRevMsgHandle();

    void HandleMessage(ByteView data, int size);
    NO_SCRIPT void HandleMessage(ByteView message);

    // Replaces the decoder of `id`; an empty one just removes it.
    bool AddEvent(GlobalServerMsg id, MsgEevent decoder);
    void RemoveEvent(GlobalServerMsg id) { mDecoders.Remove(id); }
    void ExcuteEvent(GlobalServerMsg id, ByteView data, int length);

    // Replaces a compact form by the full one and returns the new length, which is 0 if the message was cut short.
    int InnerSimpleProtocal(Bytes& data, int length);

    // Whether the server sends the compact forms.
    bool m_bSimpleProtocal = false;

private:
    struct Buffers {
        Bytes decompressed;
        StreamByteWriter expanded;
    };

    void Handle(ByteView message, Buffers& buffers);

    Map<GlobalServerMsg, MsgEevent> mDecoders;
    Buffers mBuffers;
};

}  // namespace kage
