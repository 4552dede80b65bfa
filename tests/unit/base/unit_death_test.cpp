/*
 * Drives death by writing the server's Dead property and then calling the change handler directly,
 * and checks the state that results. Two related effects are covered as well: the event sent when
 * health changes, and whether the plate held in HudComponent outlives the unit's death.
 */
#include <gtest/gtest.h>

#include "common/client_event_define.h"
#include "ui/hud/hud.h"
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
    // The same 1 is reported twice to show that a repeat leaves the unit dead rather than toggling
    // it.
    npc->OnDeadChange(npc->DataObject);
    EXPECT_TRUE(npc->IsDead());
    // Neither death nor revival: the flag clears all the same.
    SetInt(npc, "Dead", 2);
    npc->OnDeadChange(npc->DataObject);
    EXPECT_FALSE(npc->IsDead());
    // With no server object the unit counts as dead, although the flag value 2 had just cleared
    // that state.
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
    // A payload of another type becomes null here, so the assertion below ends the test before the
    // dereference.
    const auto id = (*told)[0].TryAs<Shared<ObjID>>().value_or(nullptr);
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, player->Ident);
}

TEST_F(UnitDeathTest, ADeadNpcGivesUpItsPlateUnlessItsKindKeepsIt) {
    struct Case {
        std::string_view script;
        int64_t guid;
        bool kept;
    };
    // The first two rows share a script and differ only in RGuid, 10 against 9, so the script
    // alone does not decide.
    for (const Case& c : {Case{"NormalNpc", 10, false}, Case{"NormalNpc", 9, true}, Case{"WorldWarBattleNpc", 10, true},
                          Case{"GuideNpc", 10, true}}) {
        const auto npc = MakeUnit<NpcObject>();
        npc->SetScript(std::string(c.script));
        npc->RGuid = c.guid;
        npc->HudComponent = SceneObject::Create("Plate")->AddComponent<HUD>();
        SetInt(npc, "Dead", 1);
        npc->OnDeadChange(npc->DataObject);
        EXPECT_EQ(static_cast<bool>(npc->HudComponent), c.kept) << c.script << " " << c.guid;
        // A second report finds the same state and does nothing more.
        npc->OnDeadChange(npc->DataObject);
        EXPECT_TRUE(npc->IsDead());
    }
    const auto player = MakeUnit<PlayerObject>();
    player->HudComponent = SceneObject::Create("Plate")->AddComponent<HUD>();
    SetInt(player, "Dead", 1);
    player->OnDeadChange(player->DataObject);
    EXPECT_TRUE(player->HudComponent);
}

}  // namespace
}  // namespace kage
