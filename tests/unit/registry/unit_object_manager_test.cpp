/*
 * Checks when an arriving scene object gets a unit, when it is refused, and what is forgotten on
 * removal or clearing. An arrival makes the unit at once, joins a queue that Tick works off, or is
 * dropped; FindUnitObject, QueuedObjects and HoldersInUse show which. The own player is the
 * special case: it skips the queue and comes even during a level load, and its arrival ends a
 * reconnect and takes the safe bindings back.
 */
#include <cmath>

#include "common/client_event_define.h"
#include "config/world/npc_data.h"
#include "support/game/table_files.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Units = UnitObjectManager;

TEST_F(RegistryTest, TheOwnPlayerComesAtOnceAndOthersOneEveryFifthFrameInArrivalOrder) {
    const auto roleAdded = RecordEvents(ClientEventDefine::AddObjRole);
    ArriveOwn();
    ASSERT_TRUE(mUnits->mRoleObject);
    EXPECT_EQ(mUnits->FindUnitObject(kOwn), mUnits->mRoleObject);
    EXPECT_EQ(mUnits->mRoleObject->Ident, kOwn);
    EXPECT_EQ(roleAdded->Count(), 1);

    for (uint32_t n = 2; n <= 4; ++n) {
        Object(Id(n), Units::UnitObjectType_Player, "");
        Arrive(Id(n));
    }
    Object(Id(5), Units::UnitObjectType_Npc, "NormalNpc");
    Arrive(Id(5));
    Object(Id(6), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(6));
    EXPECT_TRUE(mUnits->FindUnitObject(Id(6)).As<NpcObject>());
    // The function NPC is missing because it got its unit at once, although it arrived last. The
    // players and the normal NPC share one queue.
    EXPECT_THAT(mUnits->QueuedObjects(), ElementsAre(Id(2), Id(3), Id(4), Id(5)));

    // A queued object that goes never gets a unit.
    Leave(Id(3));
    List<ObjID> made;
    for (int frame = 0; frame < 20; ++frame) {
        Tick();
        for (const ObjID id : {Id(2), Id(4), Id(5)}) {
            if (mUnits->FindUnitObject(id) && !made.Contains(id)) made.Add(id);
        }
        // An upper bound for one unit in five frames: at most one by frame 4, two by frame 9,
        // three by frame 14. The order is checked after the loop.
        EXPECT_LE(made.Count(), frame / 5 + 1);
    }
    EXPECT_THAT(made, ElementsAre(Id(2), Id(4), Id(5)));
    EXPECT_FALSE(mUnits->FindUnitObject(Id(3)));
    EXPECT_TRUE(mUnits->FindUnitObject(Id(2)).As<PlayerObject>());
    // These are the own player and ids 2, 4, 5 and 6; the object that left the queue holds
    // nothing.
    EXPECT_EQ(HoldersInUse(), 5);
}

TEST_F(RegistryTest, EachIdHasOneUnitHoweverOftenItArrives) {
    ArriveOwn();
    Object(Id(2), Units::UnitObjectType_Player, "");
    Arrive(Id(2));
    Arrive(Id(2));
    const Ref<IUnitObject> first = mUnits->FindUnitObject(Id(2));
    // No Tick has run, so the second arrival must have made the unit for the player that the first
    // one only queued.
    ASSERT_TRUE(first);
    // Ten frames give a stale queue entry time to come up; it must neither replace the unit nor
    // take a third holder.
    Tick(10);
    EXPECT_EQ(mUnits->FindUnitObject(Id(2)), first);
    EXPECT_EQ(HoldersInUse(), 2);

    // The own player again: the old unit goes and the new one is registered in its place.
    const Ref<RoleObject> oldRole = mUnits->mRoleObject;
    Arrive(kOwn);
    ASSERT_TRUE(mUnits->mRoleObject);
    EXPECT_NE(mUnits->mRoleObject, oldRole);
    EXPECT_EQ(mUnits->FindUnitObject(kOwn), mUnits->mRoleObject);
    // The replacement takes over the id, so the count stays at the own player and id 2.
    EXPECT_EQ(mUnits->UnitObjects().Count(), 2);
}

TEST_F(RegistryTest, AHolderThatGetsNoUnitGoesBack) {
    mLoading->IsLoadingLevel = true;
    // Ids 2 to 401 make 400 refused arrivals, so holders that were not given back would show in
    // the count below.
    for (uint32_t n = 2; n < 402; ++n) {
        Object(Id(n), Units::UnitObjectType_Npc, "FunctionNpc");
        Arrive(Id(n));
    }
    Object(Id(500), Units::UnitObjectType_Item, "");
    Arrive(Id(500));
    Object(Id(501), Units::UnitObjectType_Npc, "NoSuchNpc");
    Arrive(Id(501));
    EXPECT_EQ(HoldersInUse(), 0);
    EXPECT_TRUE(mUnits->UnitObjects().IsEmpty());

    // The own player comes even while a level loads; the others that came then are dropped for good.
    ArriveOwn();
    mLoading->IsLoadingLevel = false;
    Object(Id(600), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(600));
    EXPECT_TRUE(mUnits->FindUnitObject(Id(600)));
    EXPECT_FALSE(mUnits->FindUnitObject(Id(2)));
    EXPECT_EQ(HoldersInUse(), 2);
}

