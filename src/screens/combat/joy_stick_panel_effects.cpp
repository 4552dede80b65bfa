/*
 * Plays the pooled effects of the combat panel and the few that it keeps. A click flash runs
 * through a table row: PlayFlash finds the parent and asks for the template, OnFlashLoaded arms
 * the row's timer, and OnFlashFreed gives the instance back. The row index travels with the
 * request as user data, so these three methods serve every flash. Decorations of skills and buffs
 * are held in dictionaries by skill id or slot, and a newly loaded one pushes out the one held
 * there. A load can finish after the panel's state has moved on, so several completions check that
 * state again before they keep an effect.
 */
#include <string>

#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_rows.h"
#include "config/core/text_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "fx/ui_effect_manager.h"
#include "fx/ui_effect_play_manager.h"
#include "fx/ui_effect_use.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/story_play_manager.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/touch_button.h"
#include "unit/anim/animator_component.h"
#include "unit/move/move_component.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using Names = CombatScreenEffectNames;

// Where a flash sits.
enum class FlashParent { Given, Attack, Slot, ChargeCounter, Partner1, Partner2, JumpRoot, Resume, ResetCamera };

// One click flash: while its free timer runs, another request of that timer plays nothing, and when the timer fires
// the instance goes back to the pool, whatever the length of its template. Rows that share a timer block each other.
struct FlashRow {
    // The names of its completion and of its free callback, for the log.
    std::string_view load;
    std::string_view name;
    // Pointer to the panel field that holds the template name, read when the flash is played and
    // not when the table is built. Null means that literal is used instead.
    std::string Names::*effect;
    // A template named here rather than by a field.
    std::string_view literal;
    FlashParent parent;
    // Zero-based skill slot, read only when parent is Slot; the other rows leave it at 0.
    int slot;
    // The timer's name doubles as the busy flag of the flash. Rows with the same name form one
    // group: the attack row and the Skill14 row share one, and so do the Skill4 and Lingdang rows.
    std::string_view timer;
    // Real seconds.
    float lifetime;
    // Passed on to GetUIEffect as its last argument. The Lingdang and Skill14 rows are the ones
    // that pass false.
    bool async;
};

// These values index kFlashes directly, so both lists must keep the same order and a new entry
// goes to the same position in each. For example kFlashLingdang is 5 and picks the sixth row, the
// one for slot 4 with the Skill4 template.
enum FlashIndex {
    kFlashAttack,
    kFlashSkill1,
    kFlashSkill2,
    kFlashSkill3,
    kFlashSkill4,
    kFlashLingdang,
    kFlashSkill5,
    kFlashSkill6,
    kFlashSkill7,
    kFlashSkill8,
    kFlashSkill11,
    kFlashSkill12,
    kFlashSkill13,
    kFlashSkill14,
    kFlashJump,
    kFlashResume,
    kFlashResetCamera,
    kFlashDefault,
    kFlashSkill16Resume,
    kFlashSkill5Stand,
};

