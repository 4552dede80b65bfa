/*
 * Shows the aiming indicator of a skill on the ground and gives back the point aimed at. The
 * prefab is loaded once, hangs under the unit and stays inactive until the stick is pressed. The
 * start call copies the skill's row into the members, scales the rings and shows the marker for
 * its shape; stick movement then shifts that marker, while a regular update keeps the indicator
 * turned with the camera. Releasing the stick hides it and returns the circle marker's position,
 * so that marker is moved for the other shapes too, even while hidden.
 */
#include <cmath>

#include "base/numbers.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_rows.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

namespace {

// Matches the Type of a skill's row. For another value the rings are still scaled, but no marker
// is switched.
enum RangeShape { kCircle = 1, kArrow = 2, kSector = 3 };

const Vector3 kIndicatorLift{0, 0.5f, 0};
// The inner ring's picture is drawn this much smaller than its scale.
constexpr float kInnerRingFactor = 3.86f;
// Row sizes are in tenths of the scale of the pictures.
constexpr float kSizeToScale = 0.1f;
// The unit's own minimum aim distance when a row has none.
constexpr float kLeastAimOffset = 1;
constexpr std::string_view kTint = "_TintColor";
const Color kNormalTint{0.11764706f, 0.47058824f, 0.6745098f, 0.5019608f};
const Color kCancelTint{0.47058824f, 0.07450981f, 0.07450981f, 0.5019608f};

// A zero vector has no heading to look along, so it gives no turn.
Quaternion Facing(Vector3 direction) {
    return direction.SqrMagnitude() > 0 ? Quaternion::LookRotation(direction) : Quaternion::Identity();
}

void ShowMarker(const Ref<SceneTransform>& marker, bool shown) {
    if (marker) marker->Object()->SetActive(shown);
}

void ScaleMarker(const Ref<SceneTransform>& marker, Vector3 scale) {
    if (marker) marker->SetLocalScale(scale);
}

// The sector's variant of the row: its children are numbered from 1 by the row.
Ref<SceneTransform> SectorVariant(const Ref<SceneTransform>& sector, float number) {
    // Number 1 is child 0 and number 3 is child 2. Numbers such as 0 or 2.5, or one beyond the
    // last child, give null; the tests run on the float so that the cast below cannot cut 2.5 down
    // to a valid index.
    if (!sector) return nullptr;
    const float index = number - 1;
    if (index < 0 || index >= static_cast<float>(sector->ChildCount()) || index != std::floor(index)) return nullptr;
    return sector->GetChild(static_cast<int>(index));
}

void Tint(const Ref<SceneTransform>& marker, Color color) {
    if (!marker) return;
    const Ref<Renderer> renderer = marker->Object()->GetComponent<Renderer>();
    if (!renderer) return;
    if (const Shared<Material> material = renderer->SharedMaterial()) material->SetColor(kTint, color);
}

// The rings, then the marker of the shape; the other shapes' markers keep their tints.
void TintIndicator(const RoleObject& role, Color tint) {
    if (!role.mSkillRange) return;
    Tint(role.mOutRange, tint);
    Tint(role.mInRange, tint);
    switch (role.mSkillRangeType) {
        case kCircle:
            Tint(role.mSkillRangeCicle, tint);
            break;
        case kArrow: {
            Ref<SceneTransform> picture = role.mSkillRange->Transform()->Find("SimpleArrow/Pic");
            if (!picture && role.mSkillRangeArrow) picture = role.mSkillRangeArrow->Find("Pic");
            Tint(picture, tint);
            break;
        }
        case kSector:
            Tint(SectorVariant(role.mSkillRangeCircular, role.mSkillRangeCustomValue), tint);
            break;
        default:
            break;
    }
}

}  // namespace

void RoleObject::LoadSkillRange() {
    if (mSkillRange || !Transform()) return;
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(ResourcesDefine::mCharacterSkillRangePath, {this, &RoleObject::OnSkillRangeComplete}, {},
                             IResExtend::Prefab, true, true);
    }
}

void RoleObject::OnSkillRangeComplete(const Any& asset, const Any& /*userData*/) {
    // The unit may be gone, or an indicator may already be in place, by the time the asset
    // arrives.
    if (IsDestroyed || !Transform() || mSkillRange || !asset.Is<Ref<SceneObject>>()) return;
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    const Ref<SceneObject> range = SceneObject::Instantiate(original);
    if (!range) return;
    mSkillRange = range;
    const Ref<SceneTransform> root = range->Transform();
    root->SetParent(Transform());
    // A name that is not found leaves its marker null, which is why the later steps test each
    // marker before using it.
    mSkillRangeArrow = root->Find("SimpleArrow");
    mSkillRangeCicle = root->Find("SimpleCircle");
    mSkillRangeCircular = root->Find("SimpleCircular");
    mInRange = root->Find("InRange");
    mOutRange = root->Find("OutRange");
    root->SetLocalPosition(kIndicatorLift);
    root->SetLocalRotation(Quaternion::Identity());
    range->SetActive(false);
}

