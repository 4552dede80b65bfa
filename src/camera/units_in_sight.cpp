#include "camera/units_in_sight.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "camera/body_near_camera.h"
#include "camera/fade_in_sight.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// Metres from the line of sight beyond which a unit's place (its feet) alone rules it out, before its meshes are
// looked at: the margin, half a body's width and the height of its middle over its feet come to less than this. Near
// the lens it counts from the lens, past the distance within which a body fades there.
constexpr float kUnitReach = 3;
constexpr float kUnitLensReach = kBodyFadeFrom + kUnitReach;
// Metres from the lens beyond which no unit's body looms over the picture (Looms): a body two metres tall at the
// follow's field of view stands half the picture tall 4.3 m off, and a boar's broad back covers a fifth of it nearer.
constexpr float kUnitLoomReach = 9;

float FromSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 way = to - from;
    const float length = Vector3::Dot(way, way);
    const float along = length > 0 ? std::clamp(Vector3::Dot(point - from, way) / length, 0.0f, 1.0f) : 0;
    return Vector3::Distance(point, from + way * along);
}

// The bounds of the body's meshes; false where it has none.
bool BodyBounds(const SceneObject& model, Bounds& body) {
    bool any = false;
    for (const Ref<Renderer>& part : BodyParts(model)) {
        if (!part->Object()->ActiveInHierarchy()) continue;
        const Bounds box = part->WorldBounds();
        any ? body.Encapsulate(box) : void(body = box);
        any = true;
    }
    return any;
}

// How far ahead of the lens, along its line to her look-at point, the body's middle stands, where it stands before
// her: ahead of the lens and kUnitBefore or more short of her.
std::optional<float> DepthBeforeHer(Vector3 eye, Vector3 sight, const Bounds& body) {
    const Vector3 look = sight - eye;
    const float length = look.Magnitude();
    if (length <= 0) return std::nullopt;
    const float depth = Vector3::Dot(body.center - eye, look) / length;
    if (depth <= 0 || depth >= length - kUnitBefore) return std::nullopt;
    return depth;
}

}  // namespace

bool BodyInTheWay(Vector3 eye, std::span<const Vector3> sights, const Bounds& body) {
    if (sights.empty()) return false;
    const std::optional<float> before = DepthBeforeHer(eye, sights[0], body);
    if (!before) return false;
    const float depth = *before;
    const Vector3 look = sights[0] - eye;
    const float length = look.Magnitude();
    Bounds wide = body;
    if (depth < length * (1 - kUnitBesideShare)) wide.extents = wide.extents + Vector3::One() * kUnitSightMargin;
    // Across the view, level: her sides as the lens sees them.
    Vector3 across = Vector3::Cross(Vector3::Up(), look);
    across.y = 0;
    const float acrossLength = across.Magnitude();
    across = acrossLength > 1e-4f ? across * (kUnitCoveredHalfWidth / acrossLength) : Vector3::Zero();
    for (const Vector3 sight : sights)
        for (const Vector3 point : {sight, sight - across, sight + across})
            if (SegmentMeetsBox(eye, point, wide) && !wide.Contains(point)) return true;
    return false;
}

float UnitFadeGoal(Vector3 eye, std::span<const Vector3> sights, const Bounds& body) {
    if (sights.empty()) return 1;
    const float inTheWay = BodyInTheWay(eye, sights, body) ? kSightFaded : 1;
    if (!StandsBeforeLens(eye, sights[0], body, kBodyFadeFrom)) return inTheWay;
    return std::min(inTheWay, BodyFadeAt(Vector3::Distance(eye, body.center)));
}

