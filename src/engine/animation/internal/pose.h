// Turns the states of a machine into the local poses of a model's transforms.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/internal/state_machine.h"
#include "engine/core/scene_transform.h"

namespace kage {

void WriteProperty(SceneTransform& transform, TrackProperty property, Vector4 value);

// A property is written only while some playing clip moves it. Once none does, it goes back to the value that it had
// before, and belongs to game code again.
class Pose {
public:
    void Apply(const StateMachine& machine, const SceneTransform& root);
    // Has the next Apply look the transforms up again.
    void Unbind() { mGraph = nullptr; }

private:
    struct Channel {
        Ref<SceneTransform> target;
        TrackProperty property;
        Vector4 rest;
        // What the layers so far make of it.
        Vector4 value;
        // The weighted samples of the layer being mixed.
        Vector4 sum;
        float weight = 0;
        bool driven = false;
        bool wasDriven = false;
    };

    void Bind(const std::shared_ptr<const AnimatorGraph>& graph, const SceneTransform& root);
    void AddState(const StateMachine& machine, int layer, const StateMachine::Playhead& playhead, float weight);
    void AddMotion(const AnimatorGraph::Motion& motion, float normalizedTime, float weight);
    static void Accumulate(Channel& channel, Vector4 value, float weight);
    static void CloseLayer(Channel& channel);

    std::shared_ptr<const AnimatorGraph> mGraph;
    std::vector<Channel> mChannels;
};

}  // namespace kage
