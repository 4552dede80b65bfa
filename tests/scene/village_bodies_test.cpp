// Bodies against the village's walls and props, as its colliders and its navigation mesh hold them.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "pack/description.h"
#include "support/base/folders.h"
#include "support/engine/engine_test.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_shaders.h"
#include "unit/move/internal/air_wall_stop.h"
#include "unit/move/round_bodies.h"
#include "village_colliders.h"

namespace kage {
namespace {

class VillageBodies : public VillageColliders {};

// The materials that the village's houses draw with.
void AddHouseMaterials(SampleBundle& bundle) {
    for (const char* material : {"Plaster", "Wood", "Window", "Lantern", "RoofRed"}) {
        ASSERT_TRUE(bundle.AddFile(std::string("Mat/") + material + ".mat")) << material;
    }
}

// Sen's walk home from the meadow (quest_criteria 200102) turns round the pond beside the square's crate: bent
// round the crate as the mover bends it, it keeps her middle out of the crate's body and her body out of every wall,
// and ends at her door.
TEST_F(VillageBodies, SensWalkHomeKeepsClearOfTheCrateAndTheWalls) {
    ASSERT_TRUE(mColliders);
    // The crate where the development server puts it, its ball's radius, and an escort's room.
    const StandingBody crate{{3, -2.2f}, 0.45f};
    constexpr float kEscortRoom = 0.25f, kHalfShoulders = 0.3f;
    const Vector3 born{24, 0, 4}, home{5.6f, 0, -4};
    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(born, home, NavMesh::kAllAreas, path));
    const std::vector<StandingBody> bodies{crate};
    const List<Vector3> walk = RoundBodies(path.corners, bodies, kEscortRoom, OnMesh);
    ASSERT_GE(walk.Count(), 2);
    EXPECT_LT(Vector2::Distance({walk.Last().x, walk.Last().z}, {home.x, home.z}), 0.05f) << "her door";

    // The houses' walls as the colliders place them, 3.2 m along x and 4 m along z.
    const Vector2 houses[] = {{-7, 10}, {7, 10}, {-8, -4}, {8, -4}};
    const auto intoWall = [&](Vector2 at) {
        float deepest = -1e9f;
        for (const Vector2 house : houses) {
            const float outX = std::abs(at.x - house.x) - 1.6f, outZ = std::abs(at.y - house.y) - 2;
            const float out = outX > 0 && outZ > 0 ? std::hypot(outX, outZ) : std::max(outX, outZ);
            deepest = std::max(deepest, kHalfShoulders - out);
        }
        return deepest;
    };
    constexpr float kStep = 0.05f;
    for (int index = 1; index < walk.Count(); ++index) {
        const Vector2 a{walk[index - 1].x, walk[index - 1].z}, b{walk[index].x, walk[index].z};
        const int steps = std::max(1, static_cast<int>(Vector2::Distance(a, b) / kStep));
        for (int step = 0; step <= steps; ++step) {
            const Vector2 at = a + (b - a) * (static_cast<float>(step) / static_cast<float>(steps));
            EXPECT_GE(Vector2::Distance(at, crate.centre), crate.radius + kEscortRoom - 0.01f)
                << "in the crate at " << at.x << ", " << at.y;
            EXPECT_LE(intoWall(at), 0.01f) << "her body in a wall at " << at.x << ", " << at.y;
        }
    }
}

// Two players who walk a villager home together through the gap at the cross path's east end, between the pond's
// north-east corner and the south end of the air wall across the path: the one who stands on the pond's rim there,
// west of the wall, is gone round north, as the pond leaves no way south, and the way round him from east of the
// wall, as the mover bends it, cut the wall's end. The player's probe touched it, which broke the walk and with it
// his follow of the villager, who then waited a few metres on until he tapped again. The way round is taken only
// once he is past the wall, and his walk goes round the other body all the same.
TEST_F(VillageBodies, AWayRoundAPlayerOnThePondsRimKeepsOutOfTheAirWallAtTheCrossPathsEnd) {
    ASSERT_TRUE(mColliders);
    // The spot beside the villager, who waited on the rim west of the pond's corner, that the follow walked the first
    // player to; where the other stood, with the room that the mover keeps from a standing player's body; the first
    // one's places on his way, the last past the wall's west face; in metres, as his client logged them.
    const Vector3 beside{6.73f, 0, 2.22f};
    const std::vector<StandingBody> other{{{7.77f, 2.15f}, 0.8f}};
    constexpr float kWallsWestFace = 8.85f;
    const auto onMesh = [](Vector3 at) { return OnMesh(at); };
    for (const Vector3 from : {Vector3{10.9f, 0, 2.13f}, Vector3{9.35f, 0, 2.15f}, Vector3{8.8f, 0, 2.15f}}) {
        NavPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(from, beside, NavMesh::kAllAreas, path));
        ASSERT_TRUE(detail::ClearOfAirWalls(from, beside)) << "the way itself misses the wall";
        const List<Vector3> walk = RoundBodies(path.corners, other, 0, onMesh, detail::ClearOfAirWalls);
        for (int index = 1; index < walk.Count(); ++index) {
            EXPECT_TRUE(detail::ClearOfAirWalls(walk[index - 1], walk[index]))
                << "from " << from.x << ", " << from.z << ": the leg to " << walk[index].x << ", " << walk[index].z
                << " cuts the air wall";
        }
        if (from.x < kWallsWestFace) {
            EXPECT_GT(walk.Count(), path.corners.Count()) << "through his body from " << from.x;
        }
    }
}

