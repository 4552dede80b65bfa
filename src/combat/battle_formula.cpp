/*
 * Turns two units' properties and the configured ratios into a critical chance, a damage number
 * and capacity factors. The BattleFormula methods take units, work out their matchup and data
 * objects, and hand these to the free functions, which do the arithmetic. Nothing is kept between
 * calls, so they may come in any order, and only IsCrit draws a random number. A pair outside the
 * two matchups gets ratio 0, which removes the capacity term and brings the damage to 0.
 */
#include "combat/battle_formula.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "base/numbers.h"
#include "config/core/game_data.h"
#include "engine/core/random.h"
#include "net/model/game_scene_obj.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// CritChance clamps to this value and IsCrit draws up to it, so both must stay on the same percent
// scale.
constexpr float kFullChance = 100;
constexpr float kCritBase = 1.5f;
constexpr int kDefenceLevelWeight = 50;

// The property read from the attacker and the one read from the target for the same element.
struct Element {
    std::string_view attack;
    std::string_view defence;
};
// By SkillHurtType 1 to 5.
constexpr std::array<Element, 5> kElements{{{"WindAtk", "WindDef"},
                                            {"ThunderAtk", "ThunderDef"},
                                            {"SoilAtk", "SoilDef"},
                                            {"WaterAtk", "WaterDef"},
                                            {"FireAtk", "FireDef"}}};

int Prop(const GameSceneObj* object, std::string_view name) { return object ? object->QueryPropInt(name) : 0; }

// x × 100 × (a − t) ÷ t over the fighting capacities, 0 without a target capacity.
float CapacityTerm(const GameSceneObj* attacker, const GameSceneObj* target, float ratio) {
    // With ratio 0.5, an attacker at 1100 and a target at 1000 the result is 0.5 × 100 × 100 ÷
    // 1000 = 5; a weaker attacker gives a negative term.
    const int targetCapacity = Prop(target, "FightingCapacity");
    if (targetCapacity <= 0) return 0;
    const int gap = Prop(attacker, "FightingCapacity") - targetCapacity;
    return ratio * 100 * static_cast<float>(gap) / static_cast<float>(targetCapacity);
}

const GameSceneObj* Data(const Ref<IUnitObject>& unit) { return unit ? unit->DataObject.Get() : nullptr; }

}  // namespace

float MatchupRatio(BattleMatchup matchup, std::string_view stem) {
    if (matchup == BattleMatchup::Other) return 0;
    // The stem "CriStaticRatio" becomes "CriStaticRatio2" for RoleToNpc and "CriStaticRatio3" for
    // NpcToRole.
    const std::string key = std::string(stem) + (matchup == BattleMatchup::RoleToNpc ? "2" : "3");
    return FloatOr(GameData::GetGameData(key).value_or(""));
}

float CritChance(const GameSceneObj* attacker, const GameSceneObj* target, BattleMatchup matchup) {
    // The added 1 keeps the plain crit points when the capacity term is 0. A term of 0.2 with 50
    // points left after the target's defence gives 1.2 × 50 = 60 percent.
    const float factor = CapacityTerm(attacker, target, MatchupRatio(matchup, "CriStaticRatio")) + 1;
    const int crit =
        Prop(attacker, "Cri") + Prop(attacker, "CritAdd") - Prop(target, "CriDef") - Prop(target, "CriDefAdd");
    return std::clamp(factor * static_cast<float>(crit), 0.0f, kFullChance);
}

float CapacityFactor(const GameSceneObj* attacker, const GameSceneObj* target, BattleMatchup matchup) {
    return CapacityTerm(attacker, target, MatchupRatio(matchup, "FPSuppressRatio"));
}

double Hurt(const GameSceneObj* attacker, const GameSceneObj* target, BattleMatchup matchup, float skillDamage,
            const List<int>& hurtTypes, bool crit) {
    const double level = Prop(target, "Level");
    const double defence = Prop(target, "Def") + Prop(target, "DefAdd");
    // Defence takes off the share defence ÷ shield, which shrinks as the target's level grows.
    // Defence 300 at level 5 gives a shield of 300 + 250 + 50 = 600, so half the damage stays. A
    // shield of 0 is caught below before the division.
    const double shield = defence + kDefenceLevelWeight * level + kDefenceLevelWeight;
    double hurt = MatchupRatio(matchup, "DamageAddRatio") * (1 - (shield == 0 ? 0 : defence / shield)) * skillDamage;
    // CritAdd counts as percent on top of the base: 50 gives 0.5 + 1.5, double damage.
    if (crit) hurt *= Prop(attacker, "CritAdd") / 100.0 + kCritBase;
    hurt *= 1 + CapacityFactor(attacker, target, matchup);

    double bonus = 0;
    int attack = 0;
    int resist = 0;
    // An empty list skips the loop, so the division by its count is never reached and the bonus
    // stays 0.
    for (const int type : hurtTypes) {
        if (type >= SkillHurtType_1 && type <= SkillHurtType_5) {
            const Element& element = kElements[type - SkillHurtType_1];
            attack = Prop(attacker, element.attack);
            resist = Prop(target, element.defence);
        }
        // Each type weighs the same. Two types with attack leads of 40 and 20 add 0.2 and 0.1, so
        // the damage grows by 30 percent.
        bonus += (1.0 / hurtTypes.Count()) * (attack - resist) / 100.0;
    }
    return hurt * (1 + bonus);
}

int32_t DamageToInt(double damage) {
    // Converting NaN or an out-of-range double to an integer is undefined in C++, so both cases
    // are settled before the cast; -3.7 becomes -3.
    if (std::isnan(damage)) return 0;
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(damage), kLowest, kHighest));
}

BattleMatchup BattleFormula::Matchup(Ref<IUnitObject> attacker, Ref<IUnitObject> target) {
    // Both sides must fit, so two players or two NPCs fall through to Other.
    if (attacker.As<RoleObject>() && target.As<NpcObject>()) return BattleMatchup::RoleToNpc;
    if (attacker.As<NpcObject>() && target.As<RoleObject>()) return BattleMatchup::NpcToRole;
    return BattleMatchup::Other;
}

bool BattleFormula::IsHit(Ref<IUnitObject>, Ref<IUnitObject>) { return true; }

bool BattleFormula::IsCrit(Ref<IUnitObject> attacker, Ref<IUnitObject> target) {
    return Random::Range(0.0f, kFullChance) <= GetCrit(attacker, target);
}

int BattleFormula::GetHurt(Ref<IUnitObject> attacker, Ref<IUnitObject> target, float skillDamage, List<int> hurtTypes,
                           bool crit) {
    return DamageToInt(Hurt(Data(attacker), Data(target), Matchup(attacker, target), skillDamage, hurtTypes, crit));
}

float BattleFormula::GetCrit(Ref<IUnitObject> attacker, Ref<IUnitObject> target) {
    return CritChance(Data(attacker), Data(target), Matchup(attacker, target));
}

float BattleFormula::GetCapacityFactor(Ref<IUnitObject> attacker, Ref<IUnitObject> target) {
    return CapacityFactor(Data(attacker), Data(target), Matchup(attacker, target));
}

float BattleFormula::GetHurtAddFactor(Ref<IUnitObject> attacker, Ref<IUnitObject> target) {
    return MatchupRatio(Matchup(attacker, target), "DamageAddRatio");
}

}  // namespace kage
