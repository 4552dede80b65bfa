/*
 * Keeps the state of each coroutine in gRoutines and resumes it once its wait is over. A co_await
 * that has to wait stores its Wait in the state through await_transform and then its handle
 * through await_suspend; ResumeRoutines looks for the states that are due at its ResumePoint and
 * resumes them. A stored handle means that the routine is suspended and may be destroyed; without
 * one it is running or over.
 */
#include "engine/core/routine.h"

#include <utility>
#include <vector>

#include "engine/core/internal/routine_scheduler.h"
#include "engine/core/time.h"

namespace kage {
namespace detail {

struct RoutineState {
    TrackedId owner;
    const std::type_info* ownerType = &typeid(Routine);
    std::string name;

    // Set only while the routine waits, which is the only time that its frame may be destroyed.
    std::coroutine_handle<> frame;
    Wait wait;
    int waitingSinceFrame = 0;
    std::weak_ptr<RoutineState> caller;
    bool ended = false;
};

}  // namespace detail

namespace {

using detail::ResumePoint;
using detail::RoutineState;
using StatePointer = std::shared_ptr<RoutineState>;

// Frame times are sums of floats; without this, a wait of a whole number of frames may take one more.
constexpr double kTimeSlack = 1e-6;

std::vector<StatePointer> gRoutines;

// Takes the pointer by value, since destroying the frame runs the destructors of its locals, which
// may start routines and so move the entries of gRoutines. A routine that is running has no stored
// frame and is only marked here; await_suspend destroys it at its next wait.
void End(StatePointer state) {
    state->ended = true;
    const detail::Wait wait = std::exchange(state->wait, {});
    if (wait.nested) End(wait.nested);
    if (state->frame) std::exchange(state->frame, nullptr).destroy();
}

bool IsOrphan(const RoutineState& state) { return state.owner && !state.owner.Resolve(); }

bool IsDue(const StatePointer& state, ResumePoint point) {
    const detail::Wait& wait = state->wait;
    // Resume releases the caller of a routine that runs to its end. This line serves the caller of
    // one that was stopped, at whichever resume point comes next.
    if (wait.point == ResumePoint::AfterNested) return wait.nested->ended;
    if (wait.point != point) return false;
    if (point != ResumePoint::Frame) return true;
    // A wait begun in frame 7 is not over before frame 8, even if its time has passed.
    if (state->waitingSinceFrame == Time::FrameCount() || Time::Now() + kTimeSlack < wait.gameTime) return false;
    if (wait.realTime > 0 && Time::RealNow() + kTimeSlack < wait.realTime) return false;

    bool met = true;
    // If the condition throws, `met` stays true, but End has cleared the frame, so Resume does
    // nothing.
    if (wait.condition && !Guarded(*state->ownerType, "routine", [&] { met = wait.condition(); })) End(state);
    return met;
}

// Resumes a routine, and in the same breath the callers that its end releases.
void Resume(StatePointer state) {
    while (state && state->frame && !IsOrphan(*state)) {
        state->wait = {};
        std::exchange(state->frame, nullptr).resume();
        state = state->ended ? state->caller.lock() : nullptr;
    }
}

}  // namespace

void ResumeRoutines(ResumePoint point) {
    // The count is taken once: routines started during the pass have already run to their first
    // wait and are left for a later pass.
    for (size_t i = 0, count = gRoutines.size(); i < count; ++i) {
        const StatePointer state = gRoutines[i];
        if (IsOrphan(*state)) End(state);
        if (state->frame && IsDue(state, point)) Resume(state);
    }
    std::erase_if(gRoutines, [](const StatePointer& state) { return state->ended; });
}

void StopRoutinesOf(TrackedId owner, std::optional<std::string_view> name) {
    for (size_t i = 0; i < gRoutines.size(); ++i) {
        if (gRoutines[i]->owner == owner && (!name || gRoutines[i]->name == *name)) End(gRoutines[i]);
    }
}

void StopEveryRoutine() {
    for (size_t i = 0; i < gRoutines.size(); ++i) End(gRoutines[i]);
    gRoutines.clear();
}

bool Routine::IsRunning() const { return mState && !mState->ended && !IsOrphan(*mState); }

void Routine::Stop() {
    if (mState) End(mState);
}

Routine Routine::Named(std::string name) const {
    if (mState) mState->name = std::move(name);
    return *this;
}

namespace detail {

void Awaiter::await_suspend(std::coroutine_handle<> frame) const {
    if (state.ended) {
        // The routine was stopped while it ran, so a nested routine it has just begun to wait for
        // ends with it. This Awaiter lives in the frame, so nothing may use it after the destroy.
        if (const StatePointer nested = std::exchange(state.wait, {}).nested) End(nested);
        frame.destroy();
        return;
    }
    state.frame = frame;
    state.waitingSinceFrame = Time::FrameCount();
}

void RoutinePromise::Begin(const Tracked* owner) {
    mState = gRoutines.emplace_back(std::make_shared<RoutineState>());
    if (!owner) return;
    mState->owner = owner->TrackingId();
    mState->ownerType = &typeid(*owner);
}

RoutinePromise::~RoutinePromise() { mState->ended = true; }

Routine RoutinePromise::get_return_object() const {
    Routine routine;
    routine.mState = mState;
    return routine;
}

void RoutinePromise::unhandled_exception() const {
    LogCurrentException(*mState->ownerType, mState->name.empty() ? "routine" : mState->name);
}

Awaiter RoutinePromise::await_transform(Seconds seconds) { return WaitFor({.gameTime = Time::Now() + seconds.count}); }

Awaiter RoutinePromise::await_transform(RealSeconds seconds) {
    return WaitFor({.realTime = Time::RealNow() + seconds.count});
}

Awaiter RoutinePromise::await_transform(const Until& until) {
    if (until.condition()) return {*mState, true};
    return WaitFor({.condition = until.condition});
}

Awaiter RoutinePromise::await_transform(const Routine& nested) {
    if (!nested.IsRunning()) return {*mState, true};
    // The link back is weak because the caller's Wait already owns the nested state; two strong
    // links would keep both alive.
    nested.mState->caller = mState;
    return WaitFor({.point = ResumePoint::AfterNested, .nested = nested.mState});
}

Awaiter RoutinePromise::WaitFor(Wait wait) {
    mState->wait = std::move(wait);
    return {*mState, false};
}

}  // namespace detail
}  // namespace kage
