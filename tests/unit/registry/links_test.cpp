// Links between units as the server's link events make them: a carried crate, a ridden carrier and an embraced
// player, with targets and models that arrive late, leave and come back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "support/engine/flat_nav_mesh.h"
#include "unit/move/follow_obj.h"
#include "unit/move/move_component.h"
#include "unit/move/move_rules.h"
#include "unit/move/relative_role_pos.h"
#include "unit/move/walk_grid.h"
#include "unit/move/walkable_data_manager.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_rules.h"
#include "unit/registry/links_fixture.h"

namespace kage {
namespace {

TEST_F(Links, ACrateWaitsForItsCarrierAndThenFollowsItsHand) {
    const Ref<IUnitObject> crate = Crate(2);
    mModels->DeliverAll();
    ASSERT_TRUE(crate.As<EventNpcObject>());
    LinkEvent(Id(2), Id(3));
    ASSERT_TRUE(crate->linkObj);
    EXPECT_TRUE(crate->linkObj->isLose) << "the carrier is not here yet";

    Object(Id(3), Units::UnitObjectType_Player, "");
    Carrying(Id(3), Id(2));
    Arrive(Id(3));
    mUnits->AddObj(Id(3));
    const Ref<IUnitObject> carrier = mUnits->FindUnitObject(Id(3));
    EXPECT_EQ(crate->linkObj->linkState, State::SUCCESS) << "the carrier's arrival completes the link";
    EXPECT_EQ(crate->linkObj->linkType, LinkNpcManager::LinkType::Null) << "a carrier without a model holds nothing";
    mModels->DeliverAll();
    ASSERT_TRUE(carrier && carrier->ModelObject);
    EXPECT_TRUE(carrier->isCarryState());
    EXPECT_EQ(carrier->bLinkNpcList.Count(), 1);
    carrier->SetPosition({10, 0, 4});
    // The grab point of the pick-up.
    carrier->SetPickUpObj();
    Tick();

    const Shared<LinkNpcManager> record = crate->linkObj;
    EXPECT_EQ(record->linkState, State::SUCCESS);
    EXPECT_FALSE(record->isLose);
    EXPECT_EQ(record->linkType, LinkNpcManager::LinkType::Carry);
    EXPECT_EQ(record->actionType, LinkNpcManager::WorldActionType::Carry);
    EXPECT_EQ(carrier->GetLinkObj(Id(2)), record);
    EXPECT_EQ(carrier->GetTargetLinkObj(Id(3)), record);
    ASSERT_TRUE(record->fallowObj);
    const Vector3 hand = carrier->GetRightHindPos()->Position();
    EXPECT_LT(Vector3::Distance(crate->Position(), hand), 1e-4f);

    // Linked units count as close, so that the display cap keeps them whole; the server's flag is not needed.
    EXPECT_TRUE(carrier->IsLinked());
    EXPECT_TRUE(crate->IsLinked());
    EXPECT_FALSE(Player(4)->IsLinked());

    mUnits->on_un_link(VarList::Of(Id(2)));
    EXPECT_FALSE(crate->linkObj);
    EXPECT_FALSE(carrier->IsLinked());
    EXPECT_TRUE(carrier->bLinkNpcList.IsEmpty());
}

// A walk that a mover is asked for bends round a crate that stands in the scene, as far out as the crate's solid ball
// and the walker's room, since a walk goes without the controller that stops a walk by hand at it; the ball of its
// trigger counts for nothing, and a crate that is carried goes with its carrier and is walked through.
TEST_F(Links, AWalkGoesRoundACrateThatStandsAndNotOneThatIsCarried) {
    SpawnFlatNavMesh(40);
    const Ref<IUnitObject> crate = Crate(2);
    mModels->DeliverAll();
    ASSERT_TRUE(crate && crate->ModelObject);
    crate->SetPosition({2, 0, 1});
    crate->ModelObject->AddComponent<SphereCollider>()->SetRadius(0.4f);
    const Ref<SphereCollider> reach =
        SceneObject::Create("Reach", crate->ModelObject->Transform())->AddComponent<SphereCollider>();
    reach->isTrigger = true;
    reach->SetRadius(3);
    const Vector3 at = crate->ModelObject->Transform()->Position();
    const Ref<MoveComponent> mover = SceneObject::Create("Walker")->AddComponent<MoveComponent>();
    const List<Vector3> route{at + Vector3{-3, 0, 0.05f}, at + Vector3{3, 0, 0.05f}};

    const List<Vector3> round = mover->RoundProps(route);
    ASSERT_GT(round.Count(), 2) << "straight through the crate";
    EXPECT_EQ(round[0], route[0]);
    EXPECT_EQ(round.Last(), route.Last());
    // A walker without a controller keeps the room of another unit's, 0.25 m; the polygon stands outside the circle.
    for (const Vector3& corner : round) {
        EXPECT_GE(Vector2::Distance({corner.x, corner.z}, {at.x, at.z}), 0.4f + 0.25f) << corner.x << ", " << corner.z;
    }

    // The local player's walk, a follower's after his leader among them, keeps half a body's room for his swinging
    // legs, whatever his controller's radius, as he stands from another's body: at the controller's alone his leg
    // went into the crate.
    const Ref<SceneObject> holder = SceneObject::Create("Player");
    const Ref<RoleObject> role = holder->AddComponent<RoleObject>();
    role->SetTransform(holder->Transform());
    const Ref<MoveComponent> own = holder->AddComponent<MoveComponent>();
    own->UnitObject = role;
    const List<Vector3> kept = own->RoundProps(route);
    ASSERT_GT(kept.Count(), 2);
    for (int index = 1; index < kept.Count(); ++index) {
        const Vector2 a{kept[index - 1].x, kept[index - 1].z}, b{kept[index].x, kept[index].z};
        const Vector2 along = b - a;
        const float share =
            std::clamp(Vector2::Dot(Vector2{at.x, at.z} - a, along) / Vector2::Dot(along, along), 0.f, 1.f);
        EXPECT_GE(Vector2::Distance(a + along * share, {at.x, at.z}), 0.4f + MoveRules::kBodyRoom / 2 - 1e-3f)
            << "leg " << index;
    }

    Set(*crate->DataObject, ClientConstDefine::IsLinked, Var(VarType::Int, 1));
    EXPECT_EQ(mover->RoundProps(route).Count(), 2) << "round a crate that is carried";
}

// A walk that ends in front of a villager where a teammate already stands steps aside round the villager, on the
// first side whose straight leg from the end crosses no wall: neither one of the walkable grid nor an air wall.
TEST_F(Links, AStepAsideFromATeammateTakesTheSideThatNoWallStandsOn) {
    SpawnFlatNavMesh(40);
    const Ref<IUnitObject> mate = Player(3);
    mModels->DeliverAll();
    ASSERT_TRUE(mate && mate->ModelObject);
    const Vector3 end{-1.5f, 0, 0};
    mate->SetPosition(end);
    const Ref<MoveComponent> mover = SceneObject::Create("Walker")->AddComponent<MoveComponent>();
    constexpr float kQuarter = 1.5708f;
    // Nothing in the way: the least turn, toward -z first.
    const Vector3 open = mover->StandClearOf(end, {}, kQuarter);
    ASSERT_LT(open.z, -0.5f);

    // Twelve cells of a metre each way about the origin, cell (X, Z) spanning x from X - 6 and z from Z - 6: a wall
    // in column 5 (z from -1 to 0) across x from -3 to 0, between the end and that first stand point.
    const Ref<WalkableDataManager> grid = WalkableDataManager::Instance();
    std::vector<std::string> rows(12, std::string(12, '.'));
    for (const int row : {3, 4, 5}) rows[row][5] = '#';
    grid->Init(Any(test::DrawnGrid(List<std::string_view>(rows.begin(), rows.end()))));
    const Vector3 pastTheGridsWall = mover->StandClearOf(end, {}, kQuarter);
    grid->Destroy();
    grid->HaveWalkData = true;
    EXPECT_GT(pastTheGridsWall.z, 0.5f);
    EXPECT_NEAR(pastTheGridsWall.x, open.x, 1e-4f);

    const Ref<BoxCollider> wall = Spawn<BoxCollider>("AirWall");
    wall->Object()->SetLayer(Layers::Find("AirWall"));
    wall->SetCenter({-1.2f, 1, -0.5f});
    wall->SetSize({1.4f, 2, 0.2f});
    const Vector3 pastTheAirWall = mover->StandClearOf(end, {}, kQuarter);
    EXPECT_GT(pastTheAirWall.z, 0.5f);
    EXPECT_NEAR(pastTheAirWall.x, open.x, 1e-4f);
}

// Two players whose walks to a villager end on one spot at the same moment: each client waits while the other still
// walks near the end, as the server last told or as his mirror still runs, and then each finds the other's body there
// and turns to the side that their role ids give him, the same on both clients, so that they step apart rather than
// onto one new spot together; where neither saw the other there, one of them makes room for the other.
TEST_F(Links, TwoPlayersOnOneEndWaitForEachOtherAndStepToOppositeSides) {
    const Vector3 end{-1.5f, 0, 0};
    const auto [mate, own, mover] = WalkerAndMateAt(end);
    ASSERT_TRUE(mate && mate->ModelObject && own);

    mate->DataObject->SetMode(ClientConstDefine::MMODE_MOTION);
    EXPECT_TRUE(mover->WalkerNear(end, 3)) << "his last report a step of a walk";
    mate->DataObject->SetMode(ClientConstDefine::MMODE_STOP);
    mate->SetIsMoving(true);
    EXPECT_TRUE(mover->WalkerNear(end, 3)) << "his mirror walking out his stop";
    mate->SetIsMoving(false);
    EXPECT_FALSE(mover->WalkerNear(end, 3)) << "stopped";
    mate->DataObject->SetMode(ClientConstDefine::MMODE_MOTION);
    EXPECT_FALSE(mover->WalkerNear(end + Vector3{4, 0, 0}, 3)) << "walking far off";

    // One client's view and the other's: the same pair of ids, this player's the greater and then the smaller.
    const auto roleIds = [&](int64_t ownId, int64_t mateId) {
        own->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, ownId));
        mate->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, mateId));
    };
    constexpr float kQuarter = 1.5708f;
    roleIds(20, 10);
    const Vector3 greater = mover->StandClearOf(end, {}, kQuarter);
    roleIds(10, 20);
    const Vector3 smaller = mover->StandClearOf(end, {}, kQuarter);
    EXPECT_LT(greater.z * smaller.z, 0) << "both to one side";
    EXPECT_GE(Vector2::Distance({greater.x, greater.z}, {smaller.x, smaller.z}), MoveRules::kBodyRoom);

    // Where neither client saw the other on the end as he stopped there, the later by role id makes room once his
    // client sees the other stand on it, and the other never does.
    mate->DataObject->SetMode(ClientConstDefine::MMODE_STOP);
    roleIds(20, 10);
    EXPECT_TRUE(mover->MakesRoomAt(end)) << "the later, the earlier standing on his spot";
    // Each walk stops up to an arrival's reach short of its end, so two walks to one spot may end 0.51 m apart, as
    // two did under a load with the moves held back, and stood there, neither stepping.
    EXPECT_TRUE(mover->MakesRoomAt(end + Vector3{0.51f, 0, 0})) << "the two in each other's room, apart by 0.51 m";
    EXPECT_FALSE(mover->MakesRoomAt(end + Vector3{MoveRules::kBodyRoom - 0.1f, 0, 0}))
        << "the earlier's mirror a mirror's slack inside the room";
    mate->DataObject->SetMode(ClientConstDefine::MMODE_MOTION);
    EXPECT_FALSE(mover->MakesRoomAt(end)) << "the earlier still walking there";
    mate->DataObject->SetMode(ClientConstDefine::MMODE_STOP);
    roleIds(10, 20);
    EXPECT_FALSE(mover->MakesRoomAt(end)) << "the earlier";
}

