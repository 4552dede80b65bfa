// Builds and signs the requests to the game's own web services.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/map.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class WebRequest;

struct Define {
    struct HttpService {
        static constexpr std::string_view HTTP = "HTTP";
        static constexpr std::string_view HTTPS = "HTTPS";
    };
    struct EncodeURI {
        static constexpr std::string_view MD5 = "MD5";
        static constexpr std::string_view BASE64 = "BASE64";
    };
};

// A request gains a nonce, "kotrelrand", and "kotrelverf", the digest of `vertify`, the nonce and the key.
class SafeHttpManager : public Tracked {
public:
    static SafeHttpManager& Instance();
    // Does nothing while the scene holds an object named "SafeHttp".
    void Init(std::string_view cerPKey, std::string_view deviceId, bool suportHTTPS, bool vertifyCert);

    // Both give a request that is not yet sent. The time-out is in seconds; 0 or less means none.
    Shared<WebRequest> Post(std::string_view uri, std::string_view vertify, Map<std::string, std::string> form,
                            int timeout, std::string_view encode) const;
    // `uri` must hold a query, with its values already percent-encoded.
    Shared<WebRequest> Get(std::string_view uri, std::string_view vertify, int timeout, std::string_view encode) const;

    // Whatever these two say, a certificate with an error is refused.
    bool SuportHTTPS = false;
    bool VertifyCert = false;
    // The key that the servers share.
    std::string CerPKey;
    std::string DeviceUID;

private:
    struct Signature {
        std::string nonce;
        std::string digest;
    };

    Signature Sign(std::string_view text, std::string_view encode) const;
};

class SafeHttpTool {
public:
    // A fresh nonce, made of the device's id, the time and chance.
    static int64_t GetDeviceIdentity(std::string_view deviceId);
    // In lower-case hexadecimal.
    static std::string GetMd5ByStr(std::string_view text);
    static std::string GetMd5ByBytes(ByteView bytes);
    // Despite its name the MD5 of any text but the empty one, which is what the servers compare.
    static std::string GetBase64ByStr(std::string_view text);
    static std::string GetBase64Bytes(ByteView bytes);
};

}  // namespace kage
