/*
 * Moves each layer of one animator through its states and lists the behaviour calls and clip
 * events that this causes. For each layer, a LayerStep first takes up a pending request, then
 * advances the playheads, and last either takes a transition or carries the cross-fade on. The
 * layers run in order and share the parameters, so a trigger used up by one layer already reads 0
 * in the layers after it. Notices are appended in the order in which things happened.
 */
#include "engine/animation/internal/state_machine.h"

#include <algorithm>
#include <cmath>

namespace kage {
namespace {

using State = AnimatorGraph::State;
using Transition = AnimatorGraph::Transition;

// A step that spans more rounds of a loop than this raises only the events of the last ones.
constexpr int kMostRoundsOfEvents = 4;

// Parameters of all types are stored as double, so IsTrue means anything but 0.
bool Holds(const AnimatorGraph::Condition& condition, double value) {
    switch (condition.test) {
        case ConditionTest::IsTrue:
            return value != 0;
        case ConditionTest::IsFalse:
            return value == 0;
        case ConditionTest::Greater:
            return value > condition.value;
        case ConditionTest::Less:
            return value < condition.value;
        case ConditionTest::Equals:
            return value == condition.value;
        case ConditionTest::NotEquals:
            return value != condition.value;
    }
    return false;
}

// Says whether a step from `from` to `to` allows the exit. In a loop, an exit time below 1 counts
// once per round: with 0.75, a step from 1.5 to 1.8 gives floor(1.05) > floor(0.75) and passes,
// while 1.8 to 1.9 does not. Otherwise the exit stays open from that time on, so conditions may
// come true later.
bool ReachesExit(float exitTime, bool loop, double from, double to) {
    if (loop && exitTime < 1) return std::floor(to - exitTime) > std::floor(from - exitTime);
    return to >= exitTime;
}

float LengthOf(const StateMachine::Mix& mix) { return Math::Lerp(mix.low->length, mix.high->length, mix.share); }

}  // namespace

// One step of one layer.
class StateMachine::LayerStep {
public:
    LayerStep(StateMachine& machine, int index, Notices& notices)
        : mMachine(machine),
          mIndex(index),
          mDefinition(machine.mGraph->layers[index]),
          mLayer(machine.mLayers[index]),
          mNotices(notices) {}

    void Run(float seconds, bool updates) {
        if (!mLayer.current) return;
        // A request that changed the layer also bars transitions for this step, so none can
        // override the state just asked for.
        const bool requested = ApplyRequest();
        // A state's OnStateEnter gets to reset parameters before any transition reads them.
        const bool mayLeave = !requested && mLayer.current.begun;

        // Must be read before Advance moves the time, since exit times are tested against the span
        // of this step.
        const double before = Leading().time;
        Advance(mLayer.current, seconds, updates);
        if (mLayer.next) Advance(mLayer.next, seconds, updates);

        const Transition* transition = mayLeave ? FindTransition(before) : nullptr;
        if (transition) {
            Take(*transition);
        } else if (mLayer.next) {
            // The duration is above 0 here, because Take ends shorter fades at once. The fade goes
            // forward even when the seconds are negative: 0.1 s of a 0.4 s fade adds 0.25.
            mLayer.fade += std::abs(seconds) / mLayer.fadeDuration;
            if (mLayer.fade >= 1) FinishFade();
        }
    }

private:
    const State& StateOf(const Playhead& playhead) const { return mDefinition.states[playhead.state]; }
    // During a fade the incoming state is the one whose time and identity transitions are judged
    // by.
    const Playhead& Leading() const { return mLayer.next ? mLayer.next : mLayer.current; }

    // Consumes the pending request and returns whether it changed the layer. Without a time, a
    // state that is fading in just has its fade finished, and one that already plays alone goes on
    // undisturbed. With a time, the state is started anew even if it is playing.
    bool ApplyRequest() {
        const int state = std::exchange(mLayer.requestedState, AnimatorGraph::kNone);
        if (state == AnimatorGraph::kNone) return false;
        const bool playsOn = !mLayer.requestedTime;
        if (playsOn && mLayer.next.state == state) {
            FinishFade();
            return true;
        }
        if (playsOn && mLayer.current.state == state && !mLayer.next) return false;

        // When the current state is asked for without a time during a fade, it keeps its playhead
        // and only the incoming state is dropped.
        if (!playsOn || mLayer.current.state != state) {
            Leave(mLayer.current);
            mLayer.current = {state, mLayer.requestedTime.value_or(0)};
        }
        Leave(mLayer.next);
        return true;
    }

