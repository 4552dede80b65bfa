// The rules by which a unit's costume, jewelry and shape skills follow the server, over plain values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"

namespace kage {

struct NO_SCRIPT UnitAppearanceRules {
    // The costume worn: the fashion id and the suit it belongs to, 0 for none.
    struct Costume {
        int fashionId = 0;
        int suit = 0;
    };
    // Takes up a new "clothing" id whose row has `rowSuit` (none without a row); true when the model must be reloaded,
    // which is when the suit changes or the costume comes off.
    static bool PutOn(Costume& costume, int fashionId, std::optional<int> rowSuit);

    // The jewelry to put on and to take off when `wanted` replaces what is `worn`; an empty `wanted` takes all off.
    // `worn` becomes the new list: the kept pieces first, last worn first, then the new ones.
    struct JewelryChange {
        List<int> putOn;
        List<int> putOff;
    };
    static JewelryChange ChangeJewelry(List<int>& worn, const List<int>& wanted);

    // A model name from the server ends up in a load path, so it may not leave the model folders.
    static bool IsPlainModelName(std::string_view name) {
        return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
    }

    // The basic skills of a shape: attack, roll, stunt, dash and back roll, from the comma-separated skill ids of its
    // row; none when the list is too short to hold them all.
    struct ShapeSkills {
        int64_t attack = 0;
        int64_t roll = 0;
        int64_t stunt = 0;
        int64_t dash = 0;
        int64_t rollBack = 0;
    };
    static constexpr int kShapeSkillCount = 12;
    static std::optional<ShapeSkills> ParseShapeSkills(std::string_view skills);
};

}  // namespace kage