void RoleObject::SetSkillRangeStickStart(int id) {
    if (!mSkillRange) return;
    mSkillRange->SetActive(true);
    const Shared<SkillStickRangeData> row = SkillData::GetSkillRangeStickInfo(id);
    if (!row) {
        // An id without a row hides the indicator again and leaves the values of the previous
        // skill in the members.
        mSkillRange->SetActive(false);
        return;
    }
    mSkillRangeType = row->Type;
    mSkillRangeValue = row->Range;
    mSkillRangeCustomValue = row->CustomRange;
    mSmallRangeValue = row->SmallRange;
    // Takes back a cancel tint left from the last use. It has to follow the assignments above,
    // because the shape and the sector variant decide which marker is tinted.
    CancelSkillRangeCancel();

    // With a range of 10 and a small range of 2, reach is 1, inner is 0.772 and length is 0.8.
    const float reach = mSkillRangeValue * kSizeToScale;
    const float inner = mSmallRangeValue * kSizeToScale * kInnerRingFactor;
    const float length = (mSkillRangeValue - mSmallRangeValue) * kSizeToScale;
    ScaleMarker(mOutRange, {reach, 1, reach});
    ScaleMarker(mInRange, {inner, 1, inner});
    const float custom = mSkillRangeCustomValue * kSizeToScale;
    switch (mSkillRangeType) {
        case kCircle:
            ShowMarker(mSkillRangeCicle, true), ShowMarker(mSkillRangeArrow, false),
                ShowMarker(mSkillRangeCircular, false);
            ScaleMarker(mSkillRangeCicle, {custom, 1, custom});
            break;
        case kArrow:
            ShowMarker(mSkillRangeArrow, true), ShowMarker(mSkillRangeCicle, false),
                ShowMarker(mSkillRangeCircular, false);
            ScaleMarker(mSkillRangeArrow, {custom, 1, length});
            break;
        case kSector:
            ShowMarker(mSkillRangeCircular, true), ShowMarker(mSkillRangeCicle, false),
                ShowMarker(mSkillRangeArrow, false);
            // For a sector the custom value is the number of a variant, not a size, so the scale
            // comes from the ranges alone.
            ScaleMarker(mSkillRangeCircular, {reach, 1, length});
            if (mSkillRangeCircular) {
                const Ref<SceneTransform> variant = SectorVariant(mSkillRangeCircular, mSkillRangeCustomValue);
                for (int child = 0; child < mSkillRangeCircular->ChildCount(); ++child) {
                    const Ref<SceneTransform> each = mSkillRangeCircular->GetChild(child);
                    // If the row names no valid variant, no child matches and all of them are
                    // hidden.
                    each->Object()->SetActive(each == variant);
                }
            }
            break;
        default:
            break;
    }
    mIsShowSkillRange = true;

    const Vector3 origin = Position();
    // The direction is not normalized: its length, the distance to the lock target, helps to place
    // the circle.
    const Vector3 direction = mLockTarget ? mLockTarget->Position() - origin : Transform()->Forward();
    FirstSetSkillRangeState(direction, origin);
}

void RoleObject::FirstSetSkillRangeState(Vector3 dir, Vector3 origin) {
    // The indicator is turned before the markers are placed. They are its children, so turning it
    // afterwards would carry them away from their world positions.
    SetSkillRangeRotation();
    const float least = mSmallRangeValue * 0.5f;
    const float half = mSkillRangeValue * 0.5f;
    // Turning a direction into local space keeps its length, so this is the distance to the
    // target, or 1 for the plain forward direction.
    const float length = Transform()->InverseTransformDirection(dir).Magnitude();
    const Vector3 along = dir.Normalized();
    if (mSkillRangeType == kCircle && mSkillRangeCicle) {
        // Both sides are rounded to two places, so a tiny float error does not decide the case.
        // With a small range of 2, least is 1 and the plain forward direction lands here.
        if (RoundHalfAway(length, 2) <= RoundHalfAway(least, 2)) {
            mSkillRangeCicle->SetPosition(origin + along * least);
        } else if (length > half) {
            mSkillRangeCicle->SetPosition(origin + along * half);
        } else {
            mSkillRangeCicle->SetPosition(origin);
        }
    } else if (mSkillRangeType == kArrow || mSkillRangeType == kSector) {
        const Ref<SceneTransform> marker = mSkillRangeType == kArrow ? mSkillRangeArrow : mSkillRangeCircular;
        // The hidden circle moves as well, because SetVector3 below takes the local position for
        // all the markers from it.
        if (mSkillRangeCicle) mSkillRangeCicle->SetPosition(origin + along * least);
        if (marker) {
            marker->SetPosition(origin + along * least);
            marker->SetRotation(Facing(dir));
        }
    }
    for (const Ref<SceneTransform>& marker : {mSkillRangeCircular, mSkillRangeCicle, mSkillRangeArrow}) {
        const Vector3 flat = SetVector3(0, 0, 0, {});
        if (marker) marker->SetLocalPosition(flat);
    }
}

