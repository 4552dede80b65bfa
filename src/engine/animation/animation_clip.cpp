/*
 * Reads keyed motion: finds the keys on either side of a time, blends them and gives the result as
 * four numbers, whatever the property. Sampling relies on the value count that IsValid checks, so
 * a track has to pass that test first.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace kage {
namespace {

int WidthOf(TrackProperty property) { return property == TrackProperty::Rotation ? 4 : 3; }

Vector4 KeyOf(const ClipTrack& track, int key) {
    const int width = WidthOf(track.property);
    // Takes the address of the key's last value and steps back to its first: key 2 of width 3
    // reads index 8, less 2, which is 6.
    const float* value = &track.values[(key + 1) * width - 1] - (width - 1);
    return {value[0], value[1], value[2], width == 4 ? value[3] : 0};
}

}  // namespace

bool ClipTrack::IsValid() const { return !times.IsEmpty() && values.Count() == times.Count() * WidthOf(property); }

Vector4 ClipTrack::Sample(float time) const {
    // The first key strictly after the time. With keys at 0, 1 and 2, time 1 gives 2, so key 1 is
    // the earlier one and t is 0.
    const int later = static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    Vector4 value = KeyOf(*this, std::max(later - 1, 0));
    if (!stepped && later > 0 && later < times.Count()) {
        const Vector4 next = KeyOf(*this, later);
        const float t = Math::InverseLerp(times[later - 1], times[later], time);
        if (property == TrackProperty::Rotation) {
            const Quaternion turn =
                Quaternion::Slerp({value.x, value.y, value.z, value.w}, {next.x, next.y, next.z, next.w}, t);
            return {turn.x, turn.y, turn.z, turn.w};
        }
        value = Vector4::Lerp(value, next, t);
    }
    // Angles are blended before this conversion, so keys at 0 and 720 degrees really make two
    // turns.
    if (property != TrackProperty::EulerAngles) return value;
    const Quaternion turn = Quaternion::Euler(value.XYZ());
    return {turn.x, turn.y, turn.z, turn.w};
}

Any ClipEvent::Argument() const {
    if (integer) return *integer;
    if (number) return *number;
    if (text) return *text;
    return object;
}

float AnimationClip::Duration() const {
    if (length > 0) return length;
    float last = 0;
    for (const ClipTrack& track : tracks) last = std::max(last, track.times.Get(track.times.Count() - 1));
    for (const ClipEvent& event : events) last = std::max(last, event.time);
    return last;
}

}  // namespace kage
