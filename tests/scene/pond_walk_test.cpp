// The village's pond as its colliders and its navigation mesh hold it: a walk stops at the water's edge, routes go
// round the water, and the ground about it stays walkable.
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

class PondWalk : public VillageColliders {};

// A walker's step is cast against the layers that stop it, at knee height, from a metre outside each side of the
// water to a metre inside it: it meets the air wall at the water's edge.
TEST_F(PondWalk, AWalkTowardsTheWaterStopsAtItsEdge) {
    ASSERT_TRUE(mColliders);
    static const int kStops = Layers::Mask({"Default", "Build", "Ground", "AirWall"});
    struct Case {
        const char* side;
        Vector3 from, edge;
    };
    const Case cases[] = {
        {"west", {kWest - 1, 0.3f, kMidZ}, {kWest, 0.3f, kMidZ}},
        {"east", {kEast + 1, 0.3f, kMidZ}, {kEast, 0.3f, kMidZ}},
        {"south", {kMidX, 0.3f, kSouth - 1}, {kMidX, 0.3f, kSouth}},
        {"north", {kMidX, 0.3f, kNorth + 1}, {kMidX, 0.3f, kNorth}},
        // High in a jump, still stopped.
        {"west, in the air", {kWest - 1, 4, kMidZ + 1}, {kWest, 4, kMidZ + 1}},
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

// The navigation mesh leaves out the water's edge, and the ground round it, the square's spawn row beside it
// included, is on the mesh; a route across the pond goes round it, and none leads into the water.
TEST_F(PondWalk, RoutesGoRoundTheWater) {
    ASSERT_TRUE(mColliders);
    struct Case {
        Vector3 point;
        bool onMesh;
    };
    const Case cases[] = {
        {{kWest + 0.3f, 0, kMidZ}, false},         {{kMidX, 0, kSouth - 0.2f}, false},
        {{kEast - 0.3f, 0, kNorth - 0.3f}, false}, {{kWest - 0.8f, 0, kMidZ}, true},
        {{kMidX, 0, kNorth + 0.8f}, true},         {{1.5f, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Vector3 nearest;
        const bool found = NavMesh::SamplePosition(c.point, nearest, 0.1f);
        EXPECT_EQ(found, c.onMesh) << c.point.x << ", " << c.point.z;
    }
    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({kWest - 1, 0, kMidZ}, {kEast + 1, 0, kMidZ}, NavMesh::kAllAreas, path));
    for (const Vector3& corner : path.corners) {
        const bool inWater = corner.x > kWest && corner.x < kEast && corner.z > kSouth && corner.z < kNorth;
        EXPECT_FALSE(inWater) << corner.x << ", " << corner.z;
    }
    EXPECT_GT(path.corners.Count(), 2);
    const bool reached = NavMesh::CalculatePath({kWest - 1, 0, kMidZ}, {kMidX, 0, kMidZ}, NavMesh::kAllAreas, path);
    EXPECT_FALSE(reached && path.status == NavPathStatus::Complete) << "a route leads into the water";
}

}  // namespace
}  // namespace kage
