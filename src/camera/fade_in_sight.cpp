/*
 * Decides for each enabled thing whether it blocks a line of sight or stands close before the
 * lens, and eases its drawn share toward the matching goal. UpdateAll hands the frame's eye and
 * sights to Update, which tests renderer bounds with the two geometry helpers, steps mFade, and
 * lets Apply write it to the renderers.
 */
#include "camera/fade_in_sight.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"

namespace kage {

namespace {

constexpr std::string_view kFadeProperty = "_Fade";
// On while the share is below 1: the shaders test their pixels against the pattern only then.
constexpr std::string_view kFadeKeyword = "FADE";

}  // namespace

// Clips the segment against each pair of box faces, as shares of its length from 0 to 1. From x =
// 0 to x = 10 with a box from 4 to 6, that axis leaves 0.4 to 0.6; the box is missed once the
// shares of the axes no longer overlap.
bool SegmentMeetsBox(Vector3 from, Vector3 to, const Bounds& box) {
    const Vector3 low = box.Min(), high = box.Max();
    const Vector3 way = to - from;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = way[axis];
        // Parallel to these faces there is nothing to divide by, so the start alone decides. A
        // segment of no length takes this path on each axis and becomes a point-in-box test.
        if (std::abs(step) < 1e-6f) {
            if (start < low[axis] || start > high[axis]) return false;
            continue;
        }
        float near = (low[axis] - start) / step, far = (high[axis] - start) / step;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

// Measures to the box's nearest point. With the eye inside, that point is the eye itself, so the
// dot product and the distance are both 0 and the test holds for a positive `within`.
bool StandsBeforeLens(Vector3 eye, Vector3 sight, const Bounds& box, float within) {
    const Vector3 low = box.Min(), high = box.Max();
    const Vector3 nearest{std::clamp(eye.x, low.x, high.x), std::clamp(eye.y, low.y, high.y),
                          std::clamp(eye.z, low.z, high.z)};
    const Vector3 way = sight - eye;
    return Vector3::Dot(nearest - eye, way) >= 0 && Vector3::Distance(eye, nearest) < within;
}

// The step is 6 × 0.7 = 4.2 a second, or 0.07 in a frame of 1/60 s, so the whole way between 1 and
// 0.3 takes 1/6 s. The min and max stop it at the goal.
float EaseSightFade(float fade, bool inTheWay, float seconds) {
    const float goal = inTheWay ? kSightFaded : 1;
    const float step = kSightFadeRate * seconds * (1 - kSightFaded);
    return fade < goal ? std::min(goal, fade + step) : std::max(goal, fade - step);
}

void FadeInSight::UpdateAll(const Vector3* eye, std::span<const Vector3> sights, float seconds, bool foreground,
                            std::span<const Vector3> nearPlane) {
    // Walks a copy, so that a thing enabled or disabled meanwhile does not change the list under
    // the loop.
    for (const Ref<FadeInSight>& each : List<Ref<FadeInSight>>(sShown))
        if (each)
            each->Update(eye, sights, eye ? seconds : std::numeric_limits<float>::infinity(), foreground, nearPlane);
}

void FadeInSight::OnEnabled() { sShown.Add(this); }

// Off the list it gets no more updates, so it is drawn whole here rather than left half faded.
void FadeInSight::OnDisabled() {
    sShown.Remove(this);
    mFade = 1;
    Apply();
}

void FadeInSight::Update(const Vector3* eye, std::span<const Vector3> sights, float seconds, bool foreground,
                         std::span<const Vector3> nearPlane) {
    // Whether the line from `from` to `sight`, drawn on past it by `behind`, meets `box`.
    const auto meets = [&](Vector3 from, Vector3 sight, const Bounds& box) {
        const float length = Vector3::Distance(from, sight);
        // With a sight 10 m off and `behind` at 2, the line ends 12 m from its start. The length
        // check avoids a division by zero.
        const Vector3 end = length > 0 ? sight + (sight - from) * (behind / length) : sight;
        return SegmentMeetsBox(from, end, box);
    };
    bool inTheWay = false;
    if (eye) {
        for (const Ref<Renderer>& renderer : Object()->GetComponentsInChildren<Renderer>()) {
            Bounds box = renderer->WorldBounds();
            box.extents = box.extents + Vector3::One() * kSightMargin;
            // What he stands in or under, as the crown of the tree that he hangs from, is about him, not before him.
            for (const Vector3 sight : sights) {
                // The box is already widened by kSightMargin, so a sight just outside the true
                // bounds is passed over too.
                if (box.Contains(sight)) continue;
                const float length = Vector3::Distance(*eye, sight);
                // A foreground lens 11 m from the sight counts things within 5.5 m; any other lens
                // only those within 0.3 m.
                const float before = foreground ? std::max(kSightAtLens, kSightForeground * length) : kSightAtLens;
                inTheWay = meets(*eye, sight, box) || StandsBeforeLens(*eye, sight, box, before) ||
                           std::ranges::any_of(nearPlane, [&](Vector3 corner) { return meets(corner, sight, box); });
                if (inTheWay) break;
            }
            if (inTheWay) break;
        }
    }
    const float fade = EaseSightFade(mFade, inTheWay, seconds);
    // Again on every faded frame: a night light's tint sets its renderer's values afresh each frame.
    if (fade == mFade && fade >= 1) return;
    // The frame that gets back to 1 still comes through here, and its Apply switches the keyword
    // off.
    mFade = fade;
    Apply();
}

void FadeInSight::Apply() {
    for (const Ref<Renderer>& renderer : Object()->GetComponentsInChildren<Renderer>()) {
        // Starts from the renderer's present values, so that what others have set there is written
        // back along with the fade.
        ShaderValues block = renderer->GetPropertyBlock();
        block.SetFloat(kFadeProperty, mFade);
        mFade < 1 ? block.EnableKeyword(kFadeKeyword) : block.DisableKeyword(kFadeKeyword);
        renderer->SetPropertyBlock(block);
    }
}

}  // namespace kage
