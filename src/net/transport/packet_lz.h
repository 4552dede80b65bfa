// Decompresses the blocks of the server's compressed messages; docs/protocol.md has the format.
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/errors.h"

namespace kage {

struct NO_SCRIPT MalformedMessage : Error {
    using Error::Error;
};

// A `message` is an id byte and then one block. A block that is cut short or contradicts itself throws
// MalformedMessage; nothing outside the message is ever read.
struct PacketLZ {
    static uint32_t sizeDecompressed(ByteView message);
    // The id byte and then the plain bytes.
    static Bytes decompress(ByteView message);
    // The same, at the start of `buffer`, which grows as needed and never shrinks.
    NO_SCRIPT static std::span<uint8_t> DecompressInto(ByteView message, Bytes& buffer);
};

}  // namespace kage