// The pond's air wall holds a walker's middle at its face, wherever a route's step runs into it or slides along it
// and wherever a walk by hand stops at it: the water is drawn far enough inside it that the disc at his feet, and his
// feet, stay off the water all round, at its corners too. Drawn a probe's width inside, the escort's follow stood the
// player at its north-east corner with his feet over it.
TEST_F(VillageBodies, AWalkerHeldAtThePondsWallStandsWithHisFeetOffItsWater) {
    // The disc at a player's feet, 0.45 m across, reaches past his feet.
    constexpr float kFeetReach = 0.225f;
    ASSERT_TRUE(mColliders);
    RegisterSampleShaders();
    SampleBundle bundle;
    bundle.Add("Pond.prefab", AsBytes(std::string_view("local weather = require('weather')\n"
                                                       "return weather.pond(weather.POND)")));
    ASSERT_TRUE(bundle.AddFile("Mat/Water.mat"));
    ASSERT_TRUE(bundle.AddFile("Mat/Stone.mat"));
    const Ref<SceneObject> pond = bundle.Instantiate("Pond.prefab");
    ASSERT_TRUE(pond);
    const Vector3 middle = pond->Transform()->Position(), size = pond->Transform()->LocalScale();
    // How far outside the water a point lies on the ground (less inside it).
    const auto offWater = [&](Vector3 at) {
        const float outX = std::abs(at.x - middle.x) - size.x / 2, outZ = std::abs(at.z - middle.z) - size.z / 2;
        return outX > 0 && outZ > 0 ? std::hypot(outX, outZ) : std::max(outX, outZ);
    };
    // Steps from outside the wall (x 3 to 8, z -1.55 to 1.95) toward the water: square to each side, and aslant
    // across each corner and along the sides, as a leg that cuts a corner runs.
    const struct {
        Vector3 from, to;
    } steps[] = {
        {{5.5f, 0, 2.5f}, {5.5f, 0, 1}}, {{5.5f, 0, -2.1f}, {5.5f, 0, -0.5f}}, {{8.5f, 0, 0}, {7, 0, 0}},
        {{2.5f, 0, 0}, {4, 0, 0}},       {{8.4f, 0, 2.4f}, {7.4f, 0, 1.4f}},   {{8.6f, 0, 2}, {7, 0, 2.3f}},
        {{8.3f, 0, 1}, {7.6f, 0, 2.6f}}, {{2.6f, 0, 2.3f}, {3.6f, 0, 1.3f}},   {{8.4f, 0, -2}, {7.4f, 0, -1}},
        {{2.6f, 0, -2}, {3.6f, 0, -1}},  {{7.5f, 0, 2.2f}, {3.5f, 0, 1.7f}},
    };
    for (const auto& [from, to] : steps) {
        // The step that the wall stops, and the next, which slides along its face where it meets it aslant (head on,
        // the mover ends the route there).
        const Vector3 stopped = detail::StopAtAirWall(from, to);
        const bool aslant = std::abs(to.x - from.x) > 1e-3f && std::abs(to.z - from.z) > 1e-3f;
        const Vector3 slid = aslant ? detail::StopAtAirWall(stopped, stopped + (to - from)) : stopped;
        for (const Vector3 at : {stopped, slid}) {
            EXPECT_GE(offWater(at), kFeetReach) << "a step from " << from.x << ", " << from.z << " toward " << to.x
                                                << ", " << to.z << " stands at " << at.x << ", " << at.z;
        }
        const Ref<CharacterController> body = Walker({from.x, from.z});
        const Vector3 stride = (to - from) * 0.05f;
        for (int step = 0; step < 60; ++step) body->Move({stride.x, -0.2f, stride.z});
        const Vector3 at = body->Transform()->Position();
        SceneObject::DestroyImmediate(body->Object());
        EXPECT_GE(offWater(at), kFeetReach)
            << "a walk by hand from " << from.x << ", " << from.z << " stops at " << at.x << ", " << at.z;
    }
}

