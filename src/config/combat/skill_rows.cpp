/*
 * Turns the delimited texts of skill and step rows into shared lists on demand and keeps each list
 * in a member beside its text, so these getters can change the row.
 */
#include "config/combat/skill_rows.h"

#include "config/core/cells.h"

namespace kage {

using namespace cells;

namespace {

// An empty text makes no list, and one that a script sets later makes a new one.
Shared<List<std::string>> TextsOrNull(Shared<List<std::string>>& texts, std::string& raw) {
    // Hands back whatever the member holds: a list from an earlier call, or null if there was
    // none.
    if (raw.empty()) return texts;
    // Drops the old list, so that Lazy cannot return it for the new text.
    texts = nullptr;
    return Lazy(texts, raw, ',');
}

}  // namespace

Shared<List<std::string>> SkillInfo::GetRangeIds() { return TextsOrNull(mRangeIds, mRangeIdStr); }
Shared<List<std::string>> SkillInfo::GetWarningEffect() { return TextsOrNull(mWarningEffect, mWarningEffectStr); }
Shared<List<int>> SkillInfo::GetSkillBeHurtEffect() { return Lazy(mSkillBeHurtEffect, mSkillBeHurtEffectStr, ','); }
Shared<List<int>> SkillInfo::mConsumeType() { return Lazy(mConsumeTypeList, mConsumeTypeStr, ','); }
Shared<List<std::string>> SkillInfo::mConsumeValue() { return Lazy(mConsumeValueList, mConsumeValueStr, ','); }

Shared<List<int>> SkillStepInfo::GetActionPointHurtIndexList() {
    return Lazy(mActionPointHurtIndexList, mActionPointHurtIndexStr, ',');
}

Shared<List<std::string>> SkillStepInfo::GetBuffLayerEffectList() {
    // Splits at ';', unlike the other lists here, so a comma stays inside its piece.
    return Lazy(mBuffLayerEffectList, mBuffLayerEffectStr, ';');
}

}  // namespace kage
