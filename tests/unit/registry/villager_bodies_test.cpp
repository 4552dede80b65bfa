// The local player's walk among the bodies of others: the villagers, whose models have no collider for his controller
// to stop at, the props and the other players.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "config/world/npc_behaviour_data.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine/flat_nav_mesh.h"
#include "unit/anim/animator_component.h"
#include "unit/move/move_component.h"
#include "unit/move/move_rules.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/patrol_npc_object.h"
#include "unit/registry/client_create_npc_behaviour.h"
#include "unit/registry/link_rules.h"
#include "unit/registry/links_fixture.h"

namespace kage {
namespace {

constexpr int64_t kVillager = 530;
constexpr int64_t kBoar = 531;

float Flat(Vector3 a, Vector3 b) { return MoveRules::Horizontal(a, b); }

class VillagerBodies : public Links {
protected:
    VillagerBodies() {
        for (const int64_t config : {kVillager, kBoar}) {
            auto row = MakeShared<NpcItem>();
            row->ID = config;
            row->Resource = "10010001";
            row->ScaleMode = 100;
            NpcData::mNpcDic.Set(config, row);
        }
        const Ref<BoxCollider> ground = Spawn<BoxCollider>("Ground");
        ground->SetCenter({0, -0.5f, 0});
        ground->SetSize({60, 1, 60});
        mNav->SetApplyGravity(true);
        SpawnFlatNavMesh(40);
    }

    Ref<MoveComponent> Own() { return mUnits->mRoleObject ? mUnits->mRoleObject->MoveComponent : nullptr; }

    // The local player set at `from` on a route to `to` at `speed`, walked by the route alone with no character
    // controller of his own; his mover.
    Ref<MoveComponent> RouteFrom(Vector3 from, Vector3 to, float speed = 5) {
        const Ref<MoveComponent> mover = Own();
        mover->Transform()->SetPosition(from);
        mover->StopAutoMove(false, false);
        mUnits->mRoleObject->SetIsFindingPath(true);
        mover->SetCharacterEnabled(false);
        mover->Move(to, speed, true, true);
        return mover;
    }

    // Frames of a walk by hand, as the stick asks for a move 2 m ahead along `heading` each frame; where it ends.
    Vector3 WalkByHand(Vector3 from, Vector3 heading, int frames) {
        const Ref<MoveComponent> mover = Own();
        mover->Transform()->SetPosition(from);
        for (int frame = 0; frame < frames; ++frame) {
            mover->Move(mover->Transform()->Position() + heading * 2, 5, true, true);
            mover->UpdateMove();
            Step(1, 1.0 / 30);
        }
        return mover->Transform()->Position();
    }

    // Frames of a walk along a route through `corners`, as the path walk script starts one, without the controller;
    // how near it came to `body` on the ground, and where it ends.
    // The walker is the local player unless another is named; `toNpc` walks him as to an NPC, whose arrival steps
    // aside from a player on the end.
    std::pair<float, Vector3> WalkRoute(Vector3 from, const List<Vector3>& corners, Vector3 body, int frames,
                                        Ref<IUnitObject> walker = nullptr, bool toNpc = false) {
        const Ref<IUnitObject> role = walker ? walker : mUnits->mRoleObject;
        const Ref<MoveComponent> mover = role->MoveComponent;
        mover->Transform()->SetPosition(from);
        mover->StopAutoMove(false, false);
        mover->mArrivalStepsAside = toNpc;
        for (int index = 1; index < corners.Count(); ++index) mover->mFindingPaths.Add(corners[index]);
        role->SetIsFindingPath(true);
        mover->SetCharacterEnabled(false);
        mover->Move(corners[0], 5, true, true);
        float nearest = 1e9f;
        for (int frame = 0; frame < frames && role->IsFindingPath(); ++frame) {
            mover->UpdateMove();
            Step(1, 1.0 / 30);
            nearest = std::min(nearest, Flat(mover->Transform()->Position(), body));
        }
        return {nearest, mover->Transform()->Position()};
    }

    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
};

// Walked into by hand, a villager, whether the server's or one that the client makes itself, stops the player at a
// body's room from his middle head on, and slides him round aslant. A monster that stands alive does so at the round
// that holds its model as drawn, his own half room beyond it, whichever way it faces, and while the camera's pick hides
// it: a walk into a boar passed through it until the server stepped it out of him. Its fallen body is walked over.
TEST_F(VillagerBodies, AWalkByHandStopsAtAVillagersOrAMonstersBodyOrSlidesRoundIt) {
    const Ref<IUnitObject> elder = Bring(Id(5), Units::UnitObjectType_Npc, "FunctionNpc", kVillager);
    const Ref<IUnitObject> farmer = mUnits->CreateLocalNpcUnit(6, kVillager, "FunctionNpc", 0, 0, 8);
    // A monster is made from the queue of those that arrived, as a player is.
    Object(Id(7), Units::UnitObjectType_Npc, "NormalNpc", kBoar);
    Arrive(Id(7));
    mUnits->AddObj(Id(7));
    const Ref<IUnitObject> boar = mUnits->FindUnitObject(Id(7));
    mModels->DeliverAll();
    ASSERT_TRUE(Own());
    ASSERT_TRUE(elder && elder->ModelObject);
    ASSERT_TRUE(farmer && farmer->ModelObject);
    ASSERT_TRUE(boar);
    ASSERT_TRUE(boar->ModelObject);
    // A boar's mesh: its snout 0.75 m before its middle, its flanks 0.2 m off it; the farthest corner of the box
    // round it lies 0.78 m off its middle.
    const Ref<MeshRenderer> hide = boar->ModelObject->AddComponent<MeshRenderer>();
    hide->mesh = MakeShared<Mesh>();
    hide->mesh->bounds = Bounds::MinMax({-0.2f, 0, -0.5f}, {0.2f, 0.8f, 0.75f});
    constexpr float kBoarReach = 0.776f;
    elder->SetPosition({0, 0, 0});
    boar->SetPosition({0, 0, -8});
    Tick();

    for (const Ref<IUnitObject>& villager : {elder, farmer}) {
        const Vector3 at = villager->Position();
        const Vector3 headOn = WalkByHand(at + Vector3{-3, 0, 0}, {1, 0, 0}, 45);
        EXPECT_GE(Flat(headOn, at), MoveRules::kBodyRoom - 0.01f) << "inside him";
        EXPECT_LT(Flat(headOn, at), MoveRules::kBodyRoom + 0.1f) << "through him, or short of him";
        const Vector3 aslant = WalkByHand(at + Vector3{-3, 0, 0.3f}, {1, 0, 0}, 45);
        EXPECT_GT(aslant.x, at.x + 1) << "held rather than slid round him";
        EXPECT_GE(Flat(aslant, at), MoveRules::kBodyRoom - 0.01f);
    }
    const float boarRoom = kBoarReach + MoveRules::kBodyRoom / 2;
    for (const float facing : {0.f, 90.f, 225.f}) {
        boar->Transform()->SetEulerAngles({0, facing, 0});
        const Vector3 at = boar->Position();
        const Vector3 headOn = WalkByHand(at + Vector3{-3, 0, 0}, {1, 0, 0}, 45);
        EXPECT_GE(Flat(headOn, at), boarRoom - 0.01f) << "in the boar facing " << facing;
        EXPECT_LT(Flat(headOn, at), boarRoom + 0.1f) << "through the boar facing " << facing << ", or short of it";
        const Vector3 aslant = WalkByHand(at + Vector3{-3, 0, 0.3f}, {1, 0, 0}, 60);
        EXPECT_GT(aslant.x, at.x + 1) << "held rather than slid round the boar facing " << facing;
        EXPECT_GE(Flat(aslant, at), boarRoom - 0.01f);
    }
    // Hidden by the camera's pick, as it stands between the lens and him, it is still there.
    boar->Transform()->SetEulerAngles({0, 0, 0});
    boar->ShowModel(false);
    const float hidden = Flat(WalkByHand(boar->Position() + Vector3{-3, 0, 0}, {1, 0, 0}, 45), boar->Position());
    EXPECT_GE(hidden, boarRoom - 0.01f) << "in the boar hidden before the lens";
    EXPECT_LT(hidden, boarRoom + 0.1f) << "through the boar hidden before the lens";
    boar->ShowModel(true);
    Set(*mClient->GetCurrentScene()->GetSceneObj(Id(7)), "Dead", Var(VarType::Int, 1));
    mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, Id(7), std::string("Dead"));
    ASSERT_TRUE(boar->IsDead());
    const Vector3 over = WalkByHand(boar->Position() + Vector3{-3, 0, 0}, {1, 0, 0}, 45);
    EXPECT_GT(over.x, 1) << "a fallen boar held him";