// The square's bench where the development server puts it, and how far a point lies outside its plank on the ground
// (less inside it): 2 m along x and 0.45 m across.
class VillageBench : public VillageBodies {
protected:
    VillageBench() : mBench(Prop("20102", kBench)) {}
    static float OutOfPlank(Vector2 at) {
        const float outX = std::abs(at.x - kBench.x) - 1, outZ = std::abs(at.y - kBench.y) - 0.225f;
        return outX > 0 && outZ > 0 ? std::hypot(outX, outZ) : std::max(outX, outZ);
    }
    static constexpr Vector2 kBench{-2, 2.5f};
    // Another unit's room.
    static constexpr float kWalkerRoom = 0.25f;
    Ref<SceneObject> mBench;
};

// A player who walks into the bench by hand, at its ends, its front and its back, square or aslant, stops with his
// body outside its plank and on the ground, not on the plank: a ball in its middle let him through its ends.
TEST_F(VillageBench, AWalkByHandStopsOutsideThePlankAlongItsWholeLength) {
    ASSERT_TRUE(mColliders && mBench);
    const HandWalk walks[] = {
        {{0.5f, 2.5f}, {-0.1f, 0}},     // along its line into its east end, as from the square
        {{-4.5f, 2.5f}, {0.1f, 0}},     // into its west end
        {{-1.1f, 1}, {0, 0.1f}},        // into its front near the east end
        {{-2.9f, 4}, {0, -0.1f}},       // into its back near the west end
        {{-2, 1}, {0, 0.1f}},           // into its middle
        {{0, 1.2f}, {-0.08f, 0.06f}},   // aslant at its east corner
        {{-4, 3.6f}, {0.08f, -0.05f}},  // aslant at its west corner
    };
    for (const HandWalk& c : walks) {
        const Ref<CharacterController> body = Walker(c.from);
        float deepest = 1e9f;
        for (int stride = 0; stride < 60; ++stride) {
            body->Move({c.step.x, -0.2f, c.step.y});
            const Vector3 at = body->Transform()->Position();
            deepest = std::min(deepest, OutOfPlank({at.x, at.z}) - kPlayerRoom);
        }
        const Vector3 at = body->Transform()->Position();
        EXPECT_GE(deepest, -0.02f) << "from " << c.from.x << ", " << c.from.y << " into the plank, to " << at.x << ", "
                                   << at.z;
        EXPECT_LT(at.y, 0.2f) << "from " << c.from.x << ", " << c.from.y << " up onto the plank";
        SceneObject::DestroyImmediate(body->Object());
    }
}

