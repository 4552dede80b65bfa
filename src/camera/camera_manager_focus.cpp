/*
 * Frames an NPC, the player or an arbitrary target with the current camera, and moves units
 * between render layers for such shots. A unit focus first saves the follow's lens pose, then
 * places the camera, switches the culled layers and raises InActAnimation, which makes the
 * per-frame MoveCamera return early so that the pose holds. Ending the focus undoes this: it
 * restores the layers, clears the flag, puts the lens back and turns smoothing on again. The story
 * camera hand-over at the end works the other way, passing a cutscene shot's pose to the follow.
 */
#include "camera/camera_manager.h"
#include "camera/kotrel_blur.h"
#include "common/game_define.h"
#include "config/world/story_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/sequencer/cutscene.h"
#include "game_tools/game_tools.h"
#include "scene/story_play_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Define = GameDefine;

// Path prefix for a child lookup under the cutscene: a row naming its camera "Shot3" is sought as
// "[ CAMERA SHOTS ]/Shot3".
constexpr std::string_view kShotGroup = "[ CAMERA SHOTS ]/";

Ref<SceneTransform> TransformOf(const Ref<IUnitObject>& unit) { return unit ? unit->Transform() : nullptr; }

void PutOnLayer(const Ref<IUnitObject>& unit, std::string_view layerName) {
    if (unit && unit->ModelObject) GameTools::SetLayer(unit->ModelObject->Transform(), Layers::Find(layerName));
}

// Keeps where the follow has the lens as a focus takes it, once: the talk's panel frames its speaker again and again
// while he talks. A camera that a story or an animation holds is not the follow's.
void KeepFollowLens(CameraFollowState& follow, const SceneTransform& camera, bool held) {
    if (held || follow.mLensKeptForFocus) return;
    follow.mLensKeptForFocus = true;
    follow.mLensBeforeFocus = camera.Position();
    follow.mLensTurnBeforeFocus = camera.Rotation();
}

// The follow goes on from where it had the lens, which its probe chose. From the talk's pose, 2.3 m before the speaker
// and so a metre or so before the player who stands at his arm's length, it took that distance for where the lens
// stood and eased out from there over a couple of seconds, unprobed, with his faded body filling the picture and the
// wall of the house behind him beside the lens.
void GiveBackFollowLens(CameraFollowState& follow, const Ref<SceneTransform>& camera) {
    if (!follow.mLensKeptForFocus || !camera) return;
    // Cleared as the pose is used, so ending a focus twice does not throw the lens back to an old
    // place, and the next focus saves a new one.
    follow.mLensKeptForFocus = false;
    camera->SetPosition(follow.mLensBeforeFocus);
    camera->SetRotation(follow.mLensTurnBeforeFocus);
}

}  // namespace

// Returns whether a camera point was used. With one, its local position and forward replace both
// offset and offsetRetate. The caller must have checked that the current camera has a transform.
bool CameraManager::FrameUnit(const Ref<SceneTransform>& unit, Ref<SceneTransform> point, Vector3 offset,
                              Vector3 offsetRetate, bool lookAt) {
    const Ref<SceneTransform> camera = mCurrentCamerTransform();
    // Turned to face the unit before it is placed, since the offset is applied in the camera's own
    // axes. For a unit at the origin facing +z, an offset of (0, 1.5, -2) lands at (0, 1.5, 2),
    // two metres before its face.
    camera->SetRotation(Quaternion::LookRotation(-unit->Forward()));
    if (point) {
        const Vector3 local = point->LocalPosition();
        // The point's z is negated because the camera looks along the point's forward and stands
        // back from the unit: a local (0.2, 1.5, 2) becomes (0.2, 1.5, -2).
        offset = {local.x, local.y, -local.z};
        camera->SetRotation(Quaternion::LookRotation(point->Forward()));
    }
    camera->SetPosition(unit->Position() + camera->Rotation() * offset);
    // Added after the position is set, so these angles turn the lens where it stands and do not
    // swing it round the unit.
    if (!point) camera->SetEulerAngles(camera->EulerAngles() + offsetRetate);
    // Comes last and replaces whatever rotation was set above; it aims at the unit's own position,
    // not at its look-at point.
    if (lookAt) camera->LookAt(unit->Position());
    return static_cast<bool>(point);
}