    // A villager who walked up into him does not hold him there: he walks out.
    const Vector3 out = WalkByHand(elder->Position() + Vector3{0, 0, 0.3f}, {0, 0, 1}, 20);
    EXPECT_GT(out.z, 1);
}

// One let go of an embrace beside a villager is put down clear of him, with room to spare where a place about his
// holder has it: beside Elder Haru, who stood where the first place lies, he was put 0.44 m from the elder's middle,
// inside him, and with the elder a little nearer the line before his holder, a place 0.83 m off his middle, which a
// mirror's stop short of its end would have put inside him on the other screen.
TEST_F(VillagerBodies, OneLetGoOfAnEmbraceBesideAVillagerIsPutDownClearOfHimWithRoomToSpare) {
    const Ref<IUnitObject> embracer = Player(3);
    const Ref<IUnitObject> held = Player(4);
    const Ref<IUnitObject> elder = Bring(Id(5), Units::UnitObjectType_Npc, "FunctionNpc", kVillager);
    mModels->DeliverAll();
    ASSERT_TRUE(embracer && embracer->ModelObject && held && held->ModelObject && held->MoveComponent);
    ASSERT_TRUE(elder && elder->ModelObject);
    Own()->Transform()->SetPosition({20, 0, 20});
    embracer->SetPosition({0, 0, 0});
    // The places about the holder, who faces north, in the order that they are tried.
    List<Vector3> places;
    LinkRules::EmbraceEndPosition({}, {0, 0, 1}, [&](Vector3 probe) -> std::optional<Vector3> {
        places.Add(probe);
        return std::nullopt;
    });
    ASSERT_EQ(places.Count(), 7);
    // The elder 0.8 m off the holder, as a walk up to him stops, this many degrees to his right; the place taken.
    const struct {
        float degrees;
        int place;
    } cases[] = {{45, 1}, {13, 3}, {-13, 2}};
    for (const auto& c : cases) {
        const float turn = c.degrees * Math::kDegToRad;
        elder->SetPosition({std::sin(turn) * MoveRules::kBodyRoom, 0, std::cos(turn) * MoveRules::kBodyRoom});
        held->mEmbreceOjbId = embracer->Ident;
        held->EmbraceLink(embracer);
        ASSERT_TRUE(held->linkObj) << c.degrees;
        held->UnLink();
        const Vector3 at = held->Position();
        EXPECT_LT(Flat(at, places[c.place]), 0.01f) << "with the elder at " << c.degrees << " degrees";
        EXPECT_GE(Flat(at, elder->Position()), MoveRules::kBodyRoom + LinkRules::kEmbraceEndSlack - 0.01f)
            << "with the elder at " << c.degrees << " degrees";
    }
}

// Walked into by hand, another player whom this screen draws standing stops the player at a body's room from his
// middle head on, and slides him round aslant, as a villager does: a leader who turned and walked on went through his
// follower, who stood beside him, 0.03 m from her middle, and a moment later his mirror on her screen went through
// her. One who still walks and one seated are passed, and a walk out of one's room is free.
TEST_F(VillagerBodies, AWalkByHandStopsAtAnotherPlayerWhoStandsOrSlidesRoundHimButPassesOneWhoWalks) {
    const Ref<IUnitObject> mate = Player(3);
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && mate && mate->ModelObject);
    const Vector3 at{0, 0, 0};
    enum class Is { Standing, Walking, Seated };
    struct Row {
        const char* what;
        Is is;
        float aside;
        bool held;
    };
    for (const Row row :
         {Row{"standing, head on", Is::Standing, 0, true}, Row{"standing, aslant", Is::Standing, 0.3f, true},
          Row{"walking, head on", Is::Walking, 0, false}, Row{"seated, head on", Is::Seated, 0, false}}) {
        SCOPED_TRACE(row.what);
        mate->Stop();
        mate->SetPosition(at);
        mate->mSitDownState = row.is == Is::Seated;
        mate->DataObject->SetMode(row.is == Is::Walking ? ClientConstDefine::MMODE_MOTION
                                                        : ClientConstDefine::MMODE_STOP);
        mate->CurrentMotionMode =
            row.is == Is::Walking ? ClientConstDefine::MMODE_MOTION : ClientConstDefine::MMODE_STOP;
        Tick();
        const Ref<MoveComponent> mover = Own();
        mover->Transform()->SetPosition(at + Vector3{-3, 0, row.aside});
        float nearest = 1e9f;
        for (int frame = 0; frame < 45; ++frame) {
            mover->Move(mover->Transform()->Position() + Vector3{2, 0, 0}, 5, true, true);
            mover->UpdateMove();
            Step(1, 1.0 / 30);
            nearest = std::min(nearest, Flat(mover->Transform()->Position(), at));
        }
        const Vector3 end = mover->Transform()->Position();
        if (!row.held) {
            EXPECT_GT(end.x, at.x + 1) << "held by him";
            continue;
        }
        EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.01f) << "inside him";
        if (row.aside == 0) {
            EXPECT_LT(Flat(end, at), MoveRules::kBodyRoom + 0.1f) << "short of him";
        } else {
            EXPECT_GT(end.x, at.x + 1) << "held rather than slid round him";
        }
    }
    mate->mSitDownState = false;
    mate->Stop();
    mate->DataObject->SetMode(ClientConstDefine::MMODE_STOP);
    Tick();
    // Inside his room already, as after a walk of his into the player, he walks out.
    const Vector3 out = WalkByHand(at + Vector3{0, 0, 0.3f}, {0, 0, 1}, 20);
    EXPECT_GT(out.z, 1);
}

// A monster's mirror that the server runs at the local player keeps clear of his body by the round that holds its
// model as drawn, his half room beyond it: the server stops the run at his body where he last told it he stands, and
// he may have walked a report's way on since, so that a boar's last stride ended 0.61 m from his middle. Run at a
// place inside his body it stops at his room; run past him it slides round him and reaches its place; inside his room
// already it steps out, as a blow's knock-back takes it; and once he steps aside, its next move takes it on. It never
// jumps: each frame's stride is its run's.
TEST_F(VillagerBodies, AMonstersMirrorRunAtThePlayerStopsAtItsBodyFromHimAndSlidesRoundOrGoesOnPastHim) {
    Object(Id(7), Units::UnitObjectType_Npc, "NormalNpc", kBoar);
    Arrive(Id(7));
    mUnits->AddObj(Id(7));
    const Ref<IUnitObject> boar = mUnits->FindUnitObject(Id(7));
    mModels->DeliverAll();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    ASSERT_TRUE(Own() && boar && boar->ModelObject);
    const Ref<MeshRenderer> hide = boar->ModelObject->AddComponent<MeshRenderer>();
    hide->mesh = MakeShared<Mesh>();
    hide->mesh->bounds = Bounds::MinMax({-0.2f, 0, -0.5f}, {0.2f, 0.8f, 0.75f});
    const float boarRoom = 0.776f + MoveRules::kBodyRoom / 2;
    constexpr float kRun = 3.5f, kFrame = 1.0f / 30;
    const Vector3 player{0, 0, 0};

    // Where the boar stands, where the server runs it, and whether it reaches that place.
    struct Row {
        const char* what;
        Vector3 from, to;
        bool reaches;
    };
    for (const Row row : {Row{"to a place 0.6 m before his middle", {-5, 0, 0}, {-0.6f, 0, 0}, false},
                          Row{"to his middle", {-5, 0, 0.1f}, {0, 0, 0.1f}, false},
                          Row{"past him, 0.5 m aside", {-5, 0, 0.5f}, {4, 0, 0.5f}, true},
                          Row{"away from him, from inside his room", {-0.5f, 0, 0}, {-4, 0, 0}, true},
                          Row{"to a place clear of him", {-5, 0, 3}, {-1, 0, 3}, true}}) {
        SCOPED_TRACE(row.what);
        role->SetPosition(player);
        boar->SetPosition(row.from);
        Tick();
        // As a server move plays out in a scene that has loaded.
        boar->Move(row.to, kRun, true, true);
        ASSERT_TRUE(boar->MoveComponent);
        float nearest = 1e9f, stride = 0;
        Vector3 last = boar->Position();
        for (int frame = 0; frame < 120; ++frame) {
            boar->MoveComponent->UpdateMove();
            Step(1, kFrame);
            const Vector3 at = boar->Position();
            stride = std::max(stride, Flat(at, last));
            if (Flat(row.from, player) >= boarRoom) nearest = std::min(nearest, Flat(at, player));
            last = at;
        }
        EXPECT_LT(stride, kRun * kFrame * 1.5f) << "the boar jumped";
        if (Flat(row.from, player) >= boarRoom) {
            EXPECT_GE(nearest, boarRoom - 0.02f) << "in the player's body";
        }
        if (row.reaches) {
            EXPECT_LT(Flat(boar->Position(), row.to), 0.35f) << "held short of its place";
            continue;
        }
        EXPECT_LT(Flat(boar->Position(), player), boarRoom + 0.1f) << "short of the player";
        // He steps aside, and the server runs it on to its place.
        role->SetPosition({0, 0, -3});
        Tick();
        boar->Move(row.to, kRun, true, true);
        for (int frame = 0; frame < 60; ++frame) {
            boar->MoveComponent->UpdateMove();
            Step(1, kFrame);
        }
        EXPECT_LT(Flat(boar->Position(), row.to), 0.35f) << "held once he stepped aside";
    }
}

