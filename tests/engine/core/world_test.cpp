/*
 * Checks the life of objects and components: the order of their steps, activation, destruction,
 * pauses, scene loads and transforms. Probes append each step they get to one global list, and a
 * test takes the list and compares it with the order it expects. Taking the list also empties it,
 * so every expectation covers just what happened since the last one. Destruction comes in two
 * forms here: Destroy waits for the frame to run, while DestroyImmediate acts within the call.
 */
#include <gmock/gmock.h>

#include "engine/core/manager.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> gSteps;

std::vector<std::string> TakeSteps() { return std::exchange(gSteps, {}); }

class Probe : public Manager<Probe> {
public:
    Delegate<void(std::string_view)> onStep;

private:
    // The step is recorded before the callback runs, so it stays in the list even when the
    // callback throws or destroys the probe. Most tests leave onStep unset, and calling it must
    // then do nothing.
    void Note(std::string_view step) {
        gSteps.push_back(Object()->Name() + "." + std::string(step));
        onStep(step);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

class WorldTest : public EngineTest {
protected:
    // The probes of the test before note their ends when its world closes, after its own fixture is gone.
    WorldTest() { gSteps.clear(); }
};

TEST_F(WorldTest, AComponentRunsItsStepsInOrder) {
    const Ref<Probe> probe = Spawn<Probe>("a");
    EXPECT_EQ(Probe::Instance(), probe);
    EXPECT_THAT(TakeSteps(), ElementsAre("a.created", "a.enabled"));

    // The object is only marked here: the reference still holds, and the probe gets its whole
    // first frame before it is disabled and destroyed.
    SceneObject::Destroy(probe->Object());
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("a.first", "a.frame", "a.late", "a.disabled", "a.destroyed"));
    EXPECT_FALSE(Probe::Instance());
}

TEST_F(WorldTest, CreationWaitsForTheFirstActivation) {
    const Ref<SceneObject> root = SceneObject::CreateDormant("root");
    const Ref<SceneObject> child = SceneObject::Create("child", root->Transform());
    child->SetActive(false);
    // A disabled component on an active object is still created, but not enabled, so waking the
    // root notes root.created alone.
    root->AddComponent<Probe>()->SetEnabled(false);
    child->AddComponent<Probe>();
    EXPECT_FALSE(SceneObject::Find("root"));
    EXPECT_THAT(TakeSteps(), IsEmpty());

    root->Wake();
    EXPECT_THAT(TakeSteps(), ElementsAre("root.created"));
    // The search by name passes over inactive objects, while the transform's own Find below
    // reaches them.
    EXPECT_FALSE(SceneObject::Find("child"));
    EXPECT_EQ(root->Transform()->Find("child"), child->Transform());

    child->SetActive(true);
    EXPECT_EQ(SceneObject::Find("/root/child"), child);
    root->SetActive(false);
    // The root's probe adds nothing, because it was never enabled and so has nothing to disable.
    EXPECT_THAT(TakeSteps(), ElementsAre("child.created", "child.enabled", "child.disabled"));
}

TEST_F(WorldTest, AComponentMayDestroyItselfOrItsParentInAnyStep) {
    for (const std::string_view fatal : {"created", "enabled", "first", "frame", "late", "disabled", "destroyed"}) {
        const Ref<SceneObject> parent = SceneObject::CreateDormant("parent");
        const Ref<Probe> probe = SceneObject::Create("a", parent->Transform())->AddComponent<Probe>();
        // The callback destroys the probe and its parent from inside the probe's own step. The raw
        // pointer allows one more call on the component afterwards, when the reference may already
        // be empty.
        probe->onStep = [=, self = probe.Get()](std::string_view step) {
            if (step != fatal) return;
            SceneObject::DestroyImmediate(probe);
            SceneObject::DestroyImmediate(parent);
            self->SetEnabled(false);
        };
        parent->Wake();
        Step();
        // The steps "disabled" and "destroyed" do not come by themselves in a plain frame, so for
        // those two the destruction starts here and the callback asks for it again from within. In
        // the other rounds the probe is already gone, and going through an empty reference would
        // throw.
        if (probe) SceneObject::DestroyImmediate(probe->Object());
        Step();
        EXPECT_FALSE(probe) << fatal;
        EXPECT_FALSE(parent) << fatal;
        // One "destroyed" shows that repeated and nested destruction ends the probe only once.
        // Taking the list also clears it for the next round.
        EXPECT_EQ(std::ranges::count(TakeSteps(), "a.destroyed"), 1) << fatal;
    }
}

TEST_F(WorldTest, AnExceptionCostsOnlyItsOwnStep) {
    const LogCapture log;
    Spawn<Probe>("a")->onStep = [](std::string_view step) {
        // Going through an empty reference throws, which serves as the exception.
        if (step == "frame") Ref<Probe>()->Object();
    };
    Spawn<Probe>("b");
    TakeSteps();
    Step();
    // Steps run in passes over all components, so a's failure in the frame pass costs neither b
    // its frame nor a its late step.
    EXPECT_THAT(TakeSteps(), ElementsAre("a.first", "b.first", "a.frame", "b.frame", "a.late", "b.late"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Probe.OnFrame")));
}

TEST_F(WorldTest, DelayedDestructionAndFixedStepsFollowGameTime) {
    struct Stepper : Component {
        int steps = 0;
        void OnFixedStep() override { ++steps; }
    };
    const Ref<Stepper> stepper = Spawn<Stepper>();
    Time::SetScale(0.5f);
    // The delay counts game time: at half scale 0.6 seconds last 1.2 real ones. After 1 real
    // second the stepper has lived 0.5 game seconds, which makes 25 fixed steps of 0.02; after 1.3
    // it is gone.
    SceneObject::Destroy(stepper, 0.6f);
    StepSeconds(1);
    EXPECT_NEAR(stepper->steps, 25, 1);
    EXPECT_NEAR(Time::RealNow(), 1, 1e-6);
    StepSeconds(0.3);
    EXPECT_FALSE(stepper);
}

TEST_F(WorldTest, PausesComeInPairsAndStopTheFrames) {
    Spawn<Probe>("a");
    TakeSteps();
    // Losing the focus, resuming without a pause and pausing twice leave no step. Only the first
    // Pause(true) and the last Pause(false) change the state, and the frame stepped between them
    // reaches no component.
    Engine::Focus(false);
    Engine::Pause(false);
    Engine::Pause(true);
    Engine::Pause(true);
    Step();
    Engine::Pause(false);
    EXPECT_THAT(TakeSteps(), ElementsAre("a.pause", "a.resume"));
}

TEST_F(WorldTest, ASceneLoadReplacesAllButWhatIsKept) {
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    const Ref<SceneObject> detached = SceneObject::Create("detached", kept->Transform());
    // Leaving its parent does not cost the object its keeping: it was under a kept object and
    // outlives the load as a top object too.
    detached->Transform()->SetParent(nullptr);
    const Ref<SceneObject> old = SceneObject::Create("old");

    const LogCapture log;
    // A loader that throws ends its load as done and failed, and the current scene stays.
    const Shared<SceneLoad> broken = Scenes::Load("Broken", []() -> List<Ref<SceneObject>> { throw Error("bad"); });
    const Shared<SceneLoad> load = Scenes::Load("Village", [] {
        const Ref<SceneObject> root = SceneObject::CreateDormant("new");
        root->AddComponent<Probe>();
        return List<Ref<SceneObject>>{root};
    });
    // While this is false the finished scene is held back, so the old objects survive the step.
    load->AllowActivation = false;
    Step();
    EXPECT_TRUE(broken->IsDone() && broken->Failed());
    EXPECT_TRUE(old);

    load->AllowActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone() && kept && detached && !old);
    EXPECT_EQ(Scenes::ActiveName(), "Village");
    EXPECT_THAT(TakeSteps(), ElementsAre("new.created", "new.enabled"));
}

TEST_F(WorldTest, TransformsComposeAndKeepTheirWorldPose) {
    const Ref<SceneTransform> parent = SceneObject::Create("parent")->Transform();
    const Ref<SceneTransform> child = SceneObject::Create("child", parent)->Transform();
    child->SetLocalPosition({0, 0, 1});
    const uint32_t version = child->Version();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    // A child's version changes with its parent's pose too, so whoever caches by version need not
    // watch the ancestors.
    EXPECT_NE(child->Version(), version);
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved to (12, 0, 0).
    EXPECT_EQ(child->Position(), Vector3(12, 0, 0));
    EXPECT_EQ(parent->InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));

    const LogCapture log;
    // A parent under its own child would close a ring, so the call leaves it without a parent.
    parent->SetParent(child);
    EXPECT_FALSE(parent->Parent());

    // Detaching keeps the world pose, so what came from the parent moves into the child's local
    // values.
    child->SetParent(nullptr);
    EXPECT_EQ(child->LocalPosition(), Vector3(12, 0, 0));
    EXPECT_EQ(child->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->Forward(), Vector3(1, 0, 0));
}

TEST_F(WorldTest, ATransformSubclassTakesOverReferencesAndFamily) {
    struct Special : SceneTransform {};
    const Ref<SceneTransform> top = SceneObject::Create("top")->Transform();
    const Ref<SceneTransform> middle = SceneObject::Create("middle", top)->Transform();
    const Ref<SceneTransform> bottom = SceneObject::Create("bottom", middle)->Transform();
    // The new transform takes the place of the old one on the same object: references to the old
    // one now give the new one, and parent and children stay linked.
    const Ref<Special> special = middle->Object()->AddComponent<Special>();
    Step();
    EXPECT_EQ(middle.As<Special>(), special.Get());
    EXPECT_EQ(top->Find("middle/bottom"), bottom);
    // Find takes a path from direct children down, so this shows that bottom was not moved up to
    // top.
    EXPECT_FALSE(top->Find("bottom"));
    top->SetPosition({1, 2, 3});
    EXPECT_EQ(bottom->Position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace kage
