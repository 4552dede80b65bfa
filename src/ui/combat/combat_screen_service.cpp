/*
 * Answers questions about the combat screen by forwarding them to the live JoyStickPanel. A caller
 * takes a handle from FindScreen and passes it back to the readers, which cast it again on each
 * call and keep nothing between calls. The fast-run flag is static, so it needs no handle, and
 * ClearBuffs looks the panel up for itself.
 */
#include "ui/combat/combat_screen_service.h"

#include "app/core/services/combat_screen.h"
#include "ui/combat/joy_stick_panel.h"
#include "ui/combat/partner_release_skill_panel.h"
#include "ui/view/gui_manager.h"

namespace kage {
namespace {

class CombatScreenPanelCalls final : public CombatScreenService {
public:
    Ref<IView> FindScreen() const override {
        const Ref<GUIManager> gui = GUIManager::Instance();
        const Ref<IView> view = gui ? gui->GetView("JoyStickPanel") : nullptr;
        // A view that is not a JoyStickPanel comes back as null, so callers must test the handle
        // before using the readers.
        return view ? Ref<IView>(view.As<JoyStickPanel>()) : nullptr;
    }
    Map<int, int64_t> SkillIds(Ref<IView> screen) const override { return Screen(screen)->mSkillIds; }
    bool IsBannedPartnerSkill(Ref<IView> screen, int64_t skillId) const override {
        const Ref<JoyStickPanel> joy = Screen(screen);
        // Each ban flag covers only its own id: with mBanPartner1 set and mBanPartner2 clear, a
        // match on mFormatSkillId2 alone returns false.
        if (joy->mBanPartner1 && skillId == joy->mFormatSkillId1) return true;
        return joy->mBanPartner2 && skillId == joy->mFormatSkillId2;
    }
    bool CheckIsLock(Ref<IView> screen, int slot) const override { return Screen(screen)->CheckIsLock(slot); }
    bool CheckSkillInCD(Ref<IView> screen, int slot) const override { return Screen(screen)->CheckSkillInCD(slot); }
    int GetSkillLevel(Ref<IView> screen, int64_t skillId) const override {
        return Screen(screen)->GetSkillLevel(skillId);
    }

    bool PressedFastRunBtn() const override { return JoyStickPanel::sPressedFastRunBtn; }

    bool InitPartnerPanel(Ref<IView> view, Shared<PartnerSkillFeature> feature) override {
        const Ref<PartnerReleaseSkillPanel> panel = view.As<PartnerReleaseSkillPanel>();
        // Tested before the move, so a view of another type gets false and no banner.
        if (!panel) return false;
        panel->InitPanel(std::move(feature));
        return true;
    }

    void ClearBuffs() override {
        if (const Ref<GUIManager> gui = GUIManager::Instance()) {
            // Unlike the readers, this does nothing when the panel is absent.
            if (const auto screen = gui->GetView("JoyStickPanel").As<JoyStickPanel>()) screen->OnDisConnectBuffClear();
        }
    }

private:
    // Empty once the screen is gone, so that `->` on it throws.
    static Ref<JoyStickPanel> Screen(Ref<IView> screen) { return screen.As<JoyStickPanel>(); }
};

}  // namespace

CombatScreenService& CombatScreenPanels() {
    static CombatScreenPanelCalls calls;
    return calls;
}

}  // namespace kage
