// Reads rich text: <color=#rrggbb[aa]> or a colour's name, <size=n>, <b>, <i>, their closing tags, and
// <quad size=n width=w height=h/>, a blank of n*w by n*h for a picture. Anything else in angle brackets is text.
#pragma once

#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/canvas/font.h"

namespace kage::detail {

struct CharacterStyle {
    Color color;
    float size = 0;
    FontStyle font = FontStyle::Normal;
};

// One for each UTF-16 unit of the text.
struct StyledUnit {
    enum class Kind : uint8_t {
        Character,
        Placeholder,  // The "<" of a quad tag.
        OpeningTag,
        Silent,  // Other markup, and the second half of a surrogate pair.
    };

    Kind kind = Kind::Silent;
    char32_t character = 0;
    CharacterStyle style;
    Vector2 placeholderSize;
};

// A colour tag's alpha is multiplied by that of `base`, so that a label fades as a whole.
std::vector<StyledUnit> ReadStyledText(std::string_view text, const CharacterStyle& base, bool richText);

}  // namespace kage::detail
