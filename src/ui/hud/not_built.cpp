/*
 * Defines HUD methods whose bodies consist of the NOT_BUILT() marker, with a return value added
 * where the signature demands one. None of them reads its arguments or changes a plate itself.
 */
#include "base/not_built.h"

#include "ui/hud/hud_anim_base.h"
#include "ui/hud/hud_anim_manager.h"
#include "ui/hud/hud_boss.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_monster.h"

namespace kage {

void HUDManager::ShowBloodNumber(bool, Ref<SceneTransform>, int64_t, int) { NOT_BUILT(); }

void HUDManager::ShowHUDEffect(bool, Ref<SceneTransform>, std::string) { NOT_BUILT(); }

void HUDMonster::ShowSpeakUI(bool, std::string) { NOT_BUILT(); }

void HUDBoss::ShowSpeakUI(bool, std::string) { NOT_BUILT(); }

HUDAnimManager& HUDAnimManager::Instance() {
    NOT_BUILT();
    // The return type is a reference, so an object must exist behind it; it is made the first time
    // control gets here and shared by later calls.
    static HUDAnimManager instance;
    return instance;
}

Shared<HUDAnimBase> HUDAnimManager::AddAnimate(Shared<HUDAnimBase> hAnima) {
    NOT_BUILT();
    // Hands back the caller's own pointer; the animation is not stored here.
    return hAnima;
}

void HUDAnimManager::RemoveAnimate(Shared<HUDAnimBase>) { NOT_BUILT(); }

void HUDAnimManager::Update() { NOT_BUILT(); }

void HUDAnimManager::Clear() { NOT_BUILT(); }

void HUDAnimBase::UnInit() { NOT_BUILT(); }

void HUDAnimBase::Start() { NOT_BUILT(); }

void HUDAnimBase::Stop() { NOT_BUILT(); }

void HUDAnimBase::OnUpdate() { NOT_BUILT(); }

void QueueMoveAnim::Clear() { NOT_BUILT(); }

void QueueAdderAnim::Clear() { NOT_BUILT(); }

void HUDMonster::SetName() { NOT_BUILT(); }

void HUDMonster::CarrierName(bool) { NOT_BUILT(); }

}  // namespace kage