// The arguments are not used. The circle's height within the indicator is set to 0 and its
// flattened local position returned, so the caller puts all three markers on the same spot.
// Without a circle that spot is the indicator's origin.
Vector3 RoleObject::SetVector3(float /*x*/, float /*y*/, float /*z*/, Vector3 /*vector*/) {
    if (!mSkillRangeCicle) return {};
    const Vector3 local = mSkillRangeCicle->LocalPosition();
    const Vector3 flat{local.x, 0, local.z};
    mSkillRangeCicle->SetLocalPosition(flat);
    return flat;
}

void RoleObject::UpdateSkillRangeState(Vector3 dir) {
    if (!mSkillRange) return;
    // The stick's y becomes depth on the ground.
    const Vector3 offset{dir.x, 0, dir.y};
    const float least = mSmallRangeValue == 0 ? kLeastAimOffset : mSmallRangeValue * 0.5f;
    const Vector3 near = offset.Normalized() * least;
    switch (mSkillRangeType) {
        case kSector:
            // Keeps the returned aim in step with the sector, since SetSkillRangeStickOver reads
            // the circle.
            if (mSkillRangeCicle) mSkillRangeCicle->SetLocalPosition(near);
            if (mSkillRangeCircular) {
                mSkillRangeCircular->SetLocalPosition(near);
                mSkillRangeCircular->SetLocalRotation(Facing(offset));
            }
            break;
        case kArrow:
            if (mSkillRangeCicle) mSkillRangeCicle->SetLocalPosition(near);
            if (mSkillRangeArrow) {
                mSkillRangeArrow->SetLocalRotation(Facing(offset));
                mSkillRangeArrow->SetLocalPosition(near);
            }
            break;
        case kCircle: {
            // A full push reaches half the range. With a range of 10 and a small range of 2, a
            // push of 1 aims 5 away, while a push of 0.1 gives 0.5 and is moved out to the minimum
            // of 1.
            const Vector3 aim = offset * (mSkillRangeValue * 0.5f);
            if (mSkillRangeCicle)
                mSkillRangeCicle->SetLocalPosition(aim.Magnitude() < least ? aim.Normalized() * least : aim);
            break;
        }
        default:
            break;
    }
}

void RoleObject::UpdateSkillRange() {
    if (mIsShowSkillRange) SetSkillRangeRotation();
}

// Subtracts the unit's own turn, so the indicator follows the camera and not the unit. With the
// camera at 90 degrees about y and the unit at 30, the local turn is 60. The camera's pitch is
// left out to keep the indicator level.
void RoleObject::SetSkillRangeRotation() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !mSkillRange) return;
    const Vector3 view = camera->Transform()->LocalEulerAngles();
    const Vector3 own = Transform()->LocalEulerAngles();
    mSkillRange->Transform()->SetLocalRotation(Quaternion::Euler(Vector3{0, view.y, view.z} - own));
}

Vector3 RoleObject::SetSkillRangeStickOver() {
    // Without an indicator there is no aim, so the local player's position is returned, or this
    // unit's own if there is no local player.
    if (!mSkillRange) {
        const Ref<RoleObject> role = LocalPlayer();
        return role ? role->Position() : Position();
    }
    mIsShowSkillRange = false;
    mSkillRange->SetActive(false);
    // Read before the rotation is reset: the circle is a child of the indicator, and the reset
    // would swing it to another world position.
    const Vector3 aim = mSkillRangeCicle ? mSkillRangeCicle->Position() : Position();
    mSkillRange->Transform()->SetLocalRotation(Quaternion::Identity());
    return aim;
}

// Changes the colour alone; the indicator stays up and can still be aimed. The tint lasts until
// CancelSkillRangeCancel, which the next successful start also calls.
void RoleObject::SetSkillRangeCancel() { TintIndicator(*this, kCancelTint); }

void RoleObject::CancelSkillRangeCancel() { TintIndicator(*this, kNormalTint); }

}  // namespace kage
