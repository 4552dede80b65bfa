/*
 * Exercises how a unit's relation to the local player follows from server properties: camp, team,
 * guild, duel, friends, enemies and the look of the name plate. The tests write properties on the
 * two units' server objects and then call the change handler by hand, since setting a property
 * here is not what updates the unit. Results are read from the unit's fields, from recorded events
 * or from the plate's type. The local player is found through UnitObjectManager, so clearing its
 * mRoleObject shows what the checks answer without one.
 */
#include <gtest/gtest.h>

#include "common/client_event_define.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "unit/base/unit_traits_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

class UnitPkRelationsTest : public UnitTraitsTest {
protected:
    UnitPkRelationsTest() {
        // The local player's name is set both as a server property and as a field. The names "Aki"
        // and "Ren" are the ones the relation tests put into lists and records.
        SetText(mRole, "Name", "Aki");
        mRole->Name = "Aki";
        mOther->Name = "Ren";
    }

    Ref<RoleObject> mRole = MakeLocalPlayer();
    Ref<PlayerObject> mOther = MakeUnit<PlayerObject>("Ren");
};

TEST_F(UnitPkRelationsTest, TheCampAndTeamValuesFollowTheServerButNotTheCampMarks) {
    SetInt(mOther, "GroupPKCamp", 2);
    SetInt(mOther, "TeamID", 7);
    // This value needs more than 32 bits; cut to an int it would become 0, so the check below also
    // guards the width of the field.
    SetInt64(mOther, "GuildGuid", int64_t{1} << 40);
    SetInt64(mOther, "PKOpponent", 99);
    // GroupPKCamp and groupPKCamp are two fields that differ only in case. The handler copies the
    // server's 2 into the first and must leave the second at the 1 set here.
    mOther->SetgroupPKCampFlag(1);
    mOther->OnGroupPKCampChange("GroupPKCamp");
    mOther->OnTeamIDChange("TeamID");
    mOther->OnGuildGuidChange("GuildGuid");
    mOther->OnPKOpponentChange("PKOpponent");
    EXPECT_EQ(mOther->GroupPKCamp, 2);
    EXPECT_EQ(mOther->groupPKCamp, 1);
    EXPECT_EQ(mOther->TeamID, 7);
    EXPECT_EQ(mOther->GuildGuid, int64_t{1} << 40);
    EXPECT_EQ(mOther->PKOpponent, 99);
}

TEST_F(UnitPkRelationsTest, OnlyTheWhitePkModeTellsTheMainScreen) {
    const auto told = RecordEvents(ClientEventDefine::MainPanel_OhterPlayerPKInfoMsg);
    for (const int mode : {1, 2, 3}) {
        SetInt(mOther, "PKModel", mode);
        mOther->OnPKModelChange(mOther->DataObject);
    }
    EXPECT_TRUE(told->IsEmpty());
    SetInt(mOther, "PKModel", 0);
    mOther->OnPKModelChange(mOther->DataObject);
    ASSERT_EQ(told->Count(), 1);
    // A payload of another type turns into a null pointer, which the assertion below stops at
    // before the id is dereferenced.
    const auto id = (*told)[0].TryAs<Shared<ObjID>>().value_or(nullptr);
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, mOther->Ident);
}

TEST_F(UnitPkRelationsTest, APlayerWithoutAPlateIsRetriedForItsPkStatusAndAnNpcIsNot) {
    const auto npc = MakeUnit<NpcObject>();
    SetInt(npc, "PKStatus", 2);
    npc->OnPKStatusChange("PKStatus");
    EXPECT_EQ(npc->PKStatus, 2);
    // Both units store the status and neither has a plate, but only the player starts the
    // "updateHUD" timer to try again.
    EXPECT_FALSE(mTimers->HasTimer("updateHUD"));

    SetInt(mOther, "PKStatus", 3);
    mOther->OnPKStatusChange("PKStatus");
    EXPECT_EQ(mOther->PKStatus, 3);
    EXPECT_TRUE(mTimers->HasTimer("updateHUD"));
}