// Routes over the village's mesh across the bench and past its ends, bent round its body as the mover bends them,
// keep a walker's middle his room out of its plank.
TEST_F(VillageBench, RoutesPastTheBenchKeepOutOfItsPlank) {
    ASSERT_TRUE(mColliders && mBench);
    std::vector<StandingBody> bodies;
    AddModelBodies(*mBench, bodies);
    ASSERT_EQ(bodies.size(), 1u);
    const std::pair<Vector3, Vector3> walks[] = {
        {{-2.3f, 0, 4.2f}, {-2.3f, 0, 0.8f}},  // straight across its middle, from behind
        {{-0.9f, 0, 4}, {-1.1f, 0, 1}},        // across its east end
        {{-3.1f, 0, 1}, {-2.8f, 0, 4}},        // across its west end
        {{1, 0, 2.6f}, {-5, 0, 2.4f}},         // along its line
    };
    for (const float room : {kPlayerRoom, kWalkerRoom}) {
        for (const auto& [from, to] : walks) {
            NavPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path));
            const List<Vector3> walk = RoundBodies(path.corners, bodies, room, OnMesh);
            ASSERT_GE(walk.Count(), 2);
            for (int index = 1; index < walk.Count(); ++index) {
                const Vector2 a{walk[index - 1].x, walk[index - 1].z}, b{walk[index].x, walk[index].z};
                const int steps = std::max(1, static_cast<int>(Vector2::Distance(a, b) / 0.05f));
                for (int step = 0; step <= steps; ++step) {
                    const Vector2 at = a + (b - a) * (static_cast<float>(step) / static_cast<float>(steps));
                    EXPECT_GE(OutOfPlank(at), room - 0.01f)
                        << "from " << from.x << ", " << from.z << " in the plank at " << at.x << ", " << at.y;
                }
            }
        }
    }
}

