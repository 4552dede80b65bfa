// The names of a unit's nine logical states. Each value is its own name, and states are compared by it exactly.
#pragma once

#include <string_view>

namespace kage {

struct FSMDefine {
    static constexpr std::string_view FSMSTATE_IDLE = "FSMSTATE_IDLE";
    static constexpr std::string_view FSMSTATE_RUN = "FSMSTATE_RUN";
    static constexpr std::string_view FSMSTATE_ACT = "FSMSTATE_ACT";
    static constexpr std::string_view FSMSTATE_CS = "FSMSTATE_CS";
    static constexpr std::string_view FSMSTATE_ATTACK = "FSMSTATE_ATTACK";
    static constexpr std::string_view FSMSTATE_SKILL = "FSMSTATE_SKILL";
    static constexpr std::string_view FSMSTATE_HURT = "FSMSTATE_HURT";
    static constexpr std::string_view FSMSTATE_BUFF = "FSMSTATE_BUFF";
    static constexpr std::string_view FSMSTATE_JUMP = "FSMSTATE_JUMP";
};

}  // namespace kage
