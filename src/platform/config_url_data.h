// The paths of the web services.
#pragma once

namespace kage {

class ConfigUrlData {
public:
    static void Init();
};

}  // namespace kage
