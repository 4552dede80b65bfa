/*
 * Drives the cooldown display on the skill buttons. A cooldown event names a type, which is
 * resolved to skills and then to button slots; each skill gets one widget, kept in mCDDic and
 * reused. CheckCD advances the running widgets, and when a count ends OnCoolEnd flashes the button
 * and a timer hides the flash again. Widgets out of use are parked under mCDCache instead of being
 * destroyed. The charge count and refill fill of skill 6 run beside this with a fill of their own.
 */
#include <string>

#include "combat/buff_component.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_rows.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "fx/ui_effect_manager.h"
#include "scene/story_play_manager.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/joy_stick_panel.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// The cooldown type of the combo, which no button shows.
constexpr int64_t kComboCoolDownType = 1;
// Slots 0 to 4 share the all-skill cooldown; the roll does not.
constexpr int kAllSkillSlots = 5;
// Gives the role a moment before it is asked to announce its cooldowns or charge.
constexpr float kAnnounceDelay = 0.1f;
// The server clock folds every 10,000 s; an end that far behind the start lies past the fold.
constexpr float kFoldSeconds = 10000;
// Tells a fold from an end that has merely passed. With start 9995 and end 5 the difference is
// -9990, so the end becomes 10005 and 10 s remain; with start 100 and end 98 it is -2 and the end
// stays.
constexpr float kBehindFold = -5000;
constexpr float kFlashSeconds = 0.8f;
constexpr std::string_view kFlashEffect = "UI_cooldown";
constexpr std::string_view kFlashTimer = "resetEffect";
// The refill starts 0.5 s late on the wire and ends 0.1 s early on screen.
constexpr int64_t kRefillLeadMs = 500;
constexpr float kRefillTrimSeconds = 0.1f;

// Medicines are left out when all skill cooldowns are cleared or all widgets are recovered, so
// theirs keep running.
bool IsMedicine(int64_t id) { return id == JoyStickPanel::kRedMedicineId || id == JoyStickPanel::kBlueMedicineId; }

// Without the preferences manager the text is empty and matches neither "Low" nor "High": the end
// flash still plays, the charge effect does not.
std::string Quality() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs ? prefs->GameOptions_Quality() : std::string();
}

bool PlayingCutscene() {
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    return story && story->PlayCGing;
}

// The four values of a cooldown event, or none.
struct CoolDownEvent {
    // The order in the event's list is type, current time, end time, full length.
    int64_t type;
    float current, end, full;
};

// One missing or wrongly typed value voids the whole event. The callers differ on that:
// OnMainRoleSkillCD takes it as a call for the all-skill cooldown, OnVertufySkillCD ignores it.
std::optional<CoolDownEvent> ReadCoolDown(const Any& argument) {
    const Shared<List<Any>> values = argument.TryAs<Shared<List<Any>>>().value_or(nullptr);
    if (!values || values->Count() < 4) return std::nullopt;
    const std::optional<int64_t> type = (*values)[0].TryAs<int64_t>();
    const std::optional<float> current = (*values)[1].TryAs<float>();
    const std::optional<float> end = (*values)[2].TryAs<float>();
    const std::optional<float> full = (*values)[3].TryAs<float>();
    if (!type || !current || !end || !full) return std::nullopt;
    return CoolDownEvent{*type, *current, *end, *full};
}

}  // namespace

void JoyStickPanel::SetSkillCD(const Any&) {
    if (GetRole()) DelaySetSkillCD();
}

Routine JoyStickPanel::DelaySetSkillCD() {
    co_await Seconds{kAnnounceDelay};
    // The role is fetched again after the wait, as it may have changed or gone in the meantime.
    const Ref<RoleObject> role = GetRole();
    if (role && role->BuffComponent) role->BuffComponent->SetSkillCD();
}

Routine JoyStickPanel::DelaySetSkillCharge() {
    co_await Seconds{kAnnounceDelay};
    if (const Ref<RoleObject> role = GetRole()) role->OnChargeChange("Charge");
}

// Starts the cooldown on every skill of the event's type that sits in a slot, and restarts a count
// already running. Roll skills are passed over.
void JoyStickPanel::OnMainRoleSkillCD(const Any& argument) {
    const std::optional<CoolDownEvent> event = ReadCoolDown(argument);
    if (!event) {
        ResetAllSkillCD();
        return;
    }
    if (event->type == kComboCoolDownType) return;
    const Shared<List<int64_t>> skills = SkillData::GetSkillByCoolDownType(event->type);
    if (!skills || skills->Count() == 0) return;
    const Ref<RoleObject> role = GetRole();
    for (const int64_t skill : *skills) {
        if (role && (skill == role->mRollId || skill == role->mRollBackId)) continue;
        const int slot = GetIndexBySkillId(skill);
        if (slot < 0 || mSkillIds.Get(slot, 0) <= 0) continue;
        if (!HasCDObj(skill)) CreateCD(skill);
        StartCD(skill, event->current, event->end, event->full);
    }
    // The first skill's row decides for the whole type. The all-skill cooldown comes after the
    // loop because it skips widgets that are counting, so the skills started above keep their own
    // times.
    const Shared<SkillInfo> first = SkillData::GetSkillInfo((*skills)[0]);
    if (first && first->mCreateAllCD) ResetAllSkillCD();
}

