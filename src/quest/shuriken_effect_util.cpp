/*
 * Each enabling sets a new deadline, so an effect that is shown again gets its full time: enabled
 * at 10 with 2 seconds, it hides itself on the first frame after 12.
 */
#include "quest/shuriken_effect_util.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "quest/balloon_oper.h"

namespace kage {

Ref<BalloonOper> ShurikenEffectUtil::GetParent() {
    if (!m_Parent) m_Parent = Object()->GetComponentInParent<BalloonOper>();
    return m_Parent;
}

void ShurikenEffectUtil::OnEnabled() { m_EndTime = static_cast<float>(Time::Now()) + m_DisalbeTime; }

void ShurikenEffectUtil::OnFrame() {
    if (Time::Now() > m_EndTime) Object()->SetActive(false);
}

void ShurikenEffectUtil::OnDisabled() {
    if (const Ref<BalloonOper> balloon = GetParent()) balloon->ChangeStatue();
}

}  // namespace kage
