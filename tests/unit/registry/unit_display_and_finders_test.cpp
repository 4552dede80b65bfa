/*
 * Checks how the unit registry shows units and finds them, and what it offers about the local
 * player. Objects are brought in through the fixture, then a test changes a unit's fields or a
 * switch and reads the result back from the registry or the unit. Several finders depend on
 * arrival order, and the partner limit on how many came before, so the order of the arrivals is
 * part of the tests.
 */
#include "common/player_prefs_manager.h"
#include "support/game/recording_sender.h"
#include "unit/move/move_component.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Units = UnitObjectManager;

List<bool> Placeholders(const List<Ref<IUnitObject>>& players) {
    List<bool> empty;
    for (const Ref<IUnitObject>& player : players) empty.Add(player->IsEmptyRes);
    return empty;
}

TEST_F(RegistryTest, TheFirstScreenPlayerPlayersInOrderKeepTheirModels) {
    mPrefs->SetScreenPlayer(5);
    ArriveOwn();
    List<Ref<IUnitObject>> players;
    for (uint32_t n = 2; n <= 9; ++n) players.Add(ArrivePlayer(n));
    EXPECT_THAT(Placeholders(players), ElementsAre(false, false, false, false, false, true, true, true));

    // Ids 2 to 9 arrived, and with a limit of 5 ids 2 to 6 have models. When id 3 leaves, id 7
    // moves up to fifth place and gets its model without arriving again.
    Leave(Id(3));
    players.RemoveAt(1);
    EXPECT_THAT(Placeholders(players), ElementsAre(false, false, false, false, false, true, true));

    mPrefs->SetScreenPlayer(2);
    EXPECT_THAT(Placeholders(players), ElementsAre(false, false, true, true, true, true, true));
}

TEST_F(RegistryTest, TheShowSwitchesHideOthersOrEveryoneButThoseTheServerHides) {
    ArriveOwn();
    const Ref<IUnitObject> shown = ArrivePlayer(2);
    const Ref<IUnitObject> hidden = ArrivePlayer(3);
    // This player's SelfVisible stays true under both switches below: they pass over a unit that
    // the server hides.
    Set(*hidden->DataObject, "RoleHide", Var(VarType::Int, 1));
    Object(Id(4), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(4));
    const Ref<IUnitObject> npc = mUnits->FindUnitObject(Id(4));
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    const auto visible = [&] {
        return List<bool>{role->SelfVisible, shown->SelfVisible, hidden->SelfVisible, npc->SelfVisible};
    };

    mUnits->SetShowPlayer(false);
    EXPECT_THAT(visible(), ElementsAre(true, false, true, true));
    mUnits->SetShowPlayer(true);
    mUnits->SetShowUnit(false);
    EXPECT_THAT(visible(), ElementsAre(false, false, true, false));
    EXPECT_FALSE(mUnits->GetShowUnit());
    mUnits->SetShowUnit(true);
    EXPECT_THAT(visible(), ElementsAre(true, true, true, true));
}

TEST_F(RegistryTest, OtherPlayersPartnersAreCappedWhereTheSceneHidesHurtEffects) {
    ArriveOwn();
    const auto partner = [this](uint32_t n, ObjID master) {
        const Shared<GameSceneObj> object = Object(Id(n), Units::UnitObjectType_Npc, "PartnerNpc");
        Var id;
        id.SetObject(master);
        // The master is written before the arrival, because it decides whether the partner gets a
        // unit.
        Set(*object, "MasterID", id);
        Arrive(Id(n));
        return bool(mUnits->FindUnitObject(Id(n)));
    };
    for (uint32_t n = 10; n < 13; ++n) EXPECT_TRUE(partner(n, Id(99)));
    EXPECT_EQ(mUnits->GetOtherPartnerCount(), 3);
    // Ids 10 to 12 fill the limit of three partners of other players, so 13 is refused. 14 belongs
    // to the local player and is let in, as is 15 once hurt effects are shown.
    EXPECT_FALSE(partner(13, Id(99)));
    EXPECT_TRUE(partner(14, kOwn));
    mScenes->ShowBeHurtEffect = true;
    EXPECT_TRUE(partner(15, Id(99)));
}

