/*
 * Drives a state machine and a pose each frame, then hands out the notices that the step produced.
 * Enabled animators join a roster, which a system of the Animation phase walks, calling Update
 * with the frame's time. Update steps the machine, applies the pose to the transforms and ends in
 * Deliver, which calls state behaviours and clip events one by one. The machine, pose and queue
 * sit together in Run, and calls made from a callback work on that same Run.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "engine/animation/internal/pose.h"
#include "engine/animation/internal/state_machine.h"
#include "engine/core/engine.h"
#include "engine/core/roster.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace kage {
namespace {

// A callback may restart the state that called it, and so on for ever. Calls past this many in a step are dropped.
constexpr size_t kMostCallsInAStep = 256;

Roster<Animator> gAnimators;

const FrameSystem kStepAnimators(FramePhase::Animation, [] {
    gAnimators.ForEach("Update", [](Animator& animator) { animator.Update(Time::Delta()); });
});

// False if no component has the event's method.
bool Raise(const ClipEvent& event, Ref<SceneObject> object) {
    const Any argument = event.Argument();
    bool answered = false;
    // The object is tested again on every round because the method just called may have destroyed
    // it. The component count is read afresh for the same reason.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        // Does not stop at the first answer: every component is offered the event.
        answered |= object->ComponentAt(i)->CallByName(event.method, argument);
    }
    return answered;
}

// Stands in when there is no controller, so that code reading through the machine's graph needs no
// null test. All such animators share the one instance.
const std::shared_ptr<const AnimatorGraph>& EmptyGraph() {
    static const auto graph = std::make_shared<const AnimatorGraph>();
    return graph;
}

}  // namespace

// `delivered` counts the notices already taken from the queue, and `delivering` marks that a
// Deliver is under way further up the stack.
struct Animator::Run {
    StateMachine machine{EmptyGraph()};
    Pose pose;
    StateMachine::Notices notices;
    size_t delivered = 0;
    bool delivering = false;
};

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::Hash(name) == nameHash; }

Animator::Animator() : mRun(std::make_unique<Run>()) {}

// Defined here, where Run is complete, because the unique_ptr in the header sees only its
// declaration.
Animator::~Animator() = default;

int Animator::Hash(std::string_view name) {
    if (name.empty()) return 0;
    uint32_t hash = 2166136261;  // FNV-1a
    // The cast keeps bytes above 127 from being sign-extended where char is signed, so a name
    // hashes alike on every platform. The unsigned product wraps by design.
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
    return static_cast<int>(hash);
}

void Animator::SetController(Shared<AnimatorController> controller) {
    // Setting the controller it already has changes nothing, so the running states and parameters
    // survive.
    if (std::exchange(mController, controller) != controller) Restart();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Play(Hash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
    for (int index = 0; index < LayerCount(); ++index) {
        // Stops at the first layer that accepts, so with kAnyLayer a state found on layers 0 and 2
        // starts on layer 0 alone.
        if ((layer == kAnyLayer || layer == index) && mRun->machine.Request(index, stateHash, normalizedTime)) return;
    }
    if (logWarnings) Log::Warning("the animator of {} has no state {} on layer {}", Object()->Name(), stateHash, layer);
}

void Animator::Update(float seconds) {
    if (!Object()->ActiveInHierarchy()) return;
    // The flag comes from the unscaled time: at speed 0 an ordinary frame still passes true, while
    // Update(0) passes false.
    mRun->machine.Step(seconds * speed, seconds > 0, mRun->notices);
    mRun->pose.Apply(mRun->machine, *Transform());
    Deliver();
}

// The notices of an Update that a callback makes queue up behind those already owed, so all arrive in order.
void Animator::Deliver() {
    Run& run = *mRun;
    if (std::exchange(run.delivering, true)) return;
    const Ref<Animator> self = this;
    // The limit counts from the start of the outermost Deliver: of 300 notices 256 are called, and
    // the clear below drops the other 44.
    while (self && run.delivered < std::min(run.notices.size(), kMostCallsInAStep)) {
        // Moved out before the call, since a callback may grow or clear the queue and so
        // invalidate a reference into it.
        const AnimatorNotice notice = std::move(run.notices[run.delivered++]);
        if (StateBehaviour* behaviour = notice.behaviour.Get()) {
            Guarded(typeid(*behaviour), "OnState",
                    [&] { (behaviour->*notice.call)(self, notice.state, notice.layer); });
            continue;
        }
        Guarded(typeid(Animator), notice.event->method, [&] {
            if (!Raise(*notice.event, Object()) && logWarnings) {
                Log::Warning("nothing on {} answers the clip event {}", Object()->Name(), notice.event->method);
            }
        });
    }
    run.notices.clear();
    run.delivered = 0;
    run.delivering = false;
}

int Animator::LayerCount() const { return mRun->machine.Layers().Count(); }

bool Animator::HasState(int layer, int stateHash) const {
    const List<AnimatorGraph::Layer>& layers = mRun->machine.Graph()->layers;
    return layers.HasIndex(layer) && layers[layer].stateByHash.Contains(stateHash);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return mRun->machine.Describe(layer, mRun->machine.Layers().Get(layer).current);
}

AnimatorStateInfo Animator::NextState(int layer) const {
    return mRun->machine.Describe(layer, mRun->machine.Layers().Get(layer).next);
}

bool Animator::IsInTransition(int layer) const { return static_cast<bool>(mRun->machine.Layers().Get(layer).next); }

List<AnimatorParameter> Animator::Parameters() const { return mRun->machine.Graph()->parameters; }

bool Animator::HasParameter(int hash) const { return mRun->machine.Parameter(hash) != nullptr; }

int Animator::GetInteger(int hash) const {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, because converting a value outside int's range is undefined.
    // Fractions are cut off: 2.9 reads as 2.
    return static_cast<int>(std::clamp<double>(Get(hash), Limits::min(), Limits::max()));
}

// Every parameter type is kept as a double, which holds any 32-bit integer exactly; a bool is 1 or
// 0. NaN and infinities are ignored and the old value stays.
void Animator::Set(int hash, double value) {
    double* parameter = mRun->machine.Parameter(hash);
    if (parameter && std::isfinite(value)) *parameter = value;
}

double Animator::Get(int hash) const {
    const double* parameter = mRun->machine.Parameter(hash);
    return parameter ? *parameter : 0;
}

void Animator::OnEnabled() { gAnimators.Join(this); }

void Animator::OnDisabled() {
    // A pooled model must owe nothing to the unit that it served last.
    mRun->notices.clear();
    // If a callback disabled the animator, the Deliver loop above it now compares 0 with a size of
    // 0 and ends.
    mRun->delivered = 0;
    mRun->pose.Unbind();
    Restart();
}

void Animator::Restart() { mRun->machine = StateMachine(mController ? mController->Graph() : EmptyGraph()); }

}  // namespace kage
