/*
 * Converts between typed values and wire bytes. Writer appends values to a buffer, and Reader
 * takes them out in the same order, keeping any failure in ok. PackBlock and UnpackBlock wrap a
 * body in a sized block, compressed where that makes it smaller. Frame escapes a message and marks
 * its end, and Unframer finds those ends in a stream that arrives in pieces. The compressor and
 * the decoder share the constants at the top, so a limit or a match form has to change on both
 * sides.
 */
#include "devserver/wire.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace devserver {
namespace {

// Appends the value as it lies in memory. CompressLevel3 and UnpackBlock take the low byte as the
// first, which agrees with this on a little-endian host.
template <class T>
void Put(Bytes& bytes, T value) {
    const auto raw = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

// Rounds to the nearest hundredth and clamps instead of wrapping: 1.25 gives 125, and 400 gives
// 32767.
int16_t Hundredths(float metres) {
    return static_cast<int16_t>(std::clamp(std::lround(metres * 100.0f), -32767L, 32767L));
}

// PacketLZ: the flag byte's bits.
constexpr uint8_t kCompressed = 1;
constexpr uint8_t kLongHeader = 2;
constexpr uint8_t kLevel3 = 3 << 2;
// One flag byte and two sizes, of one byte each here and of four bytes each in the long header.
constexpr size_t kShortHeader = 3;
constexpr size_t kLongHeaderSize = 9;
// Bits 0 to 30 of a control word say which items are matches; bit 31 is the mark and stands for no
// item.
constexpr int kItemsPerControl = 31;
constexpr uint32_t kControlMark = 0x80000000u;
// From the first literal at n - 10 on, the decoder takes only literals.
constexpr size_t kTail = 10;
// The widest match form sets both limits: above its low 15 bits, 17 are left for the distance, and
// its eight length bits count from 3.
constexpr size_t kMaxDistance = (1u << 17) - 1;
constexpr size_t kMaxLength = 255 + 3;

// A level 3 match, in the shortest form that holds it.
void PutMatch(Bytes& out, size_t length, size_t distance) {
    // The low two bits of the first byte tell UnpackBlock which form follows.
    if (length == 3 && distance < (1u << 6)) {
        out.push_back(static_cast<uint8_t>(distance << 2));
    } else if (length == 3 && distance < (1u << 14)) {
        Put(out, static_cast<uint16_t>(distance << 2 | 1));
    } else if (length <= 18 && distance < (1u << 10)) {
        // Length 5 at distance 100 gives 100 << 6 | 2 << 2 | 2 = 6410, the bytes 0A 19.
        Put(out, static_cast<uint16_t>(distance << 6 | (length - 3) << 2 | 2));
    } else if (length <= 33) {
        // Length - 2 is at least 1 here, so the low seven bits can't equal 3, the pattern that
        // marks the four-byte form.
        const uint32_t v = static_cast<uint32_t>(distance << 7 | (length - 2) << 2 | 3);
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v >> 16));
    } else {
        Put(out, static_cast<uint32_t>(distance << 15 | (length - 3) << 7 | 3));
    }
}