std::optional<SeenInPicture> BodyInPicture(const Camera& lens, const Bounds& body) {
    Vector2 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vector2 high = -low;
    bool ahead = false;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector3 seen = lens.WorldToViewportPoint(body.center + Vector3::Scale(body.extents, side));
        if (!(seen.z > lens.nearClipPlane)) continue;
        ahead = true;
        low = Vector2::Min(low, {seen.x, seen.y});
        high = Vector2::Max(high, {seen.x, seen.y});
    }
    if (!ahead) return std::nullopt;
    const Vector2 shownLow = Vector2::Max(low, Vector2::Zero()), shownHigh = Vector2::Min(high, Vector2::One());
    if (shownHigh.x <= shownLow.x || shownHigh.y <= shownLow.y) return std::nullopt;
    return SeenInPicture{Rect::MinMax(shownLow, shownHigh), high.y - low.y};
}

bool Looms(const SeenInPicture& seen, std::span<const Rect> controls, bool looming) {
    const float keep = looming ? kUnitLoomingStandsOff : 1;
    if (seen.shown.width * seen.shown.height >= kUnitLoomingArea * keep) return true;
    if (seen.height < kUnitLoomingHeight * keep) return false;
    const float clear = looming ? kUnitControlsClear : 0;
    return std::ranges::any_of(controls, [&](Rect control) {
        return Rect{control.x - clear, control.y - clear, control.width + 2 * clear, control.height + 2 * clear}
            .Overlaps(seen.shown);
    });
}

void UnitsInSight::Update(const Vector3* eye, std::span<const Vector3> sights, const Ref<IUnitObject>& self,
                          const Map<ObjID, Ref<IUnitObject>>& units, float seconds, const Camera* lens,
                          std::span<const Rect> controls, const Ref<IUnitObject>& target) {
    if (!eye) seconds = std::numeric_limits<float>::infinity();
    for (Faded& each : mFaded) {
        each.goal = 1;
        each.loomed = std::exchange(each.looming, false);
    }
    if (eye && !sights.empty()) {
        for (const auto& [id, unit] : units) {
            if (!unit || unit == self || !unit->ModelObject) continue;
            const SceneObject& model = *unit->ModelObject;
            if (!model.ActiveInHierarchy()) continue;
            // Any body before her may loom over the picture, however far off the line or the lens it stands.
            const bool mayLoom = lens && unit != target;
            const Vector3 feet = model.Transform()->Position();
            const float fromLens = Vector3::Distance(feet, *eye);
            if (FromSegment(feet, *eye, sights[0]) > kUnitReach && fromLens > kUnitLensReach &&
                !(mayLoom && fromLens < kUnitLoomReach))
                continue;
            Bounds body;
            if (!BodyBounds(model, body)) continue;
            const int index = mFaded.FindIndex([&](const Faded& each) { return each.unit == unit; });
            float goal = UnitFadeGoal(*eye, sights, body);
            bool looming = false;
            if (mayLoom && DepthBeforeHer(*eye, sights[0], body)) {
                const std::optional<SeenInPicture> seen = BodyInPicture(*lens, body);
                looming = seen && Looms(*seen, controls, index >= 0 && mFaded[index].loomed);
                if (looming) goal = std::min(goal, kSightFaded);
            }
            if (goal >= 1) continue;
            if (index < 0) {
                mFaded.Add({unit, unit->ModelObject, 1, goal, looming});
            } else {
                mFaded[index].goal = goal;
                mFaded[index].looming = looming;
            }
        }
    }
    for (int index = mFaded.Count() - 1; index >= 0; --index) {
        Faded& each = mFaded[index];
        if (!each.unit || each.unit->ModelObject != each.model) {
            if (each.model) ApplyBodyFade(*each.model, 1);
            mFaded.RemoveAt(index);
            continue;
        }
        each.fade = EaseBodyFade(each.fade, each.goal, seconds);
        // Again on every faded frame, for the meshes of a change of clothes and a hit's flash that sets them afresh.
        ApplyBodyFade(*each.unit->ModelObject, each.fade);
        if (each.fade >= 1) mFaded.RemoveAt(index);
    }
}

float UnitsInSight::FadeOf(const Ref<IUnitObject>& unit) const {
    const int index = mFaded.FindIndex([&](const Faded& each) { return each.unit == unit; });
    return index < 0 ? 1 : mFaded[index].fade;
}

}  // namespace kage