// A route laid before another player or a crate came onto its way goes round them as it is walked, with the room of
// two bodies from the player and the walker's own beyond the crate's ball, and still ends where it was to; a player
// who stands on the end of a walk to an NPC is left to the arrival, which steps aside from him.
TEST_F(VillagerBodies, ARouteGoesRoundAPlayerOrACrateThatCameOntoItsWay) {
    const Ref<IUnitObject> mate = Player(3);
    const Ref<IUnitObject> crate = Crate(4);
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && mate && mate->ModelObject && crate && crate->ModelObject);
    crate->ModelObject->AddComponent<SphereCollider>()->SetRadius(0.45f);
    mate->SetPosition({2, 0, 0.1f});
    crate->SetPosition({2, 0, 6});
    Tick();

    const auto [byMate, mateEnd] = WalkRoute({-2, 0, 0}, {{6, 0, 0}}, mate->Position(), 90);
    EXPECT_GE(byMate, MoveRules::kBodyRoom - 0.01f) << "through the other player";
    EXPECT_LT(Flat(mateEnd, {6, 0, 0}), 0.5f);
    const auto [byCrate, crateEnd] = WalkRoute({-2, 0, 6}, {{6, 0, 6}}, crate->Position(), 90);
    EXPECT_GE(byCrate, 0.45f + 0.3f - 0.01f) << "through the crate";
    EXPECT_LT(Flat(crateEnd, {6, 0, 6}), 0.5f);

    const auto [toMate, onMate] = WalkRoute({-2, 0, 0.1f}, {{2, 0, 0.1f}}, mate->Position(), 90, nullptr, true);
    EXPECT_LT(Flat(onMate, mate->Position()), 0.5f) << "a walk to an NPC that ends where he stands did not reach him";
}

// A route, as the tracker's to the meadow, keeps the player's half room beyond the round that holds a boar as drawn:
// it went through a boar that stood by its way (0.67 m between the middles) and into one that ran ahead of him to
// where the server stood it on his way (0.31 m). The route goes round one that stands, and the step slides round one
// that runs or waits for it; a walk that ends at the boar, as auto-battle's approach to it, still goes up to it.
TEST_F(VillagerBodies, ARouteGoesRoundABoarThatStandsByItsWayOrRunsOntoItAndWalksUpToOneThatItEndsAt) {
    Object(Id(7), Units::UnitObjectType_Npc, "NormalNpc", kBoar);
    Arrive(Id(7));
    mUnits->AddObj(Id(7));
    const Ref<IUnitObject> boar = mUnits->FindUnitObject(Id(7));
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && boar && boar->ModelObject);
    const Ref<MeshRenderer> hide = boar->ModelObject->AddComponent<MeshRenderer>();
    hide->mesh = MakeShared<Mesh>();
    hide->mesh->bounds = Bounds::MinMax({-0.2f, 0, -0.5f}, {0.2f, 0.8f, 0.75f});
    const float boarRoom = 0.776f + MoveRules::kBodyRoom / 2;

    struct Row {
        const char* what;
        Vector3 at;
    };
    for (const Row row : {Row{"head on", {2, 0, 0}}, Row{"0.5 m off the way", {2, 0, 0.5f}}}) {
        boar->SetPosition(row.at);
        Tick();
        const auto [nearest, end] = WalkRoute({-3, 0, 0}, {{7, 0, 0}}, boar->Position(), 120);
        EXPECT_GE(nearest, boarRoom - 0.02f) << "through the boar " << row.what;
        EXPECT_LT(Flat(end, {7, 0, 0}), 0.5f) << "short of the end, the boar " << row.what;
    }

    // It runs ahead of him to a place on his way, slower than he walks, and stands there.
    boar->SetPosition({0, 0, 1.5f});
    Tick();
    boar->Move({3, 0, 0}, 1.5f, true, true);
    const Ref<MoveComponent> mover = RouteFrom({-3, 0, 0}, {7, 0, 0});
    float nearest = 1e9f;
    for (int frame = 0; frame < 150 && mUnits->mRoleObject->IsFindingPath(); ++frame) {
        boar->MoveComponent->UpdateMove();
        mover->UpdateMove();
        Step(1, 1.0 / 30);
        nearest = std::min(nearest, Flat(mover->Transform()->Position(), boar->Position()));
    }
    EXPECT_GE(nearest, boarRoom - 0.05f) << "into the boar that ran onto his way";
    EXPECT_LT(Flat(mover->Transform()->Position(), {7, 0, 0}), 0.5f) << "short of the end past the boar";

    boar->SetPosition({4, 0, 0});
    Tick();
    const auto [toBoar, atBoar] = WalkRoute({-3, 0, 0}, {{4, 0, 0}}, boar->Position(), 120);
    EXPECT_LT(Flat(atBoar, {4, 0, 0}), 0.5f) << "a walk to the boar stopped short of it";
}

// A walk to a bare point where a villager or another player stands, as a go-to request without an NPC sends the
// player (a script's go-to, a quest step's place), ends beside him, at his room and on the side that it comes from, as
// a walk by hand stops at him: the arrival steps aside only on a walk to an NPC, so the walk ended in his body. An end
// clear of his room is walked to as it was.
TEST_F(VillagerBodies, AWalkToABarePointInAVillagersOrAPlayersBodyEndsAtHisRoomOnTheSideItComesFrom) {
    const Ref<IUnitObject> farmer = mUnits->CreateLocalNpcUnit(6, kVillager, "FunctionNpc", 0, 0, 0);
    const Ref<IUnitObject> mate = Player(3);
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && farmer && farmer->ModelObject && mate && mate->ModelObject);
    mate->SetPosition({0, 0, 10});
    Tick();
    struct Row {
        const char* what;
        Vector3 from, end;
        bool inHim;
    };
    for (const Ref<IUnitObject>& body : {farmer, mate}) {
        const Vector3 at = body->Position();
        const auto on = [&](Vector3 offset) { return at + offset; };
        for (const Row row : {Row{"his middle, from the west", on({-4, 0, 0}), at, true},
                              Row{"his middle, from the north-east", on({3, 0, 3}), at, true},
                              Row{"0.3 m past his middle", on({0, 0, -4}), on({0, 0, 0.3f}), true},
                              Row{"0.4 m before him and aside", on({-4, 0, 1}), on({-0.3f, 0, 0.2f}), true},
                              Row{"clear of his room", on({-4, 0, 0}), on({-1.2f, 0, 0}), false}}) {
            SCOPED_TRACE(std::string(body == mate ? "the other player, " : "the villager, ") + row.what);
            const auto [nearest, end] = WalkRoute(row.from, {row.end}, at, 150);
            EXPECT_FALSE(mUnits->mRoleObject->IsFindingPath()) << "the walk never ended";
            if (!row.inHim) {
                EXPECT_LT(Flat(end, row.end), MoveRules::kArrivalRadius + 0.01f) << "short of an end clear of him";
                continue;
            }
            EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.05f) << "into his body";
            EXPECT_LT(Flat(end, at), MoveRules::kBodyRoom + MoveRules::kArrivalRadius + 0.05f) << "short of him";
            EXPECT_LT(Flat(end, row.from), Flat(at, row.from)) << "beyond him rather than on the side it came from";
        }
    }
}

