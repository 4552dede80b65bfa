// Any block is either refused or gives what a plain, item-by-item reading of the format gives.
// Links: net/transport/packet_lz.cpp
#include <array>
#include <optional>

#include "fuzzer.h"
#include "net/transport/packet_lz.h"

namespace kage {
namespace {

// A slow reference decoder that reads one item at a time and keeps its own position, output and
// match table. Once mIsGood turns false it stays so, and later reads and copies do nothing, so
// Decode can test it in the loop and at the end.
class PlainDecoder {
public:
    explicit PlainDecoder(ByteView block) : mInput(block) {}

    std::optional<Bytes> Decode() {
        // Bit 0 marks compression, bit 1 four-byte size fields, bits 2 and 3 the level. Flags of 5
        // mean compressed, one-byte fields, level 1. Even levels are refused, and the block size
        // includes this header.
        const uint32_t flags = Take(1);
        const int fieldSize = flags & 2 ? 4 : 1;
        const size_t blockSize = Take(fieldSize);
        const size_t size = Take(fieldSize);
        const int level = flags >> 2 & 3;
        if (level % 2 == 0 || blockSize > mInput.size() || blockSize < mAt) return std::nullopt;
        mInput = mInput.first(blockSize);

        const bool isCompressed = flags & 1;
        uint32_t control = 0;
        bool isInTail = false;
        for (int item = 0; mIsGood && mOutput.size() < size; ++item, control >>= 1) {
            // Each 32-bit control word serves 31 items, one bit each from the lowest up.
            // Uncompressed data keeps the word at zero, so every item is a literal.
            if (isCompressed && item % 31 == 0) control = Take(4);
            if (control & 1 && !isInTail) {
                level == 1 ? Level1Match() : Level3Match();
            } else {
                // A literal written with ten or fewer bytes to go starts the tail, where the
                // control bits no longer count.
                isInTail = mOutput.size() + 10 >= size;
                mOutput.push_back(static_cast<uint8_t>(Take(1)));
                EnterBefore(mOutput.size());
            }
        }
        // A match that runs past the announced size also makes the block invalid.
        return mIsGood && mOutput.size() == size ? std::optional(mOutput) : std::nullopt;
    }

private:
    // Reads low byte first; a read past the end consumes nothing and gives zero.
    uint32_t Take(size_t size) {
        uint32_t value = 0;
        mIsGood = mIsGood && mAt + size <= mInput.size();
        for (size_t index = 0; mIsGood && index < size; ++index) value |= uint32_t{mInput[mAt++]} << 8 * index;
        return value;
    }

    void Copy(size_t from, size_t length) {
        // An offset reaching before the output wraps to a huge index, and an offset of zero equals
        // the output size; this one comparison refuses both. Copying byte by byte lets a match
        // overlap itself: "ab" copied from 0 for 5 adds "ababa".
        mIsGood = mIsGood && from < mOutput.size() && length >= 3;
        for (size_t index = 0; mIsGood && index < length; ++index) mOutput.push_back(mOutput[from + index]);
    }

    void Level3Match() {
        uint32_t code = Take(1);
        // The low two bits give the code's size, except that low seven bits of 3 mean four bytes.
        // A first byte of 20 is a whole code: offset 20 >> 2 = 5, length 3.
        const size_t size = (code & 127) == 3 ? 4 : std::array{1, 2, 2, 3}[code & 3];
        code |= Take(size - 1) << 8;
        const size_t end = mOutput.size();
        if ((code & 3) < 2) return Copy(end - (code >> 2), 3);
        if (size == 2) return Copy(end - (code >> 6), (code >> 2 & 15) + 3);
        if (size == 3) return Copy(end - (code >> 7), (code >> 2 & 31) + 2);
        Copy(end - (code >> 15), (code >> 7 & 255) + 3);
    }

    void Level1Match() {
        const size_t start = mOutput.size();
        const uint32_t code = Take(2);
        // The upper twelve bits name a table slot, the lower four the length less 2, or 0 if a
        // length byte follows: 0x1233 copies 5 bytes from the position in slot 0x123.
        Copy(mTable[code >> 4], code & 15 ? (code & 15) + 2 : Take(1));
        // Only positions up to the match's first byte are entered; those inside it are skipped. On
        // failure the three bytes may not exist, hence the check.
        if (mIsGood) EnterBefore(start + 3);
        mEntered = mOutput.size();
    }

    // Enters each position once its three bytes are written. A later position replaces an earlier
    // one in the same slot: bytes 1, 0, 0 and 0, 16, 0 both land in slot 1.
    void EnterBefore(size_t end) {
        for (; mEntered + 3 <= end; ++mEntered) {
            const uint32_t triple = mOutput[mEntered] + 256 * mOutput[mEntered + 1] + 65536 * mOutput[mEntered + 2];
            mTable[(triple ^ triple >> 12) & 4095] = static_cast<uint32_t>(mEntered);
        }
    }

    ByteView mInput;
    size_t mAt = 0;
    bool mIsGood = true;
    Bytes mOutput;
    std::array<uint32_t, 4096> mTable{};
    size_t mEntered = 0;
};

}  // namespace

void Fuzz(ByteView message) {
    if (message.empty()) return;
    std::optional<Bytes> plain;
    try {
        plain = PacketLZ::decompress(message);
        // The message's first byte lies outside the block and comes back at the front of the
        // result, so it is dropped before comparing. A refusal leaves plain empty, which must
        // match an empty result from the reference.
        plain->erase(plain->begin());
    } catch (const MalformedMessage&) {
    }
    Check(plain == PlainDecoder(message.subspan(1)).Decode(), "both decoders agree");
}

}  // namespace kage
