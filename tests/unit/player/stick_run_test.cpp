// The stick's run through the mover, at the frame rates of a loaded machine and of a fast one as well as at 30.
#include <cmath>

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

// Two keys walk the diagonal between them at the run's speed, from a start that faces along one of them, and letting go
// of one turns him onto the other: his turn takes as long at any frame rate as at 30, so that a long frame's walk does
// not carry him farther along the way he faced.
TEST_P(StickRun, TwoKeysWalkTheirDiagonalAndLettingOneGoTurnsOntoTheOther) {
    mRole->mRotateLerp = 0.3f;
    const auto facing = [&] {
        const Vector3 forward = mRole->Transform()->Forward();
        return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
    };
    struct Case {
        Key first, second;
        float startYaw, diagonal;
    };
    // The camera looks along +z; each pair starts facing along its second key.
    for (const Case& pair : {Case{Key::W, Key::D, 90, 45}, Case{Key::W, Key::A, -90, -45},
                             Case{Key::S, Key::D, 90, 135}, Case{Key::S, Key::A, -90, -135}}) {
        SCOPED_TRACE(pair.diagonal);
        mRole->Transform()->SetPosition({});
        mRole->Transform()->SetEulerAngles({0, pair.startYaw, 0});
        mRole->targetRotation = mRole->Transform()->Rotation();
        // In the run, as the walk's first step puts him in it in play.
        mRole->AnimatorComponent->ForcePlayAction("Run", false, false, 0);
        InputFeed::KeyDown(pair.first);
        InputFeed::KeyDown(pair.second);
        // The first frames walk on along where he faced, for as long as a frame lasts; from then on the walk goes
        // the diagonal whole.
        Run(0.5);
        const Vector3 turned = mRole->Transform()->Position();
        Run(1);
        const Vector3 walked = mRole->Transform()->Position();
        const Vector3 since = walked - turned;
        EXPECT_NEAR(std::atan2(walked.x, walked.z) * Math::kRadToDeg, pair.diagonal, 10) << "the way he walked";
        EXPECT_NEAR(std::atan2(since.x, since.z) * Math::kRadToDeg, pair.diagonal, 2) << "once he turned";
        EXPECT_NEAR(std::hypot(since.x, since.z), kSpeed, 0.1f) << "at the run's speed";
        EXPECT_NEAR(std::remainder(facing() - pair.diagonal, 360.0f), 0, 1);

        InputFeed::KeyUp(pair.second);
        Run(0.5);
        const float held = pair.startYaw - pair.diagonal > 0 ? pair.diagonal - 45 : pair.diagonal + 45;
        EXPECT_NEAR(std::remainder(facing() - held, 360.0f), 0, 5) << "turned onto the key still held";
        InputFeed::KeyUp(pair.first);
        Run(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(StickRun, StickRun, testing::Values(4, 5, 30, 60, 120, 240),
                         [](const testing::TestParamInfo<int>& rate) { return std::to_string(rate.param) + "Fps"; });

}  // namespace
}  // namespace kage
