// The state machine that an Animator runs, as it is authored.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/annotations.h"
#include "base/list.h"
#include "base/shared.h"
#include "engine/animation/animation_clip.h"

namespace kage {

struct AnimatorGraph;

// A Trigger is a Bool that is cleared by the transition that it lets through.
enum class AnimatorParameterType { Bool, Integer, Float, Trigger };

struct AnimatorParameter {
    SAVED std::string name;
    SAVED AnimatorParameterType type = AnimatorParameterType::Bool;
    // Its value at the start; 1 for true.
    SAVED float value = 0;

    PROPERTY int NameHash() const;
};

enum class ConditionTest { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    SAVED std::string parameter;
    SAVED ConditionTest test = ConditionTest::IsTrue;
    SAVED float value = 0;
};

struct AnimatorTransition {
    SAVED std::string to;
    // All must hold.
    SAVED List<AnimatorCondition> conditions;
    // The normalized time of the state that it leaves. One below 1 is a moment in each round of a looping state, and
    // otherwise it is the earliest time.
    SAVED std::optional<float> exitTime;
    // Of the cross-fade, in seconds.
    SAVED float duration = 0;
    // The normalized time at which the new state begins.
    SAVED float offset = 0;
};

struct BlendedClip {
    SAVED float threshold = 0;
    SAVED Shared<AnimationClip> clip;
};

struct AnimatorState {
    SAVED std::string name;
    // A state with no clip lasts a second and lets the layers below show through.
    SAVED Shared<AnimationClip> clip;
    // In place of `clip`: a mix of the two clips whose thresholds lie on either side of the parameter.
    SAVED std::string blendParameter;
    SAVED List<BlendedClip> blend;
    // These two add to what the clip says, so that a clip of a model file needs no settings of its own.
    SAVED bool loop = false;
    SAVED List<ClipEvent> events;
    SAVED float speed = 1;
    // A parameter that multiplies the speed.
    SAVED std::string speedParameter;
    // The names of StateBehaviour classes.
    SAVED List<std::string> behaviours;
    // The first that can be taken is.
    SAVED List<AnimatorTransition> transitions;
};

// Runs one state at a time, and overrides the layers before it by its weight.
struct AnimatorLayer {
    SAVED std::string name;
    SAVED float weight = 1;
    // The paths of the transforms that it moves, each with all below it. Empty for the whole model.
    SAVED List<std::string> mask;
    // Empty for the first state.
    SAVED std::string defaultState;
    SAVED List<AnimatorState> states;
    // Taken from any state but their own target, ahead of that state's transitions and even during one.
    SAVED List<AnimatorTransition> anyStateTransitions;
};

// It is compiled when an animator first takes it, so it and its clips must be complete by then.
class AnimatorController {
public:
    // One line for each state, parameter or behaviour that is named but missing, and for each damaged track.
    // Animators leave those out.
    List<std::string> Problems() const;
    NO_SCRIPT std::shared_ptr<const AnimatorGraph> Graph() const;

    SAVED std::string name;
    SAVED List<AnimatorParameter> parameters;
    SAVED List<AnimatorLayer> layers;

private:
    mutable std::shared_ptr<const AnimatorGraph> mGraph;
};

}  // namespace kage
