/*
 * Checks that AppendFrame and FrameReader agree on how messages are marked off in a byte stream.
 * EE EE ends a frame, and an EE inside the body goes out as EE 00. Unframe plays the receiver with
 * one reader for the whole stream, so a mark or an escape may fall across two pieces.
 */
#include "net/transport/framing.h"

#include <gtest/gtest.h>

#include "base/hash.h"
#include "support/base/loopback.h"

namespace kage {
namespace {

using Texts = std::vector<std::string>;

Texts Unframe(ByteView stream, size_t pieceSize) {
    FrameReader reader;
    Texts messages;
    for (size_t start = 0; start < stream.size(); start += pieceSize) {
        ByteView piece = stream.subspan(start, std::min(pieceSize, stream.size() - start));
        while (const auto frame = reader.Next(piece)) {
            const size_t size = frame->message.size();
            messages.push_back(frame->isOversized ? "oversized"
                               : size > 100       ? std::to_string(size)
                                                  : ToHex(frame->message));
        }
    }
    return messages;
}

TEST(Framing, EscapesTheBodyButNotTheCheckNumber) {
    Bytes frames;
    AppendFrame(frames, Hex("EE"));
    // The check number goes ahead of the body, low byte first, and its own EE bytes stay
    // unescaped.
    AppendFrame(frames, Hex("07 EE EE 00"), 0xEEEE0201);
    EXPECT_EQ(frames, Hex("EE00 EEEE  0102EEEE 07 EE00 EE00 00 EEEE"));
}

TEST(Framing, CutsTheSameMessagesWhereverTheStreamIsSplit) {
    // Empty frames yield no message, the lone EE before 05 is kept, and the unfinished 03 EE at
    // the end yields nothing.
    const Bytes stream = Hex("EE00 EEEE  EEEE  01 EE00 00 EE00 EEEE  02 EE 05 EEEE  EEEE  00 EEEE  03 EE");
    for (size_t pieceSize = 1; pieceSize <= stream.size(); ++pieceSize) {
        EXPECT_EQ(Unframe(stream, pieceSize), (Texts{"ee", "01ee00ee", "02ee05", "00"})) << pieceSize;
    }
}

TEST(Framing, AnOversizedFrameCostsOnlyItself) {
    Bytes stream;
    AppendFrame(stream, Bytes(FrameReader::kMaxMessageSize, 1));
    AppendFrame(stream, Bytes(FrameReader::kMaxMessageSize + 1, 1));
    AppendFrame(stream, Hex("02"));
    EXPECT_EQ(Unframe(stream, 4096), (Texts{"16777216", "oversized", "02"}));
}

}  // namespace
}  // namespace kage
