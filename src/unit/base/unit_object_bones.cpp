// The head, hand and spine points of a unit's model, found on first use and kept. A miss is not kept, so a point that
// a model gains later is still found.
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// The paths come in pairs, and FindEither tries the short one before the long one.
constexpr std::string_view kSittingHeadShort = "Bip001 Head/Headpoint";
constexpr std::string_view kSittingHeadLong =
    "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head/Headpoint";
// Has no long form; GetHeadPosition looks it up directly, for a unit that is not sitting.
constexpr std::string_view kHeadPoint = "Headpoint";
constexpr std::string_view kCarryShort = "Bip001 R Hand/CarryPoint";
constexpr std::string_view kCarryLong =
    "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Spine3/Bip001 R Clavicle/"
    "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/CarryPoint";
constexpr std::string_view kLiftShort = "Bip001 R Hand/LiftPoint";
constexpr std::string_view kLiftLong =
    "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Spine3/Bip001 R Clavicle/"
    "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/LiftPoint";
constexpr std::string_view kEmbraceShort = "Bip001 Spine";
constexpr std::string_view kEmbraceLong = "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine";

// Gives none without a model, so the getters below may be called before one is instantiated.
Ref<SceneTransform> FindEither(const Ref<SceneObject>& model, std::string_view shortPath, std::string_view longPath) {
    if (!model) return nullptr;
    const Ref<SceneTransform> root = model->Transform();
    if (Ref<SceneTransform> found = root->Find(shortPath)) return found;
    return root->Find(longPath);
}

// `point` is the unit's own field, so a hit is written back and later calls skip the search. The
// model and the paths matter only while the field is empty.
Ref<SceneTransform> Cached(Ref<SceneTransform>& point, const Ref<SceneObject>& model, std::string_view shortPath,
                           std::string_view longPath) {
    if (!point) point = FindEither(model, shortPath, longPath);
    return point;
}

}  // namespace

// Sitting and standing use separate fields, so a change of posture never overwrites the other
// point. A missing point gives the zero vector, which a caller cannot tell from a real position at
// the origin.
Vector3 IUnitObject::GetHeadPosition() {
    if (mSitDownState) {
        const Ref<SceneTransform> head = Cached(ModelHeadPoint, ModelObject, kSittingHeadShort, kSittingHeadLong);
        return head ? head->Position() : Vector3{};
    }
    if (!HeadPoint && ModelObject) HeadPoint = ModelObject->Transform()->Find(kHeadPoint);
    return HeadPoint ? HeadPoint->Position() : Vector3{};
}

// ShowCarryPose compares this point with the bone that a carried box is attached to, and attaches
// the box again when they differ.
Ref<SceneTransform> IUnitObject::GetRightHindPos() { return Cached(CarryPoint, ModelObject, kCarryShort, kCarryLong); }

// The same as GetRightHindPos, for a lifted NPC.
Ref<SceneTransform> IUnitObject::GetLiftHindPos() { return Cached(LiftPoint, ModelObject, kLiftShort, kLiftLong); }

Ref<SceneTransform> IUnitObject::GetEmbraceHindPos() {
    return Cached(EmbracePoint, ModelObject, kEmbraceShort, kEmbraceLong);
}

}  // namespace kage
