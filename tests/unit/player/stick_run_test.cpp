// The stick's run through the mover, at the frame rates of a loaded machine and of a fast one as well as at 30.
#include <gtest/gtest.h>

#include "app/status.h"
#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "unit/anim/animator_component.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_control_fixture.h"

namespace kage {
namespace {

// The local player on open ground with a wall across z = 40, an animator that idles and runs, and a run speed of
// 10 m/s: at 4 frames a second a frame's step is 2.5 m, longer than the metre that the stick looks ahead, and at 240
// it is 4 cm.
class StickRun : public RoleControlTest, public testing::WithParamInterface<int> {
protected:
    StickRun() {
        mLaunch->AddComponent<Status>();
        mLaunch->AddComponent<NavMeshDataManager>()->SetApplyGravity(true);
        Block({-100, -1, -100}, {100, 0, 100});
        Block({-100, 0, 40}, {100, 3, 40.3f});
        mRole->Transform()->SetPosition({});
        mRole->DataObject->UpdateProperty("MoveSpeed", Var(VarType::Float, kSpeed));
        GiveRunningAnimator();
        mRole->MoveComponent = mRole->Object()->AddComponent<MoveComponent>();
        mRole->MoveComponent->UnitObject = mRole;
        mRole->MoveComponent->Initialize();
    }

    void Block(Vector3 min, Vector3 max) {
        const Ref<BoxCollider> box = Spawn<BoxCollider>("Block");
        box->SetCenter((min + max) / 2);
        box->SetSize(max - min);
    }

    // Frames of `seconds` in all at the rate, each as the main loop runs it: the units, then the stick.
    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * GetParam()));
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, 1.0 / GetParam());
            mRole->MoveComponent->UpdateMove();
            mControl->OnUpdate();
        }
    }

    float Z() const { return mRole->Transform()->Position().z; }

    static constexpr float kSpeed = 10;
};

TEST_P(StickRun, TheStickRunsAtItsSpeedAndStopsAtAWall) {
    InputFeed::KeyDown(Key::W);
    Run(1);
    const float from = Z();
    Run(2);
    EXPECT_NEAR(Z() - from, 2 * kSpeed, 0.1f) << "a long step is walked whole";
    Run(2);
    EXPECT_LT(Z(), 40) << "however long the step";
    EXPECT_GT(Z(), 39.5f);
    InputFeed::KeyUp(Key::W);
}

// A bow walk steps without turning and tells the server of every step it takes, however short the frame.
TEST_P(StickRun, ABowWalkRunsAtItsSpeedAndTellsTheServerOfEachStep) {
    mRole->mIsArrow = true;
    mRole->mAtkPress = true;
    InputFeed::KeyDown(Key::W);
    Run(1);
    const float from = Z();
    mSender->TakeCustoms();
    Run(1);
    EXPECT_NEAR(Z() - from, kSpeed, 0.1f);
    std::vector<std::string> steps = mSender->TakeCustoms();
    std::erase_if(steps, [](const std::string& custom) { return !custom.starts_with("301 8960 "); });
    EXPECT_EQ(static_cast<int>(steps.size()), GetParam());
    InputFeed::KeyUp(Key::W);
}

INSTANTIATE_TEST_SUITE_P(StickRun, StickRun, testing::Values(4, 5, 30, 60, 120, 240),
                         [](const testing::TestParamInfo<int>& rate) { return std::to_string(rate.param) + "Fps"; });

}  // namespace
}  // namespace kage
