// Fades a thin thing of the scenery, such as a tree, while it stands between the follow camera and the player, so that
// he shows through it. The follow's probe passes a trunk, a crown or a lantern (kThinPropTag) rather than come in
// before it, and the thing would otherwise hide him, or stand across the picture close before the lens, for as long as
// it stands in the way. A lens that looks down on him from high up, as the fixed and the 2.5D views do, stands among
// the crowns, and one below it, off the lines, filled the lower part of the picture and the stick over it: for such a
// lens it fades as well while it stands close before the lens. The follow camera, which passes a trunk or a lantern a
// hand's breadth off as it swings round him, fades what stands that near before its lens too: a lantern's glow there
// filled the picture.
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
// The share of the way from the lens to the player within which a thing ahead of the lens is foreground that he looks
// past, wherever it stands in the picture: the fixed view's lens stands some 11 m off him, and the crown that covered
// the stick 5 m off the lens.
inline constexpr float kSightForeground = 0.5f;
// Metres before any lens, past kSightMargin, within which a thing counts as at the lens: the follow keeps a wall or a
// post 0.6 m off its lens across the view, and one nearer fills a band of the picture.
inline constexpr float kSightAtLens = 0.3f;

// Whether the segment from `from` to `to` passes through `box`.
bool SegmentMeetsBox(Vector3 from, Vector3 to, const Bounds& box);

// Whether some of `box` stands ahead of a lens at `eye` that looks at `sight`, nearer it than `within` metres; the lens
// inside the box counts.
bool StandsBeforeLens(Vector3 eye, Vector3 sight, const Bounds& box, float within);

// The fade after `seconds`, from `fade`, toward kSightFaded where the thing stands in the way and 1 where not.
float EaseSightFade(float fade, bool inTheWay, float seconds);

// On the root of the thing: every Scenery renderer under it fades together. Each frame, once the camera is placed.
class FadeInSight : public Component {
public:
    // The thing is in the way where a line from `eye`, or from one of the corners of the lens's near plane
    // (`nearPlane`), to any of `sights` meets the bounds of one of its renderers that do not hold that sight itself,
    // or where such bounds stand before the lens: within kSightAtLens of it, or with `foreground` (a lens that looks
    // down on him) within kSightForeground of the way; no eye (a camera that does not follow the player, as a talk's
    // or a cut-scene's) leaves nothing in the way and draws it whole at once. The corners' lines take in what stands in
    // the box from the near plane to him: a trunk close before the lens, a little off the line, stands across the
    // picture.
    NO_SCRIPT static void UpdateAll(const Vector3* eye, std::span<const Vector3> sights, float seconds,
                                    bool foreground = false, std::span<const Vector3> nearPlane = {});

    float Fade() const { return mFade; }

    // Metres past each sight that its line still counts: a halo that stands just behind the player, which shows
    // through his own faded body and washes out his outline, fades as what stands before him does.
    SAVED float behind = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(const Vector3* eye, std::span<const Vector3> sights, float seconds, bool foreground,
                std::span<const Vector3> nearPlane);
    void Apply();

    float mFade = 1;
    // The enabled ones, of every scene.
    static inline List<Ref<FadeInSight>> sShown;
};

}  // namespace kage