// Like OnMainRoleSkillCD, but it only fills gaps: a widget already counting is not touched, so a
// repeated check cannot make a running count jump.
void JoyStickPanel::OnVertufySkillCD(const Any& argument) {
    const std::optional<CoolDownEvent> event = ReadCoolDown(argument);
    if (!event || event->type == kComboCoolDownType) return;
    const Shared<List<int64_t>> skills = SkillData::GetSkillByCoolDownType(event->type);
    if (!skills) return;
    const Ref<RoleObject> role = GetRole();
    for (const int64_t skill : *skills) {
        if (role && (skill == role->mRollId || skill == role->mRollBackId)) continue;
        const int slot = GetIndexBySkillId(skill);
        if (slot < 0 || mSkillIds.Get(slot, 0) <= 0) continue;
        if (!HasCDObj(skill)) CreateCD(skill);
        if (const Shared<CDAdepter> widget = mCDDic.Get(skill); widget && !widget->InCD())
            StartCD(skill, event->current, event->end, event->full);
    }
}

void JoyStickPanel::OnMainRoleClearSkillCD(const Any&) {
    for (const auto& [skill, widget] : mCDDic) {
        if (!IsMedicine(skill)) widget->ClearCD();
    }
}

// Puts the shared cooldown on the slots that are free. It counts from 0 to mAllSkillCD, not on the
// server clock, and does not replace a count already running, which might be longer.
void JoyStickPanel::ResetAllSkillCD() {
    for (int slot = 0; slot < kAllSkillSlots; ++slot) {
        const int64_t skill = mSkillIds.Get(slot, 0);
        if (skill <= 0) continue;
        if (!HasCDObj(skill)) CreateCD(skill);
        // A screen without the cooldown template makes no widget.
        if (const Shared<CDAdepter> widget = mCDDic.Get(skill); widget && !widget->InCD())
            StartCD(skill, 0, mAllSkillCD, mAllSkillCD);
    }
}

void JoyStickPanel::VertifyCD() {
    const Ref<RoleObject> role = GetRole();
    if (role && role->BuffComponent) role->BuffComponent->VertifySkillCD();
}

void JoyStickPanel::CheckCD() {
    // A count's end may start another's flash, but never adds or removes a widget.
    for (const auto& [skill, widget] : mCDDic) {
        if (widget->InCD()) widget->OnUpdate();
    }
}

// A slot without a skill, or a skill that has had no widget yet, counts as ready.
bool JoyStickPanel::CheckSkillInCD(int index) const {
    const Shared<CDAdepter> widget = mCDDic.Get(mSkillIds.Get(index, 0));
    return widget && widget->InCD();
}

bool JoyStickPanel::HasCDObj(int64_t skillId) const { return mCDDic.Contains(skillId); }

void JoyStickPanel::CreateCD(int64_t skillId) {
    // Without the template nothing is added to mCDDic, so code that looks a widget up after this
    // call must still check for null.
    if (!mCDObj) return;
    const Ref<SceneObject> copy = SceneObject::Instantiate(mCDObj);
    copy->SetName("CD_" + std::to_string(skillId));
    copy->SetActive(true);
    const Shared<CDAdepter> widget =
        MakeShared<CDAdepter>(Ref<JoyStickPanel>(this), copy->GetComponent<RectTransform>(), skillId);
    widget->OnCoolCDEnd = {this, &JoyStickPanel::OnCoolEnd};
    // Parked until StartCD moves it onto the button of its slot.
    widget->SetParent(mCDCache);
    mCDDic.Set(skillId, widget);
}

void JoyStickPanel::StartCD(int64_t skillId, float current, float end, float full) {
    const Shared<CDAdepter> widget = mCDDic.Get(skillId);
    if (!widget) return;
    // Both times are folded; an end far behind the start lies past the next fold.
    if (end - current < kBehindFold) end += kFoldSeconds;
    widget->SetCD(current, end, full);
    // The slot is asked for at each start, so the widget follows a skill that has moved. Without
    // an anchor it stays under its present parent.
    if (const Ref<RectTransform> anchor = mCDs.Get(widget->SkillIndex())) widget->SetParent(anchor);
}

// Only the parent changes: the widget stays in mCDDic, and the next StartCD uses it again.
void JoyStickPanel::Recovery(CDAdepter& widget) {
    // Re-parenting every frame would dirty the canvas for nothing.
    const Ref<RectTransform> root = widget.Root();
    if (root && root->Parent() != mCDCache) widget.SetParent(mCDCache);
}

void JoyStickPanel::RecoveryAll() {
    for (const auto& [skill, widget] : mCDDic) {
        if (!IsMedicine(skill)) widget->Recovery();
    }
}