// Two players at the end of a walk to an NPC keep a metre between their middles, as after a walk to a bare point: the
// later by role id steps from the earlier who stands nearer, to a metre and an arrival's reach, while the earlier
// stays for one who stands clear of his body and steps, to his own side, only from one who stands in it; the room
// kept after the walk moves the later from a mirror's slack inside the metre. A follower's walk keeps a body's room.
TEST_F(Links, TwoPlayersAtTheEndOfAWalkToAnNpcKeepAMetreAndTheLaterSteps) {
    const Vector3 end{-1.5f, 0, 0};
    const auto [mate, own, mover] = WalkerAndMateAt(end);
    ASSERT_TRUE(mate && mate->ModelObject && own);
    mate->DataObject->SetMode(ClientConstDefine::MMODE_STOP);
    constexpr float kQuarter = 1.5708f, kApart = 1.0f, kNear = 0.01f;
    struct Case {
        const char* what;
        float off;  // the other's middle off the end, across the way to the NPC
        int64_t ownId, mateId;
        float apart;
        bool steps, makesRoom;
    };
    const Case cases[] = {
        {"the later, the earlier 0.85 m off", 0.85f, 20, 10, kApart, true, true},
        {"the later, the earlier 0.95 m off, a mirror's slack inside", 0.95f, 20, 10, kApart, true, false},
        {"the earlier, the later 0.85 m off", 0.85f, 10, 20, kApart, false, false},
        {"the earlier, the later in his body", 0.5f, 10, 20, kApart, true, false},
        {"a follower's walk, the earlier 0.85 m off", 0.85f, 20, 10, MoveRules::kBodyRoom, false, false},
    };
    for (const Case& row : cases) {
        own->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, row.ownId));
        mate->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, row.mateId));
        const Vector3 other = end + Vector3{0, 0, row.off};
        mate->SetPosition(other);
        const Vector3 stand = mover->StandClearOf(end, {}, kQuarter, row.apart);
        EXPECT_EQ(MoveRules::Horizontal(stand, end) > kNear, row.steps) << row.what;
        if (row.steps) {
            const float room = row.ownId > row.mateId ? row.apart : MoveRules::kBodyRoom;
            EXPECT_GE(MoveRules::Horizontal(stand, other), room + MoveRules::kArrivalRadius - kNear) << row.what;
        }
        EXPECT_EQ(mover->MakesRoomAt(end, row.apart), row.makesRoom) << row.what;
    }
}

