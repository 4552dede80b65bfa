/*
 * Computes digests, HMACs and random bytes with OpenSSL, and converts bytes to and from
 * hexadecimal and Base64. Failures of the library pass through Require and become an Error,
 * whereas unreadable files and malformed text give an empty optional.
 */
#include "base/hash.h"

#include <charconv>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "base/errors.h"

namespace kage {
namespace {

const EVP_MD* Algorithm(HashKind kind) {
    if (kind == HashKind::Md5) return EVP_md5();
    return kind == HashKind::Sha1 ? EVP_sha1() : EVP_sha256();
}

// The library writes a whole digest without being told the room there is, so the buffer must have
// the algorithm's size: 16, 20 or 32 bytes.
Bytes RoomForDigest(HashKind kind) { return Bytes(EVP_MD_get_size(Algorithm(kind))); }

void Require(bool succeeded) {
    if (!succeeded) throw Error("The system's cryptography library failed");
}

bool IsBlank(char character) { return character == ' ' || (character >= '\t' && character <= '\r'); }

}  // namespace

Bytes Digest(HashKind kind, ByteView data) {
    Bytes digest = RoomForDigest(kind);
    Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, Algorithm(kind), nullptr));
    return digest;
}

Bytes Hmac(HashKind kind, ByteView key, ByteView message) {
    Bytes digest = RoomForDigest(kind);
    // To the library a null key is "the last one", not an empty one.
    const void* keyData = key.empty() ? static_cast<const void*>("") : key.data();
    Require(HMAC(Algorithm(kind), keyData, static_cast<int>(key.size()), message.data(), message.size(), digest.data(),
                 nullptr));
    return digest;
}

bool SecretsEqual(ByteView left, ByteView right) {
    // Lengths are compared first because CRYPTO_memcmp reads the same count from both sides. Its
    // time depends on that count, not on the content.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

std::string Md5Hex(ByteView data) { return ToHex(Digest(HashKind::Md5, data)); }

std::string Md5Hex(std::string_view text) { return Md5Hex(AsBytes(text)); }

std::optional<std::string> Md5HexOfFile(const std::filesystem::path& path) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Require(context && EVP_DigestInit(context.get(), EVP_md5()));
    std::ifstream file(path, std::ios::binary);
    char chunk[64 * 1024];
    // The last read usually comes up short and sets both eof and fail, but gcount still tells how
    // many bytes to add. A file that did not open skips the loop without eof and so yields
    // nothing.
    while (file) {
        file.read(chunk, sizeof chunk);
        Require(EVP_DigestUpdate(context.get(), chunk, file.gcount()));
    }
    if (!file.eof()) return std::nullopt;
    Bytes digest = RoomForDigest(HashKind::Md5);
    Require(EVP_DigestFinal(context.get(), digest.data(), nullptr));
    return ToHex(digest);
}

std::string ToHex(ByteView data) { return fmt::format("{:02x}", fmt::join(data, "")); }

std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes;
    while (!text.empty()) {
        if (IsBlank(text.front())) {
            text.remove_prefix(1);
            continue;
        }
        if (text.size() < 2) return std::nullopt;
        const char* end = text.data() + 2;
        // Both characters must be digits: for "4g" parsing stops after the "4", short of `end`,
        // and the text is refused. A blank inside a pair is refused the same way.
        if (std::from_chars(text.data(), end, bytes.emplace_back(), 16).ptr != end) return std::nullopt;
        text.remove_prefix(2);
    }
    return bytes;
}

std::string ToBase64(ByteView data) {
    // Each group of up to 3 bytes takes 4 characters, so 5 bytes give (5 + 2) / 3 * 4 = 8. The
    // library also writes a closing NUL, which falls on the string's own terminator.
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), data.data(), static_cast<int>(data.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, IsBlank);
    // The library reads "=" as a zero wherever it stands.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Padding is counted from the first "=" to the end. "QQ==" has 2 and passes; "Q=Q=" counts 3
    // and "QQ=Q" does not end in "=", so both are refused.
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;
    Bytes bytes(digits.size() / 4 * 3);
    const int count = EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
    if (count != std::ssize(bytes)) return std::nullopt;
    // The library counts padding as decoded bytes: "QQ==" gives 3, of which the 2 for padding are
    // cut off here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace kage
