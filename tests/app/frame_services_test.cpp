/*
 * Steps frames of a chosen length and checks the helpers that depend on time or on a single shared
 * instance: the frame meter, delayed calls, the stopwatch, delayed starts and the singletons. Time
 * moves only through Step and StepSeconds, or through a test's own clock, so the expected counts
 * are exact. The frame-rate switch outlives a test, so the fixture puts it back.
 */
#include "app/singleton.h"
#include "app/status.h"
#include "app/system_helper.h"
#include "common/global_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "game_tools/delay_call.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

// The frame-rate display's switch is the process's.
class FrameServices : public EngineTest {
protected:
    ~FrameServices() override { GlobalData::SetisStatus(mStatusShown); }

    // Read while the fixture is built, before a test body can change the switch, so the destructor
    // restores the value that was found.
    const bool mStatusShown = GlobalData::isStatus();
};

TEST_F(FrameServices, TheMeterMeasuresWhileItsLabelIsHidden) {
    const Ref<TextLabel> label = Spawn<TextLabel>();
    const Ref<Status> status = label->Object()->AddComponent<Status>();
    Step(70, 1.0 / 60);
    EXPECT_FALSE(label->Enabled());
    EXPECT_NEAR(status->FPS(), 60, 0.01);

    GlobalData::SetisStatus(true);
    Step(50, 1.0 / 20);
    EXPECT_TRUE(label->Enabled());
    EXPECT_EQ(label->Text(), "50.0ms 20.00FPS");
    EXPECT_EQ(status->FPS(), 30);
}

TEST_F(FrameServices, DelayCallsKeepTheirDistanceOnTheirOwnClock) {
    int unscaled = 0, scaled = 0, once = 0;
    const auto counting = [](int& count) { return [&count](const List<Any>&) { ++count; }; };
    DelayCall calls[] = {{counting(unscaled), 0.5f, false, true},
                         {counting(scaled), 0.5f, false, false},
                         {counting(once), 0.5f, true, true}};
    Time::SetScale(0.5f);
    // A round is 8 * 0.25 = 2 s unscaled, which holds four distances of 0.5 s; at half scale it is
    // 1 s and holds two. The one-shot call counts once for each Play, so the second round also
    // shows that Play arms it again.
    for (int round = 1; round <= 2; ++round) {
        for (DelayCall& call : calls) call.Play();
        for (int frame = 0; frame < 8; ++frame) {
            Step(1, 0.25);
            for (DelayCall& call : calls) call.OnUpdate();
        }
        EXPECT_EQ(std::tuple(unscaled, scaled, once), std::tuple(4 * round, 2 * round, round));
    }
}

TEST_F(FrameServices, TheStopwatchLeavesPausesOut) {
    struct Stopwatch : SystemHelper::Timer {
        float CurrentTime() const override { return now; }
        float now = 100;
    } watch;
    watch.start();
    watch.now += 3;
    watch.pause();
    watch.now += 10;
    // A pause within a pause must not move the moment at which time stopped: 3 s before and 2 s
    // after give 5, and the 10 s between are left out.
    watch.pause();
    watch.resume();
    watch.now += 2;
    EXPECT_EQ(watch.Elaspsed(), 5);
}

TEST_F(FrameServices, ADelayedStartDiesWithItsOwner) {
    int calls = 0;
    const Ref<Status> doomed = Spawn<Status>();
    for (const Ref<Status> owner : {doomed, Spawn<Status>()}) SystemHelper::DelayStart(owner, 1, [&] { ++calls; });
    SceneObject::Destroy(doomed->Object());
    StepSeconds(0.9);
    EXPECT_EQ(calls, 0);
    StepSeconds(1.2);
    EXPECT_EQ(calls, 1);
}

struct Lonely : MonoSingleton<Lonely> {};
struct Plain : Singleton<Plain> {
    void Init() override { ++inits; }
    int inits = 0;
};

TEST_F(FrameServices, SingletonsAreMadeAtFirstUse) {
    const Ref<Lonely> first = Lonely::Instance();
    EXPECT_EQ(first, Lonely::Instance());
    first->DestroySelf();
    EXPECT_NE(first, Lonely::Instance());

    // Holding the released object keeps its address taken, so the new instance cannot compare
    // equal by landing in the same place.
    const Shared<Plain> plain = Plain::instance();
    EXPECT_EQ(Plain::instance()->inits, 1);
    Plain::Release();
    EXPECT_NE(plain, Plain::instance());
}

}  // namespace
}  // namespace kage