// Two players whose walks to one bare point ended on or beside one spot, the camera behind each looking the way they
// came: the later by role id steps to the other's side, across that way, to a metre's room and an arrival's reach, on
// the side where he already stands off the other's line and as far ahead, so that the two show side by side and the
// step never crosses the other, even where his walk took him past him. A stand a mirror's slack inside the room is
// left, and so is any stand for the earlier, or beside one who still walks.
TEST_F(Links, ThePlayerWhoMakesRoomAfterAWalkToABarePointStepsToTheOthersSide) {
    const Vector3 middle{2, 0, 1};
    const auto [mate, own, mover] = WalkerAndMateAt(middle);
    ASSERT_TRUE(mate && mate->ModelObject && own);
    mate->DataObject->SetMode(ClientConstDefine::MMODE_STOP);
    constexpr float kApart = 1.0f, kAim = kApart + MoveRules::kArrivalRadius, kNear = 0.01f;
    // The walks came along x.
    const Vector3 way{6, 0, 0};

    struct Case {
        const char* what;
        Vector3 here;
        int64_t ownId, mateId;
        std::optional<Vector2> stand;  // where he stands, off the other's middle; none: he stays
    };
    const Case cases[] = {
        {"short of him on the way", middle + Vector3{-0.36f, 0, 0}, 20, 10, Vector2{-0.36f, kAim}},
        {"past him, his walk through the other", middle + Vector3{0.36f, 0, 0}, 20, 10, Vector2{0.36f, kAim}},
        {"beside him, shoulder to shoulder", middle + Vector3{0.1f, 0, -0.6f}, 20, 10, Vector2{0.1f, -kAim}},
        {"on his very middle", middle, 20, 10, Vector2{0, kAim}},
        {"within a mirror's slack of the room", middle + Vector3{0, 0, 0.95f}, 20, 10, std::nullopt},
        {"the earlier by role id", middle + Vector3{0.36f, 0, 0}, 10, 20, std::nullopt},
    };
    for (const Case& row : cases) {
        own->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, row.ownId));
        mate->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, row.mateId));
        const Vector3 stand = mover->StandApartAt(row.here, row.here - way, kApart);
        if (!row.stand) {
            EXPECT_LT(MoveRules::Horizontal(stand, row.here), kNear) << row.what;
            continue;
        }
        EXPECT_NEAR(stand.x - middle.x, row.stand->x, kNear) << row.what;
        EXPECT_NEAR(stand.z - middle.z, row.stand->y, kNear) << row.what;
    }
    // Where his side runs off the walkable mesh, his other side.
    const Vector3 byTheEdge{2, 0, 19.5f};
    mate->SetPosition(byTheEdge);
    own->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, int64_t{20}));
    mate->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, int64_t{10}));
    const Vector3 edge = mover->StandApartAt(byTheEdge + Vector3{0, 0, 0.2f}, byTheEdge - way, kApart);
    EXPECT_NEAR(edge.z - byTheEdge.z, -kAim, kNear) << "his other side, off the mesh's edge";
    mate->SetPosition(middle);
    mate->DataObject->SetMode(ClientConstDefine::MMODE_MOTION);
    const Vector3 beside = middle + Vector3{0.36f, 0, 0};
    EXPECT_LT(MoveRules::Horizontal(mover->StandApartAt(beside, beside - way, kApart), beside), kNear)
        << "the other still walking there";
}

