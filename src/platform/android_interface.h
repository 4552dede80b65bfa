// The calls into the Android host's plug-in.
#pragma once

#include <string>

namespace kage {

class AndroidInterface {
public:
    static std::string GetDeviceLanguage();
};

}  // namespace kage
