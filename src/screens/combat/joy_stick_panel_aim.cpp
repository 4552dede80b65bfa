/*
 * Turns a finger drag over a combat button into an aim direction for the player's role. A press
 * works out which skill is meant, looks up its range type, and for a positive type shows the
 * joystick at the button and tells the role to start aiming. Drag steps then feed the role a
 * direction of length 0 to 1, and ending the aim hides the stick before the role is told it is
 * over. The cancel flag and the role's cancel state change together in the In and Out methods,
 * driven by drag length when the long-drag preference is on.
 */
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "config/combat/partner_skill_data.h"
#include "config/combat/skill_info_data.h"
#include "engine/canvas/pointer_event.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/touch_button.h"
#include "ui/widgets/touch_joystick.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Screen units of drag that aim at the full range: with the long-drag cancel, and with the cancel area.
constexpr float kLongCancelLength = 220;
constexpr float kAreaCancelLength = 92;
// Negative, so that they cannot collide with skill slot indices in the same int parameter.
constexpr int kAttackStick = -1;
constexpr int kThrowStick = -2;

// Without a preferences manager this is false, which selects the cancel area and the shorter drag
// length.
bool LongDragCancels() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    return prefs && prefs->SkillStickCancelState();
}

Vector3 LocalPositionOf(const Ref<SceneObject>& object) {
    return object ? object->Transform()->LocalPosition() : Vector3{};
}

// Holding, carrying, embracing or flying keeps every skill from aiming.
bool AimBlocked(const Ref<RoleObject>& role, bool flying) {
    return !role || role->isCarryState() || role->CheckEmbraceStatus() || role->CheckBEmbraceStatus() || flying;
}

}  // namespace

// 0 means no aiming and covers an empty slot, a blocked or absent role and a skill without a data
// row alike.
int JoyStickPanel::GetSkillRangeTypeBySlot(int index) const {
    if (!mSkillIds.Contains(index) || AimBlocked(GetRole(), CheckFlyState())) return 0;
    const Shared<SkillInfoDataItem> info = SkillInfoData::GetSkillInfo(mSkillIds.Get(index));
    return info ? info->skillRangeType : 0;
}

int JoyStickPanel::GetPartnerRangeType(int64_t skillId) const {
    if (AimBlocked(GetRole(), CheckFlyState())) return 0;
    const Shared<PartnerSkill> row = PartnerSkillData::GetPartnerSkill(skillId);
    return row ? row->skillRangeType : 0;
}

void JoyStickPanel::SetStickState(PointerEvent& event, int index) {
    const Ref<SceneObject> under = event.currentHit.object;
    // The attack and throw buttons aim from where they stand, and the stick does not take their finger.
    if (index == kAttackStick || index == kThrowStick) {
        // The slot index is 0 only as a filler: for these two types SetStickRange takes the skill
        // from the role or from mSpecialSkillId.
        SetStickRange(LocalPositionOf(under), 0,
                      index == kAttackStick ? STICK_SKILL_TYPE::ATTACK_SKILL : STICK_SKILL_TYPE::SPECIAL_SKILL);
        return;
    }
    if (!mSkillStickJoy) return;
    mSkillStickJoy->OnPointerDown(event);
    // The button image lies two levels below its root, which the stick covers.
    const Ref<SceneTransform> mask = under ? under->Transform()->Parent() : nullptr;
    const Ref<SceneTransform> root = mask ? mask->Parent() : nullptr;
    SetStickRange(root ? root->LocalPosition() : Vector3{}, index, STICK_SKILL_TYPE::NORMAL_SKILL);
}

void JoyStickPanel::OpenPartnerStick(PointerEvent& event, int number) {
    if (!mSkillStickJoy) return;
    mSkillStickJoy->OnPointerDown(event);
    const Ref<SceneObject> under = event.currentHit.object;
    const Ref<SceneTransform> mask = under ? under->Transform()->Parent() : nullptr;
    const Ref<SceneTransform> root = mask ? mask->Parent() : nullptr;
    // Button 7 becomes partner index 1 and any other number index 2, which SetStickRange maps to
    // mFormatSkillId1 and mFormatSkillId2.
    SetStickRange(root ? root->LocalPosition() : Vector3{}, number == 7 ? 1 : 2, STICK_SKILL_TYPE::PARTNER_SKILL);
}