TEST_F(Links, ALinkWaitsForEitherModelAndJoinsTheTargetOnce) {
    const Ref<IUnitObject> carrier = Player(3);
    const Ref<IUnitObject> crate = Crate(2);
    ASSERT_FALSE(carrier->ModelObject);
    ASSERT_FALSE(crate->ModelObject);
    LinkEvent(Id(2), Id(3));
    EXPECT_EQ(crate->linkObj->linkState, State::START) << "waits for its own model";
    // Offered again before the target's model: still one record waiting.
    mModels->DeliverAll();
    ASSERT_TRUE(crate->ModelObject && carrier->ModelObject);
    EXPECT_EQ(crate->linkObj->linkState, State::SUCCESS);
    carrier->BLinkTo(crate->linkObj);
    EXPECT_EQ(carrier->bLinkNpcList.Count(), 1);
    EXPECT_TRUE(carrier->cacheLinkNpcList.IsEmpty());
}

TEST_F(Links, ATargetThatLeavesAndComesBackIsFollowedAgain) {
    const Ref<IUnitObject> crate = Crate(2);
    Object(Id(3), Units::UnitObjectType_Player, "");
    Carrying(Id(3), Id(2));
    Arrive(Id(3));
    mUnits->AddObj(Id(3));
    mModels->DeliverAll();
    LinkEvent(Id(2), Id(3));
    const Shared<LinkNpcManager> record = crate->linkObj;
    ASSERT_EQ(record->linkState, State::SUCCESS);
    ASSERT_EQ(record->linkType, LinkNpcManager::LinkType::Carry);

    Leave(Id(3));
    Tick();
    EXPECT_EQ(record->linkState, State::None);
    EXPECT_TRUE(record->isLose);
    EXPECT_FALSE(record->target());
    EXPECT_EQ(crate->linkObj, record) << "the record stays with the crate";
    ASSERT_TRUE(record->fallowObj);
    EXPECT_FALSE(record->fallowObj->isStart) << "it follows no pooled model that another unit may take";

    // It comes back on its pooled model, so the attach can run as it is registered.
    Object(Id(3), Units::UnitObjectType_Player, "");
    Carrying(Id(3), Id(2));
    Arrive(Id(3));
    mUnits->AddObj(Id(3));
    const Ref<IUnitObject> back = mUnits->FindUnitObject(Id(3));
    ASSERT_TRUE(back && back->ModelObject);
    EXPECT_EQ(record->linkState, State::SUCCESS);
    EXPECT_EQ(record->target(), back);
    EXPECT_EQ(back->bLinkNpcList.Count(), 1);
    EXPECT_EQ(record->linkType, LinkNpcManager::LinkType::Carry);
    EXPECT_TRUE(record->fallowObj);
}

