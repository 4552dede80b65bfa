// Digests, signatures and the text forms of bytes. Any thread may call these.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace kage {

enum class HashKind { Md5, Sha1, Sha256 };

Bytes Digest(HashKind kind, ByteView data);
Bytes Hmac(HashKind kind, ByteView key, ByteView message);
// Compares in a time that does not tell where two signatures differ.
bool SecretsEqual(ByteView left, ByteView right);
// Fit for keys.
Bytes SecureRandomBytes(size_t count);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteView data);
std::string Md5Hex(std::string_view text);
// Nothing if the file cannot be read. It is never held in memory whole.
std::optional<std::string> Md5HexOfFile(const std::filesystem::path& path);

// Lower case.
std::string ToHex(ByteView data);
// Either case; blanks between bytes are skipped. Nothing for any other text.
std::optional<Bytes> FromHex(std::string_view text);

// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView data);
// Blanks and line breaks are skipped. Nothing for any other text.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace kage
