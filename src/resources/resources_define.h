// The roots from which every loader forms its logical paths. Scripts may overwrite them.
#pragma once

#include <string>

namespace kage {

class ResourcesDefine {
public:
    static inline std::string mConfigPath = "Config/";
    static inline std::string mChannelConfigPath = "Config/Channel/";
};

}  // namespace kage
