// The partner skill panel, for the units, which show it as a partner casts: PartnerReleaseSkillPanel
// (screens/combat/partner_release_skill_panel.h) implements it. It is the view that the panel manager holds under its
// name.
#pragma once

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

struct PartnerSkillFeature;

class NO_SCRIPT IPartnerReleaseSkillPanel {
public:
    virtual void InitPanel(Shared<PartnerSkillFeature> feature) = 0;

protected:
    ~IPartnerReleaseSkillPanel() = default;
};

}  // namespace kage