// An escort on her way home goes round the player who stands on it, as where he waits at her side and her way turns
// to him, by the room of two bodies, and round a crate put down on it by her own radius beyond its ball; she still
// comes home.
TEST_F(VillagerBodies, AnEscortsWayHomeGoesRoundThePlayerWhoStandsOnItAndACrate) {
    const Ref<IUnitObject> escort = mUnits->CreateLocalNpcUnit(8, kVillager, "QuestFlowNpc", -2, 0, 0);
    const Ref<IUnitObject> crate = Crate(4);
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && escort && escort->ModelObject && escort->MoveComponent && crate && crate->ModelObject);
    crate->ModelObject->AddComponent<SphereCollider>()->SetRadius(0.45f);
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    role->SetPosition({2, 0, 0.1f});
    crate->SetPosition({2, 0, 6});
    Tick();

    const auto [byPlayer, home] = WalkRoute({-2, 0, 0}, {{6, 0, 0}}, role->Position(), 90, escort);
    EXPECT_GE(byPlayer, MoveRules::kBodyRoom - 0.01f) << "she walked through the player";
    EXPECT_LT(Flat(home, {6, 0, 0}), 0.5f);
    const auto [byCrate, crateEnd] = WalkRoute({-2, 0, 6}, {{6, 0, 6}}, crate->Position(), 90, escort);
    EXPECT_GE(byCrate, 0.45f + 0.25f - 0.01f) << "she walked through the crate";
    EXPECT_LT(Flat(crateEnd, {6, 0, 6}), 0.5f);
}

// An escort sent home, as her tick asks her mover for a walk to her door, where another player stands (one who
// brought his own escort home there), ends beside him, at his room and on the side that she comes from, and near enough
// her door to be home; so too where this screen draws him standing there while the server's last word on him is still
// a walk, as when his own walk ended with no stop told. She goes round one who stands on her way clear of her door,
// and walks to her door.
TEST_F(VillagerBodies, AnEscortsWalkHomeEndsBesideAPlayerWhoStandsAtHerDoor) {
    const Ref<IUnitObject> escort = mUnits->CreateLocalNpcUnit(8, kVillager, "QuestFlowNpc", -6, 0, 0);
    const Ref<IUnitObject> other = Player(3);
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && escort && escort->ModelObject && escort->MoveComponent && escort->AnimatorComponent);
    ASSERT_TRUE(other && other->ModelObject);
    const Vector3 door{0, 0, 0};
    mUnits->mRoleObject->SetPosition({-6, 0, 10});
    // Where her walk ends: beside him, or at her door, round him where he stands on her way.
    enum class Ends { Beside, AtDoor };
    struct Row {
        const char* what;
        Vector3 from, player;
        Ends ends;
        // His walk there ended with no stop told: the server's last word on him is a walk, which his mirror has
        // walked out, and he stands drawn there.
        bool untold = false;
    };
    for (const Row row :
         {Row{"on her door, she coming from the west", {-6, 0, 0}, door, Ends::Beside},
          Row{"on her door, she coming from the south-east", {5, 0, -5}, door, Ends::Beside},
          Row{"a stride before her door on her way", {-6, 0, 0}, {-0.5f, 0, 0.2f}, Ends::Beside},
          Row{"at her side's room before her door", {-6, 0, 0}, {-1.1f, 0, 0.2f}, Ends::Beside},
          Row{"there, his walk there told with no stop", {-6, 0, 0}, {-1.1f, 0, 0.2f}, Ends::Beside, true},
          Row{"on her door, his walk there told with no stop", {-6, 0, 0}, door, Ends::Beside, true},
          Row{"on her way, clear of her door", {-6, 0, 0}, {-3, 0, 0.2f}, Ends::AtDoor},
          Row{"clear of her way and her door", {-6, 0, 0}, {0, 0, 3}, Ends::AtDoor}}) {
        SCOPED_TRACE(row.what);
        other->Stop();
        other->DataObject->SetMode(ClientConstDefine::MMODE_STOP);
        if (row.untold) {
            // His mirror walks in from a little off, as the server last told him, and stands at its end.
            other->SetPosition(row.player + Vector3{0, 0, -2});
            other->DataObject->SetMode(ClientConstDefine::MMODE_MOTION);
            other->CurrentMotionMode = ClientConstDefine::MMODE_MOTION;
            other->Move(row.player, 5, true, true);
            for (int frame = 0; frame < 30; ++frame) {
                other->MoveComponent->UpdateMove();
                Step(1, 1.0 / 30);
            }
        } else {
            other->SetPosition(row.player);
        }
        const Vector3 body = other->Position();
        ASSERT_LT(Flat(body, row.player), MoveRules::kArrivalRadius + 0.01f) << "his mirror never came";
        escort->StopAutoMoveAndClearData(true, false);
        escort->SetPosition(row.from);
        Tick();
        const Ref<MoveComponent> mover = escort->MoveComponent;
        mover->SetFindPathMove(door, 4.5f, true, false, true);
        float nearest = 1e9f;
        for (int frame = 0; frame < 150; ++frame) {
            mover->CheckFindPathMove();
            mover->UpdateMove();
            Step(1, 1.0 / 30);
            nearest = std::min(nearest, Flat(escort->Position(), body));
        }
        EXPECT_FALSE(escort->IsFindingPath()) << "her walk never ended";
        EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.02f) << "she walked into the player";
        const Vector3 end = escort->Position();
        if (row.ends == Ends::AtDoor) {
            EXPECT_LT(Flat(end, door), mover->mReachDistance() + 0.01f) << "short of her door";
            continue;
        }
        // She stops up to an arrival's reach and a frame's step short of his room.
        EXPECT_LT(Flat(end, body), MoveRules::kBodyRoom + MoveRules::kArrivalRadius + 0.2f) << "short of him";
        EXPECT_LT(Flat(end, row.from), Flat(body, row.from)) << "beyond him, not on the side she came from";
        // Her arrival counts her in within this of her door's spot.
        EXPECT_LT(Flat(end, door), 2.5f) << "too far from her door to be home";
    }
}