// A second link event for a linked unit used to add the unit's registry callback again, and its unlink took one away.
TEST_F(Links, AUnitWatchesTheRegistryOnceHoweverOftenItIsLinked) {
    const Ref<IUnitObject> crate = Crate(2);
    Player(3);
    mModels->DeliverAll();
    LinkEvent(Id(2), Id(3));
    LinkEvent(Id(2), Id(3));
    // Taking one callback away leaves none: the carrier's leaving goes unnoticed.
    mUnits->RemoveAddOrRemoveObjCall({crate, &IUnitObject::ObjAddOrRemove});
    Leave(Id(3));
    Tick();
    EXPECT_FALSE(crate->linkObj->isLose);
}

TEST_F(Links, AnUnlinkedUnitNoLongerWatchesTheRegistry) {
    const Ref<IUnitObject> crate = Crate(2);
    Player(3);
    mModels->DeliverAll();
    LinkEvent(Id(2), Id(3));
    mUnits->on_un_link(VarList::Of(Id(2)));
    LinkEvent(Id(2), Id(4));
    ASSERT_TRUE(crate->linkObj->isLose);
    mUnits->RemoveAddOrRemoveObjCall({crate, &IUnitObject::ObjAddOrRemove});
    Player(4);
    mModels->DeliverAll();
    EXPECT_TRUE(crate->linkObj->isLose) << "a callback was left over from the first link";
}