// A player who walks by hand along either side of the shrine's steps walks on past the stone lanterns that stand
// there, and one who walks into a lantern, square or aslant, stops at its face or slides along it: his body never
// comes inside the lantern as it is drawn, a post under a cap 0.5 m square turned by 45 degrees. The lanterns stood
// so near the steps that two of them and the steps' side held him in a nook, his hips in a post.
TEST_F(VillageBodies, AWalkByHandPassesTheShrineLanternsAndStaysOutOfThem) {
    ASSERT_TRUE(mColliders);
    std::vector<Vector2> lanterns;
    for (const char* name : {"Lantern3", "Lantern4", "Lantern5", "Lantern6"}) {
        const Ref<SceneTransform> lantern = mColliders->Transform()->Find(name);
        ASSERT_TRUE(lantern) << name;
        lanterns.push_back({lantern->Position().x, lantern->Position().z});
    }
    // How far a point lies outside the cap's square on the ground (less inside it).
    const auto outOfCap = [](Vector2 at, Vector2 lantern) {
        constexpr float kHalfCap = 0.25f;
        const Vector2 d = at - lantern;
        const float u = std::abs(d.x + d.y) / std::sqrt(2.0f) - kHalfCap,
                    v = std::abs(d.y - d.x) / std::sqrt(2.0f) - kHalfCap;
        return u > 0 && v > 0 ? std::hypot(u, v) : std::max(u, v);
    };
    struct Case {
        HandWalk walk;
        float passesZ;  // where along z the walk must come past, 0 for a walk into a lantern
    };
    const Case cases[] = {
        {{{1.9f, -14}, {0, -0.1f}}, -19.5f},   // south along the east side, past both lanterns
        {{{-1.9f, -14}, {0, -0.1f}}, -19.5f},  // and the west side
        {{{1.9f, -20}, {0, 0.1f}}, -15},       // north along the east side
        {{{4, -17.2f}, {-0.1f, 0}}, 0},        // west between two lanterns, to the steps' side
        {{{4, -16.2f}, {-0.1f, 0}}, 0},        // square into a lantern's corner
        {{{4, -16.3f}, {-0.1f, 0.02f}}, 0},    // aslant into one
        {{{2.6f, -14}, {0.01f, -0.1f}}, 0},    // into one from the square's side
    };
    for (const Case& c : cases) {
        const Ref<CharacterController> body = Walker(c.walk.from);
        float deepest = 1e9f;
        for (int stride = 0; stride < 80; ++stride) {
            body->Move({c.walk.step.x, -0.2f, c.walk.step.y});
            const Vector3 at = body->Transform()->Position();
            for (const Vector2 lantern : lanterns)
                deepest = std::min(deepest, outOfCap({at.x, at.z}, lantern) - kPlayerRoom);
        }
        const Vector3 at = body->Transform()->Position();
        const std::string walk = "from " + std::to_string(c.walk.from.x) + ", " + std::to_string(c.walk.from.y) +
                                 " to " + std::to_string(at.x) + ", " + std::to_string(at.z);
        EXPECT_GE(deepest, -0.02f) << walk << ": into a lantern";
        if (c.passesZ != 0) {
            EXPECT_GT((at.z - c.passesZ) * (c.walk.step.y < 0 ? -1.0f : 1.0f), 0)
                << walk << ": held before the lanterns";
        }
        SceneObject::DestroyImmediate(body->Object());
    }
}

// A player who walks by hand out of the village, past the shrine, the pines, the maple or the meadow, square or aslant,
// is stopped just past the farthest of the bots' circles, some metres beyond its last house, tree and shrine (past the
// meadow, at the ground's east edge), and stands on the ground there; and no route leads beyond. South of the shrine
// he walked on to the ground's edge 40 m from the square, onto a bare plain that the mini map does not show.
TEST_F(VillageBodies, AWalkByHandOutOfTheVillageStopsAtItsEdge) {
    ASSERT_TRUE(mColliders);
    // Where the village's walkable ground ends, in metres from the square.
    constexpr float kWest = -27, kEast = 40, kSouth = -27, kNorth = 27;
    const HandWalk walks[] = {
        {{2, -22}, {0, -0.1f}},          // south past the shrine
        {{9.8f, -20}, {0.01f, -0.1f}},   // aslant, south-east of the shrine
        {{0, 20}, {0, 0.1f}},            // north past the pines
        {{-18, 3}, {-0.1f, 0}},          // west past the maple
        {{-20, -20}, {-0.07f, -0.07f}},  // into the south-west corner
        {{36, 4}, {0.1f, 0}},            // east past the meadow
    };
    for (const HandWalk& c : walks) {
        const Ref<CharacterController> body = Walker(c.from);
        for (int stride = 0; stride < 150; ++stride) body->Move({c.step.x, -0.2f, c.step.y});
        const Vector3 at = body->Transform()->Position();
        const std::string walk = "from " + std::to_string(c.from.x) + ", " + std::to_string(c.from.y) + " to " +
                                 std::to_string(at.x) + ", " + std::to_string(at.z);
        EXPECT_TRUE(at.x >= kWest && at.x <= kEast && at.z >= kSouth && at.z <= kNorth)
            << walk << ": out of the village";
        EXPECT_GT(at.y, -0.1f) << walk << ": off the ground";
        SceneObject::DestroyImmediate(body->Object());
    }
    for (const Vector3 beyond : {Vector3{2, 0, -33}, Vector3{0, 0, 33}, Vector3{-33, 0, 3}}) {
        NavPath path;
        if (!NavMesh::CalculatePath({0, 0, -2}, beyond, NavMesh::kAllAreas, path) || path.corners.Count() == 0)
            continue;
        const Vector3 end = path.corners.Last();
        EXPECT_TRUE(end.x >= kWest && end.x <= kEast && end.z >= kSouth && end.z <= kNorth)
            << "a route from the square to " << beyond.x << ", " << beyond.z << " ends at " << end.x << ", " << end.z;
    }
}

