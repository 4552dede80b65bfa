/*
 * Signs HTTP requests and sends them. Init has to come first, as it stores the key and the device
 * id. Post and Get then hand their text to Sign, which makes a nonce from the device id, the clock
 * and random numbers, and digests text, nonce and key together. Nonce and digest travel with the
 * request, as form fields in Post and at the end of the address in Get.
 */
#include "net/session/safe_http_manager.h"

#include <cstdlib>

#include <fmt/format.h>

#include "base/hash.h"
#include "base/numbers.h"
#include "common/unix_time.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/web_request.h"

namespace kage {
namespace {

constexpr std::string_view kNonceName = "kotrelrand";
constexpr std::string_view kDigestName = "kotrelverf";

// Unsigned arithmetic lets the hash of a long text wrap round with a defined result. The text "ab"
// gives 97 * 31 + 98 = 3105.
int32_t HashOf(std::string_view text) {
    uint32_t hash = 0;
    for (const uint8_t byte : text) hash = hash * 31 + byte;
    return static_cast<int32_t>(hash);
}

}  // namespace

SafeHttpManager& SafeHttpManager::Instance() {
    static SafeHttpManager client;
    return client;
}

void SafeHttpManager::Init(std::string_view cerPKey, std::string_view deviceId, bool suportHTTPS, bool vertifyCert) {
    // Once an object of this name exists, a call changes nothing and the settings keep their
    // values.
    if (SceneObject::Find("SafeHttp")) return;
    CerPKey = cerPKey;
    DeviceUID = deviceId;
    SuportHTTPS = suportHTTPS;
    VertifyCert = vertifyCert;
}

Shared<WebRequest> SafeHttpManager::Post(std::string_view uri, std::string_view vertify,
                                         Map<std::string, std::string> form, int timeout,
                                         std::string_view encode) const {
    const auto [nonce, digest] = Sign(vertify, encode);
    if (!form.TryAdd(kNonceName, nonce) || !form.TryAdd(kDigestName, digest)) throw Error("The form is already signed");
    return WebRequest::PostForm(std::string(uri), form, static_cast<float>(timeout));
}

Shared<WebRequest> SafeHttpManager::Get(std::string_view uri, std::string_view vertify, int timeout,
                                        std::string_view encode) const {
    const auto [nonce, digest] = Sign(vertify, encode);
    // The pairs are joined on with an ampersand, so the address must already have a query.
    return WebRequest::Get(fmt::format("{}&{}={}&{}={}", uri, kNonceName, nonce, kDigestName, digest),
                           static_cast<float>(timeout));
}

SafeHttpManager::Signature SafeHttpManager::Sign(std::string_view text, std::string_view encode) const {
    const std::string nonce = std::to_string(SafeHttpTool::GetDeviceIdentity(DeviceUID));
    const std::string whole = fmt::format("{}{}{}", text, nonce, CerPKey);
    return {nonce,
            encode == Define::EncodeURI::MD5 ? SafeHttpTool::GetMd5ByStr(whole) : SafeHttpTool::GetBase64ByStr(whole)};
}

int64_t SafeHttpTool::GetDeviceIdentity(std::string_view deviceId) {
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    int64_t device = std::abs(int64_t{HashOf(deviceId)});
    if (device <= 9) device = Random::Range(11, 10000);
    // With 42 left of the seconds and 7 drawn, a device number of 3105 gives 3105427; the parts
    // are not padded.
    const int64_t second = std::abs(Truncate<int64_t>(UnixSeconds()) % 1000);
    // At most 17 digits, so it always fits.
    return ParseInt64(fmt::format("{}{}{}", device, second, Random::Range(0, 10000)));
}

std::string SafeHttpTool::GetMd5ByStr(std::string_view text) { return Md5Hex(text); }

std::string SafeHttpTool::GetMd5ByBytes(ByteView bytes) { return Md5Hex(bytes); }

std::string SafeHttpTool::GetBase64ByStr(std::string_view text) { return text.empty() ? "" : Md5Hex(text); }

std::string SafeHttpTool::GetBase64Bytes(ByteView bytes) { return ToBase64(bytes); }

}  // namespace kage
