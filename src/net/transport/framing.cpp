/*
 * Writes messages as frames and cuts a received stream back into messages. Both directions move
 * whole runs up to the next mark instead of single bytes. Between calls the reader keeps the
 * unfinished message and whether its last byte was a mark, so a frame may be split anywhere, even
 * between its two closing marks.
 */
#include "net/transport/framing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace kage {
namespace {

constexpr uint8_t kMark = Const::MESSAGE_END_SUFFIX;
constexpr uint8_t kEscape = Const::MESSAGE_MID_SUFFIX;

std::array<uint8_t, 4> BytesOf(uint32_t number) { return std::bit_cast<std::array<uint8_t, 4>>(number); }

// Takes bytes off the front of `input` up to and including the first mark, or all of them.
ByteView TakeThroughMark(ByteView& input) {
    const auto* mark = static_cast<const uint8_t*>(std::memchr(input.data(), kMark, input.size()));
    const ByteView run = mark ? input.first(mark + 1 - input.data()) : input;
    input = input.subspan(run.size());
    return run;
}

}  // namespace

uint32_t CheckNumber(uint32_t serial, ByteView message) {
    constexpr uint32_t kOffsetBasis = 2166136261;
    constexpr uint32_t kPrime = 16777619;
    uint32_t hash = kOffsetBasis;
    // The serial is hashed first, as its four bytes in memory order, so equal messages with
    // different serials are hashed from different input.
    for (const uint8_t byte : BytesOf(serial)) hash = (hash ^ byte) * kPrime;
    for (const uint8_t byte : message) hash = (hash ^ byte) * kPrime;
    return hash;
}

void AppendFrame(Bytes& out, ByteView message, std::optional<uint32_t> checkNumber) {
    if (checkNumber) std::ranges::copy(BytesOf(*checkNumber), std::back_inserter(out));
    while (!message.empty()) {
        const ByteView run = TakeThroughMark(message);
        out.insert(out.end(), run.begin(), run.end());
        // A message of 41 EE 42 becomes 41 EE 00 42 EE EE.
        if (run.back() == kMark) out.push_back(kEscape);
    }
    out.insert(out.end(), 2, kMark);
}

std::optional<FrameReader::Frame> FrameReader::Next(ByteView& input) {
    while (!input.empty()) {
        // After a mark, an escape is dropped and a second mark ends the frame. Another byte stays
        // in `input` for the next round, and the mark before it counts as data.
        if (!std::exchange(mIsAfterMark, false)) {
            const ByteView run = TakeThroughMark(input);
            Store(run);
            mIsAfterMark = run.back() == kMark;
        } else if (input.front() == kEscape) {
            input = input.subspan(1);
        } else if (input.front() == kMark) {
            input = input.subspan(1);
            // The first closing mark has been stored and counted, so mSize is at least 1 here. A
            // bare EE EE gives 0 and is skipped.
            const size_t size = std::exchange(mSize, 0) - 1;
            if (size > kMaxMessageSize) return Frame{.isOversized = true};
            if (size > 0) return Frame{ByteView(mBuffer).first(size)};
        }
    }
    return std::nullopt;
}

void FrameReader::Reset() {
    mSize = 0;
    mIsAfterMark = false;
}

void FrameReader::Store(ByteView bytes) {
    constexpr size_t kLargestBuffer = kMaxMessageSize + sizeof kMark;
    const size_t start = std::exchange(mSize, mSize + bytes.size());
    if (mSize > mBuffer.size()) {
        // Only the count grows from here on; Next reports the frame as oversized once its end
        // arrives.
        if (mSize > kLargestBuffer) return;
        mBuffer.resize(std::min(mSize * 2, kLargestBuffer));
    }
    std::memcpy(mBuffer.data() + start, bytes.data(), bytes.size());
}

}  // namespace kage
