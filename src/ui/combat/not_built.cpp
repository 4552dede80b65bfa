#include "base/not_built.h"

#include "ui/combat/joy_stick_panel.h"
#include "ui/combat/partner_release_skill_panel.h"

namespace kage {

void JoyStickPanel::OnDisConnectBuffClear() { NOT_BUILT(); }

void PartnerReleaseSkillPanel::InitPanel(Shared<PartnerSkillFeature>) { NOT_BUILT(); }

}  // namespace kage