TEST_F(UnitPkRelationsTest, LeavingATeamForgetsItsLeaderOnce) {
    mRole->mRoleLeaderID = 42;
    // A TeamID of 0 means no team, so the status handler drops the remembered leader 42 to 0. The
    // second call finds nothing left to forget and must keep the 0.
    SetInt(mRole, "TeamID", 0);
    mRole->OnPKStatusChange(mRole->DataObject);
    EXPECT_EQ(mRole->mRoleLeaderID, 0);
    mRole->OnPKStatusChange(mRole->DataObject);
    EXPECT_EQ(mRole->mRoleLeaderID, 0);

    SetInt64(mRole, "RGuid", 5);
    SetInt64(mRole, "LeaderID", 42);
    SetInt(mRole, "TeamID", 3);
    // In a team the leader's guid goes into two fields at once, the unit's own mLeaderID and the
    // mRoleLeaderID that the status handler clears above.
    mRole->OnLeaderChanged(mRole->DataObject);
    EXPECT_EQ(mRole->mLeaderID, 42);
    EXPECT_EQ(mRole->mRoleLeaderID, 42);
}

TEST_F(UnitPkRelationsTest, ThePlateTeamTypeComparesBothLeaders) {
    SetInt64(mRole, "LeaderID", 4);
    SetInt64(mOther, "LeaderID", 4);
    SetInt64(mOther, "RGuid", 4);
    bool isLeader = false;
    // Both leaders are 4 and the unit's own guid is 4 as well, so it leads the local player's
    // team: type 3 with the flag set.
    EXPECT_EQ(mOther->TeamPlayerType(mOther, isLeader), 3);
    EXPECT_TRUE(isLeader);
    // With no local player there is no leader to share, so the type falls to 1. The flag, still
    // true from the call before, must be written back to false.
    UnitObjectManager::Instance()->mRoleObject = nullptr;
    EXPECT_EQ(mOther->TeamPlayerType(mOther, isLeader), 1);
    EXPECT_FALSE(isLeader);
}

TEST_F(UnitPkRelationsTest, RelationsAnswerFromBothSidesProperties) {
    SetText(mOther, "StudentName", "Kei,Aki");
    EXPECT_TRUE(mOther->IsMyTeacherStudent());
    // "Akira" begins with "Aki" but is another name, so a plain substring search would wrongly
    // match here.
    SetText(mOther, "StudentName", "Akira");
    EXPECT_FALSE(mOther->IsMyTeacherStudent());
    SetText(mOther, "TeacherName", "Aki");
    EXPECT_TRUE(mOther->IsMyTeacherStudent());

    SetText(mOther, "MarriagePalyerName", "Aki");
    EXPECT_TRUE(mOther->IsMyLover());

    // Neither side has a comrade team yet, and two unset guids must not count as the same team.
    EXPECT_FALSE(mOther->IsMyComradeTeamGuid());
    SetInt64(mOther, "ComradeTeamGuid", 8);
    SetInt64(mRole, "ComradeTeamGuid", 8);
    EXPECT_TRUE(mOther->IsMyComradeTeamGuid());

    EXPECT_FALSE(mOther->IsMyChaseTarget());
    SetInt64(mRole, "BeChaseKillerRGuid", 12);
    SetInt64(mOther, "RGuid", 12);
    EXPECT_TRUE(mOther->IsMyChaseTarget());

    // This check reads the fields PKOpponent and RGuid, while ForceState comes from the server
    // properties. Matching guids of 12 are not enough: forces 1 and 2 give no enemy, forces 1 and
    // 1 do.
    mRole->PKOpponent = 12;
    mOther->RGuid = 12;
    SetInt(mRole, "ForceState", 1);
    SetInt(mOther, "ForceState", 2);
    EXPECT_FALSE(mOther->IsMyPKEnemy());
    SetInt(mOther, "ForceState", 1);
    EXPECT_TRUE(mOther->IsMyPKEnemy());
}

TEST_F(UnitPkRelationsTest, TheRecordRelationsLookForTheNameInTheSecondColumn) {
    EXPECT_FALSE(mOther->IsMyEnemy());
    // The other player's name stands in the second row of EnemyRecord, so the search has to go
    // past the first row. The team record holds only "Kei" and gives no match.
    SetNames(mRole, "EnemyRecord", {"Kei", "Ren"});
    SetNames(mRole, "FriendRecord", {"Ren"});
    SetNames(mRole, "team_rec", {"Kei"});
    EXPECT_TRUE(mOther->IsMyEnemy());
    EXPECT_TRUE(mOther->IsMyFriend());
    EXPECT_FALSE(mOther->IsMyTeam());

    // The enemy record and the marriage name need a local player to compare with; without one the
    // answer is false.
    UnitObjectManager::Instance()->mRoleObject = nullptr;
    EXPECT_FALSE(mOther->IsMyEnemy());
    EXPECT_FALSE(mOther->IsMyLover());
}

