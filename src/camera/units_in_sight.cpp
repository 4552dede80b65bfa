#include "camera/units_in_sight.h"

#include <algorithm>
#include <limits>

#include "camera/body_near_camera.h"
#include "camera/fade_in_sight.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/renderer.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// Metres from the line of sight beyond which a unit's place (its feet) alone rules it out, before its meshes are
// looked at: the margin, half a body's width and the height of its middle over its feet come to less than this. Near
// the lens it counts from the lens, past the distance within which a body fades there.
constexpr float kUnitReach = 3;
constexpr float kUnitLensReach = kBodyFadeFrom + kUnitReach;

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

}  // namespace

bool BodyInTheWay(Vector3 eye, std::span<const Vector3> sights, const Bounds& body) {
    if (sights.empty()) return false;
    const Vector3 look = sights[0] - eye;
    const float length = look.Magnitude();
    if (length <= 0) return false;
    // Its middle before the lens and short of her.
    const float depth = Vector3::Dot(body.center - eye, look) / length;
    if (depth <= 0 || depth >= length - kUnitBefore) return false;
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

void UnitsInSight::Update(const Vector3* eye, std::span<const Vector3> sights, const Ref<IUnitObject>& self,
                          const Map<ObjID, Ref<IUnitObject>>& units, float seconds) {
    if (!eye) seconds = std::numeric_limits<float>::infinity();
    for (Faded& each : mFaded) each.goal = 1;
    if (eye && !sights.empty()) {
        for (const auto& [id, unit] : units) {
            if (!unit || unit == self || !unit->ModelObject) continue;
            const SceneObject& model = *unit->ModelObject;
            if (!model.ActiveInHierarchy()) continue;
            const Vector3 feet = model.Transform()->Position();
            if (FromSegment(feet, *eye, sights[0]) > kUnitReach && Vector3::Distance(feet, *eye) > kUnitLensReach)
                continue;
            Bounds body;
            const float goal = BodyBounds(model, body) ? UnitFadeGoal(*eye, sights, body) : 1;
            if (goal >= 1) continue;
            const int index = mFaded.FindIndex([&](const Faded& each) { return each.unit == unit; });
            if (index < 0) {
                mFaded.Add({unit, unit->ModelObject, 1, goal});
            } else {
                mFaded[index].goal = goal;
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
