/*
 * Decides what auto-battle uses next and how close the player must be for it. FindAttackType asks
 * GetSuitableSkillId, whose answer is a skill id, a negative combo step, or 0 for the basic
 * attack, and turns it into mSkillDistance. A candidate comes from the combat screen's slots and
 * has to pass the mark, lock, cooldown, cost and type checks. GetConsume works out the cost by
 * filling unit properties into formula texts and evaluating them. mSkillIndex carries the chosen
 * slot, or -1 when no slot was chosen.
 */
#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "combat/buff.h"
#include "combat/skill_component.h"
#include "common/client_const_define.h"
#include "common/interfaces/i_joy_stick_panel.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_info_data.h"
#include "game_tools/n_bolan.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/internal/auto_fight_rules.h"
#include "unit/player/role_object.h"

namespace kage {

namespace auto_fight {

Map<int, float> ParseSearchRange(std::string_view setting) {
    Map<int, float> radii;
    for (const std::string& entry : Split(setting, ';')) {
        const List<std::string> parts = Split(entry, ',');
        if (parts.Count() < 2) continue;
        // Spaces around a field are allowed, and a field that is not a number becomes 0: "1,
        // 20;x,5" gives mode 1 a radius of 20 and mode 0 a radius of 5.
        radii.Set(TryParseInt(Trim(parts[0])).value_or(0), TryParseFloat(Trim(parts[1])).value_or(0));
    }
    return radii;
}

std::string SubstituteTokens(std::string_view formula, const List<std::string>& tokens,
                             const std::function<std::string(std::string_view)>& value) {
    // Longer tokens first, so that a token never eats the beginning of a longer one.
    List<std::string> order = tokens;
    std::stable_sort(order.begin(), order.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::string text(formula);
    for (const std::string& token : order) {
        if (token.empty() || text.find(token) == std::string::npos) continue;
        // The first character is only a marker and is cut off before the lookup, so "#Atk" asks
        // for "Atk". Were "#Atk" replaced by 100 before "#AtkMax", the longer token would turn
        // into "100Max".
        text = Replace(text, token, value(std::string_view(token).substr(1)));
    }
    return text;
}

// Having exactly the cost is enough: 50 anger pays for 50. A kind outside the three is not
// payable.
bool CostMet(int kind, int cost, int64_t hp, int64_t mp, int64_t anger) {
    switch (kind) {
        case kCostAnger:
            return anger >= cost;
        case kCostMp:
            return mp >= cost;
        case kCostHp:
            return hp >= cost;
        default:
            return false;
    }
}

}  // namespace auto_fight

namespace {

constexpr std::string_view kMarkRecord = "automatic_combat_skills";
constexpr std::string_view kPartnerRecord = "PartnerSkillColumnRecord";
// A row of the marks that names the first or second partner skill of the formation rather than a skill.
constexpr int64_t kFirstPartnerMark = 1;
constexpr int64_t kSecondPartnerMark = 2;
// A skill of this type heals, and waits until the player has lost this share of its health.
constexpr int kHealSkillType = 3;
constexpr int kHealBelowHpRatio = 85;
// Skills of these types reach any target in sight.
constexpr int kFarSkillTypes[] = {2, 5};
constexpr float kFarSkillDistance = 100;
constexpr int kFormOnlySkillType = 5;
constexpr int kFormSlotsUpTo = 2;

int64_t Cell64(const GameRecord& record, int row, int col) {
    int64_t value = 0;
    record.GetInt64(row, col, value);
    return value;
}

bool Usable(int type, int hpRatio) {
    switch (type) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 6:
            return true;
        case kHealSkillType:
            // At 85 the heal may be used, at 86 it waits. Type 0, which callers pass for a skill
            // without a row, falls to the default and is refused.
            return hpRatio <= kHealBelowHpRatio;
        default:
            return false;
    }
}

// A skill's auto-battle distance; a skill without a row walks and never fires.
float AutoFightDistance(int64_t skillId) {
    if (const Shared<SkillInfo> row = SkillData::GetSkillInfo(skillId)) return row->mAutoFightDistance;
    LogManager::LogWarning("auto-battle: skill ", skillId, " has no skill row, so it is never in range");
    return 0;
}

// A property as a formula reads it; "0" for one the unit does not have.
std::string PropertyText(const GameSceneObj& data, std::string_view name) {
    switch (data.GetPropType(name)) {
        case VarType::Bool:
        case VarType::Byte:
        case VarType::Word:
        case VarType::Int:
            return std::to_string(data.QueryPropInt(name));
        case VarType::Int64:
            return std::to_string(data.QueryPropInt64(name));
        case VarType::Float:
            return FloatText(data.QueryPropFloat(name));
        case VarType::Double:
            return DoubleText(data.QueryPropDouble(name));
        default:
            return "0";
    }
}

}  // namespace

int64_t AutoFightComponent::GetSuitableSkillId() {
    const Ref<RoleObject> role = UnitObject.As<RoleObject>();
    // The scripts may ask before the first decision has found the combat screen.
    if (!role || !FindJoy()) return 0;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    // While one of the first three combo attacks plays, its step is reported as a negative number,
    // which cannot be mistaken for a skill id. Any other attack gives 0 here, and slots are not
    // looked at until it ends.
    if (animator && animator->isAttack() && !role->mIsArrow && !role->ChangeResource && !animator->isAttack4() &&
        !animator->isAttack5()) {
        if (animator->isAttack1()) return -1;
        if (animator->isAttack2()) return -2;
        if (animator->isAttack3()) return -3;
        return 0;
    }
    const int hpRatio = role->DataObject ? role->DataObject->QueryPropInt("HpRatio") : 0;
    // A snapshot: the checks below may reach code that rebuilds the slots.
    const Map<int, int64_t> slots = Joy().SlotSkillIds();
    for (const auto& [slot, skillId] : slots) {
        if (Joy().IsBannedPartnerSkill(skillId)) continue;
        if (skillId < 1) continue;
        if (role->ChangeResource && slot > kFormSlotsUpTo) continue;
        const Shared<SkillInfo> row = SkillData::GetSkillInfo(skillId);
        const int type = row ? static_cast<int>(row->mSkillType) : 0;
        // With ChangeResource set, the marks are not consulted and type 5 is passed over; without
        // it, the skill must be marked by CheckSkillIsMark.
        if (role->ChangeResource ? type == kFormOnlySkillType : !CheckSkillIsMark(skillId)) continue;
        if (Joy().CheckIsLock(slot) || Joy().CheckSkillInCD(slot)) continue;
        if (!GetConsume(skillId)) continue;
        if (!Usable(type, hpRatio)) continue;
        // The first slot that passes wins, in the order of the map. The slot is stored here
        // because the return value carries only the skill id.
        mSkillIndex = slot;
        return skillId;
    }
    return 0;
}

bool AutoFightComponent::CheckSkillIsMark(int64_t skillId) {
    const Shared<GameSceneObj> data = UnitObject ? UnitObject->DataObject : nullptr;
    const Shared<GameRecord> marks = data ? data->GetGameRecordByName(kMarkRecord) : nullptr;
    if (!marks) return false;
    const Shared<GameRecord> partners = data->GetGameRecordByName(kPartnerRecord);
    // Formations count from 1 and rows from 0: formation 1 reads row 0, while 0 gives -1, which
    // the range check below turns away.
    const int formationRow = data->QueryPropInt("PartnerFormation") - 1;
    for (int row = 0; row < marks->GetRowCount(); ++row) {
        const int64_t mark = Cell64(*marks, row, 0);
        if (mark == skillId) return true;
        if (mark != kFirstPartnerMark && mark != kSecondPartnerMark) continue;
        // A formation outside the record names no partner skill.
        const int column = static_cast<int>(mark);
        if (!partners || formationRow < 0 || formationRow >= partners->GetRowCount() ||
            column >= partners->GetColcount())
            continue;
        if (Cell64(*partners, formationRow, column) == skillId) return true;
    }
    return false;
}

bool AutoFightComponent::GetConsume(int64_t skillId) {
    // The skill needs an entry in both tables: this one is checked only for presence, and the
    // costs come from the SkillData row.
    if (!SkillInfoData::GetSkillInfo(skillId)) {
        LogManager::LogError("SkillInfoDataItem null:", skillId);
        return false;
    }
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(skillId);
    const Shared<GameSceneObj> data = UnitObject ? UnitObject->DataObject : nullptr;
    if (!row || !data) return false;
    const Shared<List<int>> kinds = row->mConsumeType();
    const Shared<List<std::string>> formulas = row->mConsumeValue();
    if (!kinds || !formulas) return false;
    const auto property = [&](std::string_view name) { return PropertyText(*data, name); };
    bool affordable = false;
    // Kinds and formulas pair up by position, and a surplus in the longer list is ignored. An
    // empty formula adds no way to pay, so a skill with nothing but empty ones is refused.
    for (int i = 0; i < kinds->Count() && i < formulas->Count(); ++i) {
        const std::string& formula = (*formulas)[i];
        if (formula.empty()) continue;
        std::string text = auto_fight::SubstituteTokens(formula, IBuff::BuffProp, property);
        // The level is not a unit property, so it is filled in separately; without a combat screen
        // it counts as 1.
        text = Replace(text, "#Level", std::to_string(FindJoy() ? Joy().GetSkillLevel(skillId) : 1));
        // A formula that does not evaluate costs -1, which every player can pay.
        const int cost = NBolan::CalucateInt(text);
        // One payable cost is enough: with 30 mana against 50 and 400 health against 100, the
        // result is true.
        affordable |= auto_fight::CostMet((*kinds)[i], cost, data->QueryPropInt64(ClientConstDefine::Hp),
                                          data->QueryPropInt64("Mp"), data->QueryPropInt("Ang"));
    }
    return affordable;
}

void AutoFightComponent::FindAttackType() {
    const Ref<RoleObject> role = UnitObject.As<RoleObject>();
    if (!role) return;
    const int64_t id = GetSuitableSkillId();
    if (id >= 1) {
        const Shared<SkillInfo> row = SkillData::GetSkillInfo(id);
        const int type = row ? static_cast<int>(row->mSkillType) : 0;
        // Other types scale with the target's size: a collision of 2 and a skill distance of 3
        // give 6. attSkillId is left alone on this path, as mSkillIndex already names the slot.
        mSkillDistance = std::ranges::find(kFarSkillTypes, type) != std::end(kFarSkillTypes)
                             ? kFarSkillDistance
                             : static_cast<float>(mNpcCollision) * AutoFightDistance(id);
        return;
    }
    mSkillIndex = -1;
    if (id < 0) {
        // Subtracting the negative step moves forward from the basic attack: with mAttackId 1000,
        // step -2 gives skill 1002.
        attSkillId = role->mAttackId - id;
        mSkillDistance = static_cast<float>(mNpcCollision) * AutoFightDistance(attSkillId);
        return;
    }
    attSkillId = role->mAttackId;
    const Ref<SkillComponent> skills = role->SkillComponent;
    // When the dash is ready, its reach replaces that of the basic attack, so the player can open
    // from further away. InitDash comes first, before the distance is read.
    if (!skills || skills->InDashCD()) {
        mSkillDistance = static_cast<float>(mNpcCollision) * AutoFightDistance(attSkillId);
    } else {
        skills->InitDash();
        mSkillDistance = skills->mDashMaxDistance();
    }
}

}  // namespace kage