TEST_F(UnitPkRelationsTest, APlayersLevelTellsTheMainScreenTwice) {
    const auto told = RecordEvents(ClientEventDefine::MainPanel_OhterPlayerInfoMsg);
    // A single call raises the same event twice, and the count below depends on both being sent.
    mOther->OnOtherPlayerLevelChange(mOther->DataObject);
    EXPECT_EQ(told->Count(), 2);
}

TEST_F(UnitPkRelationsTest, OnlyTheLocalPlayersRealSexIsAnnounced) {
    const auto told = RecordEvents(ClientEventDefine::RoleRealSexChange);
    SetInt(mOther, "RealSex", 2);
    // The other player's value is stored without an event, so the one event recorded below must
    // come from the local player and carry its 1.
    mOther->OnRealSexChange(mOther->DataObject);
    SetInt(mRole, "RealSex", 1);
    mRole->OnRealSexChange(mRole->DataObject);
    EXPECT_EQ(mOther->mRoleRealSex, 2);
    ASSERT_EQ(told->Count(), 1);
    EXPECT_EQ((*told)[0].TryAs<int>(), 1);
}

TEST_F(UnitPkRelationsTest, TheSideInATeamCompetitionLooksByGuildAndIsKeptWhateverItIs) {
    mOther->HudComponent = SceneObject::Create("Plate")->AddComponent<HUD>();
    // Sets the side, runs the handler and returns the resulting plate type. The plate has to be
    // attached beforehand, because the type is read from it.
    const auto side = [&](int force) {
        SetInt(mOther, "RMForce", force);
        mOther->OnRMForceChange(mOther->DataObject);
        return mOther->HudComponent->Type();
    };
    // Both without a guild share one.
    EXPECT_EQ(side(2), HUDManager::TEAM_PLAYER);
    // The local player's guild stays unset, so a guild of 4 puts the two on different sides.
    mOther->GuildGuid = 4;
    EXPECT_EQ(side(2), HUDManager::ENEMY_PLAYER);
    EXPECT_EQ(side(1), HUDManager::PLAYER);
    // Side 3 sets no look of its own: the plate keeps the PLAYER type that side 1 gave it, yet the
    // 3 is still stored.
    EXPECT_EQ(side(3), HUDManager::PLAYER);
    EXPECT_EQ(mOther->mRMForce, 3);
}

TEST_F(UnitPkRelationsTest, APlateLooksFirstByDuelThenByTeam) {
    for (const Ref<IUnitObject> unit : {Ref<IUnitObject>(mRole), Ref<IUnitObject>(mOther)})
        unit->HudComponent = SceneObject::Create("Plate")->AddComponent<HUD>();
    const auto look = [](const Ref<IUnitObject>& unit) {
        unit->OnPkOpponent(unit->DataObject);
        return unit->HudComponent->Type();
    };
    SetInt64(mRole, "RGuid", 5);
    SetInt64(mOther, "RGuid", 6);
    // The opponent guid 5 is the local player's, so this unit is shown as an enemy.
    SetInt64(mOther, "PKOpponent", 5);
    EXPECT_EQ(look(mOther), HUDManager::ENEMY_PLAYER);
    // The local player keeps its own ROLE look even when its opponent property equals its own
    // guid.
    SetInt64(mRole, "PKOpponent", 5);
    EXPECT_EQ(look(mRole), HUDManager::ROLE);

    // The duel over, the team shows again: the local player's team, another's, none.
    SetInt64(mOther, "PKOpponent", 0);
    SetInt64(mRole, "LeaderID", 5);
    SetInt64(mOther, "LeaderID", 5);
    EXPECT_EQ(look(mOther), HUDManager::TEAM_PLAYER);
    SetInt64(mOther, "LeaderID", 6);
    EXPECT_EQ(look(mOther), HUDManager::PLAYER);
    SetInt64(mOther, "LeaderID", 0);
    EXPECT_EQ(look(mOther), HUDManager::PLAYER);
    SetInt64(mRole, "PKOpponent", 0);
    EXPECT_EQ(look(mRole), HUDManager::ROLE);
}

}  // namespace
}  // namespace kage
