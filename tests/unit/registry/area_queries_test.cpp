// The area queries over a registry of real units: who is left out, the edges of the shapes, and whose list is filled.
#include "config/world/npc_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "net/model/game_record.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Units = UnitObjectManager;

// Every test shares a local player, mRole, at the origin, and places other units around it by
// hand. The expected lists name units in the order they arrived, and ElementsAre checks that order
// as well as the membership.
class AreaQueryTest : public FieldTest {
protected:
    // Makes another player that counts as hostile: it gets the monsters' force, so the tests that
    // need a friendly player set Force back to kOwnForce afterwards.
    Ref<IUnitObject> Player(uint32_t n, Vector3 at) {
        const Ref<IUnitObject> unit = ArrivePlayer(n);
        unit->SetPosition(at);
        unit->IsPlayer = true;
        unit->Force = kMonsterForce;
        return unit;
    }
    // Returns a reference to the registry's shared list, not a copy, so the next such query
    // changes what an earlier result holds.
    const List<Ref<IUnitObject>>& Circle(float radius, bool born = true) {
        return mUnits->GetEnemysInCircle(mRole, {}, {0, 0, 1}, radius, 0, born);
    }
};

TEST_F(AreaQueryTest, ShapesHoldTheirEdgesAndTheRectangleAndCircleIgnoreHeight) {
    const Ref<IUnitObject> edge = Npc(2, {3, 0, 4});
    const Ref<IUnitObject> high = Npc(3, {0, 6, 2});
    const Ref<IUnitObject> behind = Npc(4, {0, 0, -1});
    const Vector3 ahead{0, 0, 1};

    // The edge unit is sqrt(9 + 16) = 5 away, so a radius of 5 includes its limit. The high one
    // counts as 2 away, because its height of 6 is ignored.
    EXPECT_THAT(Circle(5), ElementsAre(edge, high, behind));
    EXPECT_THAT(Circle(4.99f), ElementsAre(high, behind));
    // The circle's centre moves along the (unnormalised) forward by fDis.
    EXPECT_THAT(mUnits->GetEnemysInCircle(mRole, {}, ahead * 2, 1, 1.5f, true), ElementsAre(high));
    // A negative radius finds nobody. The unit behind is exactly 1 away, so comparing squares
    // alone would wrongly let it in.
    EXPECT_THAT(mUnits->GetEnemysInCircle(mRole, {}, ahead, -1, 0, true), ElementsAre());
    // Both limits of the ring are included: the high one lies on the inner edge at 2 and the edge
    // unit on the outer one at 5, while the unit behind at 1 is inside the hole.
    EXPECT_THAT(mUnits->GetEnemysInRing(mRole, {}, ahead, 2, 5, 0), ElementsAre(edge, high));
    EXPECT_THAT(mUnits->GetEnemysInRing(mRole, {}, ahead, -1, 5, 0), ElementsAre());
    // The ball measures height too: the high one is sqrt(36 + 4) = 6.32 away and drops out.
    EXPECT_THAT(mUnits->GetEnemysInBall(mRole, {}, ahead, 5, 0), ElementsAre(edge, behind));
    // A cone of 90 degrees ahead: the high one is too far above and too steep.
    EXPECT_THAT(mUnits->GetEnemysInSector(mRole, {}, ahead, 7, 90), ElementsAre(edge));
    // The angle is the whole opening, so 180 allows 90 degrees to either side. The high one lies
    // 71.6 degrees off the forward and fits now, but not in the 45 degrees of the cone above.
    EXPECT_THAT(mUnits->GetEnemysInSector(mRole, {}, ahead, 7, 180), ElementsAre(edge, high));
    // A rectangle 6 wide and 4 long ahead of the player holds the one on its far corner, whatever the height.
    EXPECT_THAT(mUnits->GetEnemysInRect(mRole, ahead, 6, 4), ElementsAre(edge, high));
    EXPECT_TRUE(Units::InRect(mRole->Transform(), {3, 9, 4}, 6, 4));
    // Half the width of 6 is 3, so 3.01 to the side is just outside.
    EXPECT_FALSE(Units::InRect(mRole->Transform(), {3.01f, 0, 4}, 6, 4));
    // The edge unit is atan(3 / 4) = 36.87 degrees off the forward, which needs an opening of
    // 73.74: 74 takes it and 73 does not.
    EXPECT_TRUE(Units::InSector(mRole->Transform(), edge->Transform(), 5, 74));
    EXPECT_FALSE(Units::InSector(mRole->Transform(), edge->Transform(), 5, 73));
}

