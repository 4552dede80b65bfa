#include "unit/move/nav_mesh_data_manager.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

// A road 40 m long under a canopy from x = 10 to 14 that nobody may walk on, a causeway of the "FindPath" area to a
// far yard, and a ledge that no path reaches.
class NavMeshDataTest : public AppTest {
protected:
    NavMeshDataTest() {
        Block({0, -1, 0}, {40, 0, 6});
        Block({10, 3, -2}, {14, 3.5f, 8})->AddComponent<NavAreaMarker>()->area = NavArea::NotWalkable;
        Block({40, -1, 2}, {44, 0, 4})->AddComponent<NavAreaMarker>()->area = NavArea::FindPath;
        Block({44, -1, 0}, {50, 0, 6});
        Block({0, 6, 20}, {2, 7, 22});
        mSurface->data = NavMeshData::Load(NavMeshSurface::Bake({mScene}));
        mScene->Wake();
    }

    Ref<SceneObject> Block(Vector3 min, Vector3 max) {
        const Ref<BoxCollider> box = SceneObject::Create("Block", mScene->Transform())->AddComponent<BoxCollider>();
        box->SetCenter((min + max) / 2);
        box->SetSize(max - min);
        return box->Object();
    }

    Ref<SceneObject> mScene = SceneObject::CreateDormant("Scene");
    Ref<NavMeshSurface> mSurface = Spawn<NavMeshSurface>();
    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
};

TEST_F(NavMeshDataTest, GroundHeightsComeFromRaysDown) {
    EXPECT_NEAR(mNav->GetGroundHeight({5, 0.2f, 3}, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(mNav->GetGroundHeight({12, 0.2f, 3}, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(mNav->GetGroundHeight({12, 0.2f, 3}, 5), 3.5f, 1e-4f);
    EXPECT_EQ(mNav->GetGroundHeight({5, 7, -10}, 1), 7) << "no ground, so the asked height";
    EXPECT_NEAR(NavMeshDataManager::CheckGroudHeight({12, 3.6f, 3}, 0.5f), 3.5f, 1e-4f);

    Vector3 found;
    EXPECT_TRUE(mNav->GetGroundHeight({5, -50, 3}, found)) << "the second try starts 200 m up";
    EXPECT_NEAR(found.y, 0, 1e-4f);
    EXPECT_FALSE(mNav->GetGroundHeight({5, 7, -10}, found));
    EXPECT_EQ(found, (Vector3{5, 7, -10}));
    EXPECT_FALSE(mNav->CheckRayPoint({5, 7, -10}, found));
    EXPECT_TRUE(mNav->CheckRayPoint({12, 0, 3}, found));
    EXPECT_NEAR(found.y, 3.5f, 1e-4f);

    const List<Vector3>& hits = mNav->GetAllHitPointsByRay({12, 0, 3});
    ASSERT_EQ(hits.Count(), 2);
    EXPECT_NEAR(hits[0].y, 3.5f, 1e-4f);
    EXPECT_NEAR(mNav->GetAdjustHeight({0, 3, 0}, {12, 0, 3}), 3.5f, 1e-4f);
    EXPECT_NEAR(mNav->GetAdjustHeight({0, 1, 0}, {12, 0, 3}), 0, 1e-4f);
}

TEST_F(NavMeshDataTest, StackedFloorsPickTheNearestThatCanBeReached) {
    // One floor: no reachability test, even from a point that cannot reach it.
    EXPECT_NEAR(mNav->GetClosestHeightByFoot({1, 7, 21}, Vector3{5, 0, 3}), 7, 1e-4f);
    EXPECT_NEAR(mNav->GetClosestHeightByFoot({12, 3, 3}), 3.5f, 1e-4f);
    EXPECT_NEAR(mNav->GetClosestHeightByFoot({12, 1, 3}), 0, 1e-4f);
    // The canopy is nearer but cannot be walked onto from the road.
    EXPECT_NEAR(mNav->GetClosestHeightByFoot({12, 3, 3}, Vector3{5, 0, 3}), 0, 1e-4f);
    // Equally far: the first reported wins.
    EXPECT_NEAR(mNav->GetClosestHeightByFoot({12, 1.75f, 3}), 3.5f, 1e-4f);
    EXPECT_EQ(mNav->GetClosestHeightByFoot({5, 7, -10}), 7);
}

TEST_F(NavMeshDataTest, PathsCountByHowCompleteTheyAre) {
    const Vector3 road{2, 0, 3};
    EXPECT_TRUE(mNav->ValidPoint(road, {46, 0, 3}));
    EXPECT_TRUE(mNav->ValidPointForAutoFight(road, {28, 0, 3}));
    EXPECT_TRUE(mNav->ValidPoint(road, {1, 7, 21})) << "partial";
    EXPECT_FALSE(mNav->ValidPointForAutoFight(road, {1, 7, 21}));
    EXPECT_TRUE(mNav->CalculatePath(road, {1, 7, 21}, true).IsEmpty());
    EXPECT_TRUE(mNav->ValidPoint(road, road));
    EXPECT_FALSE(mNav->ValidPointForAutoFight(road, road)) << "one corner";
    EXPECT_FALSE(mNav->ValidPoint(road, {5, 0, -10}));

    // The far yard is reached over the causeway.
    const List<Vector3> corners = mNav->CalculatePath(road, {46, 0, 3}, false);
    ASSERT_GE(corners.Count(), 2);
    EXPECT_LT(Vector3::Distance(corners.Last(), {46, 0, 3}), 0.1f);
    // A start 0.8 m beside the mesh, whose edge keeps 0.3 m from the road's, is drawn onto it; at 1.5 m it is not.
    EXPECT_FALSE(mNav->CalculatePath({5, 0, 0.3f - 0.8f}, {20, 0, 3}, false).IsEmpty());
    EXPECT_TRUE(mNav->CalculatePath({5, 0, 0.3f - 1.5f}, {20, 0, 3}, false).IsEmpty());

    Vector3 reached;
    EXPECT_TRUE(mNav->CanWalk(road, {12, 0, 3}, reached));
    EXPECT_NEAR(reached.y, 0, 1e-4f) << "the canopy comes first and is skipped";
    EXPECT_FALSE(mNav->CanWalk(road, {5, 7, -10}, reached));
    EXPECT_EQ(reached, (Vector3{5, 7, -10}));
    EXPECT_TRUE(mNav->GetCanWalkPoint(road, {12, 0, 3}, reached));
    EXPECT_NEAR(reached.y, 0, 1e-4f);
    EXPECT_FALSE(mNav->GetCanWalkPoint(road, {1, 0, 21}, reached));
    EXPECT_EQ(reached, road);
}

TEST_F(NavMeshDataTest, EveryWriteOfTheGravityFlagIsAnnounced) {
    const auto raised = RecordEvents(ClientEventDefine::SceneApplayGravity);
    EXPECT_FALSE(mNav->ApplyGravity());
    mNav->SetApplyGravity(false);
    mNav->SetApplyGravity(true);
    EXPECT_TRUE(mNav->ApplyGravity());
    ASSERT_EQ(raised->Count(), 2);
    EXPECT_FALSE((*raised)[0].As<bool>());
    EXPECT_TRUE((*raised)[1].As<bool>());
}

}  // namespace
}  // namespace kage
