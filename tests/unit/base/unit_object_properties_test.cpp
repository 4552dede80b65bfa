/*
 * Checks the values a unit starts with, what its getters derive from server data, and which
 * setters have side effects. Most tests start from a bare unit and add a data object or model
 * midway, because several getters answer differently before and after. Setters are judged by what
 * can be seen from outside, such as messages caught by a recording sender or the holder's
 * transform. One test reads and writes the same fields through Lua.
 */
#include <gmock/gmock.h>

#include "script/lua_environment.h"
#include "support/game/recording_sender.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitProperties : public UnitTest {};

TEST_F(UnitProperties, StartsFromTheDocumentedValues) {
    const Ref<IUnitObject> unit = MakeUnit();
    EXPECT_EQ(unit->MoveAni, "Run");
    EXPECT_TRUE(unit->SelfVisible);
    EXPECT_EQ(unit->ModelHeight, 1);
    EXPECT_EQ(unit->ChangeResourceScale, Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(unit->CanMoveHeight, 0.7f);
    EXPECT_EQ(unit->mDefaultLookAtPos, Vector3(0, 1.2f, 0));
    EXPECT_EQ(unit->Script(), "");
    EXPECT_TRUE(unit->bLinkNpcList.IsEmpty());
    // Without a model the scale reads as zero, not as one.
    EXPECT_EQ(unit->Scale(), Vector3());
}

// Scripts read and write the grouped fields as members of the unit itself.
TEST_F(UnitProperties, ScriptsSeeGroupedFieldsAsTheUnitsOwn) {
    const Ref<IUnitObject> unit = MakeUnit();
    unit->Level = 12;
    unit->ModelId = "10010002";
    LuaEnvironment lua;
    lua.Globals().Set("unit", unit);
    lua.Run(R"(
        assert(unit.Level == 12 and unit.ModelId == '10010002' and unit.MoveAni == 'Run' and unit.SelfVisible)
        assert(unit.mDefaultLookAtPos.y > 1.19 and unit.interactiveBubble == 0 and unit.UnitType == 2)
        unit.PKModel = 3
        unit.Name = 'Kaito')");
    EXPECT_EQ(unit->PKModel, 3);
    EXPECT_EQ(unit->Name, "Kaito");
}

TEST_F(UnitProperties, IsDeadWithoutADataObjectWhateverTheFlag) {
    const Ref<IUnitObject> unit = MakeUnit();
    EXPECT_TRUE(unit->IsDead());
    unit->DataObject = ServerObject();
    EXPECT_FALSE(unit->IsDead());
}

TEST_F(UnitProperties, UnitTypeGoesByClass) {
    EXPECT_EQ(MakeUnit<RoleObject>()->UnitType(), 0);
    EXPECT_EQ(MakeUnit<PlayerObject>()->UnitType(), 1);
    EXPECT_EQ(MakeUnit<NpcObject>()->UnitType(), 2);
}

TEST_F(UnitProperties, SkillGenreChoosesTheParabolaRange) {
    const Ref<IUnitObject> unit = MakeUnit(ServerObject());
    unit->mParabolaDistance1 = 3;
    unit->mParabolaDistance2 = 8;
    // Genres 0 and 1 use the first distance, 3; the others tried, -1 included, use the second, 8.
    for (const auto& [genre, range] : {std::pair{0, 3.f}, {1, 3.f}, {2, 8.f}, {3, 8.f}, {-1, 8.f}}) {
        SetInt(*unit->DataObject, "SkillGenre", genre);
        EXPECT_EQ(unit->mParabolaDistance(), range) << genre;
    }
}

TEST_F(UnitProperties, FindingPathTellsTheServerOfEachChangeOnly) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    const Ref<IUnitObject> unit = MakeUnit();
    unit->SetIsFindingPath(true);
    // Repeats the current value and sends nothing, so three calls make two messages.
    unit->SetIsFindingPath(true);
    unit->SetIsFindingPath(false);
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("406 1", "406 0"));
}

TEST_F(UnitProperties, ScriptIsFetchedOnceThereIsADataObjectAndKept) {
    const Ref<IUnitObject> unit = MakeUnit();
    // An empty answer given before there is a data object is not kept, or the fetch below would
    // still return it.
    EXPECT_EQ(unit->Script(), "");
    unit->DataObject = ServerObject();
    SetString(*unit->DataObject, "Script", "GatherNpc");
    EXPECT_EQ(unit->Script(), "GatherNpc");
    // The first script fetched stays for this unit, even when the server property changes later.
    SetString(*unit->DataObject, "Script", "NormalNpc");
    EXPECT_EQ(unit->Script(), "GatherNpc");
}

TEST_F(UnitProperties, MovingClearsTheLocalPlayersCollision) {
    const Ref<RoleObject> role = MakeUnit<RoleObject>();
    role->mIsInCollision = true;
    // Setting false leaves the flag alone; only a start of movement clears it.
    role->SetIsMoving(false);
    EXPECT_TRUE(role->mIsInCollision);
    role->SetIsMoving(true);
    EXPECT_FALSE(role->mIsInCollision);
}

TEST_F(UnitProperties, PositionAndScaleNeedAHolderAndAModel) {
    const Ref<IUnitObject> unit = MakeUnit();
    // There is no model to scale yet, so the value is dropped and not applied later.
    unit->SetScale({2, 2, 2});
    EXPECT_EQ(unit->Scale(), Vector3());
    unit->SetPosition({1, 2, 3});
    EXPECT_EQ(unit->Object()->Transform()->Position(), Vector3(1, 2, 3));
    // Without its transform the unit ignores a new position and reports zero, not the last one it
    // had, (1, 2, 3).
    unit->SetTransform(nullptr);
    unit->SetPosition({5, 5, 5});
    EXPECT_EQ(unit->Position(), Vector3());
    // Scale works again although the transform is still null, so it depends on the model alone.
    unit->ModelObject = SceneObject::Create("Model");
    unit->SetScale({2, 2, 2});
    EXPECT_EQ(unit->Scale(), Vector3(2, 2, 2));
}

}  // namespace
}  // namespace kage
