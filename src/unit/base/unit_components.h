// The per-unit components, each none until its adder runs. Those on the model stay on it, disabled, when the model goes
// back to the model pool; mover, flyer and hanger live on the holder and are removed at teardown.
#pragma once

#include "base/ref.h"

namespace kage {

class AnimatorComponent;
class ArrowAIMComponent;
class AttachmentComponent;
class AutoFightComponent;
class BuffComponent;
class FightComponent;
class FlyComponent;
class FSMComponent;
class HangComponent;
class HUD;
class LiveComponent;
class MoveComponent;
class ScriptAnimCompnent;
class SkillComponent;
class WeaponComponent;

struct UnitComponents {
    Ref<kage::AnimatorComponent> AnimatorComponent;
    Ref<kage::FightComponent> FightComponent;
    Ref<kage::SkillComponent> SkillComponent;
    Ref<kage::BuffComponent> BuffComponent;
    Ref<kage::AutoFightComponent> AutoFightComponent;
    Ref<kage::MoveComponent> MoveComponent;
    Ref<kage::FlyComponent> FlyComponent;
    Ref<kage::FSMComponent> FSMComponent;
    Ref<kage::HangComponent> HangComponent;
    // Taken from the display pool by the kind's AddHud and given back by its FreeHUD.
    Ref<HUD> HudComponent;
    Ref<kage::ScriptAnimCompnent> ScriptAnimCompnent;
    Ref<kage::AttachmentComponent> AttachmentComponent;
    Ref<kage::ArrowAIMComponent> ArrowAIMComponent;
    Ref<kage::WeaponComponent> WeaponComponent;
    Ref<kage::LiveComponent> LiveComponent;
};

}  // namespace kage
