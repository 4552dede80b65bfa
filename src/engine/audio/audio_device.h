// The sound output. Without one, sounds keep their state and their timing and are only not heard.
#pragma once

#include <cstdint>
#include <vector>

#include "base/annotations.h"

namespace kage {

// There is one at a time. Sounds started while it lives are heard through it.
class NO_SCRIPT AudioDevice {
public:
    enum class Kind {
        Speakers,
        // Mixes only when Listen asks, so that a test can hear.
        Loopback,
    };
    static constexpr int kLoopbackRate = 44100;

    // A device that cannot be opened is a warning in the log.
    explicit AudioDevice(Kind kind = Kind::Speakers);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const;
    // The next `frames` of a loopback device, left and right interleaved.
    std::vector<int16_t> Listen(int frames);
};

}  // namespace kage
