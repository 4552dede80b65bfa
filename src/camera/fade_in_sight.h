// Fades a thin thing of the scenery, such as a tree, while it stands between the follow camera and the player, so that
// he shows through it. The camera looks past a trunk as he walks by rather than jump in front of it, and the trunk
// would otherwise hide him for as long as it crosses the line of sight.
#pragma once

#include <span>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/core/component.h"

namespace kage {

class Renderer;

// How much of a faded thing is drawn, and how fast it fades and comes back, in fades a second.
inline constexpr float kSightFaded = 0.3f;
inline constexpr float kSightFadeRate = 6;
// Metres that a line of sight may pass beside a thing's bounds and still count as through it, so that the fade
// starts a moment before the thing reaches the line rather than as it covers the player.
inline constexpr float kSightMargin = 0.3f;

// Whether the segment from `from` to `to` passes through `box`.
bool SegmentMeetsBox(Vector3 from, Vector3 to, const Bounds& box);

// The fade after `seconds`, from `fade`, toward kSightFaded where the thing stands in the way and 1 where not.
float EaseSightFade(float fade, bool inTheWay, float seconds);

// On the root of the thing: every Scenery renderer under it fades together. Each frame, once the camera is placed.
class FadeInSight : public Component {
public:
    // The thing is in the way where a line from `eye` to any of `sights` meets the bounds of one of its renderers
    // that do not hold that sight itself; no eye (a camera that does not follow the player) leaves nothing in the way.
    NO_SCRIPT static void UpdateAll(const Vector3* eye, std::span<const Vector3> sights, float seconds);

    float Fade() const { return mFade; }

    // Metres past each sight that its line still counts: a halo that stands just behind the player, which shows
    // through his own faded body and washes out his outline, fades as what stands before him does.
    SAVED float behind = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(const Vector3* eye, std::span<const Vector3> sights, float seconds);
    void Apply();

    float mFade = 1;
    // The enabled ones, of every scene.
    static inline List<Ref<FadeInSight>> sShown;
};

}  // namespace kage
