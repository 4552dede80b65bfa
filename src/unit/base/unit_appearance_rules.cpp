/*
 * Compares the server's new values with what is worn, updates the worn state in place and returns
 * what the caller still has to act on.
 */
#include "unit/base/unit_appearance_rules.h"

#include "base/text.h"
#include "game_tools/game_tools.h"

namespace kage {

bool UnitAppearanceRules::PutOn(Costume& costume, int fashionId, std::optional<int> rowSuit) {
    if (fashionId == costume.fashionId) return false;
    costume.fashionId = fashionId;
    if (rowSuit && *rowSuit != costume.suit) {
        costume.suit = *rowSuit;
        return true;
    }
    // A non-zero id without a row keeps the old suit and asks for no reload.
    if (fashionId != 0) return false;
    costume.suit = 0;
    return true;
}

UnitAppearanceRules::JewelryChange UnitAppearanceRules::ChangeJewelry(List<int>& worn, const List<int>& wanted) {
    JewelryChange change{wanted, worn};
    List<int> kept;
    // Runs backwards so that RemoveAt does not shift the indexes still to visit. Worn 1, 2, 3 and
    // wanted 2, 3, 4 keep 3, 2, put on 4 and put off 1.
    for (int i = change.putOff.Count() - 1; i >= 0; --i) {
        const int id = change.putOff[i];
        if (!change.putOn.Contains(id)) continue;
        change.putOff.RemoveAt(i);
        change.putOn.Remove(id);
        kept.Add(id);
    }
    kept.AddRange(change.putOn);
    worn = std::move(kept);
    return change;
}

std::optional<UnitAppearanceRules::ShapeSkills> UnitAppearanceRules::ParseShapeSkills(std::string_view skills) {
    const List<std::string> ids = Split(skills, ',');
    // The highest index read below is 11, hence twelve ids.
    if (ids.Count() < kShapeSkillCount) return std::nullopt;
    return ShapeSkills{GameTools::LongParse(ids[0]), GameTools::LongParse(ids[4]), GameTools::LongParse(ids[5]),
                       GameTools::LongParse(ids[6]), GameTools::LongParse(ids[11])};
}

}  // namespace kage
