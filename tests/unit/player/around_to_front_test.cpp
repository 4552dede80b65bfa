#include "unit/player/around_to_front.h"

#include <gtest/gtest.h>

#include "support/engine/engine_test.h"

namespace kage {
namespace {

class AroundToFrontTest : public EngineTest {
protected:
    // Dormant, as a template's copy is until its fields are filled.
    Ref<AroundToFront> Place(Ref<SceneTransform> target) {
        const Ref<SceneObject> body = SceneObject::CreateDormant("Presenter");
        const Ref<AroundToFront> around = body->AddComponent<AroundToFront>();
        around->target = target;
        body->Wake();
        return around;
    }
    int StepUntilDone(const Ref<AroundToFront>& around) {
        int frames = 0;
        while (around->running && frames < 1000) Step(), ++frames;
        return frames;
    }

    Ref<SceneTransform> mTarget = SceneObject::Create("Target")->Transform();
};

TEST_F(AroundToFrontTest, ArcsFromTheSideToTheFrontLookingAtTheTarget) {
    const Ref<AroundToFront> around = Place(mTarget);
    EXPECT_EQ(around->offset, (Vector3{0, 1, 0}));
    EXPECT_EQ(around->right, (Vector3{4, 1, 0}));
    EXPECT_EQ(around->dest, (Vector3{0, 1, 4}));
    EXPECT_EQ(around->index, 1);
    const Ref<SceneTransform> self = around->Object()->Transform();
    Step();
    EXPECT_EQ(self->Position(), (Vector3{1.6f, 0.4f, 0}));
    const int frames = StepUntilDone(around);
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(around->index, 0);
    EXPECT_LT(Vector3::Distance(self->Position(), around->dest), 0.05f);
    EXPECT_NEAR(Vector3::Angle(self->Forward(), around->offset - self->Position()), 0, 1);

    // Enabled again, it starts from where it is, around the target where it now stands and faces.
    mTarget->SetPosition({10, 0, 0});
    mTarget->SetForward({1, 0, 0});
    around->SetEnabled(false);
    around->SetEnabled(true);
    EXPECT_TRUE(around->running);
    EXPECT_EQ(around->offset, (Vector3{10, 1, 0}));
    EXPECT_LT(Vector3::Distance(around->dest, {14, 1, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(around->right, {10, 1, -4}), 1e-5f);
    Step(3);

    // Without its target it halts, and goes on with a new one. The target goes at the end of the frame.
    SceneObject::Destroy(mTarget->Object());
    Step();
    const Vector3 halted = self->Position();
    Step(3);
    EXPECT_EQ(self->Position(), halted);
    around->target = SceneObject::Create("Next")->Transform();
    StepUntilDone(around);
    EXPECT_LT(Vector3::Distance(self->Position(), {14, 1, 0}), 0.05f);
}

TEST_F(AroundToFrontTest, WaitsWhenThereIsNoPlayerToGoAround) {
    const Ref<AroundToFront> around = Place(nullptr);
    EXPECT_TRUE(around->running);
    EXPECT_EQ(around->offset, (Vector3{0, 1, 0}));
    Step(5);
    EXPECT_EQ(around->Object()->Transform()->Position(), (Vector3{}));
}

}  // namespace
}  // namespace kage
