// Motion recorded over time for the transforms of a model, and the events that fall at moments of it.
#pragma once

#include <optional>
#include <string>

#include "base/annotations.h"
#include "base/any.h"
#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class SceneObject;

// EulerAngles is for clips written by hand, where one pair of keys may span several turns.
enum class TrackProperty { Position, Rotation, Scale, EulerAngles };

// One local property of one transform.
struct ClipTrack {
    // From the animated object down, such as "Bip001/Spine". Empty for the object itself.
    SAVED std::string path;
    SAVED TrackProperty property = TrackProperty::Position;
    // Seconds, rising.
    SAVED List<float> times;
    // Key after key: x, y, z, w for a Rotation, and x, y, z for the others.
    SAVED List<float> values;
    // Holds each key until the next, in place of blending.
    SAVED bool stepped = false;

    // Whether it has keys, and the right number of values for them.
    bool IsValid() const;
    // Holds the end keys outside them. Euler angles come back as a rotation. The track must be valid.
    NO_SCRIPT Vector4 Sample(float time) const;
};

// Calls the method of that name on every component of the animated object, with whichever argument is set.
struct ClipEvent {
    SAVED float time = 0;
    SAVED std::string method;
    SAVED std::optional<int> integer;
    SAVED std::optional<float> number;
    SAVED std::optional<std::string> text;
    SAVED Ref<SceneObject> object;

    Any Argument() const;
};

class AnimationClip {
public:
    // In seconds: `length`, or without one the time of the last key or event.
    PROPERTY float Duration() const;

    SAVED std::string name;
    SAVED float length = 0;
    SAVED bool loop = false;
    SAVED List<ClipTrack> tracks;
    SAVED List<ClipEvent> events;
};

}  // namespace kage