TEST_F(RegistryTest, OnlyTheOwnPlayerEndsAReconnect) {
    GameSceneManager::mIsReconnect = true;
    Object(Id(2), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(2));
    EXPECT_TRUE(GameSceneManager::mIsReconnect);
    EXPECT_TRUE(mSafe->OldObject().IsNull());

    ArriveOwn();
    EXPECT_FALSE(GameSceneManager::mIsReconnect);
    EXPECT_EQ(mSafe->OldObject(), kOwn);
}

// The panels' bindings on the player go only with the player's own unit, and come back with the one that replaces it.
TEST_F(RegistryTest, ThePlayersSafeBindingsOutliveOtherUnitsAndComeBackWithAReplacedPlayer) {
    ArriveOwn();
    mSafe->SafeReset();
    int heard = 0;
    struct Panel : Tracked {
        int* heard = nullptr;
        void OnLevel(Shared<GameSceneObj>) { ++*heard; }
    } panel;
    panel.heard = &heard;
    // Nothing is heard on binding itself: the count is 1 after the first raised change.
    mSafe->BandProp("Level", {&panel, &Panel::OnLevel}, false);
    const auto levelUp = [this] {
        mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, kOwn, std::string("Level"));
    };

    ArrivePlayer(2);
    Object(Id(3), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(3));
    ASSERT_TRUE(mUnits->FindUnitObject(Id(2)) && mUnits->FindUnitObject(Id(3)));
    Leave(Id(2));
    Leave(Id(3));
    levelUp();
    EXPECT_EQ(heard, 1) << "another unit's teardown leaves the player's bindings";

    // The panel does not bind again. Exactly one more call shows that the binding moved to the new
    // unit without being doubled.
    Arrive(kOwn);
    levelUp();
    EXPECT_EQ(heard, 2) << "the new own unit takes them back";
    EXPECT_EQ(mSafe->OldObject(), kOwn);
}

TEST_F(RegistryTest, ObjectsWithoutAModelOrThatNoQuestNeedsGetNoUnit) {
    const Shared<GameSceneObj> bare = Object(Id(2), Units::UnitObjectType_Npc, "FunctionNpc", 31);
    Set(*bare, "Resource", Var(VarType::String, std::string()));
    Arrive(Id(2));
    EXPECT_FALSE(mUnits->FindUnitObject(Id(2)));
    EXPECT_TRUE(mLog.Contains("unit reource null:31  2-7"));

    const Shared<GameSceneObj> hidden = Object(Id(3), Units::UnitObjectType_Npc, "FunctionNpc", 32);
    Set(*hidden, "DefaultHide", Var(VarType::Int, 1));
    Arrive(Id(3));
    EXPECT_FALSE(mUnits->FindUnitObject(Id(3)));
    // A hidden NPC is remembered by its id together with its config id, 32 here; leaving removes
    // the entry.
    EXPECT_EQ(mUnits->mNotLoadCacheNpcList.Get(Id(3)), 32);
    Leave(Id(3));
    EXPECT_FALSE(mUnits->mNotLoadCacheNpcList.Contains(Id(3)));

    const Shared<GameSceneObj> lost = Object(Id(4), Units::UnitObjectType_Npc, "FunctionNpc");
    // One coordinate that is not a number is enough to refuse the unit.
    lost->SetLocation(std::nanf(""), 0, 0, 0);
    Arrive(Id(4));
    const Shared<GameSceneObj> typo = Object(Id(5), Units::UnitObjectType_Npc, "FunctionNpc");
    Set(*typo, "Type", Var(VarType::String, std::string("4")));
    Arrive(Id(5));
    EXPECT_TRUE(mUnits->UnitObjects().IsEmpty());
    EXPECT_TRUE(mLog.Contains("unit position not a number:4-7"));
    EXPECT_EQ(HoldersInUse(), 0);
}