using P = FlashParent;
// clang-format off
const FlashRow kFlashes[] = {
    {"LoadAttackEffectComplete", "UpLoadAttackEffect", &Names::mAttackUIEffect, {}, P::Attack, 0, "UpLoadAttackEffect", 0.2f, true},
    {"LoadSkill1EffectComplete", "UpLoadSkill1Effect", &Names::mSkill1UIEffect, {}, P::Slot, 0, "UpLoadSkill1Effect", 1, true},
    {"LoadSkill2EffectComplete", "UpLoadSkill2Effect", &Names::mSkill2UIEffect, {}, P::Slot, 1, "UpLoadSkill2Effect", 1, true},
    {"LoadSkill3EffectComplete", "UpLoadSkill3Effect", &Names::mSkill3UIEffect, {}, P::Slot, 2, "UpLoadSkill3Effect", 1, true},
    {"LoadSkill4EffectComplete", "UpLoadSkill4Effect", &Names::mSkill4UIEffect, {}, P::Slot, 3, "UpLoadSkill4Effect", 1, true},
    {"LoadSkill4EffectComplete", "UpLoadSkill4Effect", &Names::mSkill4UIEffect, {}, P::Slot, 4, "UpLoadSkill4Effect", 1, false},
    {"LoadSkill5EffectComplete", "UpLoadSkill5Effect", &Names::mSkill5UIEffect, {}, P::ChargeCounter, 0, "UpLoadSkill5Effect", 0.2f, true},
    {"LoadSkill6EffectComplete", "UpLoadSkill6Effect", &Names::mSkill6UIEffect, {}, P::Slot, 5, "UpLoadSkill6Effect", 0.2f, true},
    {"LoadSkill7EffectComplete", "UpLoadSkill7Effect", &Names::mSkill3UIEffect, {}, P::Partner1, 0, "UpLoadSkill7Effect", 1, true},
    {"LoadSkill8EffectComplete", "UpLoadSkill8Effect", &Names::mSkill3UIEffect, {}, P::Partner2, 0, "UpLoadSkill8Effect", 1, true},
    {"LoadSkill11EffectComplete", "UpLoadSkill11Effect", &Names::mSkill11UIEffect, {}, P::Slot, 10, "UpLoadSkill11Effect", 1, true},
    {"LoadSkill12EffectComplete", "UpLoadSkill12Effect", &Names::mSkill12UIEffect, {}, P::Slot, 11, "UpLoadSkill12Effect", 1, true},
    {"LoadSkill13EffectComplete", "UpLoadSkill13Effect", &Names::mSkill13UIEffect, {}, P::Slot, 12, "UpLoadSkill13Effect", 1, true},
    {"LoadAttackEffectComplete", "UpLoadAttackEffect", &Names::mAttackUIEffect, {}, P::Slot, 13, "UpLoadAttackEffect", 0.2f, false},
    {"LoadJumpEffectComplete", "UpLoadJumpEffect", &Names::mJumpUIEffect, {}, P::JumpRoot, 0, "UpLoadJumpEffect", 0.2f, true},
    {"LoadSkillResumeEffectComplete", "UpLoadSkillResumeEffect", &Names::mSkillResumeUIEffect, {}, P::Resume, 0, "UpLoadSkillResumeEffect", 1, true},
    {"LoadResetCameraEffectComplete", "UpLoadResetCameraEffect", &Names::mResetCameraEffect, {}, P::ResetCamera, 0, "ResetCameraEffect", 0.2f, true},
    {"LoadDefaultUIEffectComplete", "UpLoadDefaultUIEffect", &Names::mUIdefalutClickEffect, {}, P::Given, 0, "UpLoadDefaultUIEffect", 0.3f, true},
    {"LoadSkill16EffectComplete", "UpLoadSkill11Effect6", &Names::mSkill6UIEffect, {}, P::Slot, 5, "UpLoadSkill11Effect6", 1, true},
    {"LoadSkill5EffectComplete1", "UpLoadSkill5Effect1", nullptr, "UI_ZHD_tishenbutton", P::Slot, 4, "UpLoadSkill5Effect1", 0.5f, true},
};
// clang-format on

constexpr std::string_view kFastRunBurstTimer = "UpLoadSkill9Effect";
constexpr float kFastRunBurstSeconds = 1;
// A per-skill decoration asked for this long or less stays until it is replaced.
constexpr float kKeptDecorationSeconds = 0.5f;
// Seconds a roll charge's effect lives.
constexpr float kChargeEffectSeconds = 0.3f;
// Skill decorations and buff decorations both cover slots 0 to 2.
constexpr int kDecoratedSlots = 3;
// Slot whose root carries the two kept effects of PlaySkill11AppearEffect.
constexpr int kAngerSlot = 10;
// Added to the y of the start point in the button's local space, so the icon sets off above the
// role.
constexpr float kFlyRise = 100;
constexpr float kFlySeconds = 0.5f;
// The partner guide's acknowledgement in the partner message.
constexpr int kPartnerGuideSeen = 21;
constexpr int kResumeRequest = 0;

// Without a preferences manager the answer is false, so the effects that depend on it are skipped.
bool HighQuality() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->GameOptions_Quality() == "High";
}

Ref<SceneTransform> TransformOf(const Ref<SceneObject>& object) { return object ? object->Transform() : nullptr; }

