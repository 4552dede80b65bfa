/*
 * Seals and opens through one routine, Transform, which runs the same OpenSSL steps in either
 * direction. Nonce, body and tag lie end to end, and the body is as long as the plain text, so 5
 * bytes seal to 12 + 5 + 16 = 33. A failure makes Seal throw, while Unseal gives nothing.
 */
#include "base/cipher.h"

#include <memory>

#include <openssl/evp.h>

#include "base/errors.h"
#include "base/hash.h"

namespace kage {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

// Encrypting writes the tag; decrypting checks it.
bool Transform(Direction direction, ByteView key, const uint8_t* nonce, ByteView input, uint8_t* output, uint8_t* tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypt = direction == Direction::Encrypt;
    int count = 0;
    // The order matters: the key's length is checked before OpenSSL reads 32 bytes from its
    // pointer, the expected tag is set before EVP_CipherFinal compares it, and a new tag exists
    // only after that call.
    return context && key.size() == kCipherKeySize &&
           EVP_CipherInit(context, EVP_aes_256_gcm(), key.data(), nonce, encrypt) &&
           (input.empty() || EVP_CipherUpdate(context, output, &count, input.data(), static_cast<int>(input.size()))) &&
           (encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag)) &&
           EVP_CipherFinal(context, output + count, &count) &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag));
}

}  // namespace

Bytes Seal(ByteView key, ByteView plain) {
    Bytes sealed = SecureRandomBytes(kNonceSize);
    sealed.resize(kNonceSize + plain.size() + kTagSize);
    uint8_t* body = sealed.data() + kNonceSize;
    if (!Transform(Direction::Encrypt, key, sealed.data(), plain, body, body + plain.size())) {
        throw Error("Encryption failed");
    }
    return sealed;
}

std::optional<Bytes> Unseal(ByteView key, ByteView sealed) {
    // Without this the subtraction below would wrap around to a huge length.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const ByteView body = sealed.subspan(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    Bytes tag(body.end(), sealed.end());
    Bytes plain(body.size());
    // The text is written before the tag is checked, so on failure it must not leave this
    // function.
    if (!Transform(Direction::Decrypt, key, sealed.data(), body, plain.data(), tag.data())) return std::nullopt;
    return plain;
}

}  // namespace kage
