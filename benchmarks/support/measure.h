// What the benchmarks share. Each compares two things within one run, so its result does not depend on the machine.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include <benchmark/benchmark.h>

namespace kage {

// The processor time of one call of `work`: the best of several series. Give it at least a microsecond to do.
double SecondsPerCall(const std::function<void()>& work);

// How often `work` calls operator new.
size_t AllocationsIn(const std::function<void()>& work);

// The bytes that the heap has handed out and not got back.
size_t HeapBytesInUse();

// Each prints the row "name ratio target ok|MISS".
void ReportAtMost(std::string_view name, double ratio, double target);
void ReportAtLeast(std::string_view name, double ratio, double target);

// For main to return: non-zero after a miss.
int BenchmarkStatus();

}  // namespace kage