TEST_F(RegistryTest, PropertyChangesReachTheUnitThenTheBindingsAndNotQueuedObjects) {
    ArriveOwn();
    List<std::string> heard;
    struct Ear : Tracked {
        List<std::string>* heard = nullptr;
        void OnLevel(const std::string& name) { heard->Add("unit " + name); }
        void OnBound(Shared<GameSceneObj> object) { heard->Add(object ? "bound+" : "bound-"); }
    } ear;
    ear.heard = &heard;
    mUnits->mRoleObject->RegistPropChange("Level", {&ear, &Ear::OnLevel}, false);
    BindPropManager::BindProp(kOwn, "Level", {&ear, &Ear::OnBound}, false, nullptr);
    Object(Id(2), Units::UnitObjectType_Player, "");
    Arrive(Id(2));
    // The binding exists but the object is still queued, so its change must add nothing to heard.
    // For the own player the unit's handler runs before the bound one.
    BindPropManager::BindProp(Id(2), "Level", {&ear, &Ear::OnBound}, false, nullptr);

    mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, kOwn, std::string("Level"));
    mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, Id(2), std::string("Level"));
    EXPECT_THAT(heard, ElementsAre("unit Level", "bound+"));
}

TEST_F(RegistryTest, ClearingForgetsTheSceneAndItsListeners) {
    ArriveOwn();
    int told = 0;
    // The listener is added after the own player arrived, so its count starts with id 2.
    mUnits->AddAddOrRemoveObjCall([&told](Ref<IUnitObject>, bool) { ++told; });
    Object(Id(2), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(2));
    EXPECT_EQ(told, 1);
    // The lookup itself records the id: the first call says false, the second true, and after
    // clearing it starts over.
    EXPECT_FALSE(mUnits->GetBornedUnitObject(Id(2)));
    EXPECT_TRUE(mUnits->GetBornedUnitObject(Id(2)));

    mUnits->ClearAllUnit();
    EXPECT_FALSE(mUnits->mRoleObject);
    EXPECT_TRUE(mUnits->UnitObjects().IsEmpty());
    EXPECT_FALSE(mUnits->GetBornedUnitObject(Id(2)));
    Object(Id(3), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(3));
    EXPECT_EQ(told, 1);
}

TEST_F(RegistryTest, NpcsHiddenEarlyAppearAtLevelFifteenAndBeforeThePlayerIsKnown) {
    {
        TableFiles tables;
        tables.AddRows("npc", {"ID='40' Level5Hide='1'", "ID='41'"});
        // Init reads the rows while the table files exist; the parsed items are still there after
        // the block ends.
        NpcData().Init();
    }
    ASSERT_TRUE(NpcData::GetNpcItem(40) && NpcData::GetNpcItem(40)->Level5Hide);
    Object(Id(2), Units::UnitObjectType_Npc, "FunctionNpc", 40);
    Arrive(Id(2));
    EXPECT_TRUE(mUnits->FindUnitObject(Id(2)));

    ArriveOwn();
    // The unit's own "Level" handler caches the level.
    mUnits->mRoleObject->Level = 14;
    Object(Id(3), Units::UnitObjectType_Npc, "FunctionNpc", 40);
    Arrive(Id(3));
    Object(Id(4), Units::UnitObjectType_Npc, "FunctionNpc", 41);
    Arrive(Id(4));
    EXPECT_FALSE(mUnits->FindUnitObject(Id(3)));
    EXPECT_TRUE(mUnits->FindUnitObject(Id(4)));
    // These are the own player and ids 2 and 4: id 2 came before the player was known and keeps
    // its unit.
    EXPECT_EQ(HoldersInUse(), 3);

    // One level is the whole difference: 14 refused id 3, and 15 lets the same object in.
    mUnits->mRoleObject->Level = 15;
    Arrive(Id(3));
    EXPECT_TRUE(mUnits->FindUnitObject(Id(3)));
}

TEST_F(RegistryTest, TheOwnPlayersRemovalForgetsItAndAnEmptyClearKeepsTheRest) {
    ArriveOwn();
    Leave(kOwn);
    EXPECT_FALSE(mUnits->mRoleObject);
    EXPECT_TRUE(mUnits->UnitObjects().IsEmpty());

    const Shared<GameSceneObj> hidden = Object(Id(2), Units::UnitObjectType_Npc, "FunctionNpc", 32);
    Set(*hidden, "DefaultHide", Var(VarType::Int, 1));
    Arrive(Id(2));
    EXPECT_FALSE(mUnits->GetBornedUnitObject(Id(9)));
    int told = 0;
    mUnits->AddAddOrRemoveObjCall([&told](Ref<IUnitObject>, bool) { ++told; });
    Object(Id(5), Units::UnitObjectType_Player, "");
    Arrive(Id(5));
    // With no unit in the registry, the clear empties the queue but keeps the hidden NPC's entry,
    // the recorded id 9 and the listener. When units were present, in the clearing test above,
    // recorded ids and the listener were forgotten.
    mUnits->ClearAllUnit();
    EXPECT_TRUE(mUnits->QueuedObjects().IsEmpty());
    EXPECT_TRUE(mUnits->mNotLoadCacheNpcList.Contains(Id(2)));
    EXPECT_TRUE(mUnits->GetBornedUnitObject(Id(9)));
    Object(Id(6), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(6));
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace kage