// Greedy: at each position it tries just the latest earlier place with the same hash and takes
// whatever match that gives. Empty input gives empty output, without a control word.
Bytes CompressLevel3(const Bytes& in) {
    Bytes out;
    const size_t n = in.size();
    std::vector<int64_t> last(1 << 15, -1);
    // Hashes three bytes to 15 bits, so the shift by 17 and the 1 << 15 entries of last belong
    // together.
    const auto slot = [&](size_t at) {
        const uint32_t t = in[at] | in[at + 1] << 8 | in[at + 2] << 16;
        return (t * 2654435761u) >> 17;
    };
    size_t control = 0;
    int items = kItemsPerControl;
    // Has to run before the item's own bytes are written, as it may first put a new control word
    // in front of them. The word is kept as an index because out can reallocate while it grows.
    const auto item = [&](bool isMatch) {
        if (items == kItemsPerControl) {
            control = out.size();
            Put(out, kControlMark);
            items = 0;
        }
        if (isMatch) out[control + items / 8] |= static_cast<uint8_t>(1 << (items % 8));
        ++items;
    };

    size_t p = 0;
    while (p < n) {
        size_t length = 0, distance = 0;
        if (p + kTail < n && p + 3 <= n) {
            const size_t key = slot(p);
            const int64_t earlier = last[key];
            last[key] = static_cast<int64_t>(p);
            if (earlier >= 0 && p - earlier <= kMaxDistance) {
                // A hash collision does no harm: the bytes themselves are compared, and fewer than
                // three equal ones become a literal. The match may run past p into its own output,
                // which the decoder's bytewise copy reproduces.
                const size_t limit = std::min(kMaxLength, n - p);
                while (length < limit && in[earlier + length] == in[p + length]) ++length;
                distance = p - earlier;
            }
        }
        if (length >= 3) {
            item(true);
            PutMatch(out, length, distance);
            // Also records the positions inside the match, so that later matches can start from
            // them.
            for (size_t at = p + 1; at < p + length && at + kTail < n && at + 3 <= n; ++at) last[slot(at)] = at;
            p += length;
        } else {
            item(false);
            out.push_back(in[p++]);
        }
    }
    return out;
}

// The first size counts the header too: 200 stored bytes give 203 and 200. With 253 stored bytes
// the sum is 256, so the long header is used.
Bytes WithHeader(uint8_t flags, const Bytes& data, size_t plainSize) {
    Bytes block;
    const bool isShort = data.size() + kShortHeader <= 255 && plainSize <= 255;
    block.push_back(static_cast<uint8_t>(flags | (isShort ? 0 : kLongHeader)));
    if (isShort) {
        block.push_back(static_cast<uint8_t>(data.size() + kShortHeader));
        block.push_back(static_cast<uint8_t>(plainSize));
    } else {
        Put(block, static_cast<uint32_t>(data.size() + kLongHeaderSize));
        Put(block, static_cast<uint32_t>(plainSize));
    }
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

}  // namespace

Writer& Writer::U8(int value) { return bytes.push_back(static_cast<uint8_t>(value)), *this; }
Writer& Writer::I16(int value) { return Put(bytes, static_cast<int16_t>(value)), *this; }
Writer& Writer::I32(int32_t value) { return Put(bytes, value), *this; }
Writer& Writer::I64(int64_t value) { return Put(bytes, value), *this; }
Writer& Writer::F32(float value) { return Put(bytes, value), *this; }
Writer& Writer::F64(double value) { return Put(bytes, value), *this; }

// The length counts the closing zero: "abc" is written as 4, the three letters and 0.
Writer& Writer::Text(std::string_view text) {
    I32(static_cast<int32_t>(text.size() + 1));
    return Name(text);
}

Writer& Writer::Name(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return U8(0);
}

// Ten bytes: three clamped 16-bit coordinates, then the orientation as a full float.
Writer& Writer::Position(const Place& place) {
    return I16(Hundredths(place.x)).I16(Hundredths(place.y)).I16(Hundredths(place.z)).F32(place.orientation);
}

Writer& Writer::Dest(const Destination& d) {
    return Position(d.place)
        .I16(Hundredths(d.moveSpeed))
        .I16(Hundredths(d.rotateSpeed))
        .I16(Hundredths(d.jumpSpeed))
        .I32(d.mode);
}

// The code goes first because Reader::Argument picks the type to read from it.
Writer& Writer::Argument(const Arg& arg) {
    U8(static_cast<int>(arg.code));
    switch (arg.code) {
        case ArgCode::Int:
            return I32(static_cast<int32_t>(arg.integer));
        case ArgCode::Int64:
            return I64(arg.integer);
        case ArgCode::Float:
            return F32(static_cast<float>(arg.real));
        case ArgCode::Double:
            return F64(arg.real);
        case ArgCode::Text:
            return Text(arg.text);
        case ArgCode::Object:
            return Object(arg.object);
    }
    return *this;
}

