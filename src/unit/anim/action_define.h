// The names of the animator's states, by which every system plays a unit's actions.
#pragma once

#include <string_view>

namespace kage {

class ActionDefine {
public:
    static constexpr std::string_view GetHitGroundLay = "GetHitGroundLay";
};

}  // namespace kage
