// Units that go while the registry ticks them: a unit's own walk may tear it and others down in the middle of its tick.
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "support/game/model_shelf.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

class SelfTeardownFaults : public RegistryTest {
protected:
    SelfTeardownFaults() {
        const Ref<SceneObject> model = SceneObject::CreateDormant("Model");
        model->SetLayer(Layers::kInvisible);
        model->AddComponent<Animator>();
        mModels->model = model;
        IResManager::SetInstance(mModels);
        const Ref<BoxCollider> ground = Spawn<BoxCollider>("Ground");
        ground->SetCenter({0, -0.5f, 0});
        ground->SetSize({60, 1, 60});
        mNav->SetApplyGravity(true);
        // Every player on screen keeps its model, and so its mover.
        mPrefs->SetScreenPlayer(10);
    }
    ~SelfTeardownFaults() override { IResManager::SetInstance(nullptr); }

    // Sets the unit walking a path whose next corner is a step away.
    static void WalkAPath(const Ref<IUnitObject>& unit, Vector3 corner) {
        const Ref<MoveComponent> mover = unit->MoveComponent;
        mover->Move(unit->Position() + Vector3{0, 0, 0.05f}, 5, true, true);
        unit->SetIsFindingPath(true);
        mover->mFindingPaths.Add(corner);
    }

    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<ModelShelf> mModels = mLaunch->AddComponent<ModelShelf>();
    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
};

TEST_F(SelfTeardownFaults, AUnitThatTearsItselfAndTheNextDownMidTickLeavesTheRestTicking) {
    ArriveOwn();
    const Ref<IUnitObject> first = ArrivePlayer(2);
    const Ref<IUnitObject> second = ArrivePlayer(3);
    const Ref<IUnitObject> third = ArrivePlayer(4);
    ASSERT_TRUE(first && second && third);
    ASSERT_TRUE(first->MoveComponent && third->MoveComponent);
    Tick();

    int heard = 0;
    first->MoveComponent->pathNextPointListener.Add([&](Vector3) {
        ++heard;
        Leave(Id(2));
        Leave(Id(3));
    });
    WalkAPath(first, first->Position() + Vector3{0, 0, 3});
    int thirdHeard = 0;
    third->MoveComponent->pathNextPointListener.Add([&](Vector3) { ++thirdHeard; });
    WalkAPath(third, third->Position() + Vector3{0, 0, 3});
    Tick();
    ASSERT_EQ(heard, 1);
    EXPECT_FALSE(mUnits->FindUnitObject(Id(2)));
    EXPECT_FALSE(mUnits->FindUnitObject(Id(3)));
    EXPECT_EQ(mUnits->FindUnitObject(Id(4)), third);
    EXPECT_EQ(thirdHeard, 1) << "the unit after them still ticked";

    Tick(3);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(HoldersInUse(), 2);
    EXPECT_EQ(mUnits->UnitObjects().Count(), 2);
    EXPECT_TRUE(mLog.Errors().empty()) << mLog.Errors().front();
}

}  // namespace
}  // namespace kage
