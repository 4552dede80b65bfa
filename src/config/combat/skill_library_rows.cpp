/*
 * Splits the comma-separated texts of the rows into lists when they are asked for, so a caller
 * that needs a list more than once should keep it.
 */
#include "config/combat/skill_library_rows.h"

#include "config/core/cells.h"

namespace kage {

using namespace cells;

List<int64_t> SkillRoleLibraryItem::SkillGroup1() const { return ListOf<int64_t>(',')(SkillGroupStr1); }
List<int64_t> SkillRoleLibraryItem::SkillGroup2() const { return ListOf<int64_t>(',')(SkillGroupStr2); }
List<int64_t> SkillRoleLibraryItem::SkillGroup3() const { return ListOf<int64_t>(',')(SkillGroupStr3); }

// Empty::OnePiece is what turns an empty text into one 0, so the first element can be read even
// then.
List<int> SkillInfoDataItem::LevelUpNRL() const { return ListOf<int>(',', Empty::OnePiece)(LevelUpNRLStr); }
List<int> SkillInfoDataItem::PreSkillLevel() const { return ListOf<int>(',')(PreSkillLevelStr); }
List<int> SkillInfoDataItem::ConsumeSkillPoint() const { return ListOf<int>(',')(ConsumeSkillPointStr); }
List<std::string> SkillInfoDataItem::SkillInfoGuide() const { return ListOf<std::string>(',')(SkillInfoGuideStr); }

List<int64_t> SkillTrickInfo::Skills() const { return ListOf<int64_t>(',')(skillStr); }

// Empty pieces are dropped, as in the Formula column of skill_level.
List<std::string> SkillPartnerEnchanceInfo::Formulas() const {
    return ListOf<std::string>(',', Empty::SkipPieces)(FormulasStr);
}

}  // namespace kage
