#include "unit/move/round_bodies.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace kage {
namespace {

constexpr float kRoom = 0.3f;

bool Anywhere(Vector3) { return true; }

// How near the walk's middle comes to the body's, over every leg.
float Nearest(const List<Vector3>& walk, const StandingBody& body) {
    float nearest = 1e9f;
    for (int index = 1; index < walk.Count(); ++index) {
        const Vector2 a{walk[index - 1].x, walk[index - 1].z}, b{walk[index].x, walk[index].z};
        const Vector2 along = b - a;
        const float length = Vector2::Dot(along, along);
        const float share = length > 0 ? std::clamp(Vector2::Dot(body.centre - a, along) / length, 0.0f, 1.0f) : 0;
        nearest = std::min(nearest, Vector2::Distance(a + along * share, body.centre));
    }
    return nearest;
}

// A walk that would cross bodies keeps its middle their radius and its own room from theirs, from the same start to
// the same end, and passes each on the side that its leg leans to.
TEST(RoundBodies, AWalkGoesRoundTheBodiesInItsWayAndOnlyThose) {
    struct Case {
        const char* name;
        List<Vector3> corners;
        std::vector<StandingBody> bodies;
        // The side (z) that every added point lies on, or 0 for either.
        float side;
        int added;
    };
    const Case cases[] = {
        {"through the middle", {{-3, 0, 0}, {3, 0, 0}}, {{{0, 0}, 0.4f}}, 0, -1},
        {"leaning north", {{-3, 0, 0.2f}, {3, 0, 0.2f}}, {{{0, 0}, 0.4f}}, 1, -1},
        {"leaning south", {{-3, 0, -0.3f}, {3, 0, -0.1f}}, {{{0, 0}, 0.4f}}, -1, -1},
        {"past it", {{-3, 0, 0.8f}, {3, 0, 0.8f}}, {{{0, 0}, 0.4f}}, 0, 0},
        {"short of it", {{-3, 0, 0}, {-1, 0, 0}}, {{{0, 0}, 0.4f}}, 0, 0},
        {"two in a row, round a corner", {{-4, 0, 0}, {2, 0, 0}, {2, 0, 4}}, {{{-1, 0}, 0.4f}, {{2, 2}, 0.5f}}, 0, -1},
        {"turning inside it", {{-0.35f, 0, 3}, {-0.35f, 0, 0.35f}, {3, 0, -2}}, {{{0, 0}, 0.4f}}, 0, -1},
    };
    for (const Case& c : cases) {
        const List<Vector3> walk = RoundBodies(c.corners, c.bodies, kRoom, Anywhere);
        ASSERT_GE(walk.Count(), 2) << c.name;
        EXPECT_EQ(walk[0], c.corners[0]) << c.name;
        EXPECT_EQ(walk.Last(), c.corners.Last()) << c.name;
        if (c.added == 0) {
            EXPECT_EQ(walk.Count(), c.corners.Count()) << c.name;
            continue;
        }
        EXPECT_GT(walk.Count(), c.corners.Count()) << c.name;
        for (const StandingBody& body : c.bodies) {
            EXPECT_GE(Nearest(walk, body), body.radius + kRoom - 1e-3f) << c.name;
        }
        for (const Vector3& point : walk) {
            if (c.side == 0 || point.x <= -2.9f || point.x >= 2.9f) continue;
            EXPECT_GT(point.z * c.side, 0) << c.name;
        }
    }
}

// A teammate stands, a few centimetres off, on a corner of the walk, in front of the villager beside whom the walk
// ends: the walk goes round the teammate's far side, clear of both bodies, rather than out of his middle toward the
// villager and between the two, whichever way off the corner he stands and on whichever side of him the end lies.
TEST(RoundBodies, AWayRoundATeammateBeforeAVillagerPassesNeitherBody) {
    constexpr float kBodyRoom = 0.8f;
    const Vector2 villager{6, 6};
    const Vector3 start{-1.5f, 0, 0}, corner{6.2f, 0, 4.4f};
    for (const Vector2 off : {Vector2{0.05f, 0.12f}, Vector2{0, -0.1f}, Vector2{-0.08f, 0.1f}}) {
        const std::vector<StandingBody> bodies{{{corner.x + off.x, corner.z + off.y}, kBodyRoom},
                                               {villager, kBodyRoom}};
        for (const Vector3 end : {Vector3{5.01f, 0, 4.87f}, Vector3{7.13f, 0, 5.01f}}) {
            const List<Vector3> walk = RoundBodies({start, corner, end}, bodies, 0, Anywhere);
            EXPECT_EQ(walk.Last(), end);
            for (const StandingBody& body : bodies) {
                EXPECT_GE(Nearest(walk, body), body.radius - 1e-2f)
                    << "off " << off.x << ", " << off.y << " toward " << end.x << ", body at " << body.centre.x;
            }
        }
    }
}

// A walk that ends in a body ends where its last leg meets the body's room, on the side it comes from, however deep
// in the body the end lies; one that starts in it walks out of it untouched, as a walker who stands in a body leaves
// it.
TEST(RoundBodies, AnEndInABodyMovesOutOfItAndAStartInOneIsLeft) {
    const std::vector<StandingBody> crate{{{0, 0}, 0.4f}};
    for (const float end : {-0.5f, 0.0f, 0.5f}) {
        const List<Vector3> into = RoundBodies({{-3, 0, 0}, {end, 0, 0}}, crate, kRoom, Anywhere);
        ASSERT_EQ(into.Count(), 2) << end;
        EXPECT_NEAR(into.Last().x, -0.7f, 0.01f) << end;
        EXPECT_NEAR(into.Last().z, 0, 0.01f) << end;
    }

    const List<Vector3> out{{0.1f, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(RoundBodies(out, crate, kRoom, Anywhere).Count(), 2);

    // Within the walker's room of it but outside the body, as after a walk that cut a corner round it: the walk on
    // keeps as far from it as he stands.
    const List<Vector3> cut = RoundBodies({{-0.55f, 0, 0.1f}, {3, 0, 0.1f}}, crate, kRoom, Anywhere);
    ASSERT_GT(cut.Count(), 2);
    EXPECT_GE(Nearest(cut, crate[0]), 0.55f - 0.01f);
}

// A walker who stands at a teammate's room, or a little inside it, walks on to the teammate's spot, which the other's
// report puts a few millimetres off his middle: the walk ends at the room on the walker's own side, whichever way the
// spot lies off the middle, rather than round the teammate's far side.
TEST(RoundBodies, AWalkOnToATeammatesSpotFromWithinHisRoomEndsOnTheWalkersSide) {
    const std::vector<StandingBody> mate{{{0, 0}, 0.4f}};
    for (const float from : {0.701f, 0.69f, 0.6f}) {
        for (const Vector2 off : {Vector2{0.003f, 0.008f}, Vector2{0.008f, -0.002f}, Vector2{-0.002f, -0.005f}}) {
            const List<Vector3> walk = RoundBodies({{-from, 0, 0}, {off.x, 0, off.y}}, mate, kRoom, Anywhere);
            ASSERT_EQ(walk.Count(), 2) << from << " " << off.x << "," << off.y;
            EXPECT_LT(walk.Last().x, -0.6f) << from << " " << off.x << "," << off.y;
            EXPECT_NEAR(walk.Last().z, 0, 0.01f) << from << " " << off.x << "," << off.y;
        }
    }
}

// Where one side of the body is no ground to walk, the walk passes on the other; with neither, it keeps its leg.
TEST(RoundBodies, AWalkPassesOnTheSideThatIsGround) {
    const std::vector<StandingBody> crate{{{0, 0}, 0.4f}};
    const List<Vector3> corners{{-3, 0, 0.1f}, {3, 0, 0.1f}};
    const List<Vector3> south = RoundBodies(corners, crate, kRoom, [](Vector3 at) { return at.z < 0.2f; });
    ASSERT_GT(south.Count(), 2);
    for (int index = 1; index + 1 < south.Count(); ++index) EXPECT_LT(south[index].z, 0) << index;
    EXPECT_GE(Nearest(south, crate[0]), 0.7f - 1e-3f);
    EXPECT_EQ(RoundBodies(corners, crate, kRoom, [](Vector3 at) { return std::abs(at.z) < 0.2f; }).Count(), 2);
}

// Bodies whose circles meet across the leg, as two or three boars close together, leave no way between them: the walk
// goes round them all as one, on whichever side is ground, keeping every one's room, and is told clear. Where the way
// round lies off the ground or too far off the leg, it keeps its leg, and is told that bodies close it.
TEST(RoundBodies, BodiesWhoseRoomsMeetAreGoneRoundAsOneOrCloseTheWay) {
    const List<Vector3> corners{{-4, 0, 0.1f}, {4, 0, 0.1f}};
    const auto row = [](int count) {
        std::vector<StandingBody> bodies;
        for (int index = 0; index < count; ++index) {
            bodies.push_back({{0, 1.1f * static_cast<float>(index) - 0.55f * static_cast<float>(count - 1)}, 0.4f});
        }
        return bodies;
    };
    struct Case {
        const char* name;
        std::vector<StandingBody> bodies;
        std::function<bool(Vector3)> ground;
        // The side (z) that the way round passes on, or 0 for either.
        float side;
        bool closed;
    };
    const Case cases[] = {
        {"two", row(2), Anywhere, 0, false},
        {"three", row(3), Anywhere, 0, false},
        {"three, ground north only", row(3), [](Vector3 at) { return at.z > -0.5f; }, 1, false},
        {"three, ground south only", row(3), [](Vector3 at) { return at.z < 0.5f; }, -1, false},
        {"three, no ground past them", row(3), [](Vector3 at) { return std::abs(at.z) < 1.5f; }, 0, true},
        {"ten, too far round", row(10), Anywhere, 0, true},
    };
    for (const Case& c : cases) {
        const List<Vector3> walk = RoundBodies(corners, c.bodies, kRoom, c.ground);
        EXPECT_EQ(walk.Last(), corners.Last()) << c.name;
        EXPECT_EQ(CrossesBodies(walk, c.bodies, kRoom), c.closed) << c.name;
        if (c.closed) {
            EXPECT_EQ(walk.Count(), corners.Count()) << c.name;
            continue;
        }
        for (const StandingBody& body : c.bodies) {
            EXPECT_GE(Nearest(walk, body), body.radius + kRoom - 1e-3f) << c.name;
        }
        for (const Vector3& point : walk) {
            EXPECT_TRUE(c.ground(point)) << c.name;
            if (c.side != 0 && std::abs(point.x) < 1) {
                EXPECT_GT(point.z * c.side, 0) << c.name;
            }
        }
    }
}

// A walk that ends in front of a villager, where a teammate already stands, ends beside the teammate at the same
// distance from the villager, by the least turn that clears every body, and stays where it was when nothing is there.
TEST(StandClear, AnEndBesideAVillagerTurnsAboutHimClearOfWhoeverStandsThere) {
    constexpr float kQuarter = 1.5708f, kRoomOfOne = 0.4f, kSlack = 0.3f;
    const Vector2 villager{0, 0};
    const Vector3 end{-1.5f, 0, 0};
    struct Case {
        const char* name;
        std::vector<StandingBody> others;
        float widest;
        // Whether the end moves.
        bool moves;
    };
    const Case cases[] = {
        {"nobody there", {}, kQuarter, false},
        {"a teammate on the very spot", {{{-1.5f, 0}, kRoomOfOne}}, kQuarter, true},
        {"a teammate half a step aside", {{{-1.5f, 0.3f}, kRoomOfOne}}, kQuarter, true},
        {"a teammate clear of the spot", {{{-1.5f, 1}, kRoomOfOne}}, kQuarter, false},
        {"a ring of them too close to turn past",
         {{{-1.5f, 0}, kRoomOfOne},
          {{-1.06f, 1.06f}, kRoomOfOne},
          {{-1.06f, -1.06f}, kRoomOfOne},
          {{0, 1.5f}, kRoomOfOne},
          {{0, -1.5f}, kRoomOfOne}},
         kQuarter,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 stood = StandClear(end, villager, c.others, kRoomOfOne, kSlack, c.widest, Anywhere);
        EXPECT_EQ(stood.x != end.x || stood.z != end.z, c.moves);
        EXPECT_NEAR(std::hypot(stood.x, stood.z), 1.5f, 1e-4f);
        EXPECT_EQ(stood.y, end.y);
        if (!c.moves) continue;
        for (const StandingBody& other : c.others) {
            EXPECT_GE(Vector2::Distance({stood.x, stood.z}, other.centre), other.radius + kRoomOfOne + kSlack - 1e-3f);
        }
        // The least turn: one step short of it would not have cleared the first of them.
        const float turned = std::abs(std::atan2(stood.z, -stood.x));
        EXPECT_LE(turned, c.widest + 1e-3f);
        const float shorter = turned - kStandTurnStep;
        const Vector2 before{-1.5f * std::cos(shorter), 1.5f * std::sin(shorter) * (stood.z >= 0 ? 1 : -1)};
        EXPECT_LT(Vector2::Distance(before, c.others[0].centre), c.others[0].radius + kRoomOfOne + kSlack);
    }
}

// Ground that cannot be walked is passed over for the other side, and an end on the villager's own spot stays.
TEST(StandClear, TurnsOnlyOntoGroundToWalkAndLeavesAnEndOnHisSpot) {
    const std::vector<StandingBody> mate{{{-1.5f, 0}, 0.4f}};
    const Vector3 stood =
        StandClear({-1.5f, 0, 0}, {0, 0}, mate, 0.4f, 0, 3.1416f, [](Vector3 at) { return at.z < 0; });
    EXPECT_LT(stood.z, 0);
    EXPECT_GE(Vector2::Distance({stood.x, stood.z}, mate[0].centre), 0.8f - 1e-3f);
    const Vector3 onHim = StandClear({0, 0, 0}, {0, 0}, mate, 0.4f, 0, 3.1416f, Anywhere);
    EXPECT_EQ(onHim.x, 0);
    EXPECT_EQ(onHim.z, 0);
}

// A walk that ends facing a villager straight along its last leg, with him behind the walker's back as the camera
// looks, ends turned about him by the least turn that leaves him a body's room off that leg's line, at the same
// distance; one that already leaves him so, or has no last leg, stays; ground that cannot be walked is passed over.
TEST(StandInSight, AnEndInLineWithAVillagerTurnsAboutHimUntilHeStandsBesideTheWalker) {
    constexpr float kQuarter = 1.5708f, kRoom = 0.8f;
    const Vector2 villager{0, 0};
    const Vector3 end{-1.5f, 0, 0};
    const auto north = [](Vector3 at) { return at.z > 0; };
    const struct {
        const char* name;
        Vector2 from;
        std::function<bool(Vector3)> walkable;
        bool moves;
    } cases[] = {
        {"straight at him from far", {-10, 0}, Anywhere, true},
        {"straight at him from near", {-3, 0}, Anywhere, true},
        {"aslant, with him clear of the line", {-4, -4}, Anywhere, false},
        {"from the end itself", {-1.5f, 0}, Anywhere, false},
        {"straight at him, the south unwalkable", {-10, 0.01f}, north, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 stood = StandInSight(end, villager, c.from, kRoom, kQuarter, c.walkable);
        EXPECT_EQ(stood.x != end.x || stood.z != end.z, c.moves);
        EXPECT_NEAR(std::hypot(stood.x, stood.z), 1.5f, 1e-4f);
        EXPECT_EQ(stood.y, end.y);
        if (!c.moves) continue;
        EXPECT_TRUE(c.walkable(stood));
        const Vector2 along = Vector2{stood.x, stood.z} - c.from, toHim = villager - c.from;
        const float off = std::abs(along.x * toHim.y - along.y * toHim.x) / along.Magnitude();
        EXPECT_GE(off, kRoom - 1e-3f);
        // The least turn: one step short of it would have left him in line.
        const float turned = std::abs(std::atan2(stood.z, -stood.x));
        EXPECT_LE(turned, kQuarter + 1e-3f);
        const float shorter = turned - kStandTurnStep;
        const Vector2 before{-1.5f * std::cos(shorter), 1.5f * std::sin(shorter) * (stood.z >= 0 ? 1 : -1)};
        const Vector2 was = before - c.from;
        EXPECT_LT(std::abs(was.x * toHim.y - was.y * toHim.x) / was.Magnitude(), kRoom);
    }
}

// The camera comes to rest over the walker's shoulder, on one side or the other: a villager clear of the leg's own line
// but in the line of such a camera still has the end turned about him, until he stands clear of both.
TEST(StandInSight, AVillagerInTheLineOfACameraOverEitherShoulderIsTurnedClearOfBoth) {
    constexpr float kQuarter = 1.5708f, kRoom = 0.8f, kShoulder = 0.349f;
    const Vector2 villager{0, 0}, from{-3.73f, -3.81f};
    // Off the leg from the south-west by more than a body's room, and less than that off a line turned by 20 degrees.
    const Vector3 end{-0.37f, 0, -1.45f};
    const auto offTurned = [&](Vector3 at, float turn) {
        const Vector2 point{at.x, at.z}, along = point - from;
        const Vector2 dir{along.x * std::cos(turn) - along.y * std::sin(turn),
                          along.x * std::sin(turn) + along.y * std::cos(turn)};
        const Vector2 toHim = villager - point;
        return std::abs(dir.x * toHim.y - dir.y * toHim.x) / dir.Magnitude();
    };
    ASSERT_GE(offTurned(end, 0), kRoom);
    ASSERT_LT(std::min(offTurned(end, kShoulder), offTurned(end, -kShoulder)), kRoom);
    EXPECT_EQ(StandInSight(end, villager, from, kRoom, kQuarter, Anywhere).x, end.x);
    const Vector3 stood = StandInSight(end, villager, from, kRoom, kQuarter, Anywhere, kShoulder);
    EXPECT_NEAR(std::hypot(stood.x, stood.z), std::hypot(end.x, end.z), 1e-4f);
    for (const float turn : {-kShoulder, 0.0f, kShoulder}) EXPECT_GE(offTurned(stood, turn), kRoom - 1e-3f) << turn;
}

}  // namespace
}  // namespace kage
