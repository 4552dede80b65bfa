/*
 * Checks how units take their data from configuration tables: NPC rows found by config id, named
 * constants for the step height and the parabola ranges, and the hit points of a big boss. The
 * fixture adds its rows first and then runs both Init calls, so a test starts with the tables in
 * place. Each test makes a bare unit, gives it an id, a constant's suffix or a model, and reads
 * the fields the unit filled in.
 */
#include <gtest/gtest.h>

#include "common/global_data.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "support/game/table_fixture.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

constexpr std::string_view kConstants = "GameConfigs/GameConfigs/GameConfig";

class UnitTables : public TableTest {
protected:
    UnitTables() {
        mTables.AddRows("npc", {"ID='31' InteractiveBubble='4' GatherIconName='herb' Partnerid='9' LowYield='1'",
                                "ID='32' InteractiveBubble='7' IsBigBoss='1'"});
        mTables.AddRows("globaltest", kConstants,
                        {"Id='WalkStep' Val='0.45'", "Id='ParabolaDistance_10010001' Val='3.5,8'",
                         "Id='ParabolaDistance_10020001' Val='6'"});
        GlobalData::mGlobalXML = false;
        NpcData().Init();
        GameData().Init();
    }

    template <class T>
    Ref<T> MakeUnit() {
        const Ref<T> unit = SceneObject::Create("Holder")->AddComponent<T>();
        unit->SetTransform(unit->Object()->Transform());
        unit->DataObject = MakeShared<GameSceneObj>();
        return unit;
    }
};

TEST_F(UnitTables, AnNpcKeepsItsFirstRowAndCopiesItsColumns) {
    const Ref<NpcObject> npc = MakeUnit<NpcObject>();
    // An id without a row leaves the config empty but does not block a later valid id: 99 finds
    // nothing, then 31 is taken.
    npc->SetConfigId(99);
    EXPECT_FALSE(npc->npcConfigData());
    npc->SetConfigId(31);
    ASSERT_TRUE(npc->npcConfigData());
    EXPECT_EQ(npc->interactiveBubble, 4);
    EXPECT_EQ(npc->gatherIconName, "herb");
    EXPECT_EQ(npc->partnerId, 9);
    EXPECT_TRUE(npc->lowYield);
    // The id moves on to 32, but the row stays 31, so the bubble is still 4 and not the 7 of row
    // 32.
    npc->SetConfigId(32);
    EXPECT_EQ(npc->ConfigId(), 32);
    EXPECT_EQ(npc->npcConfigData()->ID, 31);
    EXPECT_EQ(npc->interactiveBubble, 4);

    const Ref<PlayerObject> player = MakeUnit<PlayerObject>();
    player->SetConfigId(31);
    EXPECT_FALSE(player->npcConfigData());
    EXPECT_EQ(player->interactiveBubble, 0);
}

TEST_F(UnitTables, ConstantsGiveTheStepHeightAndTheParabolaRanges) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>();
    SetString(*player->DataObject, "Resource", "");
    player->CreateObject();
    EXPECT_FLOAT_EQ(player->CanMoveHeight, 0.45f);
    player->SetParabolaDistanceData("10010001");
    EXPECT_FLOAT_EQ(player->mParabolaDistance1, 3.5f);
    EXPECT_FLOAT_EQ(player->mParabolaDistance2, 8);
    // A constant with a single value replaces only the first distance: 6 overwrites 3.5, while 8
    // stays from the call before.
    player->SetParabolaDistanceData("10020001");
    EXPECT_FLOAT_EQ(player->mParabolaDistance1, 6);
    EXPECT_FLOAT_EQ(player->mParabolaDistance2, 8);
    const Ref<NpcObject> npc = MakeUnit<NpcObject>();
    npc->SetParabolaDistanceData("10010001");
    EXPECT_EQ(npc->mParabolaDistance1, 0);
}

TEST_F(UnitTables, ABigBossHasTenHitPointsOrNone) {
    const Ref<NpcObject> bare = MakeUnit<NpcObject>();
    bare->SetConfigId(32);
    bare->InstantiateComplete(SceneObject::Create("Model"));
    EXPECT_TRUE(bare->WorldBossHitPoint.IsEmpty());

    const Ref<NpcObject> boss = MakeUnit<NpcObject>();
    boss->SetConfigId(32);
    const Ref<SceneObject> model = SceneObject::Create("Model");
    // Nine points are built for a list of ten. Point "1" lies at index 0, so index 9 is kept as an
    // empty entry rather than cut off.
    for (int number = 1; number <= 9; ++number) Bone(model, "WorldBossHitPoint/" + std::to_string(number));
    boss->InstantiateComplete(model);
    ASSERT_EQ(boss->WorldBossHitPoint.Count(), 10);
    EXPECT_EQ(boss->WorldBossHitPoint[0]->Object()->Name(), "1");
    EXPECT_FALSE(boss->WorldBossHitPoint[9]);
}

}  // namespace
}  // namespace kage