// The current use of a pooled effect: a timer or routine armed for it frees it only while that use lasts, since the
// pool may have handed the same object to someone else meanwhile.
int64_t UseOf(const Ref<SceneObject>& effect) {
    // A null effect or one without a use component gives -1. Such an effect compares equal later
    // as well, so FreeIfStillInUse still gives it back.
    const Ref<UIEffectUse> use = effect ? UIEffectUse::Of(effect) : nullptr;
    return use ? use->UseCount() : -1;
}

// Compares the count noted when the timer or routine was armed with the count now. If 4 was noted
// and the object now reports 5, it belongs to a later use and is left alone.
void FreeIfStillInUse(const Ref<SceneObject>& effect, int64_t use) {
    if (effect && UseOf(effect) == use) UIEffectManager::DestoryEffect(effect);
}

}  // namespace

// Walks the same table that arms the timers, so a new row is covered without a change here. The
// fast-run burst has no row and is removed by its own name. A name shared by two rows is simply
// asked for twice.
void JoyStickPanel::RemoveFlashTimers() {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers) return;
    for (const FlashRow& row : kFlashes) timers->RemoveTimer(row.timer, true);
    timers->RemoveTimer(kFastRunBurstTimer, true);
}

// The index must be a FlashIndex value, since it is not checked here. The given transform matters
// only to rows whose parent is Given; other callers pass null.
void JoyStickPanel::PlayFlash(int index, Ref<SceneTransform> given) {
    const FlashRow& row = kFlashes[index];
    const Ref<TimerManager> timers = TimerManager::Instance();
    // This stops repeated clicks while a flash is showing. It can't see a load that is still under
    // way, because the timer is armed only on arrival, so OnFlashLoaded makes the same test again.
    if (!timers || timers->HasTimer(row.timer)) return;
    Ref<SceneTransform> parent;
    switch (row.parent) {
        case P::Given:
            parent = given;
            break;
        case P::Attack:
            parent = mAttack ? mAttack->Transform() : nullptr;
            break;
        case P::Slot:
            parent = SlotRootTransform(row.slot);
            break;
        case P::ChargeCounter:
            // The flash hangs on the holder of the counter text, not on the text itself.
            parent = mSkill6NumTxt ? mSkill6NumTxt->Transform()->Parent() : nullptr;
            break;
        case P::Partner1:
            parent = mTSkill7;
            break;
        case P::Partner2:
            parent = mTSkill8;
            break;
        // The jump button sits inside a mask, and the flash goes one level above that mask, on the
        // root of the whole jump control.
        case P::JumpRoot: {
            const Ref<SceneTransform> mask = mJump ? mJump->Transform()->Parent() : nullptr;
            parent = mask ? mask->Parent() : nullptr;
            break;
        }
        case P::Resume:
            parent = mSkillResume ? mSkillResume->Transform() : nullptr;
            break;
        case P::ResetCamera:
            parent = TransformOf(mResetCameraBtn);
            break;
    }
    // Without its place a flash would stand at the origin of the screen.
    if (!parent) return;
    const std::string name = row.effect ? this->*row.effect : std::string(row.literal);
    UIEffectManager::GetUIEffect(name, UIEffectManager::GetUIEffectDelegate{this, &JoyStickPanel::OnFlashLoaded},
                                 parent, false, Any(index), row.async);
}

// The effect already belongs to this call when it arrives, so each path past the first check must
// either arm a timer for it or give it back.
void JoyStickPanel::OnFlashLoaded(Ref<SceneObject> effect, const Any& user) {
    const std::optional<int> index = user.TryAs<int>();
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!effect || !index || *index < 0 || *index >= static_cast<int>(std::size(kFlashes))) return;
    const FlashRow& row = kFlashes[*index];
    // A second load that was asked for before the first arrived finds the timer running; its instance would never be
    // freed, so it goes back at once.
    if (!timers || timers->HasTimer(row.timer)) {
        LogManager::Log("combat screen: ", row.load, " came while ", row.name,
                        " was pending; the second flash goes back");
        UIEffectManager::DestoryEffect(effect);
        return;
    }
    // The lifetime counts from arrival and not from the click: a 0.2 second flash that took 0.5
    // seconds to load still shows for 0.2. The use count is noted now, while the instance is
    // surely this flash's own.
    timers->AddOnceTimer(row.timer, row.lifetime, TimerCallback{this, &JoyStickPanel::OnFlashFreed},
                         {Any(*index), Any(effect), Any(UseOf(effect))});
}

