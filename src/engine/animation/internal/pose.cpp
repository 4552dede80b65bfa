/*
 * Mixes the playing states of a StateMachine into one value per channel and writes it to the
 * transforms. Layer by layer, Apply gathers weighted samples in each channel's `sum`, and
 * CloseLayer then lays that sum over the value the layers below have left. Transforms are written
 * after the last layer, so no half-mixed value reaches them. `driven` and `wasDriven` carry from
 * one Apply to the next which channels a clip moved.
 */
#include "engine/animation/internal/pose.h"

#include <algorithm>
#include <cmath>

namespace kage {
namespace {

// Expects no EulerAngles, which would be read as a scale: the graph's channels use Rotation for
// Euler tracks.
Vector4 ReadProperty(const SceneTransform& transform, TrackProperty property) {
    if (property == TrackProperty::Rotation) {
        const Quaternion turn = transform.LocalRotation();
        return {turn.x, turn.y, turn.z, turn.w};
    }
    const Vector3 value = property == TrackProperty::Position ? transform.LocalPosition() : transform.LocalScale();
    return {value.x, value.y, value.z};
}

}  // namespace

void WriteProperty(SceneTransform& transform, TrackProperty property, Vector4 value) {
    switch (property) {
        case TrackProperty::Position:
            return transform.SetLocalPosition(value.XYZ());
        case TrackProperty::Scale:
            return transform.SetLocalScale(value.XYZ());
        case TrackProperty::Rotation:
        // The value is a quaternion here too, not three angles.
        case TrackProperty::EulerAngles:
            return transform.SetLocalRotation({value.x, value.y, value.z, value.w});
    }
}

void Pose::Apply(const StateMachine& machine, const SceneTransform& root) {
    if (mGraph != machine.Graph()) Bind(machine.Graph(), root);

    for (int index = 0; index < machine.Layers().Count(); ++index) {
        const StateMachine::Layer& layer = machine.Layers()[index];
        const float weight = mGraph->layers[index].weight;
        // With a layer weight of 1 and a fade of 0.25, the current state gets 0.75 and the next
        // one 0.25.
        const float fade = layer.next ? layer.fade : 0;
        AddState(machine, index, layer.current, weight * (1 - fade));
        AddState(machine, index, layer.next, weight * fade);
        for (Channel& channel : mChannels) CloseLayer(channel);
    }

    for (Channel& channel : mChannels) {
        // A channel that was driven last time but not now gets its rest value once. After that
        // both flags are false and it is left alone.
        if (channel.target && (channel.driven || channel.wasDriven)) {
            WriteProperty(*channel.target, channel.property, channel.driven ? channel.value : channel.rest);
        }
        channel.wasDriven = std::exchange(channel.driven, false);
    }
}

void Pose::Bind(const std::shared_ptr<const AnimatorGraph>& graph, const SceneTransform& root) {
    // The old channels go back to rest first. Otherwise the new ones, which start with `wasDriven`
    // false, would take the last animated pose for the rest value.
    for (const Channel& channel : mChannels) {
        if (channel.target && channel.wasDriven) WriteProperty(*channel.target, channel.property, channel.rest);
    }
    mGraph = graph;
    mChannels.clear();
    // Keeps the order of the graph's channels, because Track::channel indexes this list directly.
    for (const auto& [path, property] : graph->channels) mChannels.push_back({root.Find(path), property});
}

void Pose::AddState(const StateMachine& machine, int layer, const StateMachine::Playhead& playhead, float weight) {
    if (!playhead) return;
    const AnimatorGraph::State& state = mGraph->layers[layer].states[playhead.state];
    // At time 2.25 a looping state samples at 0.25, and one that does not loop stays at its end,
    // 1.
    const double time = state.loop ? playhead.time - std::floor(playhead.time) : std::clamp(playhead.time, 0.0, 1.0);
    const StateMachine::Mix mix = machine.MixOf(state);
    AddMotion(*mix.low, static_cast<float>(time), weight * (1 - mix.share));
    AddMotion(*mix.high, static_cast<float>(time), weight * mix.share);
}

void Pose::AddMotion(const AnimatorGraph::Motion& motion, float normalizedTime, float weight) {
    // A motion without weight must not mark its channels as driven, or they would be written for
    // nothing.
    if (weight <= 0) return;
    for (const AnimatorGraph::Track& track : motion.tracks) {
        Channel& channel = mChannels[track.channel];
        if (!channel.target) continue;
        // The first motion to touch a channel in this Apply starts it from rest. The transform is
        // read only if the last Apply did not drive it, since otherwise it holds this class's own
        // output.
        if (!std::exchange(channel.driven, true)) {
            if (!channel.wasDriven) channel.rest = ReadProperty(*channel.target, channel.property);
            channel.value = channel.rest;
        }
        Accumulate(channel, motion.clip->tracks[track.track].Sample(normalizedTime * motion.length), weight);
    }
}

void Pose::Accumulate(Channel& channel, Vector4 value, float weight) {
    // q and -q are one rotation; adding the nearer of the two blends the short way.
    const bool opposed = channel.property == TrackProperty::Rotation && Vector4::Dot(channel.sum, value) < 0;
    // The first sample meets a sum of zero, so its sign is kept and later ones are turned towards
    // it.
    channel.sum = channel.sum + value * (opposed ? -weight : weight);
    channel.weight += weight;
}

// Whatever weight the layer's clips leave over goes to the layers below.
void Pose::CloseLayer(Channel& channel) {
    if (channel.weight <= 0) return;
    // If the layer's clips weigh 0.25 together, the value from below fills in the other 0.75.
    if (channel.weight < 1) Accumulate(channel, channel.value, 1 - channel.weight);
    channel.value = std::exchange(channel.sum, {});
    if (channel.property == TrackProperty::Rotation) {
        const float length = std::sqrt(Vector4::Dot(channel.value, channel.value));
        // A weighted sum of unit quaternions is shorter than 1 unless they agree. A sum of length
        // zero is left as it is, to avoid a division by zero.
        if (length > 0) channel.value = channel.value / length;
    }
    channel.weight = 0;
}

}  // namespace kage