void CameraManager::ApplyNpcFocus() {
    if (mRole) mRole->mShowTarget = false;
    for (const std::string_view layer : {Define::LayerMask_Talk, Define::LayerMask_Monster, Define::LayerMask_Player,
                                         Define::LayerMask_Hud, Define::LayerMask_Effect}) {
        CameraCullLayer(layer, false);
    }
    // Has to follow the loop, which has just hidden this layer along with the others.
    CameraCullLayer(Define::LayerMask_Talk, true);
    InActAnimation = true;
    SetmSmooth(false);
}

void CameraManager::EndNpcFocus() {
    if (mRole) mRole->mShowTarget = true;
    for (const std::string_view layer : {Define::LayerMask_Talk, Define::LayerMask_Monster, Define::LayerMask_Player,
                                         Define::LayerMask_Hud, Define::LayerMask_Effect}) {
        CameraCullLayer(layer, true);
    }
    // The talk layer is shown only during a focus, so it is hidden again after the loop has turned
    // it on.
    CameraCullLayer(Define::LayerMask_Talk, false);
    InActAnimation = false;
    GiveBackFollowLens(*this, mCurrentCamerTransform());
    SetmSmooth(true);
}

// A configId of 0, or one that finds no unit, ends the current focus instead of starting one.
// Without a current camera nothing changes.
void CameraManager::FocusNPC(int64_t configId, Vector3 offset, Vector3 offsetRetate, bool lookatNpc,
                             bool firstUseCameraPoint) {
    if (!mCurrentCamera || !mCurrentCamerTransform()) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> npc = units && configId != 0 ? units->FindNearestUnitObjectByConfigId(configId) : nullptr;
    const Ref<SceneTransform> place = TransformOf(npc);
    if (!place) return EndNpcFocus();
    // Must come before FrameUnit moves the lens and ApplyNpcFocus raises InActAnimation. With the
    // flag already up, the pose would count as held by something else and would not be saved.
    KeepFollowLens(*this, *mCurrentCamerTransform(), InActAnimation || mIsCameraAnimation);
    FrameUnit(place, firstUseCameraPoint ? npc->TalkCameraPoint : nullptr, offset, offsetRetate, lookatNpc);
    ApplyNpcFocus();
}

// Same start and end rules as FocusNPC, but the lens goes to a given world pose; the NPC only has
// to exist, and supplies the point to look at when lookatNpc is set.
void CameraManager::FocusNPCByWorldPositon(int64_t configId, Vector3 position, Vector3 rotation, bool lookatNpc) {
    if (!mCurrentCamera || !mCurrentCamerTransform()) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> npc = units && configId != 0 ? units->FindNearestUnitObjectByConfigId(configId) : nullptr;
    const Ref<SceneTransform> place = TransformOf(npc);
    if (!place) return EndNpcFocus();
    const Ref<SceneTransform> camera = mCurrentCamerTransform();
    KeepFollowLens(*this, *camera, InActAnimation || mIsCameraAnimation);
    camera->SetPosition(position);
    camera->SetRotation(Quaternion::Euler(rotation));
    if (lookatNpc) camera->LookAt(place->Position());
    ApplyNpcFocus();
}

