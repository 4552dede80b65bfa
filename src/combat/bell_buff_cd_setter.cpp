#include "combat/bell_buff_cd_setter.h"

#include <algorithm>

#include "combat/buff.h"
#include "combat/buff_component.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "fx/nc_visible.h"
#include "fx/skill_effect.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kDelaySet = "DelaySet";
// The effect's unit is set just after the instance is enabled.
constexpr float kDelaySeconds = 0.1f;

}  // namespace

void TS_BellBuffCDSetter::OnCreated() {
    mAnim = Object()->GetComponentInChildren<Animator>(true);
    mcvs = Object()->GetComponentsInChildren<NcVisible>(true);
    ps = Object()->GetComponentInChildren<ParticleSystem>(true);
}

void TS_BellBuffCDSetter::OnEnabled() { Invoke(std::string(kDelaySet), kDelaySeconds); }

// The effect goes back to its pool disabled; a sync left pending would act on its next use.
void TS_BellBuffCDSetter::OnDisabled() { CancelInvoke(kDelaySet); }

void TS_BellBuffCDSetter::DelaySet() {
    const Ref<ISkillEffect> effect = Object()->GetComponentInParent<ISkillEffect>();
    if (!effect) return;
    const Ref<IUnitObject> unit = effect->Sender();
    if (!unit || !unit->BuffComponent) return;
    const Shared<List<Shared<IBuff>>> buffs = unit->BuffComponent->GetAllBuffList();
    if (!buffs || buffs->IsEmpty()) return;
    // The buff that shows this effect, when one does; a unit may carry several.
    Shared<IBuff> buff = (*buffs)[0];
    const Ref<SceneObject> shown = effect->Object();
    for (const Shared<IBuff>& each : *buffs) {
        if (each->BuffGo && each->BuffGo->Contains(shown)) {
            buff = each;
            break;
        }
    }
    const float left = buff->ExcuteTime;
    if (left <= 0) return;
    if (ps) ps->main.startDelay = left;
    for (const Ref<NcVisible>& hider : mcvs) {
        if (hider) hider->ResetInvoke(left);
    }
    // More time left than the animation holds starts it from the beginning.
    if (mAnim) mAnim->Update(std::max(0.0f, MAX_CD_TIME - left));
}

}  // namespace kage
