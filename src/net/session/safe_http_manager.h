// Builds and signs the requests to the game's own web services.
#pragma once

#include <string_view>

#include "base/ref.h"

namespace kage {

class SafeHttpManager : public Tracked {
public:
    static SafeHttpManager& Instance();
    void Init(std::string_view cerPKey, std::string_view deviceId, bool suportHTTPS, bool vertifyCert);
};

}  // namespace kage