// Reads the arguments in the order in which OnFlashLoaded packs them: row index, effect, use
// count. Both places must change together.
void JoyStickPanel::OnFlashFreed(const List<Any>& args) {
    const std::optional<int> index = args.Get(0).TryAs<int>();
    if (!index || *index < 0 || *index >= static_cast<int>(std::size(kFlashes))) return;
    // The timer's name is what PlayFlash and OnFlashLoaded test, so it is dropped here to let the
    // next flash of the group start.
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(kFlashes[*index].timer);
    // A missing effect becomes null, which FreeIfStillInUse ignores.
    FreeIfStillInUse(args.Get(1).TryAs<Ref<SceneObject>>().value_or(nullptr),
                     args.Get(2).TryAs<int64_t>().value_or(-1));
}

void JoyStickPanel::PlayAttackEffect() { PlayFlash(kFlashAttack, nullptr); }
void JoyStickPanel::PlaySkill1Effect() { PlayFlash(kFlashSkill1, nullptr); }
void JoyStickPanel::PlaySkill2Effect() { PlayFlash(kFlashSkill2, nullptr); }
void JoyStickPanel::PlaySkill3Effect() { PlayFlash(kFlashSkill3, nullptr); }
void JoyStickPanel::PlaySkill4Effect() { PlayFlash(kFlashSkill4, nullptr); }
// Shares its timer with PlaySkill4Effect, so either of them keeps the other from playing for one
// second.
void JoyStickPanel::PlayLingdangEffect() { PlayFlash(kFlashLingdang, nullptr); }
void JoyStickPanel::PlaySkill5Effect() { PlayFlash(kFlashSkill5, nullptr); }
void JoyStickPanel::PlaySkill6Effect() { PlayFlash(kFlashSkill6, nullptr); }
// The partner flashes borrow the Skill3 template but have their own timers, so they don't block
// the third skill's flash. They play only at high quality.
void JoyStickPanel::PlaySkill7Effect() {
    if (HighQuality()) PlayFlash(kFlashSkill7, nullptr);
}
void JoyStickPanel::PlaySkill8Effect() {
    if (HighQuality()) PlayFlash(kFlashSkill8, nullptr);
}
void JoyStickPanel::PlaySkill11Effect() { PlayFlash(kFlashSkill11, nullptr); }
void JoyStickPanel::PlaySkill12Effect() { PlayFlash(kFlashSkill12, nullptr); }
void JoyStickPanel::PlaySkill13Effect() { PlayFlash(kFlashSkill13, nullptr); }
// Uses the attack flash's template and timer in slot 13. An attack flash less than 0.2 seconds old
// therefore suppresses this one, and the reverse holds too.
void JoyStickPanel::PlaySkill14Effect() { PlayFlash(kFlashSkill14, nullptr); }
void JoyStickPanel::PlayJumpEffect() { PlayFlash(kFlashJump, nullptr); }
void JoyStickPanel::PlaySkillResumeEffect() { PlayFlash(kFlashResume, nullptr); }
void JoyStickPanel::PlayResetCameraEffect() { PlayFlash(kFlashResetCamera, nullptr); }
void JoyStickPanel::PlayDefaultUIEffect(Ref<SceneTransform> button) { PlayFlash(kFlashDefault, button); }
// Same template and slot as PlaySkill6Effect, but under its own timer and for 1 second instead of
// 0.2, so the two can overlap.
void JoyStickPanel::PlaySkill16ResumeEffect() { PlayFlash(kFlashSkill16Resume, nullptr); }
// The row behind this is the one that names its template literally.
void JoyStickPanel::PlaySkill5Effect1() { PlayFlash(kFlashSkill5Stand, nullptr); }

// Takes button numbers that start at 1, while slots start at 0: number 1 flashes slot 0 and number
// 11 flashes slot 10. Number 5 is an exception and lands on the charge counter. Numbers 9 and 10
// do nothing here, since those effects belong to the joystick and have their own methods.
void JoyStickPanel::PlayButtonEffect(int number) {
    switch (number) {
        case 1:
            return PlaySkill1Effect();
        case 2:
            return PlaySkill2Effect();
        case 3:
            return PlaySkill3Effect();
        case 4:
            return PlaySkill4Effect();
        case 5:
            return PlaySkill5Effect();
        case 6:
            return PlaySkill6Effect();
        case 7:
            return PlaySkill7Effect();
        case 8:
            return PlaySkill8Effect();
        case 11:
            return PlaySkill11Effect();
        case 12:
            return PlaySkill12Effect();
        case 13:
            return PlaySkill13Effect();
        case 14:
            return PlaySkill14Effect();
        default:
            return;
    }
}

