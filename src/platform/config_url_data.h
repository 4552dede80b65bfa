// The paths of the web services. An address is the remote configuration's value, followed by this table's.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "base/map.h"

namespace kage {

class ConfigUrlData {
public:
    static void Init();
    static void LoadUrlDataComplete(const Any& o, const Any& obj);
    // Empty for a key that is not there, or not yet.
    static std::string GetData(std::string_view key) { return sUrls.Get(key); }

private:
    static inline Map<std::string, std::string> sUrls;
};

}  // namespace kage
