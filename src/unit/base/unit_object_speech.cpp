// Speech bubbles and emoji over a unit: each request goes to the plate kind that the unit carries, and a timed bubble
// closes itself on the unit's tick.
#include <string>
#include <string_view>

#include "config/core/text_data.h"
#include "engine/core/time.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_boss.h"
#include "ui/hud/hud_monster.h"
#include "ui/hud/hud_npc.h"
#include "ui/hud/hud_role.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/npc/npc_rules.h"

namespace kage {
namespace {

// NPC scripts whose bubble stands on a monster or boss plate.
bool SpeaksOnFightPlate(const std::string& script, int npcType) {
    // NormalNpc is the one script whose answer depends on npcType; the kinds below count whatever
    // their type.
    if (script == "NormalNpc") return npcType != NORMAL_NPC_TYPE::NPC_TYPE_VISION;
    for (const std::string_view kind : {"SkillNpc", "BonfireAffectNpc", "ShadowNpc", "SpecialNpc"}) {
        if (script == kind) return true;
    }
    return false;
}

}  // namespace

void IUnitObject::ShowSpeakUI(bool show, std::string content, float duringtime) {
    // The wish is recorded even when there is no plate to show it on.
    mShowSpeakUI = show;
    if (!HudComponent) return;
    HUD* const plate = HudComponent.Get();
    // Roles and players are tested before DataObject, so their bubbles do not depend on it. Other
    // units without one leave here, before a count-down can start.
    if (UnitKinds::IsRole(*this) || UnitKinds::IsPlayer(*this)) {
        if (auto* role = DynamicCast<HUDRole>(plate)) role->ShowSpeakUI(show, std::move(content));
    } else if (!DataObject) {
        return;
    } else if (plate->Type() == HUDManager::NPC) {
        // The plate's own type is asked before the script, so a unit with an NPC plate speaks
        // there even if its script is listed in SpeaksOnFightPlate.
        if (auto* npc = DynamicCast<HUDNpc>(plate)) npc->ShowSpeakUI(show, std::move(content));
    } else if (SpeaksOnFightPlate(ScriptText(), NpcType)) {
        // The same scripts can carry either plate, so the cast decides. If neither fits, no bubble
        // shows, but the count-down below can still start.
        if (auto* monster = DynamicCast<HUDMonster>(plate)) {
            monster->ShowSpeakUI(show, std::move(content));
        } else if (auto* boss = DynamicCast<HUDBoss>(plate)) {
            boss->ShowSpeakUI(show, std::move(content));
        }
    } else if (ScriptText() == "GuideNpc") {
        if (auto* role = DynamicCast<HUDRole>(plate)) role->ShowSpeakUI(show, std::move(content));
    }
    // Hiding leaves a running count-down alone; when it ends it hides whatever bubble shows then.
    if (duringtime > 0 && show) {
        // A new timed bubble replaces the time left instead of adding to it: 3 seconds asked with
        // 1 left gives 3. A duration of 0 or less starts no count-down, nor does it stop a running
        // one.
        mStartCloseSpeakUI = true;
        mShowSpeakLeftTime = duringtime;
    }
}

void IUnitObject::OnShowSpeakUITimer() {
    if (!mStartCloseSpeakUI) return;
    // With 0.05 s left and ticks of 0.02 s, the time goes 0.03, 0.01, -0.01, and the third tick
    // hides the bubble. Exactly 0 waits one more tick.
    mShowSpeakLeftTime -= Time::Delta();
    if (mShowSpeakLeftTime < 0) {
        // ShowSpeakUI does not clear this flag when hiding, so without this line the bubble would
        // be hidden again on each later tick.
        mStartCloseSpeakUI = false;
        ShowSpeakUI(false, "", -1);
    }
}

void IUnitObject::SetSpeak(int id) {
    const Shared<TalkContentData> row = TextData::GetTalkContentData(id);
    // LastTime becomes the duration, so a row with 0 there stays up until something hides it. An
    // unknown id changes nothing.
    if (row) ShowSpeakUI(true, row->GetText(), row->LastTime);
}

void IUnitObject::CurrentSpeakUI(std::string tx) {
    if (HudComponent) HudComponent->CurrentSpeakUI(std::move(tx));
}

void IUnitObject::ShowEmoji(bool show, std::string content) {
    if (!HudComponent) return;
    HUD* const plate = HudComponent.Get();
    // IsPlayer is not asked here, unlike in ShowSpeakUI, so a unit that is neither a role nor an
    // NPC shows no emoji.
    if (UnitKinds::IsRole(*this)) {
        if (auto* role = DynamicCast<HUDRole>(plate)) role->ShowEmoji(show, std::move(content));
    } else if (UnitKinds::IsNpc(*this) && DataObject) {
        if (ScriptText() == "NormalNpc") {
            // NormalNpc goes to the monster plate whatever its NpcType, with no fallback to a boss
            // or NPC plate.
            if (auto* monster = DynamicCast<HUDMonster>(plate)) monster->ShowEmoji(show, std::move(content));
        } else if (auto* npc = DynamicCast<HUDNpc>(plate)) {
            npc->ShowEmoji(show, std::move(content));
        }
    }
}

void IUnitObject::ChangeAdversaryIma() {
    if (!UnitKinds::IsPlayer(*this) || !HudComponent) return;
    if (auto* role = DynamicCast<HUDRole>(HudComponent.Get())) role->ChangeAdversaryIma();
}

void IUnitObject::RemoveAdversatyIma() {
    if (!UnitKinds::IsPlayer(*this) || !HudComponent) return;
    if (auto* role = DynamicCast<HUDRole>(HudComponent.Get())) role->RemoveAdversaryIma();
}

}  // namespace kage