// All the units share one spot well within reach, so only the rules on kind and state can separate
// them.
TEST_F(AreaQueryTest, FriendsTheDeadAndUnfightableNpcsAreLeftOut) {
    const Ref<IUnitObject> monster = Npc(2, {1, 0, 0});
    const Ref<IUnitObject> friendly = Npc(3, {1, 0, 0});
    friendly->Force = kOwnForce;
    const Ref<IUnitObject> dead = Npc(4, {1, 0, 0});
    Set(*dead->DataObject, "Dead", Var(VarType::Int, 1));
    // The handler is called by hand after the property is set, so that the unit itself takes note
    // of its death.
    dead->OnDeadChange(dead->DataObject);
    Npc(5, {1, 0, 0}, "FunctionNpc");
    // These types are left out by the circle and the ring alike. Adding the type to 20 keeps the
    // ids clear of the single digits used by the other units.
    for (const int kind : {GameDefine::NPC_TYPE_DESC, GameDefine::NPC_TYPE_VISION, GameDefine::NPC_COPY_INVINCIBLE}) {
        Npc(static_cast<uint32_t>(20 + kind), {1, 0, 0}, "NormalNpc", 0, kind);
    }
    const Ref<IUnitObject> locked = Npc(7, {1, 0, 0});
    Set(*locked->DataObject, "CantBeLtdLock", Var(VarType::Int, 1));
    const Ref<IUnitObject> resting = Npc(8, {1, 0, 0});
    Set(*resting->DataObject, "CurState", Var(VarType::Int, 0));
    const Ref<IUnitObject> notMine = Npc(9, {1, 0, 0});
    Set(*notMine->DataObject, "ExclusiveGUID", Var(VarType::Int64, int64_t{555}));

    EXPECT_THAT(Circle(3), ElementsAre(monster));
    // The queries without the guards take the locked, resting and exclusive ones.
    EXPECT_THAT(mUnits->GetEnemysInRing(mRole, {}, {}, 0, 3, 0), ElementsAre(monster, locked, resting, notMine));
}

// The monster and the foe stand on the same spot with the same force, so the shape cannot explain
// why only one is found. The caster does not find itself either.
TEST_F(AreaQueryTest, QueriesForAnotherUnitThanTheLocalPlayerFindPlayersOnly) {
    const Ref<IUnitObject> caster = Player(2, {});
    caster->Force = kOwnForce;
    const Ref<IUnitObject> monster = Npc(3, {1, 0, 0});
    const Ref<IUnitObject> foe = Player(4, {1, 0, 0});
    const Vector3 ahead{1, 0, 0};

    EXPECT_THAT(mUnits->GetEnemysInCircle(caster, {}, ahead, 3, 0, true), ElementsAre(foe));
    EXPECT_THAT(mUnits->GetEnemysInBall(caster, {}, ahead, 3, 0), ElementsAre(foe));
    EXPECT_THAT(mUnits->GetEnemysInSector(caster, {}, ahead, 3, 90), ElementsAre(foe));
    // This variant takes NPCs for any caster, so the monster appears beside the foe.
    EXPECT_THAT(mUnits->GetEnemysInCircleContrainsEventNpc(caster, {}, ahead, 3, 0), ElementsAre(monster, foe));
}

TEST_F(AreaQueryTest, ScriptListsDecideWhichQueryTakesWhichNpc) {
    // Only config 70 gets a row here. Configs 60 and 80 stay without one, which makes the first
    // event NPC not lockable and gives the log something to tell.
    NpcData::mNpcDic.Set(70, MakeShared<NpcItem>(NpcItem{.CanBeLocked = true}));
    const Vector3 at{1, 0, 1};
    const Ref<IUnitObject> plain = Npc(2, at, "EventNpc", 60);
    const Ref<IUnitObject> lockable = Npc(3, at, "EventNpc", 70);
    const Ref<IUnitObject> special = Npc(4, at, "SpecialNpc");
    const Ref<IUnitObject> chump = Npc(5, at, "FunctionNpc", 0, GameDefine::NPC_TYPE_WORLD_Chump);
    const Ref<IUnitObject> battle = Npc(6, at, "WorldWarBattleNpc", 80);
    const Vector3 ahead{0, 0, 1};

    // The event NPC without a row is refused while the one marked CanBeLocked passes. The chump
    // passes by its type, although a plain FunctionNpc is left out of the circle.
    EXPECT_THAT(Circle(3), ElementsAre(lockable, special, chump, battle));
    EXPECT_THAT(mUnits->GetEnemysInSector(mRole, {}, ahead, 3, 120), ElementsAre(lockable, special, chump, battle));
    // The ball uses a narrower rule than the circle and drops the chump.
    EXPECT_THAT(mUnits->GetEnemysInBall(mRole, {}, ahead, 3, 0), ElementsAre(lockable, special, battle));
    // The plain rectangle is the strictest: of these five it takes only the event NPC whose row
    // says it can be locked.
    EXPECT_THAT(mUnits->GetEnemysInRect(mRole, ahead, 3, 3), ElementsAre(lockable));
    EXPECT_THAT(mUnits->GetEnemysInRectContrainsEventNpc(mRole, mRole->Transform(), ahead, 3, 3),
                ElementsAre(plain, lockable, special, battle));
    // The lockable test of the sector and the rectangle tells of NPCs without a row.
    EXPECT_TRUE(mLog.Contains("NpcItem null:80"));
}

