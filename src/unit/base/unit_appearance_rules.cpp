#include "unit/base/unit_appearance_rules.h"

#include "app/tools/game_tools.h"
#include "base/text.h"

namespace kage {

bool UnitAppearanceRules::PutOn(Costume& costume, int fashionId, std::optional<int> rowSuit) {
    if (fashionId == costume.fashionId) return false;
    costume.fashionId = fashionId;
    if (rowSuit && *rowSuit != costume.suit) {
        costume.suit = *rowSuit;
        return true;
    }
    if (fashionId != 0) return false;
    costume.suit = 0;
    return true;
}

UnitAppearanceRules::JewelryChange UnitAppearanceRules::ChangeJewelry(Shared<List<int>>& worn,
                                                                      Shared<List<int>> wanted) {
    if (!wanted) {
        JewelryChange change{nullptr, worn};
        worn = nullptr;
        return change;
    }
    if (!worn) {
        worn = wanted;
        return {wanted, nullptr};
    }
    auto remaining = MakeShared<List<int>>(*wanted);
    auto off = MakeShared<List<int>>(*worn);
    List<int> kept;
    for (int i = off->Count() - 1; i >= 0; --i) {
        const int id = (*off)[i];
        if (!remaining->Contains(id)) continue;
        off->RemoveAt(i);
        remaining->Remove(id);
        kept.Add(id);
    }
    auto now = MakeShared<List<int>>(std::move(kept));
    now->AddRange(*remaining);
    worn = now;
    return {remaining, off};
}

std::optional<UnitAppearanceRules::ShapeSkills> UnitAppearanceRules::ParseShapeSkills(std::string_view skills) {
    const List<std::string> ids = Split(skills, ',');
    if (ids.Count() < kShapeSkillCount) return std::nullopt;
    return ShapeSkills{GameTools::LongParse(ids[0]), GameTools::LongParse(ids[4]), GameTools::LongParse(ids[5]),
                       GameTools::LongParse(ids[6]), GameTools::LongParse(ids[11])};
}

}  // namespace kage