// A link that ended before its target's model left a cleared record that joined the target's list later and was found
// first by every lookup of the units linked to it.
TEST_F(Links, ALinkEndedBeforeTheTargetsModelLeavesNoRecordBehind) {
    const Ref<IUnitObject> crate = Crate(2);
    mModels->DeliverAll();
    // The carrier's model stays out.
    const Ref<IUnitObject> carrier = Player(3);
    ASSERT_TRUE(crate->ModelObject);
    ASSERT_FALSE(carrier->ModelObject);
    LinkEvent(Id(2), Id(3));
    ASSERT_EQ(carrier->cacheLinkNpcList.Count(), 1);
    crate->UnLink();
    EXPECT_TRUE(carrier->cacheLinkNpcList.IsEmpty());
    mModels->DeliverAll();
    ASSERT_TRUE(carrier->ModelObject);
    EXPECT_TRUE(carrier->bLinkNpcList.IsEmpty());
    EXPECT_FALSE(carrier->GetTargetLinkObj(Id(3)));
}

// Linking to a second target used to reuse the record and leave it on the first target's list.
TEST_F(Links, LinkingToAnotherTargetLetsTheFirstOneGo) {
    const Ref<IUnitObject> crate = Crate(2);
    const Ref<IUnitObject> first = Player(3);
    const Ref<IUnitObject> second = Player(4);
    mModels->DeliverAll();
    LinkEvent(Id(2), Id(3));
    LinkEvent(Id(2), Id(4));
    EXPECT_TRUE(first->bLinkNpcList.IsEmpty());
    EXPECT_FALSE(first->IsLinked());
    EXPECT_EQ(second->bLinkNpcList.Count(), 1);
    EXPECT_EQ(crate->linkObj->target(), second);
    // The same target again keeps the record as it is.
    const Shared<LinkNpcManager> record = crate->linkObj;
    LinkEvent(Id(2), Id(4));
    EXPECT_EQ(crate->linkObj, record);
    EXPECT_EQ(second->bLinkNpcList.Count(), 1);
}

