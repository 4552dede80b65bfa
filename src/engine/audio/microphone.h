// The sound input.
#pragma once

#include <cstdint>
#include <vector>

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

// It records for as long as it lives.
class NO_SCRIPT Microphone {
public:
    static constexpr int kSampleRate = 16000;

    // The default device; nothing if there is none.
    static Shared<Microphone> Open();
    virtual ~Microphone() = default;

    // The mono samples since the last call. The device holds only a few seconds of them.
    virtual std::vector<int16_t> Take() = 0;
};

}  // namespace kage
