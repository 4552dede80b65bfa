// Any stream, cut anywhere, gives the messages that a byte-by-byte reading gives; any message survives its frame.
// Links: net/transport/framing.cpp
#include <algorithm>
#include <utility>

#include "fuzzer.h"
#include "net/transport/framing.h"

namespace kage {
namespace {

std::vector<Bytes> ReadByteByByte(ByteView stream) {
    std::vector<Bytes> messages;
    Bytes message;
    uint8_t prior = 0;
    for (const uint8_t byte : stream) {
        const bool isEnd = prior == 0xEE && byte == 0xEE;
        if (isEnd) {
            message.pop_back();
            if (!message.empty()) messages.push_back(std::exchange(message, {}));
        } else if (prior != 0xEE || byte != 0) {
            message.push_back(byte);
        }
        prior = isEnd ? 0 : byte;
    }
    return messages;
}

std::vector<Bytes> ReadInPieces(ByteView stream, size_t pieceSize) {
    FrameReader reader;
    std::vector<Bytes> messages;
    for (size_t start = 0; start < stream.size(); start += pieceSize) {
        // A copy, so that a read past the piece is caught.
        const ByteView source = stream.subspan(start, std::min(pieceSize, stream.size() - start));
        const Bytes copy(source.begin(), source.end());
        ByteView piece = copy;
        while (const auto frame = reader.Next(piece))
            messages.emplace_back(frame->message.begin(), frame->message.end());
    }
    return messages;
}

}  // namespace

void Fuzz(ByteView input) {
    if (input.size() < 2) return;
    const size_t pieceSize = 1 + input[0];
    const ByteView bytes = input.subspan(1);
    Check(ReadInPieces(bytes, pieceSize) == ReadByteByByte(bytes), "both readings agree");

    // Sometimes long enough to outgrow the reader's first buffer.
    Bytes message;
    for (int copies = pieceSize == 256 ? 8 : 1; copies > 0; --copies)
        message.insert(message.end(), bytes.begin(), bytes.end());
    Bytes frame;
    AppendFrame(frame, message);
    Check(ReadInPieces(frame, pieceSize) == std::vector<Bytes>{message}, "a message survives its frame");
}

}  // namespace kage