// The villagers whom the client walks on its own keep a body's room from the player who stands in their way: the
// watchman's beat goes round him, or ends at him where he stands on its end, or waits for him where no way round is
// left, and the apprentice, who keeps to his circle, waits at him and goes on once he has stepped away.
TEST_F(VillagerBodies, AWalkerOnHisBeatOrHisCircleGoesRoundAPlayerWhoStandsInHisWayOrWaitsForHim) {
    // The watchman walks his beat at a metre a second.
    NpcData::mNpcDic.Get(kVillager)->PatrolSpeed = 1;
    const Ref<PatrolNpcObject> watchman =
        mUnits->CreateLocalNpcUnit(9, kVillager, "PatrolNpc", -3, 0, 0).As<PatrolNpcObject>();
    const Ref<IUnitObject> apprentice = mUnits->CreateLocalNpcUnit(10, kVillager, "NormalNpc", 12, 0, 0);
    mModels->DeliverAll();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    ASSERT_TRUE(Own() && watchman && watchman->ModelObject && apprentice && apprentice->ModelObject);
    role->SetPosition({0, 0, 0.1f});
    Tick();
    const auto beat = [&](std::initializer_list<Vector3> points) {
        const auto route = MakeShared<RowList<PatrolPathInfo>>();
        for (const Vector3 point : points) {
            const auto row = MakeShared<PatrolPathInfo>();
            row->Pos = point;
            row->ResetTime = 60000;
            route->Add(row);
        }
        watchman->SetPathList(route);
    };
    // Frames of the watchman's walk to his point; how near he came to the player.
    const auto walk = [&](int frames) {
        float nearest = 1e9f;
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, 1.0 / 30);
            mUnits->OnUpdate();
            nearest = std::min(nearest, Flat(watchman->Position(), role->Position()));
        }
        return nearest;
    };
    beat({{3, 0, 0}});
    EXPECT_GE(walk(240), MoveRules::kBodyRoom - 0.05f) << "the watchman walked through the player";
    EXPECT_LT(Flat(watchman->Position(), {3, 0, 0}), 0.3f) << "round him, on to his point";
    beat({{3, 0, 0}, {0, 0, 0.1f}});
    watchman->NextPath({Any(Ref<IUnitObject>(watchman))});
    EXPECT_GE(walk(240), MoveRules::kBodyRoom - 0.05f) << "the watchman walked into the player on his point";
    EXPECT_LT(Flat(watchman->Position(), role->Position()), MoveRules::kBodyRoom + 0.3f) << "short of his point";
    // In a lane too narrow to go round the player, he waits for him to go.
    constexpr float kLane = 25;
    const Ref<SceneObject> ground = SceneObject::CreateDormant("Lane");
    const Ref<BoxCollider> floor = SceneObject::Create("Floor", ground->Transform())->AddComponent<BoxCollider>();
    floor->SetCenter({0, -0.5f, kLane});
    floor->SetSize({12, 1, 1.2f});
    SceneObject::Create("LaneMesh")->AddComponent<NavMeshSurface>()->data =
        NavMeshData::Load(NavMeshSurface::Bake({ground}));
    watchman->SetPosition({-3, 0, kLane});
    role->SetPosition({0, 0, kLane});
    beat({{3, 0, kLane}});
    EXPECT_GE(walk(120), MoveRules::kBodyRoom - 0.05f) << "the watchman walked through the player in the lane";
    EXPECT_TRUE(watchman->agent->HasPath() && watchman->agent->isStopped) << "he waits on his beat";
    role->SetPosition({0, 0, 0});
    walk(240);
    EXPECT_LT(Flat(watchman->Position(), {3, 0, kLane}), 0.3f) << "on to his point once the player has gone";

    const Ref<ClientAroundNpcBehaviour> circle = apprentice->Object()->AddComponent<ClientAroundNpcBehaviour>();
    circle->AroundSpeed = 45;
    circle->Pos = {10, 0, 0};
    role->SetPosition({10, 0, -2});
    float nearest = 1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1, 1.0 / 30);
        nearest = std::min(nearest, Flat(apprentice->Position(), role->Position()));
    }
    EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.05f) << "the apprentice walked through the player";
    EXPECT_LT(nearest, MoveRules::kBodyRoom + 0.1f) << "he did not come up to the player";
    const Vector3 held = apprentice->Position();
    role->SetPosition({14, 0, 4});
    Step(30, 1.0 / 30);
    EXPECT_GT(Flat(apprentice->Position(), held), 0.5f) << "he stayed held once the player had gone";
}

// The player walks a route straight across the apprentice's circle while he walks it, as the route from the west end
// of the cross path to the shrine's steps crosses Kenta's south of the tea house, at a loaded client's few frames a
// second as at 30: he passes the apprentice by while the apprentice walks, and goes round him while he waits at the
// player, and his walk ends where it was to in about the time that it takes straight. While he walked he counted as
// one who stands, and each frame bent the route round where he had got to on top of the bends round where he had
// been: 17 to 21 corners trailed after him, and at 4 frames a second the walk took 10.5 s of 3.75, or stood 6.5 m
// short of its end once 13.75 s had passed.
TEST_F(VillagerBodies, ARouteAcrossTheApprenticesCircleCrossesItWhileHeWalksIt) {
    const Ref<IUnitObject> apprentice = mUnits->CreateLocalNpcUnit(10, kVillager, "NormalNpc", 0, 0, 2);
    mModels->DeliverAll();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    ASSERT_TRUE(Own() && apprentice && apprentice->ModelObject);
    const Ref<ClientAroundNpcBehaviour> circle = apprentice->Object()->AddComponent<ClientAroundNpcBehaviour>();
    circle->AroundSpeed = 30;
    circle->Pos = {0, 0, 0};
    const Ref<MoveComponent> mover = Own();
    constexpr float kSpeed = 5;
    const Vector3 from{-6, 0, 6}, to{6, 0, -6};
    const float straight = Flat(from, to) / kSpeed;
    for (const int rate : {30, 4}) {
        for (const float degrees : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f}) {
            SCOPED_TRACE(testing::Message()
                         << rate << " frames a second, the apprentice " << degrees << " degrees round");
            const float angle = degrees * Math::kDegToRad;
            apprentice->SetPosition(circle->Pos + Vector3{std::cos(angle), 0, std::sin(angle)} * 2);
            RouteFrom(from, to, kSpeed);
            const double frame = 1.0 / rate;
            double seconds = 0;
            int mostCorners = 0;
            float nearest = 1e9f;
            while (role->IsFindingPath() && seconds < 4 * straight) {
                mover->UpdateMove();
                Step(1, frame);
                seconds += frame;
                mostCorners = std::max(mostCorners, mover->mFindingPaths.Count());
                nearest = std::min(nearest, Flat(mover->Transform()->Position(), apprentice->Position()));
            }
            EXPECT_FALSE(role->IsFindingPath()) << "the walk never ended";
            EXPECT_LT(Flat(mover->Transform()->Position(), to), 0.5f) << "short of its end";
            EXPECT_LT(seconds, 1.5 * straight) << "led round the circle";
            EXPECT_LT(mostCorners, 12) << "a trail of corners after him";
            EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.05f) << "through the apprentice";
        }
    }
}

// The player walks a route onto the watchman's beat, or over it, while the watchman walks it: whether the route ends
// before he comes by, as he passes or after, the watchman never walks into him, the player's walk ends, and the
// watchman goes on to his point, at the latest once the player has stepped off the beat.
TEST_F(VillagerBodies, AWatchmanWhoWalksHisBeatKeepsRoomFromThePlayerWhoWalksOntoIt) {
    // The watchman walks his beat at a metre a second along z = kBeat, and is at its middle in 3 s.
    NpcData::mNpcDic.Get(kVillager)->PatrolSpeed = 1;
    constexpr float kBeat = 12;
    const Ref<PatrolNpcObject> watchman =
        mUnits->CreateLocalNpcUnit(9, kVillager, "PatrolNpc", -3, 0, kBeat).As<PatrolNpcObject>();
    mModels->DeliverAll();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    ASSERT_TRUE(Own() && watchman && watchman->ModelObject);
    const Ref<MoveComponent> mover = Own();
    mover->SetCharacterEnabled(false);
    // How far beyond the beat's middle the player's walk ends, and how far south of it it starts: the walks that
    // start 5 and 6 m off end as the watchman passes, and where his beat kept no room from a player who walks, he
    // came to 0.47 to 0.71 m of them.
    for (const float beyond : {0.0f, 0.6f}) {
        for (const float start : {4.0f, 5.0f, 6.0f, 7.0f, 8.0f}) {
            SCOPED_TRACE(testing::Message() << beyond << " m beyond the beat, from " << start << " m off it");
            watchman->SetPosition({-3, 0, kBeat});
            role->SetPosition({0, 0, kBeat - start});
            Tick();
            const auto route = MakeShared<RowList<PatrolPathInfo>>();
            const auto point = MakeShared<PatrolPathInfo>();
            point->Pos = {3, 0, kBeat};
            point->ResetTime = 60000;
            route->Add(point);
            watchman->SetPathList(route);
            mover->StopAutoMove(false, false);
            role->SetIsFindingPath(true);
            mover->Move({0, 0, kBeat + beyond}, 1, true, true);
            float nearest = 1e9f;
            for (int frame = 0; frame < 360; ++frame) {
                mover->UpdateMove();
                Step(1, 1.0 / 30);
                mUnits->OnUpdate();
                nearest = std::min(nearest, Flat(watchman->Position(), role->Position()));
            }
            EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.05f) << "the watchman walked into the player";
            EXPECT_FALSE(role->IsFindingPath()) << "the player's walk never ended";
            role->SetPosition({0, 0, kBeat - 6});
            for (int frame = 0; frame < 240; ++frame) {
                Step(1, 1.0 / 30);
                mUnits->OnUpdate();
            }
            EXPECT_LT(Flat(watchman->Position(), {3, 0, kBeat}), 0.3f) << "the watchman did not go on to his point";
        }
    }
}

