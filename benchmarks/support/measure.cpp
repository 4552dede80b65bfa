/*
 * Replaces the program's global operator new and delete so that allocations pass a counter, and
 * reads that counter before and after a piece of work. Timing goes through Google Benchmark, with
 * a reporter that keeps the lowest time. Ratios checked against a target share one miss flag, so
 * ask for the exit status after the last report.
 */
#include "support/measure.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include <fmt/format.h>
#include <malloc.h>

namespace {

std::atomic<size_t> gAllocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace kage {
namespace {

constexpr int kSeries = 9;
constexpr double kSecondsPerSeries = 0.05;

bool gMissed = false;

struct BestTime final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean; only measured
            // series count.
            if (run.run_type != Run::RT_Iteration) continue;
            // The accumulated time covers the whole series: 0.05 s over 50,000 iterations gives 1
            // microsecond.
            seconds = std::min(seconds, run.cpu_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

void Report(std::string_view name, double ratio, std::string_view relation, double target, bool met) {
    fmt::print("{:<32} {:>8.2f} {}{:<6g} {}\n", name, ratio, relation, target, met ? "ok" : "MISS");
    // Sticky: a later "ok" does not clear an earlier miss.
    gMissed |= !met;
}

}  // namespace

double SecondsPerCall(const std::function<void()>& work) {
    const auto series = [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    benchmark::RegisterBenchmark("work", series)->MinTime(kSecondsPerSeries)->Repetitions(kSeries);
    BestTime best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // The registered lambda refers to `work`, and the next call would run it again.
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

size_t AllocationsIn(const std::function<void()>& work) {
    const size_t before = gAllocations;
    work();
    return gAllocations - before;
}

size_t HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps separately are counted only in hblkhd.
    return heap.uordblks + heap.hblkhd;
}

void ReportAtMost(std::string_view name, double ratio, double target) {
    Report(name, ratio, "<=", target, ratio <= target);
}

void ReportAtLeast(std::string_view name, double ratio, double target) {
    // Compares the unrounded ratio: 1.499 against 1.5 prints as 1.50 yet misses, as does NaN.
    Report(name, ratio, ">=", target, ratio >= target);
}

int BenchmarkStatus() { return gMissed ? EXIT_FAILURE : EXIT_SUCCESS; }

}  // namespace kage