// Works like a flash, with a timer as its busy flag, but stays outside the table because the
// instance is held in mJoyStickEff2 and its arrival also changes the drawing order.
void JoyStickPanel::PlaySkill9Effect() {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers || timers->HasTimer(kFastRunBurstTimer) || !mFastEffectGo) return;
    UIEffectManager::GetUIEffect(mFastRunEffect1, SceneObjectDelegate{this, &JoyStickPanel::LoadSkill9EffectComplete},
                                 mFastEffectGo->Transform(), false, true);
}

void JoyStickPanel::LoadSkill9EffectComplete(Ref<SceneObject> effect) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!effect) return;
    if (!timers || timers->HasTimer(kFastRunBurstTimer)) {
        UIEffectManager::DestoryEffect(effect);
        return;
    }
    // The thumb's renderers get one order more than the canvas. With a panel order of 100 the
    // canvas draws at 105 and the renderers at 106, so they stay on top of it.
    if (thumpCanvas) thumpCanvas->SetSortingOrder(SortOrder() + 5);
    if (const Ref<SceneTransform> thumb = mFastEffectGo ? mFastEffectGo->Transform()->Parent() : nullptr)
        GameTools::SetRendererOrder(thumb->Object(), SortOrder() + 6);
    // The pool may hand out the very object that is still held, so it is compared first; freeing
    // it here would give back the effect that has just arrived.
    if (mJoyStickEff2 && mJoyStickEff2 != effect) UIEffectManager::DestoryEffect(mJoyStickEff2);
    mJoyStickEff2 = effect;
    timers->AddOnceTimer(kFastRunBurstTimer, kFastRunBurstSeconds,
                         TimerCallback{this, &JoyStickPanel::UpLoadSkill9Effect}, {});
}

void JoyStickPanel::UpLoadSkill9Effect(const List<Any>&) {
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(kFastRunBurstTimer);
    CollectJoystickEff2();
}

// The loop is loaded once and from then on only switched on, so later calls need no pool request.
void JoyStickPanel::PlaySkill10Effect() {
    if (!HighQuality()) return;
    if (mJoyStickEff) {
        mJoyStickEff->SetActive(true);
        return;
    }
    if (!mJoyStickEffectGo) return;
    UIEffectManager::GetUIEffect(mFastRunEffect2, SceneObjectDelegate{this, &JoyStickPanel::LoadSkill10EffectComplete},
                                 mJoyStickEffectGo->Transform(), false, true);
}

void JoyStickPanel::LoadSkill10EffectComplete(Ref<SceneObject> effect) {
    if (!effect) return;
    if (mJoyStickEff && mJoyStickEff != effect) {
        // The loop is kept for good; a second load's copy is not needed.
        UIEffectManager::DestoryEffect(effect);
    } else {
        mJoyStickEff = effect;
    }
    // Takes the button's state at arrival, not at the request, so a loop that arrives after the
    // button was let go stays hidden. Both branches above leave mJoyStickEff set.
    mJoyStickEff->SetActive(sPressedFastRunBtn);
}

// Shows or hides two kept effects on the anger slot. Hiding only deactivates them and never starts
// a load; the first showing loads them, and later ones reuse the instances.
void JoyStickPanel::PlaySkill11AppearEffect(bool show) {
    // Holds references, so that the loop works on the panel's own fields and not on copies.
    struct Kept {
        Ref<SceneObject>& field;
        const std::string& name;
    };
    const Kept kept[] = {{mSkill11Effect1, mUI_ZJM_NuqiOn}, {mSkill11Effect2, mUI_ZJM_NuqiOn_loop}};
    for (const Kept& each : kept) {
        if (!show) {
            if (each.field) each.field->SetActive(false);
            continue;
        }
        if (each.field) {
            each.field->SetActive(true);
            continue;
        }
        const Ref<SceneTransform> root = SlotRootTransform(kAngerSlot);
        if (!root) continue;
        // The callback gets the address of the panel's field. It must not capture the array entry,
        // which is local to this call and may be gone when the effect arrives.
        Ref<SceneObject>* field = &each.field;
        UIEffectManager::GetUIEffect(each.name,
                                     SceneObjectDelegate{this,
                                                         [field](Ref<SceneObject> effect) {
                                                             if (effect) *field = effect;
                                                         }},
                                     root, false, false);
    }
}

