// Unframing random payloads, block by block as the socket hands them over, against copying the same bytes.
#include <cstring>
#include <random>

#include "net/transport/async_event.h"
#include "net/transport/framing.h"
#include "support/measure.h"
#include "support/turns.h"

using namespace kage;

int main() {
    constexpr size_t kBlockSize = AsyncEvent::ASYNCRECVBUF_LENGTH;
    constexpr size_t kStreamSize = 256 * kBlockSize;

    std::mt19937 random(1);
    Bytes stream;
    while (stream.size() < kStreamSize) {
        Bytes message(1 + random() % 2048);
        for (uint8_t& byte : message) byte = static_cast<uint8_t>(random());
        AppendFrame(stream, message);
    }

    FrameReader reader;
    const auto unframing = [&] {
        reader.Reset();
        for (size_t start = 0; start < kStreamSize; start += kBlockSize) {
            ByteView block = ByteView(stream).subspan(start, kBlockSize);
            while (const auto frame = reader.Next(block)) benchmark::DoNotOptimize(frame->message.data());
        }
    };

    Bytes copy(kStreamSize);
    const auto copying = [&] {
        std::memcpy(copy.data(), stream.data(), kStreamSize);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    };

    // The two take turns, so that both meet the same load.
    const Turns timed = InTurn(unframing, copying);
    ReportAtLeast("unframe", timed.Median([](double unframing, double copying) { return copying / unframing; }), 0.2);
    return BenchmarkStatus();
}