TEST_F(AreaQueryTest, TheLockableTestTellsOfAMissingRowOutsideTheShapeToo) {
    Npc(2, {40, 0, 40}, "EventNpc", 61);
    Npc(3, {-40, 0, 40}, "WorldWarBattleNpc", 81);
    const Vector3 ahead{0, 0, 1};
    // Both units are about 57 away, far beyond a reach of 3, so the log can name a missing row
    // only if the row is looked up before the shape is tested. Swapping the two steps would
    // silence it.
    EXPECT_THAT(mUnits->GetEnemysInSector(mRole, {}, ahead, 3, 90), ElementsAre());
    EXPECT_TRUE(mLog.Contains("NpcItem null:61"));
    EXPECT_THAT(mUnits->GetEnemysInRect(mRole, ahead, 3, 3), ElementsAre());
    EXPECT_TRUE(mLog.Contains("NpcItem null:81"));
}

TEST_F(AreaQueryTest, TheRegistryListIsSharedWhileTheCallersOwnListIsLeftAlone) {
    const Ref<IUnitObject> near = Npc(2, {1, 0, 0});
    const Ref<IUnitObject> far = Npc(3, {4, 0, 0});
    // Held as a reference on purpose: the ring query below must be seen to replace its content.
    const List<Ref<IUnitObject>>& first = Circle(2);
    ASSERT_THAT(first, ElementsAre(near));
    const List<Ref<IUnitObject>>& second = mUnits->GetEnemysInRing(mRole, {}, {}, 3, 5, 0);
    EXPECT_EQ(&first, &second);
    EXPECT_THAT(first, ElementsAre(far));

    List<Ref<IUnitObject>> mine{far};
    // The caller's list is emptied before it is filled, so the far unit put there beforehand is
    // gone. The registry's own list keeps the answer of the ring query.
    mUnits->GetEnemysInCircle(mRole, {}, {}, 2, 0, true, mine);
    EXPECT_THAT(mine, ElementsAre(near));
    EXPECT_THAT(mUnits->temp, ElementsAre(far));
}

TEST_F(AreaQueryTest, TheNearestFoeIsStrictlyNearerAndMayBeAnyKind) {
    const Ref<IUnitObject> other = Npc(2, {3, 0, 0}, "FunctionNpc", 0, GameDefine::NPC_TYPE_DESC);
    Npc(3, {-3, 0, 0}, "FunctionNpc");
    // Both units are exactly 3 away, and a limit of 3 does not include them.
    EXPECT_FALSE(mUnits->GetEnemysNearestRoleByDistance(mRole, 3));
    // With two foes equally near, the first one met stays, since the second is not strictly
    // nearer. Both are of kinds that the circle leaves out.
    EXPECT_EQ(mUnits->GetEnemysNearestRoleByDistance(mRole, 3.5f), other);
}