    // Lists OnStateEnter first, then the clip events, then OnStateUpdate, which is left out in the
    // step that enters the state.
    void Advance(Playhead& playhead, float seconds, bool updates) {
        const State& state = StateOf(playhead);
        const Mix mix = mMachine.MixOf(state);
        const bool entering = !std::exchange(playhead.begun, true);
        if (entering) Notify(playhead, &StateBehaviour::OnStateEnter);

        const double from = playhead.time;
        // Half a second at speed 2 in a state of 4 s is 0.25 rounds. A length of zero makes this
        // infinite or NaN, which would stick in the time for good, so such a step leaves the time
        // as it was.
        const double rounds = seconds * state.speed * mMachine.mParameters.Get(state.speedParameter, 1) / LengthOf(mix);
        if (std::isfinite(rounds)) playhead.time += rounds;
        // A layer of weight 0 raises no events. Of two blended motions only the heavier raises
        // them; at a share of exactly 0.5 that is the low one.
        if (mDefinition.weight > 0) RaiseEvents(mix.share > 0.5f ? *mix.high : *mix.low, playhead, from, entering);
        if (updates && !entering) Notify(playhead, &StateBehaviour::OnStateUpdate);
    }

    // Raises the events after `from` up to the playhead's time. One exactly at `from` belongs to
    // the step before, except on entry, when there was none. For a loop going from 0.9 to 2.1, an
    // event at 0.5 is tried at 0.5, 1.5 and 2.5, and only 1.5 lies within. Without a loop only
    // round 0 exists.
    void RaiseEvents(const AnimatorGraph::Motion& motion, const Playhead& playhead, double from, bool includeFrom) {
        if (motion.events.IsEmpty()) return;
        const double lastRound = StateOf(playhead).loop ? std::floor(playhead.time) : 0;
        const int earlierRounds =
            StateOf(playhead).loop ? std::clamp<double>(lastRound - std::floor(from), 0, kMostRoundsOfEvents) : 0;
        for (int back = earlierRounds; back >= 0; --back) {
            for (const ClipEvent& event : motion.events) {
                const double time = lastRound - back + event.time;
                if ((includeFrom ? time >= from : time > from) && time <= playhead.time) {
                    // The pointer to the event shares ownership of the whole graph, so the event
                    // outlives a change of controller.
                    mNotices.push_back({.event = {mMachine.mGraph, &event}});
                }
            }
        }
    }

    // The first open transition in list order wins, and those from any state come first. One with
    // neither an exit time nor conditions is open at once.
    const Transition* FindTransition(double before) const {
        const Playhead& playhead = Leading();
        const auto isOpen = [&](const Transition& transition) {
            if (transition.exitTime &&
                !ReachesExit(*transition.exitTime, StateOf(playhead).loop, before, playhead.time)) {
                return false;
            }
            return std::ranges::all_of(transition.conditions, [this](const AnimatorGraph::Condition& condition) {
                return Holds(condition, mMachine.mParameters[condition.parameter]);
            });
        };
        for (const Transition& transition : mDefinition.anyStateTransitions) {
            // Without the first test, a transition whose conditions stay true would restart its
            // own target at each step.
            if (transition.to != playhead.state && isOpen(transition)) return &transition;
        }
        // A running fade can be interrupted only by a transition from any state.
        if (mLayer.next) return nullptr;
        for (const Transition& transition : StateOf(playhead).transitions) {
            if (isOpen(transition)) return &transition;
        }
        return nullptr;
    }

