/*
 * Expands an LZ-compressed message whose first byte, the id, stays outside the compression.
 * DecompressInto checks the Header, sizes the buffer, then copies the data as it is or runs
 * Inflate with the match format of level 1 or 3. Inflate follows control bits, taking literals
 * from the Input and matches from output already written. Input guards the end of the block and
 * Inflate guards each match, so bad data ends in MalformedMessage; the copying relies on those
 * checks and on spare room behind the output.
 */
#include "net/transport/packet_lz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace kage {
namespace {

// Copies are made in whole chunks, which may run this far past the end of the output.
constexpr size_t kChunk = 32;
constexpr size_t kTailSize = 10;
constexpr size_t kShortestMatch = 3;
// Three bytes of match can stand for 255, and nothing does better.
constexpr size_t kBestRatio = 85;

void Require(bool condition, const char* problem) {
    if (!condition) [[unlikely]]
        throw MalformedMessage(problem);
}

// `count` bits from bit `first` up.
constexpr uint32_t Bits(uint32_t value, int first, int count) { return value >> first & ((1u << count) - 1); }

class Input {
public:
    explicit Input(ByteView bytes) : mNext(bytes.data()), mEnd(bytes.data() + bytes.size()) {}

    size_t Left() const { return mEnd - mNext; }

    // The next four bytes, with zeros for those that are missing.
    uint32_t Peek() const {
        uint32_t value = 0;
        if (Left() >= sizeof value) [[likely]] {
            std::memcpy(&value, mNext, sizeof value);
        } else {
            for (size_t index = 0; index < Left(); ++index) value |= mNext[index] << 8 * index;
        }
        return value;
    }
    void Skip(size_t size) {
        Require(size <= Left(), "the block ends early");
        mNext += size;
    }
    uint32_t Number(size_t size) {
        const uint32_t value = Peek();
        Skip(size);
        // Four bytes are returned whole, because Bits would shift a 32-bit 1 by 32, which is
        // undefined.
        return size == sizeof value ? value : Bits(value, 0, 8 * size);
    }
    void CopyTo(uint8_t* to, size_t size) {
        const uint8_t* from = mNext;
        // Must be worked out before Skip changes Left. A whole chunk is copied only if the input
        // still holds one, so nothing is read past its end.
        const bool isChunk = size <= kChunk && Left() >= kChunk;
        Skip(size);
        isChunk ? std::memcpy(to, from, kChunk) : std::memcpy(to, from, size);
    }

private:
    const uint8_t* mNext;
    const uint8_t* mEnd;
};

// After the id come a flags byte, the block's size and the plain size, the sizes in one or four
// bytes each. Flags of 0x0D, binary 1101, mean compressed, one-byte sizes and level 3, so the
// header takes 3 bytes. blockSize includes the header but not the id.
struct Header {
    bool isCompressed;
    int level;
    size_t size;
    size_t blockSize;
    uint32_t plainSize;

    explicit Header(ByteView message) {
        Input input(message);
        input.Skip(1);
        const uint32_t flags = input.Number(1);
        const size_t fieldSize = Bits(flags, 1, 1) ? 4 : 1;
        isCompressed = Bits(flags, 0, 1);
        level = Bits(flags, 2, 2);
        size = 1 + 2 * fieldSize;
        blockSize = input.Number(fieldSize);
        plainSize = input.Number(fieldSize);
    }
};

struct Match {
    size_t distance;
    size_t length;
};

// A match names its distance, in one of five widths.
struct Level3 {
    static Match ReadMatch(Input& input, size_t) {
        const uint32_t code = input.Peek();
        const auto take = [&](size_t size, size_t distance, size_t length) {
            input.Skip(size);
            return Match{distance, length};
        };
        const uint32_t form = Bits(code, 0, 2);
        if (form == 0) return take(1, Bits(code, 2, 6), 3);
        if (form == 1) return take(2, Bits(code, 2, 14), 3);
        // The value 0x1912 has form 2; bits 2 to 5 hold 4, so the length is 7, and bits 6 to 15
        // hold the distance, 100.
        if (form == 2) return take(2, Bits(code, 6, 10), Bits(code, 2, 4) + 3);
        // Zero in these five bits marks the four-byte form. Lengths here run from 3 to 33, there
        // from 3 to 258.
        if (Bits(code, 2, 5) != 0) return take(3, Bits(code, 7, 17), Bits(code, 2, 5) + 2);
        return take(4, Bits(code, 15, 17), Bits(code, 7, 8) + 3);
    }
    static void AfterLiterals(const uint8_t*, size_t) {}
    static void AfterMatch(const uint8_t*, size_t, size_t) {}
};

// A match names a slot of a table of positions, which is rebuilt from the output just as the compressor built it.
class Level1 {
public:
    Match ReadMatch(Input& input, size_t position) const {
        const uint32_t code = input.Number(2);
        // Low bits of 1 to 15 give lengths of 3 to 17; 0 means that the next byte is the length.
        const size_t length = Bits(code, 0, 4) != 0 ? Bits(code, 0, 4) + 2 : input.Number(1);
        return {position - mPositions[Bits(code, 4, kSlotBits)], length};
    }
    void AfterLiterals(const uint8_t* output, size_t end) {
        // A position is entered once its three bytes are written, so the last two wait for the
        // next call: with 5 bytes of output, positions 0 to 2 are in.
        for (; mNext + kShortestMatch <= end; ++mNext) {
            const uint32_t triple = output[mNext] | output[mNext + 1] << 8 | output[mNext + 2] << 16;
            mPositions[Bits(triple ^ triple >> kSlotBits, 0, kSlotBits)] = static_cast<uint32_t>(mNext);
        }
    }
    // Of the positions that a match produces, only the first is entered.
    void AfterMatch(const uint8_t* output, size_t start, size_t end) {
        // This also enters up to two earlier positions whose three bytes reach into the match, so
        // the match has to be copied first.
        AfterLiterals(output, start + kShortestMatch);
        mNext = end;
    }

private:
    static constexpr int kSlotBits = 12;

