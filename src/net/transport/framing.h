// The frames of the game-server protocol. A frame is the message with 00 after each EE, and then EE EE.
#pragma once

#include <cstdint>
#include <optional>

#include "base/annotations.h"
#include "base/bytes.h"

namespace kage {

struct Const {
    static constexpr int MESSAGE_END_SUFFIX = 0xEE;
    static constexpr int MESSAGE_MID_SUFFIX = 0;
    // Only scripts know these; they limit nothing.
    static constexpr int MAX_MESSAGE_LENGTH = 1024;
    static constexpr int DEFAULT_SOCKET_BUFFER_SIZE = 1024;
    static constexpr int VALIDATE_LEN_LENGTH = 1024;
    static constexpr int OUTER_OBJNAME_LENGTH = 32;
};

// The check number of a connection's `serial`-th checked frame, counted from 1: FNV-1a over the serial and the message.
uint32_t CheckNumber(uint32_t serial, ByteView message);

// Appends one frame to `out`. The check number goes first and, as the servers expect, is not escaped.
void AppendFrame(Bytes& out, ByteView message, std::optional<uint32_t> checkNumber = std::nullopt);

// Cuts a stream, which may arrive in pieces of any size, into messages.
class NO_SCRIPT FrameReader {
public:
    // Far beyond any real message; it only keeps a frame that never ends from taking all memory.
    static constexpr size_t kMaxMessageSize = 16 << 20;

    struct Frame {
        // Good until the next call of Next. Empty if the frame was oversized.
        ByteView message;
        bool isOversized = false;
    };

    // Consumes `input` up to the end of the next frame that is not empty, or all of it and gives nothing.
    std::optional<Frame> Next(ByteView& input);
    // Forgets the frame that has been begun.
    void Reset();

private:
    void Store(ByteView bytes);

    Bytes mBuffer = Bytes(10240);
    // Goes on counting once the frame is oversized.
    size_t mSize = 0;
    // The last byte was an EE, which has been stored in case it turns out to be data.
    bool mIsAfterMark = false;
};

}  // namespace kage