TEST_F(AreaQueryTest, KillTargetsComeFromQuestsInProgressAndRepeat) {
    const auto criteria = [](int64_t id, Map<int64_t, int> kills) {
        auto row = MakeShared<QuestCriteriaItem>();
        row->KillNpcList = MakeShared<IdCounts>(std::move(kills));
        QuestCriteriaData::mQuestCriteriaDic.Set(id, row);
    };
    criteria(11, {{500, 3}});
    criteria(12, {{600, 1}, {500, 2}});
    const auto record = MakeShared<GameRecord>(2);
    record->SetColType(0, VarType::Int64);
    record->SetColType(1, VarType::Byte);
    // Column 0 holds the criteria id and column 1 its state, where 1 is in progress. The row must
    // be inserted before its values are set.
    const auto row = [&](int index, int64_t id, uint8_t state) {
        record->InsertRow(index);
        record->SetValue(index, 0, Var(VarType::Int64, id));
        record->SetValue(index, 1, Var(VarType::Byte, state));
    };
    row(0, 11, 1);
    row(1, 12, 1);
    // Criteria 13 has no row in the config and must be passed over without harm.
    row(2, 13, 1);
    mRole->DataObject->AddRecord2Set("QuestCriteriaRecord", record);

    const Ref<IUnitObject> wolf = Npc(2, {1, 0, 0}, "FunctionNpc", 500);
    const Ref<IUnitObject> bear = Npc(3, {1, 0, 0}, "FunctionNpc", 600);
    Npc(4, {1, 0, 0}, "FunctionNpc", 700);
    EXPECT_TRUE(mUnits->IsTaskEnemy(600));
    EXPECT_FALSE(mUnits->IsTaskEnemy(700));
    // The walk goes by quest, then by kill entry, and does not remove duplicates: criteria 11
    // gives the wolf, and criteria 12 gives the bear and the wolf again.
    EXPECT_THAT(mUnits->GetTaskEnemysInCircle(mRole, {}, {}, 2, 0), ElementsAre(wolf, bear, wolf));
    // State 2 takes criteria 11 out of progress, so the first wolf goes and the one from criteria
    // 12 remains.
    record->SetValue(0, 1, Var(VarType::Byte, uint8_t{2}));
    EXPECT_THAT(mUnits->GetTaskEnemysInCircle(mRole, {}, {}, 2, 0), ElementsAre(bear, wolf));
}

// The registry reads only what the rules can reach; each rule that needs a value read late still sees it.
TEST_F(AreaQueryTest, IsTeamReadsCampsChasesFightBackAndConvoyLocksOfRealUnits) {
    const Ref<IUnitObject> other = Player(2, {1, 0, 0});
    other->Force = kOwnForce;
    mRole->RGuid = 100;
    // IsFightBack is given only the data objects, so the id has to be in the property as well as
    // in the unit's field.
    Set(*mRole->DataObject, "RGuid", Var(VarType::Int64, int64_t{100}));
    other->RGuid = 200;
    const auto state = [](const Ref<IUnitObject>& unit, int value) {
        Set(*unit->DataObject, "ForceState", Var(VarType::Int, value));
    };
    EXPECT_TRUE(Units::IsTeam(mRole, other));

    // With both in state 4 the group camp flags decide, even between units of one force: 1 and 1
    // are a team, 1 and 2 are not.
    state(mRole, 4);
    state(other, 4);
    mRole->SetgroupPKCampFlag(1);
    other->SetgroupPKCampFlag(1);
    EXPECT_TRUE(Units::IsTeam(mRole, other));
    other->SetgroupPKCampFlag(2);
    EXPECT_FALSE(Units::IsTeam(mRole, other));

    state(mRole, 10);
    state(other, 0);
    EXPECT_TRUE(Units::IsTeam(mRole, other));
    // The chase is recorded on the other player and names the local player's id, 100, which turns
    // the two into foes.
    Set(*other->DataObject, "ChaseTargetRGuid", Var(VarType::Int64, int64_t{100}));
    EXPECT_FALSE(Units::IsTeam(mRole, other));

    state(mRole, 0);
    const auto record = MakeShared<GameRecord>(1);
    record->SetColType(0, VarType::Int64);
    record->InsertRow(0);
    record->SetValue(0, 0, Var(VarType::Int64, int64_t{100}));
    other->DataObject->AddRecord2Set("fight_back_rec", record);
    EXPECT_FALSE(Units::IsTeam(mRole, other));
    EXPECT_TRUE(Units::IsFightBack(mRole->DataObject, other->DataObject));
    // The test has a direction: it looks for the first one's id in the second one's record, and
    // the local player has no such record.
    EXPECT_FALSE(Units::IsFightBack(other->DataObject, mRole->DataObject));

    NpcData::mNpcDic.Set(90, MakeShared<NpcItem>(NpcItem{.MonsterType = 1}));
    const Ref<IUnitObject> lord = Npc(3, {1, 0, 0}, "NormalNpc", 90);
    lord->Force = kOwnForce;
    EXPECT_TRUE(Units::IsTeam(mRole, lord));
    // The status is set on the player, not on the lord, and alone turns a lord of the same force
    // into an enemy.
    Set(*mRole->DataObject, "ConvoyLordGuildStatus", Var(VarType::Int, 1));
    EXPECT_FALSE(Units::IsTeam(mRole, lord));
    EXPECT_EQ(Units::CheckConvoyLordEnemyNpc(lord, mRole), 1);
}

}  // namespace
}  // namespace kage
