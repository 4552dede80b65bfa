/*
 * Hands out one service object, made on first use, whose reset writes straight to the static
 * counters of skill effects and buff effects.
 */
#include "combat/effect_counts.h"

#include "combat/buff.h"
#include "fx/skill_effect.h"
#include "resources/services/effect_counts.h"

namespace kage {
namespace {

class LiveCounts final : public EffectCountService {
public:
    void ResetLiveCounts() override {
        ISkillEffect::CurrentEffectIndex = 0;
        IBuff::mCurrentBuffEffectIndex = 0;
    }
};

}  // namespace

EffectCountService& LiveEffectCounts() {
    static LiveCounts counts;
    return counts;
}

}  // namespace kage
