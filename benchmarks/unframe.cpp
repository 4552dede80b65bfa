// Unframing random payloads, block by block as the socket hands them over, goes at least a fifth as fast as copying
// the same bytes.
//
// The aim is a rate against the memory's, and the copy's rate is the machine's, not the code's: a core of the
// reference machine, unloaded, copies a warm megabyte at `kReferenceCopyBytesASecond`. So the unframing alone is
// counted in instructions under callgrind, in a run of its own (`bench_unframe --count` unframes the stream in
// `CountedUnframing`), and its time is taken as those instructions at the reference machine's rate: work done, which
// load does not change, where a timed copy shares the memory with whatever else runs and moves with it by a third.
// The two timed in turn are printed beside it for information.
#include <cstring>
#include <optional>
#include <random>
#include <string_view>

#include <fmt/format.h>

#include "net/transport/async_event.h"
#include "net/transport/framing.h"
#include "support/measure.h"
#include "support/turns.h"

namespace kage {
namespace {

constexpr size_t kBlockSize = AsyncEvent::ASYNCRECVBUF_LENGTH;
constexpr size_t kStreamSize = 256 * kBlockSize;
// The quickest of many rounds of std::memcpy of the stream into a buffer of its own, both warm.
constexpr double kReferenceCopyBytesASecond = 37e9;

// Frames of random payloads, each of 1 to 2048 bytes, filling the stream.
Bytes Stream() {
    std::mt19937 random(1);
    Bytes stream;
    while (stream.size() < kStreamSize) {
        Bytes message(1 + random() % 2048);
        for (uint8_t& byte : message) byte = static_cast<uint8_t>(random());
        AppendFrame(stream, message);
    }
    return stream;
}

void Unframe(FrameReader& reader, const Bytes& stream) {
    reader.Reset();
    for (size_t start = 0; start < kStreamSize; start += kBlockSize) {
        ByteView block = ByteView(stream).subspan(start, kBlockSize);
        while (const auto frame = reader.Next(block)) benchmark::DoNotOptimize(frame->message.data());
    }
}

// The unframing counted; kept out of line so that the instruction counter can tell it apart.
[[gnu::noinline]] void CountedUnframing(FrameReader& reader, const Bytes& stream) { Unframe(reader, stream); }

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    const Bytes stream = Stream();
    FrameReader reader;
    // `--count` unframes the stream once to warm up, and then again alone for the instruction counter.
    if (argc == 2 && std::string_view(argv[1]) == "--count") {
        Unframe(reader, stream);
        CountedUnframing(reader, stream);
        return 0;
    }

    const std::optional<double> counted = CountedInstructions("CountedUnframing", {"--count"});
    if (!counted) return 1;
    const double copySeconds = kStreamSize / kReferenceCopyBytesASecond;
    const double unframeSeconds = *counted / kReferenceInstructionsASecond;

    Bytes copy(kStreamSize);
    const auto copying = [&] {
        std::memcpy(copy.data(), stream.data(), kStreamSize);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    };
    // The two take turns, so that both meet the same load.
    const Turns timed = InTurn([&] { Unframe(reader, stream); }, copying);
    fmt::print(stderr,
               "unframe: {:.2f} instructions a byte, {:.0f} us a megabyte at the reference rate against {:.0f} us "
               "copied; timed, {:.0f} us and {:.0f} us (ratio {:.2f} in turn, for information)\n",
               *counted / kStreamSize, unframeSeconds * 1e6, copySeconds * 1e6, Median(timed.first) * 1e6,
               Median(timed.second) * 1e6,
               timed.Median([](double unframing, double copying) { return copying / unframing; }));
    ReportAtLeast("unframe", copySeconds / unframeSeconds, 0.2);
    return BenchmarkStatus();
}
