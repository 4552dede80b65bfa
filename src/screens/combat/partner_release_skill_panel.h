// Shows the portrait of a partner skill, a picture of its feature name in the player's language, for the row's show
// time when the local player releases it. The view stays open once made; only its picture comes and goes.
#pragma once

#include <string>

#include "base/ref.h"
#include "base/shared.h"
#include "common/interfaces/i_partner_release_skill_panel.h"
#include "ui/view/i_view.h"

namespace kage {

class GUIImageLoader;
class Image;
struct PartnerSkillFeature;

class PartnerReleaseSkillPanel : public IView, public IPartnerReleaseSkillPanel {
public:
    // The name of the view and of the data its opener leaves for it: a 64-bit skill id.
    static constexpr std::string_view kViewName = "PartnerReleaseSkillPanel";

    void OnPreView() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Shows the row's portrait and starts its timer, on real time. The same skill again keeps the timer that runs.
    void InitPanel(Shared<PartnerSkillFeature> feature) override;
    // Hides the portrait and drops the latest timer.
    void ClosePanel();

    Ref<Image> mIconImage;
    Ref<GUIImageLoader> mIconImageLoader;
    std::string timeKey = "PartnerReleaseSkillPanelKey";
    // The key of the timer started last.
    std::string curTimeKey;

private:
    // A timer that an other skill's portrait has overtaken leaves that portrait alone.
    void OnShowTimeOver(const Any& key);
};

}  // namespace kage
