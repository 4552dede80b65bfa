// Authenticated encryption (AES-256-GCM). A sealed text is a random nonce, the cipher text and the tag.
#pragma once

#include <optional>

#include "base/bytes.h"

namespace kage {

inline constexpr size_t kCipherKeySize = 32;

Bytes Seal(ByteView key, ByteView plain);
// Nothing if the key is another or a single bit was changed.
std::optional<Bytes> Unseal(ByteView key, ByteView sealed);

}  // namespace kage
