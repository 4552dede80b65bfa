/*
 * Turns an authored controller into a graph in which names have become indices. Parameters are
 * gathered first, because states and transitions refer to them; then each layer is built in turn,
 * down to its motions, events and transitions. Tracks of the whole controller share one list of
 * channels, so that different clips and layers moving the same property of the same transform meet
 * at one index. Whatever cannot be resolved is added to the graph's problems, and compiling goes
 * on.
 */
#include "engine/animation/internal/animator_graph.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/reflection_values.h"
#include "engine/animation/animator.h"

namespace kage {
namespace {

using Graph = AnimatorGraph;

// A clip of one key still takes this long, so that normalized time can be divided out.
constexpr float kShortestClip = 1.0f / 30;

// The character after the root must be a slash or the end: "Bip001/Spine" covers
// "Bip001/Spine/Neck" but not "Bip001/Spine1".
bool IsInMask(std::string_view path, const List<std::string>& mask) {
    return mask.IsEmpty() || std::ranges::any_of(mask, [path](const std::string& root) {
               return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
           });
}

// Good for one Compile, which moves the graph out at its end.
class Compiler {
public:
    Graph Compile(const AnimatorController& controller) {
        for (const AnimatorParameter& parameter : controller.parameters) {
            // Of two parameters with one name the first keeps the hash. The second is still added
            // below, so that indices go on matching the list.
            mGraph.parameterByHash.TryAdd(parameter.NameHash(), mGraph.parameters.Count());
            mGraph.parameters.Add(parameter);
        }
        for (const AnimatorLayer& layer : controller.layers) AddLayer(layer);
        return std::move(mGraph);
    }

private:
    void AddLayer(const AnimatorLayer& source) {
        Graph::Layer& layer = mGraph.layers.Add({.weight = Math::Clamp01(source.weight)});
        // All names of the layer go in before any state is made, since a transition may lead to a
        // state further down the list.
        for (int i = 0; i < source.states.Count(); ++i) {
            const std::string& name = source.states[i].name;
            if (!layer.stateByHash.TryAdd(Animator::Hash(name), i)) Report("two states are called", name);
        }
        if (!source.states.IsEmpty()) {
            // A default state that is not found is reported, and the first state takes its place.
            layer.defaultState = source.defaultState.empty() ? 0 : std::max(FindState(source.defaultState), 0);
        }
        for (const AnimatorState& state : source.states) layer.states.push_back(MakeState(state, source.mask));
        layer.anyStateTransitions = MakeTransitions(source.anyStateTransitions);
    }

    Graph::State MakeState(const AnimatorState& source, const List<std::string>& mask) {
        Graph::State state{.hash = Animator::Hash(source.name), .loop = source.loop, .speed = source.speed};
        if (!source.speedParameter.empty()) state.speedParameter = FindParameter(source.speedParameter);
        if (!source.blend.IsEmpty()) state.blendParameter = FindParameter(source.blendParameter);

        // A plain clip becomes a blend of one, so that the code below handles both kinds alike.
        List<BlendedClip> clips = source.blend.IsEmpty() ? List<BlendedClip>{{0, source.clip}} : source.blend;
        clips.Sort([](const BlendedClip& a, const BlendedClip& b) { return a.threshold < b.threshold; });
        for (const BlendedClip& clip : clips) {
            state.motions.push_back(MakeMotion(clip, source.events, mask));
            // One looping clip is enough to make the whole state loop.
            state.loop |= clip.clip && clip.clip->loop;
        }
        state.transitions = MakeTransitions(source.transitions);
        for (const std::string& name : source.behaviours) AddBehaviour(state, name);
        return state;
    }

