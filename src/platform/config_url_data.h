// The paths of the web services.
#pragma once

#include <string>
#include <string_view>

namespace kage {

class ConfigUrlData {
public:
    static void Init();
    static std::string GetData(std::string_view key);
};

}  // namespace kage