void JoyStickPanel::OnCoolEnd(int64_t skillId) {
    if (Quality() == "Low") return;
    const int index = GetIndexBySkillId(skillId);
    // No flash during a cutscene or while the panel is not fully opaque; it is dropped, not made
    // up for later.
    if (PlayingCutscene() || (mCanvasGroup && mCanvasGroup->Alpha() < 1)) return;
    // The effect is requested only while the slot has no entry, and is then kept for later ends.
    if (!mCdList.Contains(index)) {
        // Slots 8 and 9 hang under another node, and object names count from 1: index 2 gives
        // "RB/RB/Skill3/UI_cooldown", index 8 gives "RB/RB2/Skill9/UI_cooldown".
        const std::string root = index == 8 || index == 9 ? "RB/RB2/Skill" : "RB/RB/Skill";
        if (const Ref<SceneTransform> anchor = GetChildTransform(root + std::to_string(index + 1) + "/UI_cooldown")) {
            UIEffectManager::GetUIEffect(
                std::string(kFlashEffect),
                SceneObjectDelegate{this,
                                    [this, index](Ref<SceneObject> effect) {
                                        if (!effect) return;
                                        // The effect is stored hidden, its parent too, and the
                                        // code below switches both on. Should it arrive after this
                                        // call has returned, the first flash comes with the next
                                        // end.
                                        effect->SetActive(false);
                                        if (const Ref<SceneTransform> parent = effect->Transform()->Parent())
                                            parent->Object()->SetActive(false);
                                        mCdList.Set(index, effect);
                                    }},
                anchor, false, false);
        }
    }
    if (index != -1) {
        if (const Ref<SceneObject> flash = mCdList.Get(index)) {
            const Ref<SceneTransform> parent = flash->Transform()->Parent();
            if (parent && !parent->Object()->ActiveSelf()) parent->Object()->SetActive(true);
            flash->SetActive(true);
        }
    }
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        // The cast is needed to choose between the two overloads of OnCoolEndReSet.
        const TimerCallback reset{
            this, static_cast<void (JoyStickPanel::*)(const List<Any>&)>(&JoyStickPanel::OnCoolEndReSet)};
        // The slot index is part of the timer's name, so flashes on different buttons are hidden
        // independently.
        timers->AddOnceTimer(std::string(kFlashTimer) + std::to_string(index), kFlashSeconds, reset, {Any(index)});
    }
}

void JoyStickPanel::OnCoolEndReSet(const List<Any>& args) {
    if (args.Count() == 0) return;
    // Only the flash is switched off; its parent stays on, which is why OnCoolEnd checks the
    // parent before switching it on.
    if (const Ref<SceneObject> flash = mCdList.Get(args[0].TryAs<int>().value_or(-1))) flash->SetActive(false);
}

void JoyStickPanel::OnCoolEndReSet(int) {}

void JoyStickPanel::OnMainRoleSkillChargeNum(const Any& argument) {
    const std::optional<int> count = argument.TryAs<int>();
    if (!count) return;
    // Compared before the new count is stored: going from 1 to 2 plays the effect, from 2 to 1
    // does not.
    if (Quality() == "High" && *count > mSkill6Num) PlaySkillChargeEffect();
    mSkill6Num = *count;
    if (mSkill6NumTxt) mSkill6NumTxt->SetText(std::to_string(mSkill6Num));
}

void JoyStickPanel::OnMainRoleSkillCharge(const Any& argument) {
    const int64_t milliseconds = argument.TryAs<int64_t>().value_or(0);
    // Zero, a negative value or an argument of another type starts no refill.
    if (milliseconds > 0) SetSkill6Resume(milliseconds + kRefillLeadMs);
}

void JoyStickPanel::SetSkill6Resume(int64_t milliseconds) {
    // A refill announced during a cutscene is dropped, not postponed.
    if (PlayingCutscene()) return;
    if (!mSkill6CD) {
        mSkill6CD = MakeShared<CDFillAmount>();
        mSkill6CD->Init(mSkill6CDImage, {this, &JoyStickPanel::FillAmountComplete});
    }
    if (mSkill6CDImage) {
        mSkill6CDImage->Object()->SetActive(true);
        mSkill6CDImage->SetFillAmount(0);
    }
    // A refill still running is stopped first, so that the new one starts from empty.
    mSkill6CD->Stop();
    // An announced 3000 ms arrives here as 3500 and plays for 3.4 s. Since OnMainRoleSkillCharge
    // adds 500 ms to a positive value, its calls always give a positive time.
    const float seconds = static_cast<float>(milliseconds) / 1000 - kRefillTrimSeconds;
    mSkill6CD->Play(seconds, seconds);
}

// Called when the fill ends; hides the image that SetSkill6Resume switched on.
void JoyStickPanel::FillAmountComplete() {
    if (mSkill6CDImage) mSkill6CDImage->Object()->SetActive(false);
}

}  // namespace kage