    Graph::Motion MakeMotion(const BlendedClip& source, const List<ClipEvent>& events, const List<std::string>& mask) {
        Graph::Motion motion{.clip = source.clip, .threshold = source.threshold, .events = events};
        if (const Shared<AnimationClip>& clip = source.clip) {
            motion.length = std::max(kShortestClip, clip->Duration());
            // The state's own events are copied into each motion of a blend, because their times
            // are scaled by that motion's length below.
            motion.events.AddRange(clip->events);
            for (int i = 0; i < clip->tracks.Count(); ++i) {
                const ClipTrack& track = clip->tracks[i];
                if (!track.IsValid()) {
                    Report("the keys and values do not match in", clip->name + ":" + track.path);
                } else if (IsInMask(track.path, mask)) {
                    motion.tracks.push_back({i, ChannelOf(track)});
                }
            }
        }
        // From seconds to a share of the length: 0.5 in a clip of 2 seconds becomes 0.25, and an
        // event past the end falls at 1.
        for (ClipEvent& event : motion.events) event.time = Math::Clamp01(event.time / motion.length);
        motion.events.Sort([](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        return motion;
    }

    std::vector<Graph::Transition> MakeTransitions(const List<AnimatorTransition>& sources) {
        std::vector<Graph::Transition> transitions;
        for (const AnimatorTransition& source : sources) {
            Graph::Transition transition{FindState(source.to), {}, source.exitTime, source.duration, source.offset};
            // A transition that lacks its target or any parameter is left out whole; dropping just
            // the bad condition would let it through too easily. The loop still runs to the end,
            // so every missing parameter is reported.
            bool whole = transition.to != Graph::kNone;
            for (const AnimatorCondition& condition : source.conditions) {
                transition.conditions.push_back({FindParameter(condition.parameter), condition.test, condition.value});
                whole &= transition.conditions.back().parameter != Graph::kNone;
            }
            if (whole) transitions.push_back(std::move(transition));
        }
        return transitions;
    }

    void AddBehaviour(Graph::State& state, const std::string& name) {
        const reflect::Class* type = reflect::FindClass(name);
        const reflect::Class& base = *reflect::FindClass(typeid(StateBehaviour));
        if (!type || !type->lifetime.construct || !reflect::DerivesFrom(*type->id, base)) {
            return Report("there is no state behaviour", name);
        }
        state.behaviours.push_back(static_cast<int>(mGraph.behaviours.size()));
        // Keeps a factory rather than an instance, as the graph is shared between animators. Each
        // call constructs a new behaviour.
        mGraph.behaviours.push_back(
            [type] { return Any::Boxed(reflect::NewDefault(*type->type), *type->id).As<Shared<StateBehaviour>>(); });
    }

    // Euler tracks are sampled as rotations, so they share the Rotation channel of their path:
    // both get the key "1:Bip001/Spine".
    int ChannelOf(const ClipTrack& track) {
        const TrackProperty property =
            track.property == TrackProperty::EulerAngles ? TrackProperty::Rotation : track.property;
        const std::string key = fmt::format("{}:{}", static_cast<int>(property), track.path);
        // The count is taken before the insertion, so a new key gets the index that its channel is
        // about to have in the graph's list.
        if (mChannels.TryAdd(key, mChannels.Count())) mGraph.channels.push_back({track.path, property});
        return mChannels.At(key);
    }

    // Searches the layer added last, which is the one being built, so a transition cannot lead to
    // another layer.
    int FindState(std::string_view name) { return Find(mGraph.layers.Last().stateByHash, name, "there is no state"); }
    int FindParameter(std::string_view name) { return Find(mGraph.parameterByHash, name, "there is no parameter"); }
    int Find(const Map<int, int>& byHash, std::string_view name, std::string_view problem) {
        const int index = byHash.Get(Animator::Hash(name), Graph::kNone);
        if (index == Graph::kNone) Report(problem, name);
        return index;
    }

    void Report(std::string_view problem, std::string_view name) {
        // The same missing name may be met many times, but is listed once.
        mGraph.problems.AddUnique(fmt::format("{} \"{}\"", problem, name));
    }

    Graph mGraph;
    Map<std::string, int> mChannels;
};

}  // namespace

AnimatorGraph AnimatorGraph::Compile(const AnimatorController& controller) { return Compiler().Compile(controller); }

}  // namespace kage
