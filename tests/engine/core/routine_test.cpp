/*
 * Checks how a component's routines resume after their waits and how they come to an end. The
 * tests start coroutines of a Worker, step the engine and read what the bodies left behind: frame
 * numbers, the use count of a token or a logged error. A body runs at once up to its first wait,
 * before the call that starts it returns.
 */
#include <gmock/gmock.h>

#include "engine/core/request.h"
#include "engine/core/time.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Download : Request {
    bool done = false;
    bool IsDone() const override { return done; }
};

struct Worker : Component {
    std::vector<int> frames;
    Routine current;

    void Mark() { frames.push_back(Time::FrameCount()); }

    Routine EveryWait(Shared<Download> download) {
        Mark();
        co_await EndOfFrame{};
        Mark();
        co_await NextFrame{};
        Mark();
        co_await Sleep(0.1);
        Mark();
        co_await download;
        Mark();
    }
    Routine Sleep(double seconds) { co_await Seconds{seconds}; }
    // The token is not read. The coroutine frame holds a copy, so the use count shows whether that
    // frame still exists.
    Routine Hold([[maybe_unused]] std::shared_ptr<int> token) {
        for (;;) co_await NextFrame{};
    }
    Routine HoldNested(std::shared_ptr<int> token) { co_await Hold(token); }
    Routine StopItself(bool byDying) {
        // Waiting first lets the caller store the handle in current before Stop is called on it.
        co_await NextFrame{};
        byDying ? SceneObject::DestroyImmediate(Object()) : current.Stop();
        // Neither end cuts the body off here: it runs on to its next wait, so this still writes to
        // the component.
        Mark();
        co_await EndOfFrame{};
        ADD_FAILURE() << "resumed after its end";
    }
    Routine Throw() {
        co_await NextFrame{};
        throw Error("boom");
    }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, ResumesAfterEachKindOfWait) {
    const Ref<Worker> worker = Spawn<Worker>();
    const Shared<Download> download = MakeShared<Download>();
    const Routine routine = worker->EveryWait(download);
    Step(9);
    download->done = true;
    Step();
    // Frame 0 is the call itself, 1 and 2 follow the two short waits, 5 the nested sleep, and 10
    // is the step after the nine, when the download is done.
    EXPECT_THAT(worker->frames, ElementsAre(0, 1, 2, 5, 10));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsNestedRoutineHoweverItIsStopped) {
    const Delegate<void(Ref<Worker>)> stops[] = {
        [](Ref<Worker> worker) { worker->StopRoutine("hold"); },
        [](Ref<Worker> worker) { worker->StopAllRoutines(); },
        [](Ref<Worker> worker) { worker->Object()->SetActive(false); },
        [](Ref<Worker> worker) { SceneObject::DestroyImmediate(worker); },
    };
    for (const auto& stop : stops) {
        const Ref<Worker> worker = Spawn<Worker>();
        const auto token = std::make_shared<int>();
        worker->HoldNested(token).Named("hold");
        worker->StopRoutine("other");
        // Neither stopping another name nor disabling the component ends the routine, which the
        // count above one shows.
        worker->SetEnabled(false);
        Step();
        EXPECT_GT(token.use_count(), 1);
        stop(worker);
        Step();
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST_F(RoutineTest, MayEndItself) {
    for (const bool byDying : {false, true}) {
        const Ref<Worker> worker = Spawn<Worker>();
        const Routine routine = worker->current = worker->StopItself(byDying);
        Step(3);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsIt) {
    const LogCapture log;
    const Routine routine = Spawn<Worker>()->Throw().Named("Throw");
    Step();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Worker.Throw: boom")));
}

}  // namespace
}  // namespace kage
