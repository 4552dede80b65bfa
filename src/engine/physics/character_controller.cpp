#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/collision_world.h"
#include "engine/physics/internal/contacts.h"

namespace kage {
namespace {

// A sweep reports whatever comes within a millimetre, so the capsule stops twice as far off. Otherwise it would catch
// on the seams of the floor or wall that it slides along.
constexpr float kGap = 0.002f;
constexpr float kShortestMove = 1e-5f;
constexpr int kMostSlides = 4;
// How near the ground must be for a step to be climbed.
constexpr float kFootReach = 0.1f;
// How far past a contact the surface behind it is felt for.
constexpr float kFeelerLength = 0.02f;
// A surface whose normal points down at least this much is a ceiling, not a wall.
constexpr float kCeilingNormalY = -0.5f;
// A push out of a body whose level share is below this goes the way the capsule came from instead.
constexpr float kLevelShare = 0.2f;

Vector3 Level(Vector3 vector) { return {vector.x, 0, vector.z}; }

// Where the capsule's centre has got to, and what it hit on the way. It is a value so that a way can be tried out.
struct Progress {
    Vector3 center;
    int flags = CollisionFlags::None;
    std::array<Contact, 2 * kMostSlides + 1> contacts{};
    int contactCount = 0;

    void Note(const RayHit& hit, int flag) {
        flags |= flag;
        contacts[contactCount++] = {hit.collider, hit.point, hit.normal};
    }
};

// One move, as a rise, a walk and a fall.
class Mover {
public:
    Mover(const CharacterController& character, const ColliderShape& shape)
        : mRoot(character.Transform()),
          mLayer(character.Object()->Layer()),
          mPassed(character.PassedLayers()),
          mSize{shape.extents.x + std::max(character.skinWidth, kGap), (shape.extents.y - shape.extents.x) * 2},
          mStepOffset(character.stepOffset),
          // The allowance keeps a slope of exactly the limit walkable.
          mGroundNormalY(std::max(std::cos(character.slopeLimit * Math::kDegToRad) - 1e-3f, 0.01f)) {}

    Progress Move(Vector3 center, Vector3 motion) const {
        Progress progress{PushOut(center, motion)};
        if (motion.y > 0) SlideVertically(progress, motion.y);

        const Progress start = progress;
        Walk(progress, Level(motion));
        if (motion.y <= 0 && (progress.flags & CollisionFlags::Sides)) {
            const auto gain = [&](const Progress& way) {
                return Vector3::Dot(way.center - start.center, Level(motion));
            };
            const std::optional<Progress> stepped = StepUp(start, Level(motion));
            if (stepped && gain(*stepped) > gain(progress) + 1e-3f * Level(motion).SqrMagnitude()) progress = *stepped;
        }

        if (motion.y < 0) SlideVertically(progress, motion.y);
        return progress;
    }

    // As a BodyFilter: whether the body is in the way.
    bool operator()(const ColliderBody& body) const {
        return !body.collider.isTrigger && Physics::LayersCollide(mLayer, body.Layer()) &&
               !Layers::IsInMask(body.Layer(), mPassed) && !body.collider.Transform()->IsChildOf(mRoot);
    }

private:
    BodyFilter Filter() const { return {*this, CollidingLayers(mLayer) & ~static_cast<uint32_t>(mPassed)}; }

    // Out of whatever it was put into, or has come upon it. A unit's body that the capsule was put well into, as a
    // prop set down where it stands, lets it out level, back against `motion` where the body's middle is right under
    // it: lifted out, it would stand on the body and could walk neither off it nor on.
    Vector3 PushOut(Vector3 center, Vector3 motion) const {
        for (int i = 0; i < kMostSlides; ++i) {
            const std::vector<Overlap>& overlaps = CollisionWorld::Get().Overlaps(mSize, center, Filter());
            const auto deepest = std::ranges::max_element(overlaps, {}, &Overlap::depth);
            if (deepest == overlaps.end() || deepest->depth < kGap / 4) break;
            Vector3 normal = deepest->contact.normal;
            const Ref<Collider>& collider = deepest->contact.collider;
            if (normal.y > 0 && deepest->depth > kFootReach && collider &&
                collider->Object()->Layer() == Layers::kNpc) {
                const Vector3 level =
                    Level(normal).SqrMagnitude() > kLevelShare * kLevelShare ? Level(normal) : -Level(motion);
                normal = level.SqrMagnitude() > 0 ? level.Normalized() : Vector3{1, 0, 0};
            }
            center += normal * deepest->depth;
        }
        return center;
    }

