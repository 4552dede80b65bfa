// The scripts' combat formulas over unit properties and matchup ratios.
#include "combat/battle_formula.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "config/core/game_data.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "support/engine/engine_test.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Checks the damage, crit and capacity formulas with one player and one NPC: a test fills in the
// properties it needs and compares the result with a number worked out by hand. The ratios come
// from a static table of strings that the fixture fills before each test and empties afterwards.
// Properties stay on the units between calls, so later steps of a test build on earlier ones.
// DamageToInt needs neither units nor table and is tested alone.
class Formulas : public EngineTest {
protected:
    Formulas() {
        mRole->DataObject = MakeShared<GameSceneObj>();
        mNpc->DataObject = MakeShared<GameSceneObj>();
        GameData::mGameDataDic.Set("DamageAddRatio2", "1");
        GameData::mGameDataDic.Set("DamageAddRatio3", "2");
        GameData::mGameDataDic.Set("CriStaticRatio2", "0.01");
        GameData::mGameDataDic.Set("FPSuppressRatio2", "0.005");
    }
    ~Formulas() override { GameData::mGameDataDic.Clear(); }

    // Writes only the names listed; a property left out keeps its earlier value, which the
    // capacity test relies on when it changes one number at a time.
    static void Set(const Ref<IUnitObject>& unit, std::initializer_list<std::pair<std::string_view, int>> props) {
        for (const auto& [name, value] : props) unit->DataObject->UpdateProperty(name, Var(VarType::Int, value));
    }

    Ref<RoleObject> mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
    Ref<NpcObject> mNpc = SceneObject::Create("Npc")->AddComponent<NpcObject>();
};

TEST_F(Formulas, DamageFollowsDefenceCritAndElements) {
    Set(mNpc, {{"Level", 9}, {"Def", 400}, {"DefAdd", 100}, {"WindDef", 50}, {"FireDef", 100}});
    Set(mRole, {{"WindAtk", 150}, {"FireAtk", 100}, {"CritAdd", 50}});

    // With the ratio of 1 the base is 1000 × 0.5 = 500. A list holding SkillHurtType_1 gives 1.5
    // times that, whether it stands first or last; types 5 and 6 together add nothing at these
    // properties, and a crit doubles the base.
    struct Case {
        List<int> types;
        bool crit;
        int hurt;
    };
    // Defence 500 against 50 × 9 + 50: half of 1000 goes through.
    for (const auto& [types, crit, hurt] : std::initializer_list<Case>{
             {{}, false, 500},
             {{SkillHurtType_1, SkillHurtType_5}, false, 750},
             {{SkillHurtType_6, SkillHurtType_1}, false, 750},
             {{SkillHurtType_5, SkillHurtType_6}, false, 500},
             {{}, true, 1000},
         }) {
        EXPECT_EQ(BattleFormula::GetHurt(mRole, mNpc, 1000, types, crit), hurt) << types.Count() << crit;
    }
    // The other way round takes the ratio of 3; other pairs have none.
    EXPECT_EQ(BattleFormula::GetHurt(mNpc, mRole, 1000, {}, false), 2000);
    EXPECT_EQ(BattleFormula::GetHurt(mNpc, mNpc, 1000, {}, false), 0);
    // Null units are accepted: the damage is 0, yet the hit check answers true.
    EXPECT_EQ(BattleFormula::GetHurt({}, {}, 1000, {}, false), 0);
    EXPECT_TRUE(BattleFormula::IsHit({}, {}));
}

TEST_F(Formulas, CapacityTermsVanishWithoutATargetCapacity) {
    Set(mRole, {{"Cri", 30}, {"CritAdd", 10}, {"FightingCapacity", 2000}});
    Set(mNpc, {{"CriDef", 5}, {"CriDefAdd", 5}, {"FightingCapacity", 2000}});
    // 30 + 10 - 5 - 5 = 30, and equal capacities add nothing to it.
    EXPECT_FLOAT_EQ(BattleFormula::GetCrit(mRole, mNpc), 30);
    EXPECT_FLOAT_EQ(BattleFormula::GetCapacityFactor(mRole, mNpc), 0);

    // Twice the capacity: 0.01 × 100 × 1 + 1 doubles the chance, 0.005 × 100 adds half the damage.
    Set(mNpc, {{"FightingCapacity", 1000}});
    EXPECT_FLOAT_EQ(BattleFormula::GetCrit(mRole, mNpc), 60);
    EXPECT_FLOAT_EQ(BattleFormula::GetCapacityFactor(mRole, mNpc), 0.5f);
    // (300 + 10 - 10) × 2 = 600, cut to the upper limit of 100.
    Set(mRole, {{"Cri", 300}});
    EXPECT_FLOAT_EQ(BattleFormula::GetCrit(mRole, mNpc), 100);

    // A capacity of 0 cannot serve as divisor, so the term drops out: 300 is still cut to 100, and
    // 30 comes back undoubled.
    Set(mNpc, {{"FightingCapacity", 0}});
    EXPECT_FLOAT_EQ(BattleFormula::GetCrit(mRole, mNpc), 100);
    Set(mRole, {{"Cri", 30}});
    EXPECT_FLOAT_EQ(BattleFormula::GetCrit(mRole, mNpc), 30);
    EXPECT_FLOAT_EQ(BattleFormula::GetCapacityFactor(mRole, mNpc), 0);
    EXPECT_EQ(BattleFormula::GetHurt(mRole, mNpc, 1000, {}, false), 1000);
}

// Truncation goes towards zero, so -12.9 gives -12 and not -13. Values out of range and NaN need
// their own handling, because converting them to an integer directly is undefined in C++.
TEST(DamageToInt, TruncatesClampsAndDropsWhatIsNoNumber) {
    EXPECT_EQ(DamageToInt(12.9), 12);
    EXPECT_EQ(DamageToInt(-12.9), -12);
    EXPECT_EQ(DamageToInt(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(DamageToInt(-INFINITY), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(DamageToInt(NAN), 0);
}

}  // namespace
}  // namespace kage
