/*
 * Gives the loaded model its skill, fight and move components, then turns the camera to it if
 * MasterRole() holds and a camera manager exists.
 */
#include "unit/npc/partner_npc_object.h"

#include "camera/camera_manager.h"

namespace kage {

void PartnerNpcObject::CreateObject() { NpcObject::CreateObject(); }

void PartnerNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    AddSkillBase();
    AddFightBase();
    AddMoveBase();
    if (!MasterRole()) return;
    if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->CameraForwardFocusTarget(this);
}

}  // namespace kage