void JoyStickPanel::SetStickRange(Vector3 position, int index, STICK_SKILL_TYPE skillType) {
    // Cleared before any lookup, so a cancel from the previous drag cannot carry over even if this
    // press opens no stick.
    mIsCancelSkill = false;
    const Ref<RoleObject> role = GetRole();
    const auto skillRange = [](int64_t skill) -> std::optional<int> {
        const Shared<SkillInfoDataItem> info = SkillInfoData::GetSkillInfo(skill);
        return info ? std::optional<int>(info->skillRangeType) : std::nullopt;
    };
    std::optional<int> rangeType;
    switch (skillType) {
        case STICK_SKILL_TYPE::NORMAL_SKILL:
            rangeType = skillRange(mSkillIds.Get(index, 0));
            break;
        case STICK_SKILL_TYPE::PARTNER_SKILL: {
            const Shared<PartnerSkill> row =
                PartnerSkillData::GetPartnerSkill(index == 1 ? mFormatSkillId1 : mFormatSkillId2);
            if (row) rangeType = row->skillRangeType;
            break;
        }
        case STICK_SKILL_TYPE::SPECIAL_SKILL:
            rangeType = skillRange(mSpecialSkillId);
            break;
        case STICK_SKILL_TYPE::ATTACK_SKILL:
            rangeType = skillRange(role ? role->mAttackId : 0);
            break;
    }
    // A missing data row leaves the optional empty, and the stick is then not shown.
    if (rangeType) SetStickRangeInfomation(*rangeType, position);
}

void JoyStickPanel::SetStickRangeInfomation(int rangeType, Vector3 position) {
    if (rangeType <= 0 || !mSkillStickJoy) return;
    mSkillStickJoy->SetVisibleState(true);
    // This is a local position taken from another object, so the stick lands on the button only if
    // both parents share the same frame.
    mSkillStickJoy->Transform()->SetLocalPosition(position);
    if (const Ref<RoleObject> role = GetRole()) role->SetSkillRangeStickStart(rangeType);
    if (mSkillStickCancel) mSkillStickCancel->Object()->SetActive(!LongDragCancels());
}

// Scales the drag so that length maps to 1 and longer drags are clamped. With length 220, an
// offset of (66, 88) has distance 110 and gives (0.3, 0.4); with length 92 the ratio exceeds 1, so
// beyond is set and the result is (0.6, 0.8).
Vector2 JoyStickPanel::StickDirection(Vector2 offset, float length, bool& beyond) {
    const float distance = offset.Magnitude();
    float ratio = length > 0 ? distance / length : 0;
    beyond = ratio > 1;
    if (beyond) ratio = 1;
    // Normalising a zero offset would give NaN, which would travel to the server as the aim point.
    if (distance <= 0) return {0, 0};
    return offset / distance * ratio;
}

void JoyStickPanel::OnDragStickRange(PointerEvent& event) {
    if (!mSkillStickJoy) return;
    mSkillStickJoy->OnDrag(event);
    const bool longCancel = LongDragCancels();
    bool beyond = false;
    const Vector2 direction = StickDirection(event.position - event.pressPosition,
                                             longCancel ? kLongCancelLength : kAreaCancelLength, beyond);
    // Exactly 220 units still aims; anything farther cancels, and dragging back in revokes it. In
    // cancel-area mode the drag leaves the flag alone.
    if (longCancel) beyond ? InCancelPartnerSkill() : OutCancelPartnerSkill();
    if (const Ref<RoleObject> role = GetRole()) role->UpdateSkillRangeState({direction.x, direction.y, 0});
}

void JoyStickPanel::InCancelPartnerSkill() {
    LogManager::Log(" InCancelPartnerSkill ");
    mIsCancelSkill = true;
    if (const Ref<RoleObject> role = GetRole()) role->SetSkillRangeCancel();
}

void JoyStickPanel::OutCancelPartnerSkill() {
    // The long-drag cancel passes here on every drag step; only a real way out is worth a line.
    if (mIsCancelSkill) LogManager::Log(" OutCancelPartnerSkill ");
    mIsCancelSkill = false;
    // Runs even when nothing was cancelled, so in long-drag mode the role gets this call on each
    // step within range.
    if (const Ref<RoleObject> role = GetRole()) role->CancelSkillRangeCancel();
}

void JoyStickPanel::OnDownCanelPartnerSkill() {
    mIsCancelSkill = false;
    HideStickRange();
    // Reached even when there is no joystick, because HideStickRange returns early on its own; the
    // role's aiming still ends.
    if (const Ref<RoleObject> role = GetRole()) role->SetSkillRangeStickOver();
}

void JoyStickPanel::HideStickRange() {
    if (!mSkillStickJoy) return;
    // The joystick gets its release while still visible, and only then is hidden.
    mSkillStickJoy->OnUp(true);
    mSkillStickJoy->SetVisibleState(false);
    if (mSkillStickCancel) mSkillStickCancel->Object()->SetActive(false);
}

}  // namespace kage