// A player who stands on the watchman's beat where it turns, or just before or after a turn, meets him head on: the
// leg that ends at the player ends a body's room from him, and after his rest the watchman goes round him on the next
// leg and walks his beat on, there and back, while the player stands. The next leg's first stride used to go
// straight into the player's room, and from within it no way round was taken, so that he waited there until the
// player stepped away.
TEST_F(VillagerBodies, AWatchmanWhoMeetsAPlayerOnHisBeatGoesRoundHimAndWalksOn) {
    NpcData::mNpcDic.Get(kVillager)->PatrolSpeed = 1;
    const Vector3 points[] = {{0, 0, 0}, {0, 0, 3.4f}, {2.4f, 0, 3.4f}};
    const Ref<PatrolNpcObject> watchman =
        mUnits->CreateLocalNpcUnit(9, kVillager, "PatrolNpc", 0, 0, 0).As<PatrolNpcObject>();
    mModels->DeliverAll();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    ASSERT_TRUE(Own() && watchman && watchman->ModelObject);
    watchman->SetPatrolMode(PatrolNpcObject::PATROL_MODE_BACK);
    // The seconds that he rests at each point of the beat, and how long he may stand still near the player beyond it.
    constexpr float kRest = 2, kNear = 1.2f, kFrame = 1.0f / 30;
    // Where the player stands: on a leg, and how far along it.
    struct Row {
        const char* where;
        int leg;
        float share;
    };
    for (const Row row :
         {Row{"halfway along the first leg", 0, 0.5f}, Row{"0.7 m before the turn", 0, 0.8f}, Row{"on the turn", 1, 0},
          Row{"0.5 m past the turn", 1, 0.2f}, Row{"0.2 m before the far end", 1, 0.9f}}) {
        SCOPED_TRACE(row.where);
        const Vector3 player = points[row.leg] + (points[row.leg + 1] - points[row.leg]) * row.share;
        watchman->SetPosition(points[0]);
        role->SetPosition(player);
        Tick();
        const auto beat = MakeShared<RowList<PatrolPathInfo>>();
        for (const Vector3 point : points) {
            const auto step = MakeShared<PatrolPathInfo>();
            step->Pos = point;
            step->ResetTime = static_cast<int>(kRest * 1000);
            beat->Add(step);
        }
        watchman->SetPathList(beat);
        float nearest = 1e9f, still = 0, longest = 0, backHome = 0;
        Vector3 last = watchman->Position();
        for (int frame = 1; frame <= 40 * 30; ++frame) {
            Step(1, kFrame);
            mUnits->OnUpdate();
            mTimers->OnUpdate();
            const Vector3 at = watchman->Position();
            nearest = std::min(nearest, Flat(at, player));
            still = Flat(at, last) < 0.002f ? still + kFrame : 0;
            if (Flat(at, player) < kNear) longest = std::max(longest, still);
            if (frame > 10 * 30 && Flat(at, points[0]) < 0.3f) backHome = 1;
            last = at;
        }
        EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.05f) << "the watchman walked into the player";
        EXPECT_LT(longest, kRest + 0.5f) << "the watchman stood held against the player";
        EXPECT_EQ(backHome, 1) << "the watchman never walked his beat back to its start";
    }
}

// Another player's mirror walks across the watchman's beat and stops on it, as a follower's walk to his stand point
// ends there: before the watchman comes by, as he comes up, or right where he walks, with his stop told or, as after
// a follower's walk that ended with none, the server's last word on him still a walk. Once this screen draws the
// player standing, the watchman never stands in his body: he waits at his room or goes round him, out of it where the
// player stopped inside it, and walks his beat on to its point. Two clients in play: the watchman walked into a
// follower who stood drawn on his beat, his stop untold, to 0.44 m of his middle.
TEST_F(VillagerBodies, AWatchmanNeverStandsInAnotherPlayerWhoStopsOnHisBeat) {
    NpcData::mNpcDic.Get(kVillager)->PatrolSpeed = 1;
    constexpr float kBeat = 12, kFrame = 1.0f / 30;
    const Ref<PatrolNpcObject> watchman =
        mUnits->CreateLocalNpcUnit(9, kVillager, "PatrolNpc", -3, 0, kBeat).As<PatrolNpcObject>();
    const Ref<IUnitObject> mate = Player(3);
    mModels->DeliverAll();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    ASSERT_TRUE(Own() && watchman && watchman->ModelObject && mate && mate->ModelObject);
    role->SetPosition({0, 0, kBeat - 10});
    const auto drawn = [&](bool walks, bool told) {
        const auto mode = walks ? ClientConstDefine::MMODE_MOTION : ClientConstDefine::MMODE_STOP;
        if (walks || told) mate->DataObject->SetMode(mode);
        mate->CurrentMotionMode = mode;
        mate->SetIsMoving(walks);
    };
    // Where the player's mirror stops on the beat, the seconds after the watchman sets off that it stops (he walks a
    // metre a second from x = -3, so at 3 s he is at x = 0), and whether the server told his stop.
    struct Row {
        float x;
        float seconds;
        bool told;
    };
    for (const Row row : {Row{0, 1.5f, true}, Row{0, 2.4f, true}, Row{0, 2.8f, true}, Row{0, 3.0f, true},
                          Row{0, 3.3f, true}, Row{-0.4f, 3.0f, true}, Row{0, 1.5f, false}, Row{0, 2.8f, false}}) {
        SCOPED_TRACE(testing::Message() << "stops at x " << row.x << " after " << row.seconds << " s"
                                        << (row.told ? "" : ", untold"));
        const Vector3 stop{row.x, 0, kBeat + 0.1f};
        watchman->SetPosition({-3, 0, kBeat});
        mate->SetPosition(stop - Vector3{0, 0, 3});
        drawn(true, true);
        Tick();
        const auto beat = MakeShared<RowList<PatrolPathInfo>>();
        const auto point = MakeShared<PatrolPathInfo>();
        point->Pos = {3, 0, kBeat};
        point->ResetTime = 60000;
        beat->Add(point);
        watchman->SetPathList(beat);
        float nearest = 1e9f, still = 0, longest = 0;
        Vector3 last = watchman->Position();
        const int stopFrame = static_cast<int>(row.seconds / kFrame);
        for (int frame = 0; frame < 12 * 30; ++frame) {
            if (frame < stopFrame) {
                mate->SetPosition(stop - Vector3{0, 0, 3} * (1 - static_cast<float>(frame + 1) / stopFrame));
            } else if (frame == stopFrame) {
                drawn(false, row.told);
            }
            Step(1, kFrame);
            mUnits->OnUpdate();
            mTimers->OnUpdate();
            const Vector3 at = watchman->Position();
            const float apart = Flat(at, mate->Position());
            still = Flat(at, last) < 0.002f ? still + kFrame : 0;
            if (frame > stopFrame + 30) nearest = std::min(nearest, apart);
            if (frame > stopFrame && apart < MoveRules::kBodyRoom - 0.05f) longest = std::max(longest, still);
            last = at;
        }
        EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.05f) << "the watchman stayed in the player's body";
        EXPECT_LT(longest, 0.2f) << "the watchman stood in the player's body";
        EXPECT_LT(Flat(watchman->Position(), {3, 0, kBeat}), 0.3f) << "the watchman did not go on to his point";
    }
}