// Puts the showing off to the end of the current frame.
Routine JoyStickPanel::DelayPlaySkill11AppearEffect() {
    co_await EndOfFrame{};
    PlaySkill11AppearEffect(true);
}

// The decoration held for this skill is given back before anything else is looked up. A call for a
// skill without a row, a decorated slot or a template therefore still clears the old one.
void JoyStickPanel::PlaySkillUIEffect(int64_t skillId, float time) {
    if (const Ref<SceneObject> held = mSkillUIEffectDic.Get(skillId, nullptr)) {
        mSkillUIEffectDic.Remove(skillId);
        UIEffectManager::DestoryEffect(held);
    }
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(skillId);
    if (!row) return;
    const int slot = GetIndexBySkillId(skillId);
    // Only the first three slots have a place for a decoration.
    if (slot < 0 || slot >= kDecoratedSlots || row->mUIEffect.empty()) return;
    const Ref<SceneTransform> parent = SlotRootTransform(slot);
    if (!parent) return;
    // The order, skill id first and then time, is the one LoadSkillUIEffectComplete reads. The id
    // must stay an int64_t and the time a float, since they are taken out again by exact type.
    const Shared<List<Any>> user = MakeShared<List<Any>>(List<Any>{Any(skillId), Any(time)});
    UIEffectManager::GetUIEffect(row->mUIEffect,
                                 UIEffectManager::GetUIEffectDelegate{this, &JoyStickPanel::LoadSkillUIEffectComplete},
                                 parent, false, Any(user), false);
}

void JoyStickPanel::LoadSkillUIEffectComplete(Ref<SceneObject> effect, const Any& user) {
    const Shared<List<Any>> values = user.TryAs<Shared<List<Any>>>().value_or(nullptr);
    if (!effect || !values || values->Count() < 2) return;
    const int64_t skill = (*values)[0].TryAs<int64_t>().value_or(0);
    const float time = (*values)[1].TryAs<float>().value_or(0);
    if (const Ref<SceneObject> held = mSkillUIEffectDic.Get(skill, nullptr); held && held != effect)
        UIEffectManager::DestoryEffect(held);
    mSkillUIEffectDic.Set(skill, effect);
    // The comparison is strict: a time of 0.5 or 0 keeps the decoration, while 0.6 has it freed
    // after 0.6 seconds.
    if (time > kKeptDecorationSeconds) DelayDestroyUIEffect(skill, time, effect);
}

Routine JoyStickPanel::DelayDestroyUIEffect(int64_t skillId, float time, Ref<SceneObject> effect) {
    // Noted before the wait, because afterwards the same object may already be in another use.
    const int64_t use = UseOf(effect);
    co_await Seconds{time};
    // A later request replaced the decoration, perhaps with the same pooled object; the replacement has its own time.
    if (mSkillUIEffectDic.Get(skillId, nullptr) != effect || UseOf(effect) != use) co_return;
    // The entry goes together with the effect, so that ShowBuffUIEffect doesn't switch an object
    // the pool has taken back.
    mSkillUIEffectDic.Remove(skillId);
    UIEffectManager::DestoryEffect(effect);
}

// The flag applies to the skill decorations in mSkillUIEffectDic. The buff markers of the first
// three slots are switched off for either value.
void JoyStickPanel::ShowBuffUIEffect(bool show) {
    for (const auto& [skill, effect] : mSkillUIEffectDic) {
        if (effect) effect->SetActive(show);
    }
    for (int slot = 0; slot < kDecoratedSlots; ++slot) {
        const Ref<SceneObject> marker = GetSkillBuffTransByIndex(slot);
        if (marker && marker->ActiveSelf()) marker->SetActive(false);
    }
}