    std::array<uint32_t, 1 << kSlotBits> mPositions{};
    size_t mNext = 0;
};

// A match may overlap its own output.
void CopyMatch(uint8_t* to, Match match) {
    const uint8_t* from = to - match.distance;
    // At this distance each chunk is read from finished output. Nearer matches repeat bytes they
    // have just written: distance 1 and length 5 write one byte five times.
    if (match.distance >= kChunk) [[likely]] {
        for (size_t done = 0; done < match.length; done += kChunk) std::memcpy(to + done, from + done, kChunk);
    } else {
        for (size_t done = 0; done < match.length; ++done) to[done] = from[done];
    }
}

template <class Level>
void Inflate(Input input, uint8_t* output, size_t size) {
    // Shifted down as the items go by, so the set top bit marks the end of the word.
    constexpr uint32_t kSpent = 1;
    // A word steers 31 items. After 31 shifts only this bit is left, as the value 1, and the next
    // word is read.
    constexpr uint32_t kEndMark = 1u << 31;
    uint32_t control = kSpent;

    // A new table for each message, so no message depends on an earlier one.
    Level level;
    // The min keeps the subtraction from wrapping when the output is shorter than the tail.
    const size_t tailStart = size - std::min(size, kTailSize);
    bool isInTail = false;
    for (size_t position = 0; position < size;) {
        if (control == kSpent) control = input.Number(4) | kEndMark;
        if (control & 1 && !isInTail) {
            const Match match = level.ReadMatch(input, position);
            // CopyMatch does no checking of its own; these two lines keep it from reading before
            // the output or running beyond the spare chunk.
            Require(match.distance > 0 && match.distance <= position, "a match starts outside the output");
            Require(match.length >= kShortestMatch && match.length <= size - position, "a match has a bad length");
            CopyMatch(output + position, match);
            level.AfterMatch(output, position, position + match.length);
            position += match.length;
            control >>= 1;
        } else {
            isInTail = position >= tailStart;
            // Each zero bit is one literal, so a word ending in binary 1000 copies three at once
            // and leaves the match bit lowest. A run stops where the tail begins; from there
            // literals go singly and the control bits no longer choose.
            const size_t count = isInTail ? 1 : std::min<size_t>(std::countr_zero(control), tailStart - position);
            input.CopyTo(output + position, count);
            position += count;
            level.AfterLiterals(output, position);
            control >>= count;
        }
    }
}

}  // namespace

uint32_t PacketLZ::sizeDecompressed(ByteView message) { return Header(message).plainSize; }

Bytes PacketLZ::decompress(ByteView message) {
    Bytes plain;
    // DecompressInto leaves the buffer a chunk too long; this trims it to the id and the plain
    // data.
    plain.resize(DecompressInto(message, plain).size());
    return plain;
}

std::span<uint8_t> PacketLZ::DecompressInto(ByteView message, Bytes& buffer) {
    const Header header(message);
    Require(header.level == 1 || header.level == 3, "the level is neither 1 nor 3");
    Require(header.blockSize >= header.size && header.blockSize < message.size(), "the block's size is wrong");
    // Checked before the buffer grows, so a short block cannot claim a huge size: a block of 10
    // bytes may expand to 850 at most.
    Require(header.plainSize <= header.blockSize * kBestRatio, "the block ends early");
    Input input(message.subspan(1, header.blockSize).subspan(header.size));

    const size_t size = size_t{1} + header.plainSize;
    // The buffer never shrinks, so it can be reused from message to message. The returned span
    // marks the valid part and points into the buffer, so it lasts only until the buffer is next
    // changed.
    buffer.resize(std::max(buffer.size(), size + kChunk));
    buffer[0] = message[0];
    if (!header.isCompressed) {
        input.CopyTo(&buffer[1], header.plainSize);
    } else if (header.level == 1) {
        Inflate<Level1>(input, &buffer[1], header.plainSize);
    } else {
        Inflate<Level3>(input, &buffer[1], header.plainSize);
    }
    return std::span(buffer).first(size);
}

}  // namespace kage
