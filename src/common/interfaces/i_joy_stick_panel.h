// The combat screen, for the tiers below its own: JoyStickPanel (screens/combat/joy_stick_panel.h) implements it. It is
// the view that the panel manager holds as "JoyStickPanel" (IGUIManager::ViewAs); what auto-battle reads of its slots,
// what the move stick asks of it, and the buffs that the session clears from it as the connection is broken.
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/map.h"

namespace kage {

class NO_SCRIPT IJoyStickPanel {
public:
    // The slots' skill ids by slot, a copy.
    virtual Map<int, int64_t> SlotSkillIds() const = 0;
    // The skill is a partner skill of slot 6 or 7 that this scene bans.
    virtual bool IsBannedPartnerSkill(int64_t skillId) const = 0;
    virtual bool CheckIsLock(int index) const = 0;
    virtual bool CheckSkillInCD(int index) const = 0;
    virtual int GetSkillLevel(int64_t skillId) const = 0;
    // Its sPressedFastRunBtn: the fast-run button was pressed since the stick was last pressed or released.
    virtual bool PressedFastRunBtn() const = 0;
    virtual void OnDisConnectBuffClear() = 0;

protected:
    ~IJoyStickPanel() = default;
};

}  // namespace kage
