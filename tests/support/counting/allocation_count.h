// Counts every operator new of a test program that links the counting_new library (a folder.cmake says so), to show
// that a warm frame or a search allocates nothing.
#pragma once

#include <cstddef>

namespace kage {

// The number of operator new calls of this program so far.
size_t AllocationCount();

// How many operator new calls `work` made.
template <class Work>
size_t AllocationsIn(Work&& work) {
    const size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace kage
