// The village's pond as its colliders and its navigation mesh hold it: a walk stops at the outer edge of its rim,
// routes go round the water a foot disc's room off it, and the ground about it stays walkable.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "village_colliders.h"

namespace kage {
namespace {

// The pond's water, as lib/weather.lua places it: x from 3 to 8, z from -1.55 to 1.95.
constexpr float kWest = 3, kEast = 8, kSouth = -1.55f, kNorth = 1.95f;
constexpr float kMidX = (kWest + kEast) / 2, kMidZ = (kSouth + kNorth) / 2;
// The stone rim round the water, whose width its wall covers.
constexpr float kRim = 0.15f;

// How far outside the water a point lies on the ground (less inside it).
float OffWater(Vector3 at) {
    const float outX = std::max(kWest - at.x, at.x - kEast), outZ = std::max(kSouth - at.z, at.z - kNorth);
    return outX > 0 && outZ > 0 ? std::hypot(outX, outZ) : std::max(outX, outZ);
}

class PondWalk : public VillageColliders {};

// A walker's step is cast against the layers that stop it, at knee height, from a metre outside each side of the
// water to a metre inside it: it meets the air wall at the rim's outer edge, short of the water.
TEST_F(PondWalk, AWalkTowardsTheWaterStopsAtTheRim) {
    ASSERT_TRUE(mColliders);
    static const int kStops = Layers::Mask({"Default", "Build", "Ground", "AirWall"});
    struct Case {
        const char* side;
        Vector3 from, edge;
    };
    const Case cases[] = {
        {"west", {kWest - 1, 0.3f, kMidZ}, {kWest - kRim, 0.3f, kMidZ}},
        {"east", {kEast + 1, 0.3f, kMidZ}, {kEast + kRim, 0.3f, kMidZ}},
        {"south", {kMidX, 0.3f, kSouth - 1}, {kMidX, 0.3f, kSouth - kRim}},
        {"north", {kMidX, 0.3f, kNorth + 1}, {kMidX, 0.3f, kNorth + kRim}},
        // High in a jump, still stopped.
        {"west, in the air", {kWest - 1, 4, kMidZ + 1}, {kWest - kRim, 4, kMidZ + 1}},
    };
    for (const Case& c : cases) {
        RayHit hit;
        ASSERT_TRUE(Physics::Linecast(c.from, c.edge * 2 - c.from, hit, kStops)) << c.side;
        EXPECT_LT(Vector3::Distance(hit.point, c.edge), 0.05f) << c.side;
    }
    // The ground's rays pass through the wall to the ground under it, as the camera's probe does.
    RayHit ground;
    ASSERT_TRUE(Physics::Raycast({{kMidX, 20, kMidZ}, Vector3::Down()}, ground, 40,
                                 Layers::Mask({"Default", "Build", "Ground"})));
    EXPECT_LT(ground.point.y, 0.01f);
}

// The navigation mesh leaves out the water and its rim, and a walker's room beyond them: routes keep the disc at his
// feet, some 0.45 m from his middle, off the water, where they ran 0.2 to 0.3 m off it. The ground round it, the
// square's spawn row beside it included, is on the mesh; a route across the pond goes round it, and none leads into
// the water.
TEST_F(PondWalk, RoutesGoRoundTheWater) {
    ASSERT_TRUE(mColliders);
    struct Case {
        Vector3 point;
        bool onMesh;
    };
    const Case cases[] = {
        {{kWest + 0.3f, 0, kMidZ}, false},         {{kMidX, 0, kSouth - 0.2f}, false},
        {{kEast - 0.3f, 0, kNorth - 0.3f}, false}, {{kWest - 0.3f, 0, kMidZ}, false},
        {{kMidX, 0, kNorth + 0.3f}, false},        {{kWest - 0.8f, 0, kMidZ}, true},
        {{kMidX, 0, kNorth + 0.8f}, true},         {{1.5f, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Vector3 nearest;
        const bool found = NavMesh::SamplePosition(c.point, nearest, 0.1f);
        EXPECT_EQ(found, c.onMesh) << c.point.x << ", " << c.point.z;
    }
    // Round the water along its north rim and round its corners, where a route cuts nearest.
    constexpr float kDiscOffWater = 0.4f;
    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({kWest - 1, 0, kMidZ}, {kEast + 1, 0, kMidZ}, NavMesh::kAllAreas, path));
    EXPECT_GT(path.corners.Count(), 2);
    for (int index = 1; index < path.corners.Count(); ++index) {
        const Vector3 a = path.corners[index - 1], b = path.corners[index];
        for (int step = 0; step <= 20; ++step) {
            const Vector3 at = a + (b - a) * (static_cast<float>(step) / 20);
            EXPECT_GE(OffWater(at), kDiscOffWater) << at.x << ", " << at.z;
        }
    }
    const bool reached = NavMesh::CalculatePath({kWest - 1, 0, kMidZ}, {kMidX, 0, kMidZ}, NavMesh::kAllAreas, path);
    EXPECT_FALSE(reached && path.status == NavPathStatus::Complete) << "a route leads into the water";
}

}  // namespace
}  // namespace kage