// Brings the decorated slots in line with the current skills and the named buff template. A slot
// without a skill loses its decoration, a slot with the same template keeps it, and another name
// replaces it. An empty name starts nothing and leaves the decorations of occupied slots alone.
void JoyStickPanel::PlaySkillBuffUIEffect(std::string name) {
    for (int slot = 0; slot < kDecoratedSlots; ++slot) {
        const int64_t skill = mSkillIds.Get(slot, 0);
        const Ref<SceneObject> held = mSkillUIBuffEffectDic.Get(slot, nullptr);
        if (held && skill != 0) {
            // A buff that names another template replaces the decoration.
            if (name.empty() || mSkillUIBuffEffectNames.Get(slot, std::string()) == name) continue;
            mSkillUIBuffEffectDic.Remove(slot);
            UIEffectManager::DestoryEffect(held);
        } else if (held) {
            mSkillUIBuffEffectDic.Remove(slot);
            mSkillUIBuffEffectNames.Remove(slot);
            UIEffectManager::DestoryEffect(held);
            continue;
        }
        if (skill == 0 || name.empty()) continue;
        const Ref<SceneTransform> root = SlotRootTransform(slot);
        if (!root) continue;
        // The name is noted at the request, so that a later call can tell whether the held
        // decoration comes from the same template.
        mSkillUIBuffEffectNames.Set(slot, name);
        UIEffectManager::GetUIEffect(
            name, UIEffectManager::GetUIEffectDelegate{this, &JoyStickPanel::LoadSkillBuffUIEffectComplete}, root,
            false, Any(slot), false);
    }
}

void JoyStickPanel::LoadSkillBuffUIEffectComplete(Ref<SceneObject> effect, const Any& user) {
    const std::optional<int> slot = user.TryAs<int>();
    if (!effect || !slot) return;
    if (const Ref<SceneObject> held = mSkillUIBuffEffectDic.Get(*slot, nullptr); held && held != effect)
        UIEffectManager::DestoryEffect(held);
    mSkillUIBuffEffectDic.Set(*slot, effect);
}

// Dictionary entries are removed before the effect goes back, so neither the object nor its
// template name survives for the slot.
void JoyStickPanel::ClearSkill123BuffUIEffect() {
    for (int slot = 0; slot < kDecoratedSlots; ++slot) {
        const Ref<SceneObject> held = mSkillUIBuffEffectDic.Get(slot, nullptr);
        mSkillUIBuffEffectDic.Remove(slot);
        mSkillUIBuffEffectNames.Remove(slot);
        if (held) UIEffectManager::DestoryEffect(held);
    }
}

// No timer guards this one: two charges used in quick succession each get an instance, and each
// instance has its own routine to free it.
void JoyStickPanel::PlaySkillChargeEffect() {
    const Ref<SceneTransform> holder = mSkill6NumTxt ? mSkill6NumTxt->Transform()->Parent() : nullptr;
    if (!holder) return;
    UIEffectManager::GetUIEffect(UI_ZJM_timecd_shanbi,
                                 UIEffectManager::GetUIEffectDelegate{this, &JoyStickPanel::LoadSkill6CDEffectComplete},
                                 holder, false, Any(kChargeEffectSeconds), true);
}

void JoyStickPanel::LoadSkill6CDEffectComplete(Ref<SceneObject> effect, const Any& seconds) {
    if (!effect) return;
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    // An effect that arrives while PlayCGing is set goes straight back and is never given its 0.3
    // seconds.
    if (story && story->PlayCGing) {
        UIEffectManager::DestoryEffect(effect);
        return;
    }
    DelayDestroySkill6CDEffect(seconds.TryAs<float>().value_or(kChargeEffectSeconds), effect);
}

Routine JoyStickPanel::DelayDestroySkill6CDEffect(float seconds, Ref<SceneObject> effect) {
    const int64_t use = UseOf(effect);
    co_await Seconds{seconds};
    FreeIfStillInUse(effect, use);
}