// The fence that marks the village's edge stands where a walk out of the village stops, all round: a player who walks
// into the air wall comes to rest with his body a few centimetres off the fence's rails, so that what stops him is
// what he sees. It has no collider: the air walls stop the walk, and the camera's probe and the navigation mesh stay
// as they were without it.
TEST_F(VillageBodies, TheFenceStandsWhereAWalkOutOfTheVillageStops) {
    // How far off the fence's nearest face the body may come to rest.
    constexpr float kMostOff = 0.15f;
    ASSERT_TRUE(mColliders);
    RegisterSampleShaders();
    SampleBundle bundle;
    bundle.Add("Fence.prefab", AsBytes(std::string_view("return require('village').fence('Fence')")));
    ASSERT_TRUE(bundle.AddFile("Mat/Wood.mat"));
    const Ref<SceneObject> fence = bundle.Instantiate("Fence.prefab");
    ASSERT_TRUE(fence);
    EXPECT_TRUE(fence->GetComponentsInChildren<Collider>().IsEmpty());

    const struct {
        const char* side;
        HandWalk walk;
        int axis;
    } walks[] = {
        {"South", {{2, -22}, {0, -0.1f}}, 2},
        {"North", {{0, 20}, {0, 0.1f}}, 2},
        {"West", {{-18, 3}, {-0.1f, 0}}, 0},
        {"East", {{36, 4}, {0.1f, 0}}, 0},
    };
    for (const auto& [side, walk, axis] : walks) {
        const Ref<SceneTransform> part = fence->Transform()->Find(side);
        ASSERT_TRUE(part) << side;
        const Bounds drawn = part->Object()->GetComponent<Renderer>()->WorldBounds();
        const Ref<CharacterController> body = Walker(walk.from);
        for (int stride = 0; stride < 150; ++stride) body->Move({walk.step.x, -0.2f, walk.step.y});
        const Vector3 at = body->Transform()->Position();
        SceneObject::DestroyImmediate(body->Object());
        const float outward = axis == 0 ? walk.step.x : walk.step.y;
        const float reach = at[axis] + (outward > 0 ? kPlayerRoom : -kPlayerRoom);
        const float off = outward > 0 ? drawn.Min()[axis] - reach : reach - drawn.Max()[axis];
        EXPECT_GE(off, 0) << side << ": the body stops inside the fence";
        EXPECT_LT(off, kMostOff) << side << ": the body stops short of the fence";
        // The side runs the edge's whole length: the walkable ground reaches from -27 m to 27 m north and south, and
        // from -27 m to 40 m west and east.
        const int along = 2 - axis;
        EXPECT_LE(drawn.Min()[along], -27) << side;
        EXPECT_GE(drawn.Max()[along], axis == 0 ? 27 : 40) << side;
    }
}

