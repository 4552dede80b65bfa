/*
 * Checks the static getters that read a unit's properties from its server object, first with no
 * object at all and then with one that holds a value of each type. The large values are chosen so
 * that reading them through a narrower type would give a different result.
 */
#include "unit/base/entity_property_getter.h"

#include <gtest/gtest.h>

#include "unit/base/unit_fixture.h"

namespace kage {
namespace {

using Getter = EntityPropertyGetter;

TEST(EntityPropertyGetter, ReadsNothingAsTheEmptyValueOfEachType) {
    // Callers may pass a null object: the getters answer with zero, an empty string or ObjID::zero
    // instead of throwing.
    const Shared<IGameObj> none;
    EXPECT_EQ(Getter::GetSceneType(none), 0);
    EXPECT_EQ(Getter::GetID(none), 0);
    EXPECT_EQ(Getter::GetName(none), "");
    EXPECT_EQ(Getter::GetNpcName(none), "");
    EXPECT_EQ(Getter::GetScript(none), "");
    EXPECT_EQ(Getter::GetHp(none), 0);
    EXPECT_EQ(Getter::GetTaskTriggerRadius(none), 0.0f);
    EXPECT_EQ(Getter::GetCanSellInAuctionTime(none), 0.0);
    EXPECT_EQ(Getter::CheckGetPropertyObject(none, "Master"), ObjID::zero);
}

TEST(EntityPropertyGetter, ReadsEachPropertyAtItsOwnWidth) {
    const Shared<GameSceneObj> object = ServerObject();
    SetInt(*object, "HandleType", 3);
    SetInt(*object, "Level", 40);
    SetInt(*object, "Dead", 1);
    // 5 << 33 is 42949672960, whose low 32 bits are all zero. Cut to 32 bits, Hp would read as 0
    // and MaxHp as 1.
    SetInt64(*object, "Hp", int64_t{5} << 33);
    SetInt64(*object, "MaxHp", (int64_t{5} << 33) + 1);
    SetInt64(*object, "unique_id", 77);
    SetFloat(*object, "TaskTriggerRadius", 2.5f);
    Var auction;
    // A double holds 1.0e12 + 0.5 exactly, while a float has too few digits to keep the half.
    auction.SetDouble(1.0e12 + 0.5);
    object->UpdateProperty("CanSellInAuctionTime", auction);
    SetString(*object, "NpcName", "guard");
    Var master;
    master.SetObject(ObjID(4, 9));
    object->UpdateProperty("Master", master);

    EXPECT_EQ(Getter::GetHandtype(object), 3);
    EXPECT_EQ(Getter::GetLevel(object), 40);
    EXPECT_EQ(Getter::GetDead(object), 1);
    EXPECT_EQ(Getter::GetHp(object), int64_t{5} << 33);
    EXPECT_EQ(Getter::GetMaxHp(object), (int64_t{5} << 33) + 1);
    EXPECT_EQ(Getter::Getunique_id(object), 77);
    EXPECT_EQ(Getter::GetTaskTriggerRadius(object), 2.5f);
    EXPECT_EQ(Getter::GetCanSellInAuctionTime(object), 1.0e12 + 0.5);
    EXPECT_EQ(Getter::GetNpcName(object), "guard");
    EXPECT_EQ(Getter::CheckGetPropertyObject(object, "Master"), ObjID(4, 9));
    // This test sets neither TeamID nor Name, so a missing property reads the same as a missing
    // object.
    EXPECT_EQ(Getter::GetTeamID(object), 0);
    EXPECT_EQ(Getter::GetName(object), "");
}

}  // namespace
}  // namespace kage
