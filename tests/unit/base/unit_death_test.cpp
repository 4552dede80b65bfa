#include <gtest/gtest.h>

#include "app/core/client_event_define.h"
#include "unit/base/unit_traits_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

class UnitDeathTest : public UnitTraitsTest {};

TEST_F(UnitDeathTest, DeathFollowsTheServersFlagAndOnlyItsOneAndZero) {
    const auto npc = MakeUnit<NpcObject>();
    SetInt(npc, "Dead", 1);
    npc->OnDeadChange(npc->DataObject);
    npc->OnDeadChange(npc->DataObject);
    EXPECT_TRUE(npc->IsDead());
    // Neither death nor revival: the flag clears all the same.
    SetInt(npc, "Dead", 2);
    npc->OnDeadChange(npc->DataObject);
    EXPECT_FALSE(npc->IsDead());
    npc->DataObject = nullptr;
    npc->OnDeadChange(nullptr);
    EXPECT_TRUE(npc->IsDead());
}

TEST_F(UnitDeathTest, AnHpChangeTellsTheMainScreenWhichUnit) {
    const auto player = MakeUnit<PlayerObject>();
    const auto told = RecordEvents(ClientEventDefine::MainPanel_UpdateBlood);
    SetInt(player, "HpRatio", 40);
    player->OnHpChange("HpRatio");
    ASSERT_EQ(told->Count(), 1);
    const auto id = (*told)[0].TryAs<Shared<ObjID>>().value_or(nullptr);
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, player->Ident);
}

}  // namespace
}  // namespace kage