Writer& Writer::Raw(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

// A failure sticks: once ok is false, later reads fail too, so a caller can read a whole message
// and check ok once. The min keeps the subtraction from wrapping if mAt lies past the end.
bool Reader::Need(size_t count) {
    if (ok && mBytes.size() - std::min(mAt, mBytes.size()) >= count) return true;
    ok = false;
    return false;
}

template <class T>
T Reader::Take() {
    // A failed read gives zero and doesn't move mAt.
    if (!Need(sizeof(T))) return T{};
    std::array<uint8_t, sizeof(T)> raw;
    std::memcpy(raw.data(), mBytes.data() + mAt, sizeof(T));
    mAt += sizeof(T);
    return std::bit_cast<T>(raw);
}

uint8_t Reader::U8() { return Take<uint8_t>(); }
int16_t Reader::I16() { return Take<int16_t>(); }
int32_t Reader::I32() { return Take<int32_t>(); }
int64_t Reader::I64() { return Take<int64_t>(); }
float Reader::F32() { return Take<float>(); }
double Reader::F64() { return Take<double>(); }

std::string Reader::Text() {
    const uint32_t count = U32();
    // Even an empty text has its closing zero, so a count of 0 is refused. Need has to come before
    // the look at the last byte.
    if (count == 0 || !Need(count) || mBytes[mAt + count - 1] != 0) return ok = false, std::string();
    std::string text(mBytes.begin() + static_cast<ptrdiff_t>(mAt),
                     mBytes.begin() + static_cast<ptrdiff_t>(mAt + count - 1));
    mAt += count;
    return text;
}

// An unknown code clears ok, since the length of its value can't be known.
Arg Reader::Argument() {
    switch (static_cast<ArgCode>(U8())) {
        case ArgCode::Int:
            return Arg::Int(I32());
        case ArgCode::Int64:
            return Arg::Int64(I64());
        case ArgCode::Float:
            return Arg::Float(F32());
        case ArgCode::Double:
            return Arg::Double(F64());
        case ArgCode::Text:
            return Arg::Text(Text());
        case ArgCode::Object:
            return Arg::Object(Object());
    }
    ok = false;
    return {};
}

// An escape byte inside the message gets a zero after it, so two in a row can only be the end.
// This relies on kEscape not being zero.
Bytes Frame(const Bytes& message) {
    Bytes frame;
    frame.reserve(message.size() + 2);
    for (const uint8_t byte : message) {
        frame.push_back(byte);
        if (byte == kEscape) frame.push_back(0);
    }
    frame.push_back(kEscape);
    frame.push_back(kEscape);
    return frame;
}

// The state lives in members, so a call may end anywhere, even between the two bytes of an escape
// pair. One call can return no message or several.
std::vector<Bytes> Unframer::Feed(const uint8_t* data, size_t size) {
    std::vector<Bytes> messages;
    for (size_t at = 0; at < size; ++at) {
        const uint8_t byte = data[at];
        if (!mFrameStarted) {
            mFrameStarted = true;
            mHeaderLeft = mChecked ? 4 : 0;
        }
        // The four leading bytes of a checked frame are dropped before the escape test, so an
        // escape value among them has no effect.
        if (mHeaderLeft > 0) {
            --mHeaderLeft;
            continue;
        }
        if (mAfterEscape) {
            mAfterEscape = false;
            if (byte == kEscape) {
                messages.push_back(std::move(mCurrent));
                mCurrent.clear();
                mFrameStarted = false;
                continue;
            }
            // An escape followed by neither zero nor a second escape is taken literally, and both
            // bytes are kept.
            mCurrent.push_back(kEscape);
            if (byte == 0) continue;
        }
        if (byte == kEscape) {
            mAfterEscape = true;
        } else {
            mCurrent.push_back(byte);
        }
    }
    return messages;
}

Bytes PackBlock(const Bytes& body, Packing packing) {
    if (packing == Packing::Level3) {
        const Bytes packed = CompressLevel3(body);
        // A body that doesn't shrink is stored as it is, without kCompressed; an empty one becomes
        // 0C 03 00.
        if (packed.size() < body.size()) return WithHeader(kCompressed | kLevel3, packed, body.size());
    }
    return WithHeader(kLevel3, body, body.size());
}

// Returns nothing for a block that contradicts itself, but ignores bytes after the size its header
// gives.
std::optional<Bytes> UnpackBlock(const Bytes& block) {
    if (block.empty()) return std::nullopt;
    const uint8_t flags = block[0];
    Reader header(block, 1);
    const bool isLong = flags & kLongHeader;
    const size_t size = isLong ? header.U32() : header.U8();
    const size_t n = isLong ? header.U32() : header.U8();
    const size_t start = isLong ? kLongHeaderSize : kShortHeader;
    if (!header.ok || size < start || size > block.size()) return std::nullopt;
    if (!(flags & kCompressed)) {
        if (size - start != n) return std::nullopt;
        return Bytes(block.begin() + static_cast<ptrdiff_t>(start), block.begin() + static_cast<ptrdiff_t>(size));
    }
    if (((flags >> 2) & 3) != 3) return std::nullopt;

    Bytes out;
    size_t at = start;
    uint32_t control = 0;
    int items = kItemsPerControl;
    bool inTail = false;
    // Reads zeros past the end, so that four bytes can be peeked at even when the last match is
    // shorter; the check after at += width catches one that is cut off.
    const auto byte = [&](size_t i) { return at + i < size ? block[at + i] : 0; };
    while (out.size() < n) {
        if (items == kItemsPerControl) {
            if (at + 4 > size) return std::nullopt;
            control = byte(0) | byte(1) << 8 | byte(2) << 16 | static_cast<uint32_t>(byte(3)) << 24;
            at += 4;
            items = 0;
        }
        const bool isMatch = !inTail && (control >> items & 1);
        ++items;
        if (!isMatch) {
            if (at >= size) return std::nullopt;
            // Mirrors the compressor's p + kTail < n. With n = 40, a literal at index 30 or later
            // starts the tail, and control bits no longer matter.
            if (out.size() + kTail >= n) inTail = true;
            out.push_back(block[at++]);
            continue;
        }
        const uint32_t v = byte(0) | byte(1) << 8 | byte(2) << 16 | static_cast<uint32_t>(byte(3)) << 24;
        size_t length = 3, distance = 0, width = 0;
        if ((v & 3) == 0) {
            width = 1, distance = (v & 0xFF) >> 2;
        } else if ((v & 3) == 1) {
            width = 2, distance = (v & 0xFFFF) >> 2;
        } else if ((v & 3) == 2) {
            width = 2, length = ((v >> 2) & 15) + 3, distance = (v & 0xFFFF) >> 6;
        } else if ((v & 0x7F) != 3) {
            width = 3, length = ((v >> 2) & 31) + 2, distance = (v & 0xFFFFFF) >> 7;
        } else {
            width = 4, length = ((v >> 7) & 0xFF) + 3, distance = v >> 15;
        }
        at += width;
        // Keeps the copy within what is already decoded and the output from passing n.
        if (at > size || distance == 0 || distance > out.size() || out.size() + length > n) return std::nullopt;
        // Copies byte by byte because source and target may overlap: after "ab", distance 2 and
        // length 5 append "ababa".
        for (size_t i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
    }
    return out;
}

// Skips anything that isn't a hex digit, even within a pair, and drops an odd last digit. The 0 of
// a "0x" prefix counts as a digit, so input must come without it.
Bytes FromHex(std::string_view digits) {
    Bytes bytes;
    int high = -1;
    for (const char c : digits) {
        const int value = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (value < 0) continue;
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(static_cast<uint8_t>(high << 4 | value));
            high = -1;
        }
    }
    return bytes;
}

// Upper-case pairs with single spaces between them, which FromHex reads back to the same bytes.
std::string ToHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace devserver
