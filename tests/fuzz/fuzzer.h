// What a fuzzer is made of: it defines Fuzz, and states what must hold with Check.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "base/bytes.h"

namespace kage {

void Fuzz(ByteView input);

inline void Check(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "It is not true that %s\n", claim);
    std::abort();
}

}  // namespace kage

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kage::Fuzz({data, size});
    return 0;
}
