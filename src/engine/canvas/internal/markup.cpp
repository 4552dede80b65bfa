/*
 * Splits a text into styled units, one for each UTF-16 unit of the source, so that positions in
 * the text and in the result agree. ReadStyledText tries ReadTag at each position: a quad becomes
 * a placeholder, a tag that OpenTags accepts changes the style of what follows, and anything else
 * stays an ordinary character.
 */
#include "engine/canvas/internal/markup.h"

#include "base/numbers.h"
#include "base/text.h"

namespace kage::detail {
namespace {

constexpr float kLargestNumber = 10000;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"aqua", 0x00ffff},  {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"gray", 0x808080},  {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},
    {"lime", 0x00ff00},  {"lightblue", 0xadd8e6}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000}, {"orange", 0xffa500},    {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},  {"white", 0xffffff},     {"yellow", 0xffff00}};

Color FromRgba(uint32_t rgba) {
    const auto channel = [&](int shift) { return (rgba >> shift & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, rgb] : kColorNames) {
        // The table has no alpha, so names come out opaque.
        if (text == name) return FromRgba(rgb << 8 | 0xff);
    }
    if (!text.starts_with('#')) return {};

    std::string digits;
    // The size includes the '#': #f80 has 4 characters and doubles to ff8800, which then gets the
    // alpha ff; #f808 becomes ff880088. Five digits fit neither form and give no colour.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    const std::optional<uint32_t> rgba = digits.size() == 8 ? TryParseHex(digits) : std::nullopt;
    return rgba ? std::optional(FromRgba(*rgba)) : std::nullopt;
}

// The number that `text` starts with.
std::optional<float> ReadLength(std::string_view text) {
    const std::optional<float> length = TryParseFloat(text.substr(0, text.find_first_not_of("0123456789.")));
    return length ? std::optional(std::min(*length, kLargestNumber)) : std::nullopt;
}

float Attribute(std::string_view tag, std::string_view name, float fallback) {
    // The name is looked for anywhere in the tag, so attributes may come in any order.
    const size_t found = tag.find(name);
    return found == tag.npos ? fallback : ReadLength(tag.substr(found + name.size())).value_or(fallback);
}

// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(const CharacterStyle& base) : mBase(base) {}

    // Takes the inside of a tag in lower case; false if it means nothing here.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) {
            // Colours come from tables and servers; a bad one must not spill its tag onto the screen.
            mColors.push_back(ReadColor(tag.substr(6)).value_or(Color{1, 1, 1, 1}));
            // Keeps coloured text fading with the rest: a tag alpha of 0.5 on a base of 0.5 gives
            // 0.25.
            mColors.back().a *= mBase.color.a;
        } else if (tag.starts_with("size=")) {
            // A bad size is still pushed, so that its closing tag has something to pop.
            mSizes.push_back(ReadLength(tag.substr(5)).value_or(mBase.size));
        } else if (tag == "/color" && !mColors.empty()) {
            mColors.pop_back();
        } else if (tag == "/size" && !mSizes.empty()) {
            mSizes.pop_back();
        } else if (tag == "b" || (tag == "/b" && mBold > 0)) {
            // Counted instead of flagged, so closing an inner bold leaves the outer one open.
            mBold += tag == "b" ? 1 : -1;
        } else if (tag == "i" || (tag == "/i" && mItalic > 0)) {
            mItalic += tag == "i" ? 1 : -1;
        } else {
            // A closing tag with nothing open ends here too and is shown as text.
            return false;
        }
        return true;
    }

    CharacterStyle Style() const {
        // Tags only add to the base: a bold base stays bold whatever is closed.
        const int font = static_cast<int>(mBase.font) | (mBold ? static_cast<int>(FontStyle::Bold) : 0) |
                         (mItalic ? static_cast<int>(FontStyle::Italic) : 0);
        return {mColors.empty() ? mBase.color : mColors.back(), mSizes.empty() ? mBase.size : mSizes.back(),
                static_cast<FontStyle>(font)};
    }

private:
    CharacterStyle mBase;
    std::vector<Color> mColors;
    std::vector<float> mSizes;
    int mBold = 0;
    int mItalic = 0;
};

struct Tag {
    std::string inside;  // Lower case, without quotes.
    size_t length;       // Brackets included.
};

// The tag that `text` starts with. Tags are ASCII, so their length is the same in every encoding.
std::optional<Tag> ReadTag(std::u32string_view text) {
    if (text[0] != '<') return {};
    std::string inside;
    for (size_t index = 1; index < text.size(); ++index) {
        const char32_t character = text[index];
        if (character == '>') return Tag{inside, index + 1};
        // Giving up at a second '<' leaves the first as text, and the tag after it is tried at its
        // own position.
        if (character == '<' || character < ' ' || character > '~') break;
        // Quotes are dropped from `inside` but still count in the length.
        if (character == '"' || character == '\'') continue;
        inside += static_cast<char>(character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character);
    }
    return {};
}

}  // namespace

std::vector<StyledUnit> ReadStyledText(std::string_view text, const CharacterStyle& base, bool richText) {
    using Kind = StyledUnit::Kind;
    const std::u32string characters = ToUtf32(text);
    std::vector<StyledUnit> units;
    units.reserve(characters.size());
    OpenTags open(base);

    for (std::u32string_view rest = characters; !rest.empty();) {
        // Taken before Apply, so a tag's own units carry the style from before it.
        const CharacterStyle style = open.Style();
        const StyledUnit silent{Kind::Silent, 0, style, {}};
        const std::optional<Tag> tag = richText ? ReadTag(rest) : std::nullopt;
        if (tag && tag->inside.starts_with("quad ")) {
            const float size = Attribute(tag->inside, "size=", style.size);
            const Vector2 shape{Attribute(tag->inside, "width=", 1), Attribute(tag->inside, "height=", 1)};
            // A size of 20 with width 1.5 and height 1 makes a placeholder of 30 by 20. It stands
            // for one unit of the tag, and silent ones make up the rest.
            units.push_back({Kind::Placeholder, 0, style, shape * size});
            units.insert(units.end(), tag->length - 1, silent);
            rest.remove_prefix(tag->length);
        } else if (tag && open.Apply(tag->inside)) {
            const Kind kind = tag->inside.starts_with('/') ? Kind::Silent : Kind::OpeningTag;
            units.insert(units.end(), tag->length, {kind, 0, style, {}});
            rest.remove_prefix(tag->length);
        } else {
            units.push_back({Kind::Character, rest[0], style, {}});
            // Such a character is a surrogate pair in UTF-16, so it needs a second unit.
            if (rest[0] > 0xFFFF) units.push_back(silent);
            rest.remove_prefix(1);
        }
    }
    return units;
}

}  // namespace kage::detail
