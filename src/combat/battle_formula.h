// The combat formulas that the client offers to scripts: a hit check, a critical-hit check and a damage formula over
// the two units' server properties and the ratios of their matchup. No compiled code calls them.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/list.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class GameSceneObj;
class IUnitObject;

// 1 to 5 are the elements wind, thunder, soil, water and fire.
enum SkillHurtType : int {
    SkillHurtType_Unknown = 0,
    SkillHurtType_1 = 1,
    SkillHurtType_2 = 2,
    SkillHurtType_3 = 3,
    SkillHurtType_4 = 4,
    SkillHurtType_5 = 5,
    SkillHurtType_6 = 6,
};

// Which ratios apply: the game data keys ending in 2 for the local player against an NPC, in 3 for an NPC against
// the local player, and none (0) otherwise.
enum class BattleMatchup { Other, RoleToNpc, NpcToRole };

// ---- The rules over values; a missing object reads every property as 0

// The ratio of the matchup under the key made of the stem and its digit.
float MatchupRatio(BattleMatchup matchup, std::string_view stem);
// Critical chance in percent, 0 to 100. A target without fighting capacity gives no capacity term.
float CritChance(const GameSceneObj* attacker, const GameSceneObj* target, BattleMatchup matchup);
// The fighting-capacity factor; 0 for a target without fighting capacity.
float CapacityFactor(const GameSceneObj* attacker, const GameSceneObj* target, BattleMatchup matchup);
// `hurtTypes` holds SkillHurtType values.
double Hurt(const GameSceneObj* attacker, const GameSceneObj* target, BattleMatchup matchup, float skillDamage,
            const List<int>& hurtTypes, bool crit);
// Truncates towards 0 and clamps to the 32-bit range; what is no number gives 0.
int32_t DamageToInt(double damage);

class BattleFormula {
public:
    // Always true.
    static bool IsHit(Ref<IUnitObject> attacker, Ref<IUnitObject> target);
    // Draws from 0 to 100 with the engine's random generator against GetCrit.
    static bool IsCrit(Ref<IUnitObject> attacker, Ref<IUnitObject> target);
    // The damage of a hit with `skillDamage`; `hurtTypes` holds SkillHurtType values. 0 outside the two matchups.
    static int GetHurt(Ref<IUnitObject> attacker, Ref<IUnitObject> target, float skillDamage, List<int> hurtTypes,
                       bool crit);

    static float GetCrit(Ref<IUnitObject> attacker, Ref<IUnitObject> target);
    static float GetCapacityFactor(Ref<IUnitObject> attacker, Ref<IUnitObject> target);
    static float GetHurtAddFactor(Ref<IUnitObject> attacker, Ref<IUnitObject> target);

    static BattleMatchup Matchup(Ref<IUnitObject> attacker, Ref<IUnitObject> target);
};

}  // namespace kage
