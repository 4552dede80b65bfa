/*
 * Shows one picture for a limited time. OnShow takes the skill id left for the view, looks up its
 * row and hands it to InitPanel, which loads the picture and starts a timer under a key made from
 * the skill id. When the timer ends, OnShowTimeOver closes the panel if that key is still the
 * current one.
 */
#include "screens/combat/partner_release_skill_panel.h"

#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/social/partner_data.h"
#include "engine/canvas/image.h"
#include "resources/resources_define.h"
#include "ui/widgets/gui_image_loader.h"

namespace kage {

namespace {

constexpr std::string_view kIconPath = "content/LC/Frame/IconImage";

}  // namespace

void PartnerReleaseSkillPanel::OnPreView() {
    IView::OnPreView();
    mIconImage = GetChildImage(kIconPath);
    mIconImageLoader = GetChild<GUIImageLoader>(kIconPath);
}

void PartnerReleaseSkillPanel::OnShow() {
    IView::OnShow();
    const Any data = GetUIData(kViewName);
    // Read once: a later show must not bring the old portrait back.
    ClearUIData(kViewName);
    // Nothing left by an opener, or data of another type, ends here with no picture loaded and no
    // timer started.
    if (!data.Is<int64_t>()) return;
    if (const Shared<PartnerSkillFeature> feature = PartnerData::GetPatnerFeatureData(data.As<int64_t>()))
        InitPanel(feature);
}

void PartnerReleaseSkillPanel::OnHide() {
    IView::OnHide();
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(curTimeKey);
}

void PartnerReleaseSkillPanel::OnUpdate() { IView::OnUpdate(); }

void PartnerReleaseSkillPanel::OnDestroy() { IView::OnDestroy(); }

void PartnerReleaseSkillPanel::InitPanel(Shared<PartnerSkillFeature> feature) {
    if (!feature || !mIconImage) return;
    if (!mIconImage->Object()->ActiveSelf()) mIconImage->Object()->SetActive(true);
    if (mIconImageLoader) {
        std::string language = "en";
        if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance()) language = prefs->SelectLanguage();
        // The callback holds its own reference to the image and not to the panel, so it uses no
        // panel member if loading ends late.
        const Ref<Image> image = mIconImage;
        mIconImageLoader->SetImagePath(ResourcesDefine::mPartnerNamePath + language + "/" + feature->featureName,
                                       [image] {
                                           // Has to wait for the load, since the native size is
                                           // that of the new picture.
                                           if (image) image->SetNativeSize();
                                       });
    }
    // Skill 7 gives "PartnerReleaseSkillPanelKey7". Replacing the key does not remove the timer of
    // an earlier skill; its key simply no longer matches when it ends.
    curTimeKey = timeKey + std::to_string(feature->skillId);
    if (const Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddLuaOnceTimer(curTimeKey, feature->showTime, {this, &PartnerReleaseSkillPanel::OnShowTimeOver},
                                Any(curTimeKey));
}

void PartnerReleaseSkillPanel::ClosePanel() {
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(curTimeKey);
    if (mIconImage) mIconImage->Object()->SetActive(false);
}

void PartnerReleaseSkillPanel::OnShowTimeOver(const Any& key) {
    if (key.Is<std::string>() && key.As<std::string>() == curTimeKey) ClosePanel();
}

}  // namespace kage
