// The combat screen's panels (ui/combat), for the tiers below: what auto-battle reads of the combat screen's slots,
// what the move stick asks of it, the partner skill panel that a partner's cast shows, and the buffs that the session
// clears from it as the connection is broken. ui/combat implements it (ui/combat/combat_screen_service.h).
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/map.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class IView;
struct PartnerSkillFeature;

class NO_SCRIPT CombatScreenService {
public:
    // The compiled combat screen that the panel manager holds as "JoyStickPanel"; none without a panel manager, or
    // when the view of that name is no combat screen.
    virtual Ref<IView> FindScreen() const = 0;
    // Of a screen that FindScreen gave: each throws NullReference once it is gone.
    // The slots' skill ids by slot, a copy.
    virtual Map<int, int64_t> SkillIds(Ref<IView> screen) const = 0;
    // The skill is a partner skill of slot 6 or 7 that this scene bans.
    virtual bool IsBannedPartnerSkill(Ref<IView> screen, int64_t skillId) const = 0;
    virtual bool CheckIsLock(Ref<IView> screen, int slot) const = 0;
    virtual bool CheckSkillInCD(Ref<IView> screen, int slot) const = 0;
    virtual int GetSkillLevel(Ref<IView> screen, int64_t skillId) const = 0;

    // JoyStickPanel::sPressedFastRunBtn: the fast-run button was pressed since the stick was last pressed or released.
    virtual bool PressedFastRunBtn() const = 0;

    // Shows the partner's skill on `view` if it is the partner skill panel; false if it is not.
    virtual bool InitPartnerPanel(Ref<IView> view, Shared<PartnerSkillFeature> feature) = 0;

    // On the open "JoyStickPanel", when it is the combat screen's; nothing without one or without a panel manager.
    virtual void ClearBuffs() = 0;

protected:
    ~CombatScreenService() = default;
};

}  // namespace kage
