// The banner that shows the partner skill the local player has just cast.
#pragma once

#include "base/shared.h"
#include "ui/view/i_view.h"

namespace kage {

struct PartnerSkillFeature;

class PartnerReleaseSkillPanel : public IView {
public:
    // Shows the banner of the feature row.
    void InitPanel(Shared<PartnerSkillFeature> feature);
};

}  // namespace kage