    void Take(const Transition& transition) {
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            if (mMachine.mGraph->parameters[condition.parameter].type == AnimatorParameterType::Trigger) {
                mMachine.mParameters[condition.parameter] = 0;
            }
        }
        // A layer fades between two states at most, so the running fade is ended and its incoming
        // state becomes the one to fade from.
        if (mLayer.next) FinishFade();
        mLayer.next = {transition.to, transition.offset};
        mLayer.fade = 0;
        mLayer.fadeDuration = transition.duration;
        if (transition.duration <= 0) FinishFade();
        // A step of no time enters the new state now, which also raises the events that lie
        // exactly at its offset.
        Advance(mLayer.next ? mLayer.next : mLayer.current, 0, false);
    }

    void FinishFade() {
        Leave(mLayer.current);
        mLayer.current = std::exchange(mLayer.next, {});
    }

    void Leave(Playhead& playhead) {
        // A state that was replaced before its first step was never entered, so it hears no exit.
        if (playhead.begun) Notify(playhead, &StateBehaviour::OnStateExit);
        playhead = {};
    }

    void Notify(const Playhead& playhead, AnimatorNotice::Call call) {
        for (const int index : StateOf(playhead).behaviours) {
            Shared<StateBehaviour>& behaviour = mMachine.mBehaviours[index];
            if (!behaviour) behaviour = mMachine.mGraph->behaviours[index]();
            // The state is described now, because the playhead may move on or be cleared before
            // the call is made.
            mNotices.push_back({behaviour, call, mMachine.Describe(mIndex, playhead), mIndex});
        }
    }

    StateMachine& mMachine;
    const int mIndex;
    const AnimatorGraph::Layer& mDefinition;
    Layer& mLayer;
    Notices& mNotices;
};

// The body reads mGraph, as `graph` has been moved from by then.
StateMachine::StateMachine(std::shared_ptr<const AnimatorGraph> graph) : mGraph(std::move(graph)) {
    for (const AnimatorGraph::Layer& layer : mGraph->layers) mLayers.Add({.current = {layer.defaultState}});
    for (const AnimatorParameter& parameter : mGraph->parameters) mParameters.Add(parameter.value);
    mBehaviours.Resize(static_cast<int>(mGraph->behaviours.size()));
}

AnimatorStateInfo StateMachine::Describe(int layer, const Playhead& playhead) const {
    if (!playhead) return {};
    const State& state = mGraph->layers[layer].states[playhead.state];
    return {state.hash, static_cast<float>(playhead.time), LengthOf(MixOf(state)), state.loop};
}

// Finds the two motions whose thresholds enclose the parameter: with thresholds 0, 1 and 3, a
// value of 2 lies between the last two with a share of 0.5. Outside the range one motion fills
// both places. upper_bound makes the high threshold greater than the value and the low one not, so
// they differ and InverseLerp has a real span. The state must have at least one motion.
StateMachine::Mix StateMachine::MixOf(const State& state) const {
    const float value = static_cast<float>(mParameters.Get(state.blendParameter));
    const auto high = std::ranges::upper_bound(state.motions, value, {}, &AnimatorGraph::Motion::threshold);
    if (high == state.motions.begin()) return {&*high, &*high, 0};
    const auto low = high - 1;
    if (high == state.motions.end()) return {&*low, &*low, 0};
    return {&*low, &*high, Math::InverseLerp(low->threshold, high->threshold, value)};
}

double* StateMachine::Parameter(int hash) {
    const int* index = mGraph->parameterByHash.Find(hash);
    return index ? &mParameters[*index] : nullptr;
}

// Only notes the wish; the layer's next step acts on it, and a later request before then replaces
// it. A time that is not finite counts as none given.
bool StateMachine::Request(int layer, int stateHash, std::optional<float> time) {
    const int* state = mLayers.HasIndex(layer) ? mGraph->layers[layer].stateByHash.Find(stateHash) : nullptr;
    if (!state) return false;
    mLayers[layer].requestedState = *state;
    mLayers[layer].requestedTime = time && !std::isfinite(*time) ? std::nullopt : time;
    return true;
}

void StateMachine::Step(float seconds, bool updates, Notices& notices) {
    for (int layer = 0; layer < mLayers.Count(); ++layer) LayerStep(*this, layer, notices).Run(seconds, updates);
}

}  // namespace kage