TEST_F(RegistryTest, FindersWalkTheRegistryInOrderAndKeepTheFirstOfEqualDistances) {
    EXPECT_FALSE(mUnits->FindNearestUnitObject());
    EXPECT_FALSE(mUnits->FindMarrySpeakUnitObject());
    ArriveOwn();
    const auto npc = [this](uint32_t n, int64_t config, Vector3 at, std::string_view script = "FunctionNpc") {
        Object(Id(n), Units::UnitObjectType_Npc, script, config);
        Arrive(Id(n));
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(Id(n));
        unit->SetPosition(at);
        return unit;
    };
    const Ref<IUnitObject> far = npc(2, 7, {0, 0, 9});
    const Ref<IUnitObject> east = npc(3, 7, {3, 0, 0});
    const Ref<IUnitObject> west = npc(4, 7, {-3, 0, 0});
    const Ref<IUnitObject> patrol = npc(5, 8, {1, 0, 0}, "PatrolNpc");
    EXPECT_EQ(mUnits->FindNearestUnitObject(), patrol);
    // east and west both lie 3 from the origin, and east came first. As east dies and west turns
    // invisible, the search moves on to west and then to far at 9.
    EXPECT_EQ(mUnits->FindNearestUnitObjectByConfigId(7), east);
    Set(*east->DataObject, "Dead", Var(VarType::Int, 1));
    EXPECT_EQ(mUnits->FindNearestUnitObjectByConfigId(7), west);
    west->SelfVisible = false;
    EXPECT_EQ(mUnits->FindNearestUnitObjectByConfigId(7), far);

    EXPECT_EQ(mUnits->FindUnitObjectByConfigId(7), far);
    // Unlike the nearest search, the list keeps the dead east and the invisible west. No match
    // gives a null result, not an empty list.
    EXPECT_EQ(mUnits->FindUnitObjectsByConfigId(7)->Count(), 3);
    EXPECT_FALSE(mUnits->FindUnitObjectsByConfigId(70));
    EXPECT_THAT(*mUnits->FindMarrySpeakUnitObject(), ElementsAre(far, east, west, patrol));

    patrol->IsBoss = true;
    EXPECT_EQ(mUnits->FindBossUnit(), patrol);
    patrol->SelfVisible = false;
    EXPECT_FALSE(mUnits->FindBossUnit());
    EXPECT_TRUE(mUnits->FindKillBossUnit()->IsEmpty());

    Set(*patrol->DataObject, "RGuid", Var(VarType::Int64, int64_t{44}));
    // A start value that no unit has makes both writes visible: a hit copies the unit's position,
    // and a miss resets it to zero.
    Vector3 at{5, 5, 5};
    EXPECT_TRUE(mUnits->FindUnitObjectPositionByRGuid(44, at));
    EXPECT_EQ(at, (Vector3{1, 0, 0}));
    EXPECT_FALSE(mUnits->FindUnitObjectPositionByRGuid(0, at));
    EXPECT_EQ(at, Vector3());
    far->Name = "Kakashi";
    EXPECT_EQ(mUnits->FindUnitObjectByName("Kakashi"), far);
    EXPECT_FALSE(mUnits->FindUnitObjectByName("kakashi"));
}

TEST_F(RegistryTest, TheLocalPlayersShortcutsAreNeutralWithoutIt) {
    EXPECT_FALSE(mUnits->GetAutoFight());
    EXPECT_FALSE(mUnits->GetGathering());
    // Without a local player the setters have no effect that the getters show, so the values are
    // set again after it arrives.
    mUnits->SetGathering(true);
    mUnits->SetClientGathering(3);
    EXPECT_EQ(mUnits->GetClientGathering(), 0);
    EXPECT_EQ(mUnits->RolePX(), 0);
    ArriveOwn();
    mUnits->SetGathering(true);
    mUnits->SetClientGathering(3);
    mUnits->mRoleObject->SetPosition({2.5f, 0, -4});
    EXPECT_TRUE(mUnits->GetGathering());
    EXPECT_EQ(mUnits->GetClientGathering(), 3);
    EXPECT_EQ(mUnits->RolePX(), 2.5f);
    EXPECT_EQ(mUnits->RolePZ(), -4);
    UnitObjectManager::SetisMissionFinish(true);
    EXPECT_TRUE(UnitObjectManager::GetisMissionFinish());
}

TEST_F(RegistryTest, AFollowerAsksToRunFastOnlyWhenItsCaptainRunsFastFurtherThanThreeMetres) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    ArriveOwn();
    const Ref<RoleObject> role = mUnits->mRoleObject;
    role->MoveComponent = role->Object()->AddComponent<MoveComponent>();
    const Ref<IUnitObject> captain = ArrivePlayer(2);
    captain->RGuid = 77;
    captain->mIsFastRun = true;
    Set(*role->DataObject, "TeamFollowRGUID", Var(VarType::Int64, int64_t{77}));
    // The limit is strict: at 3.0 nothing is sent, at 3.01 one request goes out, so the two passes
    // leave a single 303.
    for (const float distance : {3.0f, 3.01f}) {
        captain->SetPosition({distance, 0, 0});
        role->OnFollowHeader("TeamFollowRGUID");
    }
    EXPECT_EQ(role->CaptainID(), 77);
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("303"));
    // The distance is still 3.01 and the captain still runs fast; flying holds the request back.
    // TakeCustoms above has already emptied the record.
    role->MoveComponent->mIsFly = true;
    role->CheckFollowSpeed();
    EXPECT_TRUE(sender->TakeCustoms().empty());
}

TEST_F(RegistryTest, TheMiniMapKindOfAUnitFollowsItsKindAndNpcType) {
    const Ref<IUnitObject> stranger = ArrivePlayer(2);
    // Without a local player the kind is 0. Once it is there, a stranger of guild 5 gives 2 while
    // the guilds differ, and 1 when both are 5.
    EXPECT_EQ(mUnits->GetUnitObjectType(stranger), 0);
    ArriveOwn();
    stranger->IsPlayer = true;
    stranger->GuildGuid = 5;
    EXPECT_EQ(mUnits->GetUnitObjectType(stranger), 2);
    mUnits->mRoleObject->GuildGuid = 5;
    EXPECT_EQ(mUnits->GetUnitObjectType(stranger), 1);
    Object(Id(3), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(3));
    const Ref<IUnitObject> npc = mUnits->FindUnitObject(Id(3));
    npc->IsNpc = true;
    for (const auto& [npcType, kind] : {std::pair{2, 4}, {1, 5}, {13, 6}, {3, 0}}) {
        npc->NpcType = npcType;
        EXPECT_EQ(mUnits->GetUnitObjectType(npc), kind) << npcType;
    }
    // NpcType is still 3 from the last pass, which gave 0, so the boss flag is what yields 3.
    npc->IsBoss = true;
    EXPECT_EQ(mUnits->GetUnitObjectType(npc), 3);
}

}  // namespace
}  // namespace kage
