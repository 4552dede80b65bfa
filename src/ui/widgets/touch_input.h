// The named axes of the on-screen controls.
#pragma once

#include <string_view>

namespace kage {

class TouchInput {
public:
    static float GetAxis(std::string_view name);
};

}  // namespace kage