// The player's route ends where a villager whom the server walks is walking by, as the smith walks his round in the
// square: the route passes him by as one who walks, but its steps slide round his body's room and never end in him.
// Without that, a route that ended where the smith walked left their middles 0.58 m apart.
TEST_F(VillagerBodies, ARouteThatEndsWhereTheServersVillagerWalksEndsAtHisRoom) {
    const Ref<IUnitObject> smith = Bring(Id(5), Units::UnitObjectType_Npc, "FunctionNpc", kVillager);
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && smith && smith->ModelObject);
    // The smith walks slowly north across the route's end at x 0; the player comes from the west.
    for (const float ahead : {0.0f, 0.3f, -0.3f}) {
        SCOPED_TRACE(testing::Message() << "the smith " << ahead << " m north of the route's end");
        smith->SetPosition({0, 0, ahead - 0.5f});
        smith->SetIsMoving(true);
        Tick();
        const Ref<MoveComponent> mover = RouteFrom({-4, 0, 0}, {0, 0, 0});
        float nearest = 1e9f;
        for (int frame = 0; frame < 90 && mUnits->mRoleObject->IsFindingPath(); ++frame) {
            smith->SetPosition(smith->Position() + Vector3{0, 0, 0.5f / 30});
            mover->UpdateMove();
            Step(1, 1.0 / 30);
            nearest = std::min(nearest, Flat(mover->Transform()->Position(), smith->Position()));
        }
        EXPECT_FALSE(mUnits->mRoleObject->IsFindingPath()) << "the walk never ended";
        // Less than the room by the smith's own strides: here nobody stops him at the player who waits at his room,
        // as the server does.
        EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.1f) << "the walk went into the smith";
        EXPECT_LT(Flat(mover->Transform()->Position(), {0, 0, 0}), 0.5f) << "short of its end once he had gone";
        smith->SetIsMoving(false);
    }
}

// The same for the apprentice on his circle: another player's mirror, passed while it walks, stops with its middle
// just off his, ahead of him or behind him on the circle, with his stop told or not. He never stands in the player: he
// steps out of him and waits at his room, and once the player has gone he is back on his circle, whose centre and
// radius are as they were.
TEST_F(VillagerBodies, TheApprenticeNeverStandsInAnotherPlayerWhoStopsOnHisCircle) {
    const Ref<IUnitObject> apprentice = mUnits->CreateLocalNpcUnit(10, kVillager, "NormalNpc", 2, 0, 0);
    const Ref<IUnitObject> mate = Player(3);
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && apprentice && apprentice->ModelObject && mate && mate->ModelObject);
    mUnits->mRoleObject->SetPosition({0, 0, -10});
    const Ref<ClientAroundNpcBehaviour> circle = apprentice->Object()->AddComponent<ClientAroundNpcBehaviour>();
    circle->AroundSpeed = 30;
    circle->Pos = {0, 0, 0};
    constexpr float kRadius = 2, kFrame = 1.0f / 30;
    // Degrees round the circle from the apprentice to where the player stops, on it or just off it, and whether the
    // server told his stop.
    struct Row {
        float degrees;
        float off;
        bool told;
    };
    for (const Row row : {Row{5, 0, true}, Row{-5, 0, true}, Row{0, 0.2f, true}, Row{8, -0.2f, true}, Row{-5, 0, false},
                          Row{-40, 0, false}}) {
        SCOPED_TRACE(testing::Message() << row.degrees << " degrees on, " << row.off << " m out"
                                        << (row.told ? "" : ", untold"));
        apprentice->SetPosition({kRadius, 0, 0});
        const float angle = row.degrees * Math::kDegToRad;
        mate->SetPosition(Vector3{std::cos(angle), 0, std::sin(angle)} * (kRadius + row.off));
        mate->Stop();
        mate->DataObject->SetMode(row.told ? ClientConstDefine::MMODE_STOP : ClientConstDefine::MMODE_MOTION);
        mate->CurrentMotionMode = ClientConstDefine::MMODE_STOP;
        float nearest = 1e9f;
        for (int frame = 0; frame < 4 * 30; ++frame) {
            Step(1, kFrame);
            if (frame > 30) nearest = std::min(nearest, Flat(apprentice->Position(), mate->Position()));
        }
        EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.05f) << "the apprentice stayed in the player's body";
        mate->SetPosition({0, 0, 20});
        Step(4 * 30, kFrame);
        EXPECT_NEAR(Flat(apprentice->Position(), circle->Pos), kRadius, 0.05f) << "off his circle";
        EXPECT_TRUE(circle->Walks()) << "he did not walk on once the player had gone";
    }
}

// The server's villager walks his round at the local player, who stands or waits at his room, as the smith's mirror
// plays out the server's moves: it stops at a body's room from him or slides round him, reaches a place clear of him,
// and walks out of his room once in it. The server stops the smith at a player by where he last told it he stands, a
// trip before the mirror hears of it: the mirror walked on to 0.54 and 0.62 m of the player.
TEST_F(VillagerBodies, TheServersVillagerWalkedAtThePlayerStopsAtHisRoomOrSlidesRoundHim) {
    // Made from the queue of those that arrived, as the server's units are, with the mover that plays out its moves.
    Object(Id(5), Units::UnitObjectType_Npc, "FunctionNpc", kVillager);
    Arrive(Id(5));
    mUnits->AddObj(Id(5));
    const Ref<IUnitObject> smith = mUnits->FindUnitObject(Id(5));
    mModels->DeliverAll();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    ASSERT_TRUE(Own());
    ASSERT_TRUE(smith);
    ASSERT_TRUE(smith->ModelObject);
    // His mover, as the server's first move of his makes it (IUnitObject::OnMoving).
    smith->MoveComponent = smith->Object()->AddComponent<MoveComponent>();
    smith->MoveComponent->UnitObject = smith;
    smith->MoveComponent->Initialize();
    constexpr float kWalk = 1.5f, kFrame = 1.0f / 30;
    const Vector3 player{0, 0, 0};
    struct Row {
        const char* what;
        Vector3 from, to;
        bool reaches;
    };
    for (const Row row : {Row{"to his middle", {-4, 0, 0.1f}, {0, 0, 0.1f}, false},
                          Row{"past him, 0.4 m aside", {-4, 0, 0.4f}, {4, 0, 0.4f}, true},
                          Row{"away from him, from inside his room", {-0.4f, 0, 0}, {-4, 0, 0}, true},
                          Row{"to a place clear of him", {-4, 0, 2}, {-1, 0, 2}, true}}) {
        SCOPED_TRACE(row.what);
        role->SetPosition(player);
        smith->SetPosition(row.from);
        Tick();
        // As a server move plays out in a scene that has loaded.
        smith->Move(row.to, kWalk, true, true);
        float nearest = 1e9f;
        for (int frame = 0; frame < 8 * 30; ++frame) {
            smith->MoveComponent->UpdateMove();
            Step(1, kFrame);
            nearest = std::min(nearest, Flat(smith->Position(), player));
        }
        if (Flat(row.from, player) >= MoveRules::kBodyRoom) {
            EXPECT_GE(nearest, MoveRules::kBodyRoom - 0.02f) << "in the player's body";
        }
        if (row.reaches) {
            EXPECT_LT(Flat(smith->Position(), row.to), 0.35f) << "held short of his place";
        } else {
            EXPECT_LT(Flat(smith->Position(), player), MoveRules::kBodyRoom + 0.1f) << "short of the player";
        }
    }
}