// Sends an icon flying from the role's place on screen to the button at this index. If the camera,
// role, button or effect player is missing, nothing is played.
void JoyStickPanel::PlayGetSkillUIEffect(int index, std::string iconPath) {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<Camera> camera = cameras ? cameras->mCurrentCamera : nullptr;
    const Ref<RoleObject> role = GetRole();
    const Ref<TouchButton> button = mIcons.Get(index);
    const Ref<RectTransform> rect = button ? button->Object()->GetComponent<RectTransform>() : nullptr;
    const Ref<UIEffectPlayManager> player = UIEffectPlayManager::Instance();
    if (!camera || !role || !rect || !player) return;
    const Vector3 screen = camera->WorldToScreenPoint(role->Position());
    const Ref<Canvas> canvas = Object()->GetComponentInChildren<Canvas>();
    Vector2 local{0, 0};
    // The role's world position has become screen pixels, which are turned into the button's local
    // space here, using the canvas camera if there is a canvas. A result of (-300, -50) makes the
    // flight start at (-300, 50).
    rect->ScreenToLocal({screen.x, screen.y}, canvas ? canvas->WorldCamera() : nullptr, local);
    const Vector2 end = rect->AnchoredPosition();
    player->PlayUIMoveEffect(ResourcesDefine::mUIEffectPath + "UI_ZJM_huodejineng_1", button->Transform(), 0,
                             kFlySeconds, {local.x, local.y + kFlyRise, 0}, {end.x, end.y, 0}, std::move(iconPath),
                             true, 0);
}

// The guide is an instantiated asset and not a pooled effect, so it is ended with Destroy. It is
// skipped while one exists or when the role's PartnerSkillEffect property is 1 or more.
void JoyStickPanel::PlayPartnerSkillEffect() {
    const Ref<RoleObject> role = GetRole();
    if (mParSkillEffect || !role || !role->DataObject || role->DataObject->QueryPropInt("PartnerSkillEffect") >= 1)
        return;
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    const auto arrived = [this](const Any& asset, const Any&) {
        const Ref<SceneObject> loaded = asset.TryAs<Ref<SceneObject>>().value_or(nullptr);
        // Two calls can both pass the first check before either load ends; the later arrival finds
        // the field filled and stops before it creates a second copy.
        if (!loaded || mParSkillEffect) return;
        mParSkillEffect = SceneObject::Instantiate(loaded, mTSkill7);
        if (!mParSkillEffect) return;
        const Ref<SceneTransform> at = mParSkillEffect->Transform();
        // Local position, rotation and scale are reset so that the guide sits exactly on its
        // partner button, whatever the prefab holds.
        at->SetLocalPosition({});
        at->SetLocalRotation(Quaternion::Identity());
        at->SetLocalScale(Vector3::One());
        GameTools::SetRendererOrder(mParSkillEffect, SortOrder() + 1);
    };
    resources->LoadAsset(ResourcesDefine::mUIEffectPath + "UI_ZJM_partnerskillguide", LoadComplete{this, arrived},
                         Any(), IResExtend::Prefab, true, false);
}

// The acknowledgement is sent only when a guide was really there, and the field is cleared first,
// so repeated calls send nothing more.
void JoyStickPanel::DestroyPartnerSkillEffect() {
    if (!mParSkillEffect) return;
    SceneObject::Destroy(mParSkillEffect);
    mParSkillEffect = nullptr;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PARTNER, kPartnerGuideSeen);
}

// Asks for a resume unless the role is busy or the wait is still running. A press that is turned
// down doesn't touch mLastFormatSkillTime, so it doesn't lengthen the wait.
void JoyStickPanel::OnResumeTran(Ref<SceneObject>) {
    const Ref<RoleObject> role = GetRole();
    const Ref<AnimatorComponent> animator = role ? role->AnimatorComponent : nullptr;
    const bool busy = animator && (animator->isHurt() || animator->isSkill() || animator->isDash());
    // While hurt, using a skill, dashing or flying, the press gets only the plain click flash and
    // no request is sent.
    if (busy || (role && role->MoveComponent && role->MoveComponent->mIsFly)) {
        PlayDefaultUIEffect(mSkillResume ? mSkillResume->Transform() : nullptr);
        return;
    }
    const double now = Time::RealNow();
    // A negative time means that no request has been made yet. With a wait of 5 seconds and a
    // request at 100, a press at 103 shows the tip and one at 105 goes through.
    if (mLastFormatSkillTime >= 0 && now - mLastFormatSkillTime < mResumeTime) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetSystemText("sys_request_02"));
        return;
    }
    mLastFormatSkillTime = now;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_BUFF, kResumeRequest);
    PlaySkillResumeEffect();
}

}  // namespace kage
