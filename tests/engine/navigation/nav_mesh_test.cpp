/*
 * Bakes a small scene of boxes into a navigation mesh and checks paths, sampling, the file format
 * and an agent on it. The fixture bakes the colliders under mScene to bytes, loads these and gives
 * the result to a spawned surface, whose presence is what lets the NavMesh calls find ground. Most
 * expectations follow from the coordinates of the blocks, so moving a block changes them.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

// A yard two tiles long with a wall in it, a causeway to a second yard, a pond and an island.
class NavMeshTest : public EngineTest {
protected:
    // Blocks are given by two opposite corners. The wall at x 20 reaches only to z 7 and leaves a
    // gap up to z 10, and the causeway joins the yards between z 4 and 6. The last block would cut
    // the first yard in two at x 10 if its marker did not keep it out of the bake.
    NavMeshTest() {
        Block({0, -1, 0}, {50, 0, 10});
        Block({20, 0, 0}, {21, 3, 7});
        Block({50, -1, 4}, {55, 0, 6})->AddComponent<NavAreaMarker>()->area = NavArea::FindPath;
        Block({55, -1, 0}, {60, 0, 10});
        Block({30, -1, 0}, {34, 0, 4})->AddComponent<NavAreaMarker>()->area = NavArea::NotWalkable;
        Block({0, -1, 15}, {5, 0, 20});
        Block({10, 0, 0}, {11, 3, 10})->AddComponent<NavAreaMarker>()->ignore = true;
        mFile = NavMeshSurface::Bake({mScene});
        mSurface->data = NavMeshData::Load(mFile);
    }

    Ref<SceneObject> Block(Vector3 min, Vector3 max) {
        const Ref<BoxCollider> box = SceneObject::Create("Block", mScene->Transform())->AddComponent<BoxCollider>();
        box->SetCenter((min + max) / 2);
        box->SetSize(max - min);
        return box->Object();
    }

    NavPathStatus Plan(Vector3 from, Vector3 to, int areaMask = NavMesh::kAllAreas) {
        NavMesh::CalculatePath(from, to, areaMask, mPath);
        return mPath.status;
    }

    Ref<SceneObject> mScene = SceneObject::CreateDormant("Scene");
    Ref<NavMeshSurface> mSurface = Spawn<NavMeshSurface>();
    Bytes mFile;
    NavPath mPath;
};

TEST_F(NavMeshTest, PathsAreCompletePartialOrInvalid) {
    ASSERT_EQ(Plan({2, 0, 2}, {58, 0, 2}), NavPathStatus::Complete);
    EXPECT_LT(Vector3::Distance(mPath.corners[0], {2, 0, 2}), 0.06f);
    EXPECT_LT(Vector3::Distance(mPath.corners.Last(), {58, 0, 2}), 0.06f);
    // The first turn lies beyond the end of the wall at z 7.
    EXPECT_GT(mPath.corners[1].z, 7);

    EXPECT_EQ(Plan({2, 0, 2}, {2, 0, 2}), NavPathStatus::Complete);
    EXPECT_EQ(mPath.corners.Count(), 1);
    // With the causeway's area left out of the mask, the path ends at the edge of the first yard,
    // near x 50.
    EXPECT_EQ(Plan({2, 0, 2}, {58, 0, 2}, 1 << NavMesh::FindArea("Walkable")), NavPathStatus::Partial);
    EXPECT_NEAR(mPath.corners.Last().x, 50, 1);
    EXPECT_EQ(Plan({2, 0, 2}, {2, 0, 17}), NavPathStatus::Partial);

    // Beside the yard, in the pond, too high above the ground, and not a number. The path object
    // is reused, so a failed plan has to empty the corners of the one before.
    for (const Vector3 off : {Vector3{-1.5f, 0, 2}, {32, 0, 2}, {2, 5, 2}, {NAN, 0, 0}}) {
        EXPECT_EQ(Plan({2, 0, 2}, off), NavPathStatus::Invalid);
        EXPECT_TRUE(mPath.corners.IsEmpty());
    }
    SceneObject::DestroyImmediate(mSurface->Object());
    EXPECT_EQ(Plan({2, 0, 2}, {4, 0, 2}), NavPathStatus::Invalid);
}

TEST_F(NavMeshTest, SamplingKeepsToItsDistance) {
    Vector3 nearest;
    ASSERT_TRUE(NavMesh::SamplePosition({-0.4f, 0, 5}, nearest, 1));
    // The mesh keeps about 0.4 from the yard's edge, so the nearest point is some 0.8 away and
    // within 1. Raised by 0.8 as below, the distance grows to about 1.13.
    EXPECT_LT(Vector3::Distance(nearest, {0.4f, 0, 5}), 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({-0.4f, 0.8f, 5}, nearest, 1));
}

TEST_F(NavMeshTest, FilesAreReproducibleAndChecked) {
    EXPECT_EQ(NavMeshSurface::Bake({mScene}), mFile);
    EXPECT_THROW(NavMeshData::Load(ByteView(mFile).first(12)), Error);
    // A single changed bit is enough for the load to refuse the file.
    mFile[mFile.size() / 2] ^= 1;
    EXPECT_THROW(NavMeshData::Load(mFile), Error);
    EXPECT_THROW(NavMeshData::Bake({}), Error);
    EXPECT_THROW(NavMeshSurface::Bake({mScene}, {.cellSize = 0}), Error);
}

TEST_F(NavMeshTest, AgentWalksRoundTheWallAndWaitsWhileStopped) {
    const Ref<NavMeshAgent> agent = Spawn<NavMeshAgent>();
    const Ref<SceneTransform> walker = agent->Transform();
    walker->SetPosition({18, 0, 2});
    agent->speed = 2;
    ASSERT_TRUE(agent->SetDestination({23, 0, 2}));
    StepSeconds(1);
    agent->isStopped = true;
    // Stopping keeps the path: the walker stays at the 2 units it made in the first second and
    // later goes on without a new destination.
    StepSeconds(9);
    EXPECT_NEAR(Vector3::Distance(walker->Position(), {18, 0, 2}), 2, 0.1);

    agent->isStopped = false;
    // The way round the wall is longer than 11.7 units. At speed 2 the walker has made 10 by now,
    // and with three more seconds it could make 16.
    StepSeconds(4);
    EXPECT_TRUE(agent->HasPath());
    StepSeconds(3);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(Vector3::Distance(walker->Position(), {23, 0, 2}), 0.06f);
    EXPECT_LT(walker->Forward().z, -0.8f);
}

}  // namespace
}  // namespace kage
