/*
 * Turns the clip events of a partner-skill model into effects and camera cues. The sender is read
 * from the carrying effect by FindSender and kept in mUnitObject; SenderIsLocalPlayer only
 * compares that stored unit, so an event that needs a current answer calls FindSender first. The
 * zoom events and the effect at the model's own transform depend on no sender.
 */
#include "unit/anim/partner_skill_reciever_component.h"

#include "base/any.h"
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "net/model/game_scene_obj.h"
#include "scene/story_play_manager.h"
#include "unit/anim/clip_event_rules.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Without a preferences manager the camera animations count as off.
bool CameraAnimationsOn() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->GameOptions_CameraAnimation();
}

}  // namespace

void PartnerSkillRecieverComponent::OnCreated() { mTransform = Transform(); }

// Climbs from the model to its parent and on to the carrier, where the effect sits. A missing
// level or effect empties mUnitObject, so an earlier sender is not kept by mistake.
Ref<IUnitObject> PartnerSkillRecieverComponent::FindSender() {
    const Ref<SceneTransform> parent = mTransform ? mTransform->Parent() : nullptr;
    const Ref<SceneTransform> carrier = parent ? parent->Parent() : nullptr;
    const Ref<ISkillEffect> effect = carrier ? carrier->Object()->GetComponent<ISkillEffect>() : nullptr;
    mUnitObject = effect ? effect->Sender() : nullptr;
    return mUnitObject;
}

bool PartnerSkillRecieverComponent::SenderIsLocalPlayer() {
    const Ref<RoleObject> role = LocalPlayer();
    return role && mUnitObject && mUnitObject.Get() == static_cast<IUnitObject*>(role.Get());
}

void PartnerSkillRecieverComponent::OnAnimatorEffect(int effectID) {
    const Ref<IUnitObject> sender = FindSender();
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (sender && effects) effects->PlayEffect(sender, effectID, 0, nullptr, 0);
}

void PartnerSkillRecieverComponent::OnAnimatorTransEffect(int effectID) {
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->PlayEffect(effectID, mTransform, false);
}

void PartnerSkillRecieverComponent::OnTransCameraAnimationStartEvent(std::string param) {
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!role || !camera) return;
    FindSender();
    if (!SenderIsLocalPlayer() || !CameraAnimationsOn()) return;
    // With PKModel at 1 the PVP skill camera is tried first. Only when it answers true does it
    // replace the animation; otherwise the event goes on as usual.
    if (role->DataObject && role->DataObject->QueryPropInt("PKModel") == 1 && camera->SetPvpSkillCamera()) return;
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    // A cutscene that is playing keeps the camera to itself.
    if (story && story->PlayCGing) return;
    camera->StartTransCameraAnimation(std::move(param), mTransform);
}

void PartnerSkillRecieverComponent::OnBlackCameraColor(std::string param) {
    if (!LocalPlayer()) return;
    FindSender();
    if (!SenderIsLocalPlayer()) return;
    // Exactly this event's four numbers are wanted: "10,20,30,255" reaches ShowPreview as 10, 20,
    // 30, 255, while a text that does not parse is logged and dropped. The camera-animation option
    // has no say here.
    const std::optional<List<int>> fields = ParseClipInts(param, 4);
    if (!fields) {
        LogManager::LogWarning("OnBlackCameraColor ignores the text \"", param, "\"");
        return;
    }
    // Unlike the unit's own black fade, the partner's clips give the end value itself.
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->ShowPreview((*fields)[0], (*fields)[1], (*fields)[2], (*fields)[3]);
}

// Makes no lookup of its own: it goes by the sender that an earlier event or SetUnitObject stored.
void PartnerSkillRecieverComponent::PartnerPlayUIEffect(std::string partnerId) {
    if (!SenderIsLocalPlayer() || !CameraAnimationsOn()) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::PartnerSkillPlayUIEffect, Any::Of(std::move(partnerId)));
}

void PartnerSkillRecieverComponent::OnStartCameraZoomOutEvent() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera) return;
    camera->SetCameraAct(CameraAction_Boss);
    camera->SetCameraHeadTop();
}

void PartnerSkillRecieverComponent::OnEndCameraZoomOutEvent() {
    if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->ResetCamera();
}

}  // namespace kage