// The lamp by each house's door hangs out from the wall about as far as a player stands from it with his back to
// it, as the store's front puts him: its lowest point is above the tallest ninja's head, hood and headband on, so that
// he walks under it and no picture shows it through his head.
TEST_F(VillageBodies, TheLampByADoorHangsAboveAPlayersHeadAgainstTheWall) {
    // The top of the head in the sample's ninja meshes, and what the lamp keeps over it.
    constexpr float kHeadTop = 1.84f, kHeadRoom = 0.2f;
    // How far a player's body reaches out from a wall that he stands against: his controller's radius.
    constexpr float kBodyReach = 0.3f;
    RegisterSampleShaders();
    SampleBundle bundle;
    const std::string_view store =
        "return require('village').house('Store', 8, 0, -90, 'Mat/Plaster.mat', 'Mat/RoofRed.mat')";
    bundle.Add("House.prefab", AsBytes(store));
    ASSERT_NO_FATAL_FAILURE(AddHouseMaterials(bundle));
    const Ref<SceneObject> house = bundle.Instantiate("House.prefab");
    ASSERT_TRUE(house);
    const Ref<SceneTransform> lamp = house->Transform()->Find("Lamp");
    const Ref<SceneTransform> wall = house->Transform()->Find("Walls");
    ASSERT_TRUE(lamp && wall);
    const Bounds drawn = lamp->Object()->GetComponent<Renderer>()->WorldBounds();
    const Bounds walls = wall->Object()->GetComponent<Renderer>()->WorldBounds();
    // The store looks toward -x.
    ASSERT_LT(walls.Min().x - drawn.Min().x, kBodyReach + 0.15f) << "the lamp no longer hangs beside a standing body";
    EXPECT_GE(drawn.Min().y, kHeadTop + kHeadRoom) << "the lamp hangs at the height of a head";
}

// Whatever a house shows on its walls up to a head's height, its windows' frames and its door, lies within the
// block that holds a walker off it, so that a player whose shoulder touches that block never has a frame drawn over
// him. Above the head only the lamp and the roof reach out, which he walks under.
TEST_F(VillageBodies, EveryHouseHoldsAWalkerOffWhatItsWallsShowUpToAHead) {
    ASSERT_TRUE(mColliders);
    constexpr float kHeadTop = 2.05f, kSlack = 0.005f;
    RegisterSampleShaders();
    SampleBundle bundle;
    const std::string_view houses =
        "local v = require('village')\n"
        "return Object 'Houses' {\n"
        "    v.house('House1', -7, 10, 90, 'Mat/Plaster.mat', 'Mat/RoofRed.mat'),\n"
        "    v.house('House2', 7, 10, -90, 'Mat/Plaster.mat', 'Mat/RoofRed.mat'),\n"
        "    v.house('House3', -8, -4, 90, 'Mat/Plaster.mat', 'Mat/RoofRed.mat'),\n"
        "    v.house('House4', 8, -4, -90, 'Mat/Plaster.mat', 'Mat/RoofRed.mat'),\n"
        "}";
    bundle.Add("Houses.prefab", AsBytes(houses));
    ASSERT_NO_FATAL_FAILURE(AddHouseMaterials(bundle));
    const Ref<SceneObject> drawn = bundle.Instantiate("Houses.prefab");
    ASSERT_TRUE(drawn);
    for (int index = 1; index <= 4; ++index) {
        const std::string name = "House" + std::to_string(index);
        const Ref<SceneTransform> house = drawn->Transform()->Find(name);
        const Ref<SceneTransform> block = mColliders->Transform()->Find(name);
        ASSERT_TRUE(house && block) << name;
        const Bounds held = block->Object()->GetComponent<Collider>()->WorldBounds();
        for (const Ref<Renderer>& piece : house->Object()->GetComponentsInChildren<Renderer>()) {
            const Bounds shown = piece->WorldBounds();
            if (shown.Min().y > kHeadTop) continue;
            const std::string what = name + "'s " + piece->Object()->Name();
            EXPECT_GE(shown.Min().x, held.Min().x - kSlack) << what << " stands out west of its block";
            EXPECT_LE(shown.Max().x, held.Max().x + kSlack) << what << " stands out east of its block";
            EXPECT_GE(shown.Min().z, held.Min().z - kSlack) << what << " stands out south of its block";
            EXPECT_LE(shown.Max().z, held.Max().z + kSlack) << what << " stands out north of its block";
        }
    }
}

}  // namespace
}  // namespace kage