TEST_F(Links, BadLinkMessagesAreLoggedAndChangeNothing) {
    const Ref<IUnitObject> crate = Crate(2);
    Player(3);
    mModels->DeliverAll();
    const struct {
        const char* what;
        VarList message;
        const char* logged;
    } cases[] = {
        {"itself", VarList::Of(Id(2), Id(2), 0.f, 0.f, 0.f, 0.f), "itself"},
        {"a unit that is gone", VarList::Of(Id(9), Id(3), 0.f, 0.f, 0.f, 0.f), "not in the scene"},
        {"short", VarList::Of(Id(2), Id(3), 0.f), "expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mLog.Clear();
        mUnits->on_link_to(c.message);
        EXPECT_TRUE(mLog.Contains(c.logged));
        EXPECT_FALSE(crate->linkObj);
    }
    mLog.Clear();
    mUnits->on_un_link(VarList::Of(Id(9)));
    EXPECT_TRUE(mLog.Contains("not in the scene"));
}

TEST_F(Links, EndingALinkTwiceOrWithoutOneDoesNothing) {
    const Ref<IUnitObject> crate = Crate(2);
    const Ref<IUnitObject> carrier = Player(3);
    mModels->DeliverAll();
    crate->UnLink();
    EXPECT_FALSE(crate->linkObj);
    LinkEvent(Id(2), Id(3));
    const Shared<LinkNpcManager> record = crate->linkObj;
    crate->UnLink();
    crate->UnLink();
    EXPECT_FALSE(crate->linkObj);
    record->UnLink();
    EXPECT_FALSE(record->fallowObj);
    EXPECT_EQ(record->linkType, LinkNpcManager::LinkType::Null);
    EXPECT_FALSE(record->target());
    EXPECT_TRUE(carrier->bLinkNpcList.IsEmpty());
}

TEST_F(Links, APushedBoxIsPutOnTheGroundAndALiftedJarOutOfTheScene) {
    Player(3);
    const Ref<IUnitObject> box = Crate(2, kCrate);
    const Ref<IUnitObject> jar = Crate(5, kJar);
    mModels->DeliverAll();
    for (const Ref<IUnitObject>& carried : {box, jar}) {
        LinkEvent(carried->Ident, Id(3));
        carried->linkObj->PlayPickUp();
        carried->SetPosition({2, 1.5f, 2});
        carried->UnLink();
    }
    // There is no ground under them here, so the ground height is their own.
    EXPECT_EQ(box->Position(), Vector3(2, 1.5f, 2));
    EXPECT_EQ(jar->Position(), Vector3(2, LinkRules::kPutAwayHeight, 2));
}

TEST_F(Links, AMarkedObjectTellsEveryFrameWhereItLiesFromThePlayerAndNothingWithoutOne) {
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    role->SetPosition({1, 0, 1});
    const Ref<SceneObject> mark = SceneObject::Create("Mark");
    mark->Transform()->SetPosition({4, 2, 5});
    mark->AddComponent<RelativeRolePos>();
    List<Vector3> told;
    mEvents->AddEventListener(ClientEventDefine::QteBridRelativePos,
                              [&told](const Any& relative) { told.Add(relative.As<Vector3>()); });
    Step();
    Step();
    ASSERT_EQ(told.Count(), 2) << "also when nothing moves";
    EXPECT_EQ(told[1], Vector3(3, 2, 4));
    Leave(kOwn);
    Tick();
    ASSERT_FALSE(mUnits->mRoleObject);
    told.Clear();
    Step();
    EXPECT_TRUE(told.IsEmpty());
}

TEST_F(Links, PickingUpBeforeTheLinkHasSucceededDoesNothing) {
    LinkNpcManager record;
    record.PlayPickUp();
    EXPECT_EQ(record.linkType, LinkNpcManager::LinkType::Null);
    EXPECT_FALSE(record.fallowObj);
}

TEST(LinkRules, AnEmbracedUnitIsLetGoAheadOnlyOnWalkableGroundNearTheEmbracersHeight) {
    const Vector3 embracer{1, 2, 3};
    const struct {
        bool walkable;
        Vector3 found;
        Vector3 expected;
    } cases[] = {
        {true, {1, 2, 3.65f}, {1, 2, 3.65f}}, {true, {1, 3, 3.65f}, {1, 3, 3.65f}}, {true, {1, 3.1f, 3.65f}, embracer},
        {true, {1, 0.9f, 3.65f}, embracer},   {false, {1, 2, 3.65f}, embracer},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinkRules::EmbraceEndPosition(embracer, c.walkable, c.found), c.expected);
    }
}