// Hides the NPC layer and shows the player's, the reverse of what an NPC focus needs. A false
// focus or a missing player takes the ending branch, which therefore tests mRole again. The
// offsets count only when the player has no TalkCameraPoint.
void CameraManager::FocusPlayer(bool focus, Vector3 offset, Vector3 offsetRetate, bool lookatNpc) {
    if (!mCurrentCamera || !mCurrentCamerTransform()) return;
    const Ref<SceneTransform> place = mRole ? mRole->Transform() : nullptr;
    if (!focus || !place) {
        if (mRole) mRole->mShowTarget = true;
        CameraCullLayer(Define::LayerMask_Talk, false);
        for (const std::string_view layer :
             {Define::LayerMask_Npc, Define::LayerMask_Monster, Define::LayerMask_Hud, Define::LayerMask_Effect}) {
            CameraCullLayer(layer, true);
        }
        InActAnimation = false;
        GiveBackFollowLens(*this, mCurrentCamerTransform());
        SetmSmooth(true);
        if (mBlur) mBlur->SetEnabled(false);
        return;
    }
    KeepFollowLens(*this, *mCurrentCamerTransform(), InActAnimation || mIsCameraAnimation);
    FrameUnit(place, mRole->TalkCameraPoint, offset, offsetRetate, lookatNpc);
    mRole->mShowTarget = false;
    CameraCullLayer(Define::LayerMask_Talk, true);
    CameraCullLayer(Define::LayerMask_Npc, false);
    CameraCullLayer(Define::LayerMask_Monster, false);
    CameraCullLayer(Define::LayerMask_Player, true);
    CameraCullLayer(Define::LayerMask_Hud, false);
    CameraCullLayer(Define::LayerMask_Effect, false);
    InActAnimation = true;
    SetmSmooth(false);
}

// The offset is in world axes and does not turn with the target. No layer, saved pose or
// InActAnimation changes here, so there is no focus to end afterwards.
void CameraManager::FocusTarget(Ref<SceneTransform> target, Vector3 offset, Vector3 rotation) {
    const Ref<SceneTransform> camera = mCurrentCamera ? mCurrentCamerTransform() : nullptr;
    if (!camera || !target) return;
    camera->SetPosition(target->Position() + offset);
    camera->SetRotation(Quaternion::Euler(rotation));
}

void CameraManager::SetOneNpcLayer(int64_t configId, std::string layerName) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (configId == 0 || !units) return;
    const Ref<IUnitObject> unit = units->FindUnitObjectByConfigId(configId);
    if (unit && unit->SelfVisible) PutOnLayer(unit, layerName);
}

// An empty script matches every unit. Only NPCs whose model is on the old layer now are moved, so
// units that something else has put on another layer stay there.
void CameraManager::SetAllCanSeeNpcLayer(std::string script, std::string oldLayerName, std::string layerName) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    const int oldLayer = Layers::Find(oldLayerName);
    // A snapshot: moving layers calls no unit code, but the walk should not depend on that.
    const List<Ref<IUnitObject>> all = units->UnitObjects().Values();
    for (const Ref<IUnitObject>& unit : all) {
        if (!unit || (!script.empty() && script != unit->Script()) || !unit->ModelObject) continue;
        if (unit->ModelObject->Layer() == oldLayer && unit.As<NpcObject>()) PutOnLayer(unit, layerName);
    }
}

void CameraManager::SetPlayerLayer(std::string layerName) { PutOnLayer(mRole, layerName); }

// The stored turn is multiplied onto the camera rotation while the player hangs (LookAtTarget);
// the identity leaves that rotation as it is.
void CameraManager::UpSideDown(bool val) { mCurrUsSideDownQuat = val ? mUpSideDownQuat : Quaternion::Identity(); }

void CameraManager::SynchronousCGCamera(int storyID) {
    const Shared<StoryItem> row = StoryData::GetStoryItem(storyID);
    if (!row || !row->needSynchronous) return;
    const Ref<StoryPlayManager> stories = StoryPlayManager::Instance();
    const Ref<Cutscene> cutscene = stories ? stories->GetCurrCutScene() : nullptr;
    if (!mCurrentCamera || !cutscene) return;
    const Ref<SceneTransform> shot = cutscene->Transform()->Find(std::string(kShotGroup) + row->cgCameraName);
    if (!shot || !shot->Object()->GetComponent<Camera>()) return;
    mCurrentCamerTransform()->SetPosition(shot->Position());
    // The shot's rotation goes into the follow's own heading, not onto the transform, so that the
    // follow carries on from the way the cutscene looked. Clearing InActAnimation below lets it
    // run again.
    mCameraQuaternion = shot->Rotation();
    InActAnimation = false;
}

}  // namespace kage
