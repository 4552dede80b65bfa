// A controller with its names resolved to indexes. All the animators that run the controller share it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/map.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"

namespace kage {

struct AnimatorGraph {
    static constexpr int kNone = -1;

    // One property of one transform that some clip moves. Euler tracks drive the Rotation channel.
    struct Channel {
        std::string path;
        TrackProperty property;
    };

    struct Track {
        // Its index in the clip.
        int track;
        int channel;
    };

    // A clip as one state of one layer plays it.
    struct Motion {
        Shared<AnimationClip> clip;
        float threshold = 0;
        float length = 1;
        std::vector<Track> tracks;
        // In order, with normalized times.
        List<ClipEvent> events;
    };

    struct Condition {
        int parameter;
        ConditionTest test;
        float value;
    };

    struct Transition {
        int to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration;
        float offset;
    };

    struct State {
        int hash = 0;
        bool loop = false;
        float speed = 1;
        int speedParameter = kNone;
        int blendParameter = kNone;
        // At least one, by rising threshold.
        std::vector<Motion> motions;
        std::vector<Transition> transitions;
        // Indexes into the graph's behaviours.
        std::vector<int> behaviours;
    };

    struct Layer {
        float weight = 1;
        int defaultState = kNone;
        std::vector<State> states;
        Map<int, int> stateByHash;
        std::vector<Transition> anyStateTransitions;
    };

    static AnimatorGraph Compile(const AnimatorController& controller);

    List<AnimatorParameter> parameters;
    Map<int, int> parameterByHash;
    List<Layer> layers;
    std::vector<Channel> channels;
    std::vector<Delegate<Shared<StateBehaviour>()>> behaviours;
    List<std::string> problems;
};

}  // namespace kage
