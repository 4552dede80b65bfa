// Decompressing 64 KB of add-object messages at level 3, against liblz4 decoding its own form of the same bytes.
#include <algorithm>
#include <random>
#include <unordered_map>

#include <fmt/format.h>
#include <lz4.h>

#include "net/transport/message_ids.h"
#include "net/transport/packet_lz.h"
#include "net/transport/stream_byte_writer.h"
#include "support/measure.h"

using namespace kage;

namespace {

// A fixed block of synthetic messages is packed by a small compressor written here, unpacked once
// to prove the round trip, and only then timed. liblz4 packs the same plain bytes in its own
// format and its decoder is timed the same way, so the reported figure is a ratio of two times on
// one machine. Compression itself stays outside both timings.
constexpr int kPlainSize = 64 * 1024;

// A crowd of monsters of a few kinds: id, position, destination, and properties by index.
Bytes AddObjectMessages() {
    // A fixed seed and plain remainders give the same bytes on every run.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    StreamByteWriter out;
    for (uint32_t serial = 1; out.GetLength() < kPlainSize; ++serial) {
        const int kind = below(12);
        const int place[] = {below(20000), below(300), below(20000)};
        const float orient = below(628) / 100.0f;
        out.WriteInt8(static_cast<int>(GlobalServerMsg::SERVER_ADD_OBJECT));
        out.WriteObject({0x1000000u + below(4096), serial});
        // Position and destination get the same values, so the second copy can become a match on
        // the first.
        for (int twice = 0; twice < 2; ++twice) {
            for (const int coordinate : place) out.WriteInt16(coordinate);
            out.WriteFloat(orient);
        }
        for (const int speed : {500, 1000, 0}) out.WriteInt16(speed);
        out.WriteInt32(0);

        const int numbers[] = {4, 10 + kind, 1000 + kind * 250, below(1000 + kind * 250), 0, kind % 3, below(4), 100};
        const std::string texts[] = {fmt::format("monster_{}", 20100 + kind), fmt::format("Rogue ninja {}", kind)};
        int index = 0;
        out.WriteInt16(std::size(numbers) + std::size(texts));
        // Property indexes step by three across both loops: 3 and 6 for the texts, then 9 to 30
        // for the numbers.
        for (const std::string& text : texts) out.WriteInt16(index += 3) && out.WriteString(text);
        for (const int number : numbers) out.WriteInt16(index += 3) && out.WriteInt32(number);
    }
    // The loop stops after a whole message, so the last one is usually cut short here.
    return Bytes(out.Written().begin(), out.Written().begin() + kPlainSize);
}

// The low two bits tell the forms apart, and the shortest that fits is taken. Distance 10 with
// length 10 takes the third: 10 << 6 | 7 << 2 | 2 = 670. Length must be 3 to 258 and distance
// below 2^17, which a 64 KB block satisfies.
void WriteMatch(StreamByteWriter& out, uint32_t distance, uint32_t length) {
    if (length == 3 && distance < 64) {
        out.WriteUInt8(distance << 2);
    } else if (length == 3 && distance < 16384) {
        out.WriteUInt16(distance << 2 | 1);
    } else if (length <= 18 && distance < 1024) {
        out.WriteUInt16(distance << 6 | (length - 3) << 2 | 2);
    } else if (length <= 33) {
        // Here length - 2 is 1 to 31, never zero; zero in those five bits marks the four-byte form
        // below.
        const uint32_t code = distance << 7 | (length - 2) << 2 | 3;
        out.WriteUInt16(code) && out.WriteUInt8(code >> 16);
    } else {
        out.WriteUInt32(distance << 15 | (length - 3) << 7 | 3);
    }
}

// A greedy compressor, which takes the longest match among the last few places that began with the same three bytes.
Bytes CompressedMessage(const Bytes& plain) {
    constexpr uint8_t kLevel3LongHeader = 0x4F;
    constexpr size_t kCandidates = 16;
    constexpr size_t kLongestMatch = 258;
    constexpr size_t kTailSize = 10;

    // The keys are views, so the bytes of `plain` must stay in place while the map is used.
    std::unordered_map<std::string_view, std::vector<size_t>> seen;
    StreamByteWriter body;
    for (size_t at = 0; at < plain.size();) {
        StreamByteWriter items;
        // Bits 0 to 30 flag which items are matches; the top bit is always set. A literal followed
        // by a match gives 0x80000002.
        uint32_t control = 1u << 31;
        for (int item = 0; item < 31 && at < plain.size(); ++item) {
            size_t from = 0;
            size_t length = 1;
            if (at + kTailSize < plain.size()) {
                // Matches stop four bytes before the end, so the block always finishes in
                // literals.
                const uint8_t* end = &plain[std::min(at + kLongestMatch, plain.size() - 4)];
                const std::vector<size_t>& places = seen[AsText(plain).substr(at, 3)];
                for (const size_t place : std::span(places).last(std::min(places.size(), kCandidates))) {
                    const size_t common = std::mismatch(&plain[at], end, &plain[place]).first - &plain[at];
                    // Places are in rising order, so on a tie the nearer one wins, which may allow
                    // a shorter form.
                    if (common >= length) std::tie(from, length) = std::pair(place, common);
                }
            }
            if (length > 1) {
                control |= 1u << item;
                WriteMatch(items, at - from, length);
            } else {
                items.WriteUInt8(plain[at]);
            }
            // Positions inside a match are recorded too, so later matches can start there.
            for (; length > 0; --length, ++at) seen[AsText(plain).substr(at, 3)].push_back(at);
        }
        body.WriteUInt32(control) && body.WriteUserDataNoLen(items.Written());
    }

    StreamByteWriter message;
    message.WriteInt8(static_cast<int>(GlobalServerMsg::SERVER_CP_ADD_OBJECT));
    message.WriteUInt8(kLevel3LongHeader);
    // The size counts the header byte and both four-byte sizes, but not the message id.
    message.WriteInt32(9 + body.GetLength());
    message.WriteInt32(kPlainSize);
    message.WriteUserDataNoLen(body.Written());
    return Bytes(message.Written().begin(), message.Written().end());
}

}  // namespace

int main() {
    const Bytes plain = AddObjectMessages();

    const Bytes message = CompressedMessage(plain);
    Bytes buffer;
    if (!std::ranges::equal(PacketLZ::DecompressInto(message, buffer).subspan(1), plain)) {
        fmt::print(stderr, "The block does not decompress to what was compressed\n");
        return 1;
    }
    const double ours =
        SecondsPerCall([&] { benchmark::DoNotOptimize(PacketLZ::DecompressInto(message, buffer).data()); });

    std::string packed(LZ4_compressBound(kPlainSize), 0);
    packed.resize(LZ4_compress_default(AsText(plain).data(), packed.data(), kPlainSize, packed.size()));
    std::string unpacked(kPlainSize, 0);
    const double theirs = SecondsPerCall([&] {
        benchmark::DoNotOptimize(LZ4_decompress_safe(packed.data(), unpacked.data(), packed.size(), kPlainSize));
    });

    // At 0.2, our decoder may take up to five times as long as liblz4.
    ReportAtLeast("decompress", theirs / ours, 0.2);
    return BenchmarkStatus();
}
