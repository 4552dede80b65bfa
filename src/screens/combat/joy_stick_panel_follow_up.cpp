/*
 * Shows and hides the follow-up prompts on the first four skill slots and releases the offered
 * skill when a prompt is clicked. SetSkillHigh shows a prompt and starts its timeout; ClickHigh
 * uses up the offer kept under the slot's base skill.
 */
#include "combat/client_battle_manager.h"
#include "engine/canvas/image.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Game seconds a follow-up prompt stays up.
constexpr float kPromptSeconds = 3;
constexpr int kPromptSlots = 4;

}  // namespace

Ref<SceneTransform> JoyStickPanel::GetSkillHigh(int64_t skillId) const {
    const int slot = GetIndexBySkillId(skillId);
    if (slot < 0 || slot >= kPromptSlots) return nullptr;
    const Ref<SceneTransform> root = SlotRootTransform(slot);
    return root ? root->Find("High") : nullptr;
}

void JoyStickPanel::SetSkillHigh(int64_t skillId) {
    const Ref<SceneTransform> prompt = GetSkillHigh(skillId);
    if (!prompt) return;
    prompt->Object()->SetActive(true);
    const int slot = GetIndexBySkillId(skillId);
    // The second showing of a slot raises the count from 1 to 2, so the first routine wakes, sees
    // 2 and leaves the prompt up.
    DelayHideHigh(prompt, slot, ++mHighShows[slot]);
}

Routine JoyStickPanel::DelayHideHigh(Ref<SceneTransform> prompt, int slot, int shown) {
    co_await Seconds{kPromptSeconds};
    // A newer offer restarted this prompt's time; its own routine hides it.
    if (slot >= 0 && slot < kPromptSlots && mHighShows[slot] != shown) co_return;
    if (prompt) prompt->Object()->SetActive(false);
}

// Also withdraws the offer itself, so a later ClickHigh for this skill does nothing.
void JoyStickPanel::HideSkillHigh(int64_t skillId) {
    if (const Ref<SceneTransform> prompt = GetSkillHigh(skillId)) prompt->Object()->SetActive(false);
    mMutiSkillId.Remove(skillId);
}

void JoyStickPanel::ClickHigh(int slot) {
    const int64_t base = mSkillIds.Get(slot, 0);
    if (!mMutiSkillId.Contains(base)) return;
    const int64_t followUp = mMutiSkillId.Get(base);
    // Each offer keeps the target it named.
    const ObjID target = mMutiTargets.Get(base, mMutiIdent);
    // Must follow the read of followUp, because this call erases that entry.
    HideSkillHigh(base);
    mMutiTargets.Remove(base);
    const Ref<RoleObject> role = GetRole();
    const Shared<ClientBattleManager> battle = ClientBattleManager::Instance();
    if (role && battle) battle->ReleaseSkill(role, followUp, target);
}

void JoyStickPanel::OnClickHigh1(Ref<SceneObject>) { ClickHigh(0); }
void JoyStickPanel::OnClickHigh2(Ref<SceneObject>) { ClickHigh(1); }
void JoyStickPanel::OnClickHigh3(Ref<SceneObject>) { ClickHigh(2); }
void JoyStickPanel::OnClickHigh4(Ref<SceneObject>) { ClickHigh(3); }

}  // namespace kage