// A boar or a villager whom the server runs to a place on the local player's route that he walks into meanwhile, as a
// boar of the meadow runs at a player who walks the tracker's way to the boars' spot: its mirror stops at his room and
// stands there, its move still under way, and he, whose route waits for one that goes or slides round it, stood at its
// room in turn, the two holding each other for good while his walk still went on. He now goes round the one that his
// body holds, keeping its room, and arrives.
TEST_F(VillagerBodies, ARouteGoesRoundAMirrorThatItsWalkerHoldsAtHisRoomAndArrives) {
    Object(Id(7), Units::UnitObjectType_Npc, "NormalNpc", kBoar);
    Arrive(Id(7));
    mUnits->AddObj(Id(7));
    Object(Id(5), Units::UnitObjectType_Npc, "FunctionNpc", kVillager);
    Arrive(Id(5));
    mUnits->AddObj(Id(5));
    const Ref<IUnitObject> boar = mUnits->FindUnitObject(Id(7));
    const Ref<IUnitObject> smith = mUnits->FindUnitObject(Id(5));
    mModels->DeliverAll();
    ASSERT_TRUE(Own() && boar && boar->ModelObject && smith && smith->ModelObject);
    const Ref<MeshRenderer> hide = boar->ModelObject->AddComponent<MeshRenderer>();
    hide->mesh = MakeShared<Mesh>();
    hide->mesh->bounds = Bounds::MinMax({-0.2f, 0, -0.5f}, {0.2f, 0.8f, 0.75f});
    smith->MoveComponent = smith->Object()->AddComponent<MoveComponent>();
    smith->MoveComponent->UnitObject = smith;
    smith->MoveComponent->Initialize();
    const float boarRoom = 0.776f + MoveRules::kBodyRoom / 2;
    const Vector3 end{7, 0, 0}, aside{0, 0, 30};

    struct Row {
        const char* what;
        Ref<IUnitObject> unit;
        Vector3 from, to;
        float speed, room;
    };
    for (const Row row :
         {Row{"a boar run to a place on his way", boar, {4, 0, 3}, {2, 0, 0}, 3.5f, boarRoom},
          Row{"a boar run head on at him", boar, {4, 0, 0}, {-1, 0, 0}, 3.5f, boarRoom},
          Row{"the smith walked head on at him", smith, {4, 0, 0}, {-1, 0, 0}, 1.5f, MoveRules::kBodyRoom}}) {
        SCOPED_TRACE(row.what);
        boar->SetPosition(aside);
        smith->SetPosition(aside + Vector3{3, 0, 0});
        row.unit->SetPosition(row.from);
        Tick();
        const Ref<MoveComponent> mover = RouteFrom({-3, 0, 0}, end);
        row.unit->Move(row.to, row.speed, true, true);
        float nearest = 1e9f;
        for (int frame = 0; frame < 300 && mUnits->mRoleObject->IsFindingPath(); ++frame) {
            row.unit->MoveComponent->UpdateMove();
            mover->UpdateMove();
            Step(1, 1.0 / 30);
            nearest = std::min(nearest, Flat(mover->Transform()->Position(), row.unit->Position()));
        }
        EXPECT_FALSE(mUnits->mRoleObject->IsFindingPath())
            << "stood walking at " << Flat(mover->Transform()->Position(), row.unit->Position()) << " m from it";
        EXPECT_LT(Flat(mover->Transform()->Position(), end), 0.5f) << "short of the end";
        EXPECT_GE(nearest, row.room - 0.05f) << "into it";
    }
}

// Boars whose rooms meet across the route, as two of the meadow's that stood 2.29 m apart across the tracker's way to
// the boars' spot: there is no way between them nor round either one that keeps off the other, and a bend round one
// alone led him into the pinch, where the step that keeps him off monsters held him, the walk under way for good. He
// goes round them as one, keeping each one's room, and arrives: the pair, and three in a row across his way.
TEST_F(VillagerBodies, ARouteGoesRoundBoarsWhoseRoomsMeetAcrossItsWayAsOneAndArrives) {
    SpawnFlatNavMesh(60);
    const List<Vector3> spots[] = {{{21.57f, 0, 6.14f}, {22.19f, 0, 3.94f}},
                                   {{21.57f, 0, 6.14f}, {22.19f, 0, 3.94f}, {22.81f, 0, 1.74f}}};
    for (int id = 7; id < 10; ++id) {
        Object(Id(id), Units::UnitObjectType_Npc, "NormalNpc", kBoar);
        Arrive(Id(id));
        mUnits->AddObj(Id(id));
    }
    mModels->DeliverAll();
    std::vector<Ref<IUnitObject>> boars;
    for (int id = 7; id < 10; ++id) {
        const Ref<IUnitObject> boar = mUnits->FindUnitObject(Id(id));
        ASSERT_TRUE(boar && boar->ModelObject);
        const Ref<MeshRenderer> hide = boar->ModelObject->AddComponent<MeshRenderer>();
        hide->mesh = MakeShared<Mesh>();
        hide->mesh->bounds = Bounds::MinMax({-0.2f, 0, -0.5f}, {0.2f, 0.8f, 0.75f});
        boars.push_back(boar);
    }
    ASSERT_TRUE(Own());
    const float boarRoom = 0.776f + MoveRules::kBodyRoom / 2;
    const Vector3 end{25, 0, 5};
    for (const List<Vector3>& row : spots) {
        SCOPED_TRACE(std::to_string(row.Count()) + " boars");
        for (int index = 0; index < 3; ++index) {
            boars[index]->SetPosition(index < row.Count() ? row[index] : Vector3{0, 0, -18.0f + index * 3});
        }
        Tick();
        const Ref<MoveComponent> mover = RouteFrom({17, 0, 4.9f}, end);
        float nearest = 1e9f;
        for (int frame = 0; frame < 300 && mUnits->mRoleObject->IsFindingPath(); ++frame) {
            mover->UpdateMove();
            Step(1, 1.0 / 30);
            for (int index = 0; index < row.Count(); ++index) {
                nearest = std::min(nearest, Flat(mover->Transform()->Position(), boars[index]->Position()));
            }
        }
        const Vector3 at = mover->Transform()->Position();
        EXPECT_FALSE(mUnits->mRoleObject->IsFindingPath()) << "stood walking at " << at.x << ", " << at.z;
        EXPECT_LT(Flat(at, end), 0.5f) << "short of the end";
        EXPECT_GE(nearest, boarRoom - 0.05f) << "into a boar";
    }
}

// Where boars whose rooms meet stand across the route from the edge of the ground far out, and the way round them all
// leaves the ground, there is no way round: the walk should end where they hold him, clear of them, with a break that
// names its cause, so that the path walk script takes it for no arrival, rather than stand walking there for good.
// The way round the herd's far end, 10 m off the route, is too far out to be taken for one.
TEST_F(VillagerBodies, ARouteThatBoarsHoldWithNoWayRoundThemEndsWhereHeStandsAsNoArrival) {
    const Shared<List<Any>> breaks = RecordEvents(ClientEventDefine::BreakAutoPath);
    std::vector<Ref<IUnitObject>> boars;
    for (int id = 7; id < 13; ++id) {
        Object(Id(id), Units::UnitObjectType_Npc, "NormalNpc", kBoar);
        Arrive(Id(id));
        mUnits->AddObj(Id(id));
    }
    mModels->DeliverAll();
    for (int id = 7; id < 13; ++id) {
        const Ref<IUnitObject> boar = mUnits->FindUnitObject(Id(id));
        ASSERT_TRUE(boar && boar->ModelObject);
        const Ref<MeshRenderer> hide = boar->ModelObject->AddComponent<MeshRenderer>();
        hide->mesh = MakeShared<Mesh>();
        hide->mesh->bounds = Bounds::MinMax({-0.2f, 0, -0.5f}, {0.2f, 0.8f, 0.75f});
        boar->SetPosition({20.4f - 2.2f * static_cast<float>(id - 7), 0, 17});
        boars.push_back(boar);
    }
    ASSERT_TRUE(Own());
    Tick();
    const float boarRoom = 0.776f + MoveRules::kBodyRoom / 2;
    const Vector3 end{18, 0, 19};
    const Ref<MoveComponent> mover = RouteFrom({18, 0, 13}, end);
    float nearest = 1e9f;
    int frames = 0;
    for (; frames < 300 && mUnits->mRoleObject->IsFindingPath(); ++frames) {
        mover->UpdateMove();
        Step(1, 1.0 / 30);
        for (const Ref<IUnitObject>& boar : boars) {
            nearest = std::min(nearest, Flat(mover->Transform()->Position(), boar->Position()));
        }
    }
    const Vector3 at = mover->Transform()->Position();
    EXPECT_FALSE(mUnits->mRoleObject->IsFindingPath()) << "stood walking at " << at.x << ", " << at.z;
    EXPECT_LT(frames, 60) << "walked about before the walk ended";
    EXPECT_GE(nearest, boarRoom - 0.05f) << "into a boar";
    EXPECT_GT(Flat(at, end), 1.0f) << "reached the end through them";
    ASSERT_FALSE(breaks->IsEmpty()) << "ended as an arrival";
    EXPECT_TRUE(breaks->Last().TryAs<std::string>()) << "the break names no cause";
}

}  // namespace
}  // namespace kage