// The one let go stands half-right ahead of his holder, clear of his body and of the line before him, or at the first
// place further round that has ground for him, and in the holder only where none has any: a wall ahead, or a probe
// that the ground stops short, sends him further round.
TEST(LinkRules, AnEmbracedUnitIsLetGoBesideTheLineBeforeItsHolderOnTheFirstPlaceWithGround) {
    const Vector3 holder{1, 0, 3};
    const Vector3 forward{0, 0, 2};
    const float room = LinkRules::kEmbraceEndRoom, slant = room * std::sqrt(0.5f);
    // The holder faces +z, so his right is +x.
    const Vector3 aheadRight = holder + Vector3(slant, 0, slant), aheadLeft = holder + Vector3(-slant, 0, slant),
                  right = holder + Vector3(room, 0, 0), behind = holder - Vector3(0, 0, room);
    const std::vector<Vector3> all = {aheadRight,
                                      aheadLeft,
                                      right,
                                      holder - Vector3(room, 0, 0),
                                      holder + Vector3(slant, 0, -slant),
                                      holder + Vector3(-slant, 0, -slant),
                                      behind};
    const auto near = [&](Vector3 probe) { return holder + (probe - holder) * 0.3f; };
    const auto high = [](Vector3 probe) { return probe + Vector3(0, 2, 0); };
    using Ground = std::function<std::optional<Vector3>(Vector3)>;
    const auto only = [](std::vector<Vector3> open, std::function<Vector3(Vector3)> found = nullptr) -> Ground {
        return [open, found](Vector3 probe) -> std::optional<Vector3> {
            for (const Vector3 at : open) {
                if (Vector3::Distance(at, probe) < 1e-3f) return found ? found(probe) : probe;
            }
            return std::nullopt;
        };
    };
    const std::vector<Vector3> noAhead(all.begin() + 2, all.end());
    const struct {
        const char* what;
        Ground ground;
        Vector3 expected;
    } cases[] = {
        {"open all round", only(all), aheadRight},
        {"a wall half-right", only({aheadLeft, right, behind}), aheadLeft},
        {"walls ahead", only(noAhead), right},
        {"only behind", only({behind}), behind},
        {"stopped short all round", only(all, near), holder},
        {"ground too high all round", only(all, high), holder},
        {"no ground", only({}), holder},
    };
    for (const auto& c : cases) {
        const Vector3 at = LinkRules::EmbraceEndPosition(holder, forward, c.ground);
        EXPECT_LT(Vector3::Distance(at, c.expected), 1e-3f) << c.what;
        if (at != holder) {
            EXPECT_GE(Vector3::Distance(at, holder), MoveRules::kBodyRoom) << c.what;
        }
    }
}

TEST(LinkRules, ACarriedObjectEndsOnTheGroundUnlessLiftedOrWithoutARow) {
    const Vector3 at{4, 2, 5};
    EXPECT_EQ(LinkRules::CarryEndPosition(at, 0, 0.5f), Vector3(4, 0.5f, 5));
    EXPECT_EQ(LinkRules::CarryEndPosition(at, 3, 0.5f), Vector3(4, 0.5f, 5));
    EXPECT_EQ(LinkRules::CarryEndPosition(at, 7, 0.5f), Vector3(4, 0.5f, 5));
    EXPECT_EQ(LinkRules::CarryEndPosition(at, 1, 0.5f), Vector3(4, LinkRules::kPutAwayHeight, 5));
    EXPECT_EQ(LinkRules::CarryEndPosition(at, -1, 0.5f), Vector3(4, LinkRules::kPutAwayHeight, 5));
}

}  // namespace
}  // namespace kage