    // Goes straight until something is in the way, and takes what it travelled off `motion`.
    std::optional<RayHit> Advance(Vector3& center, Vector3& motion) const {
        const float length = motion.Magnitude();
        if (length < kShortestMove) return std::nullopt;
        const Vector3 direction = motion / length;
        const std::optional<RayHit> hit = CollisionWorld::Get().Sweep({mSize.radius - kGap, mSize.straight},
                                                                      {center, direction}, length + kGap, Filter());
        const float travel =
            hit ? Math::Clamp(hit->distance + kGap / Vector3::Dot(direction, hit->normal), 0.0f, length) : length;
        center += direction * travel;
        motion = direction * (length - travel);
        return hit;
    }

    void Walk(Progress& progress, const Vector3 wanted) const {
        Vector3 motion = wanted;
        for (int i = 0; i < kMostSlides; ++i) {
            const std::optional<RayHit> hit = Advance(progress.center, motion);
            if (!hit) return;
            motion = Level(motion);
            if (hit->normal.y >= mGroundNormalY) {
                // A slope costs no headway.
                progress.Note(*hit, CollisionFlags::Below);
                motion.y = -Vector3::Dot(motion, hit->normal) / hit->normal.y;
            } else {
                progress.Note(*hit, CollisionFlags::Sides);
                motion = Vector3::ProjectOnPlane(motion, Level(hit->normal).Normalized());
            }
            if (Vector3::Dot(motion, wanted) <= 0) return;
        }
    }

    // The same walk a step higher, if it starts on the ground and ends on ground that is low enough.
    std::optional<Progress> StepUp(Progress progress, Vector3 motion) const {
        Vector3 probe = progress.center;
        Vector3 reach{0, -kFootReach, 0};
        if (mStepOffset <= 0 || !Advance(probe, reach)) return std::nullopt;

        const float startHeight = progress.center.y;
        Vector3 lift{0, mStepOffset + kGap, 0};
        Advance(progress.center, lift);
        Walk(progress, motion);
        Vector3 drop{0, startHeight - progress.center.y, 0};
        if (const std::optional<RayHit> landing = Advance(progress.center, drop)) {
            // The round foot can rest on an edge well above itself, so the contact is what counts.
            const float sole = startHeight - mSize.straight / 2 - mSize.radius;
            if (landing->point.y > sole + mStepOffset + kGap || !IsGround(*landing)) return std::nullopt;
            progress.Note(*landing, CollisionFlags::Below);
        }
        return progress;
    }

    void SlideVertically(Progress& progress, float distance) const {
        Vector3 motion{0, distance, 0};
        for (int i = 0; i < kMostSlides; ++i) {
            const std::optional<RayHit> hit = Advance(progress.center, motion);
            if (!hit) return;
            if (distance < 0 && IsGround(*hit)) return progress.Note(*hit, CollisionFlags::Below);
            if (distance > 0 && hit->normal.y <= kCeilingNormalY) return progress.Note(*hit, CollisionFlags::Above);
            progress.Note(*hit, CollisionFlags::Sides);
            motion = Vector3::ProjectOnPlane(motion, hit->normal);
            if (motion.y * distance <= 0) return;
        }
    }

    // On the edge of a step the contact's normal is steep although the step is flat, so the surface is asked too.
    bool IsGround(const RayHit& hit) const {
        if (hit.normal.y >= mGroundNormalY) return true;
        const Vector3 above = hit.point + (Vector3::Up() * 2 - Level(hit.normal).Normalized()) * kFeelerLength;
        const std::vector<RayHit>& surfaces =
            CollisionWorld::Get().CastRay({above, Vector3::Down()}, kFeelerLength * 4, Filter());
        return !surfaces.empty() && surfaces.front().normal.y >= mGroundNormalY;
    }

    Ref<SceneTransform> mRoot;
    int mLayer;
    int mPassed;
    // With the skin.
    CapsuleSize mSize;
    float mStepOffset;
    float mGroundNormalY;
};

}  // namespace

int CharacterController::Move(Vector3 motion) {
    if (!IsActiveAndEnabled()) return CollisionFlags::None;
    const ColliderShape shape = Shape();
    if (!(shape.center + motion).IsFinite() || motion.Magnitude() < minMoveDistance) return CollisionFlags::None;

    const Progress progress = Mover(*this, shape).Move(shape.center, motion);
    Transform()->Translate(progress.center - shape.center, true);
    mFlags = progress.flags;

    const Ref<SceneObject> object = Object();
    for (const Contact& contact : std::span(progress.contacts).first(progress.contactCount)) {
        if (!contact.collider) continue;
        TellReceivers(object, "OnControllerHit", [&](ContactReceiver& receiver) { receiver.OnControllerHit(contact); });
    }
    return progress.flags;
}

ColliderShape CharacterController::Shape() const {
    ColliderShape shape = Capsule::Shape();
    shape.rotation = Quaternion::Identity();
    return shape;
}

void CharacterController::OnEnabled() {
    Capsule::OnEnabled();
    WatchContacts(*this);
}

}  // namespace kage
