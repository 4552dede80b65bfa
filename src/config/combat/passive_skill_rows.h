// Passive skills, what they modify, and the effects that a skill gains with its level.
#pragma once

#include <cstdint>
#include <string>

namespace kage {

struct SkillPSEffect {
    int64_t Id = 0;
    std::string Script;
    std::string Effect;
};

struct PassiveSkillInfo {
    int64_t Id = 0;
    int16_t Level = 0;
    // The id of a SkillModifyInfo.
    std::string SkillModify;
};

struct SkillModifyInfo {
    int64_t Id = 0;
    int64_t EffectSkillId = 0;
    int EffectType = 0;
    int EffectCalType = 0;
    int EffectValue = 0;
};

}  // namespace kage
