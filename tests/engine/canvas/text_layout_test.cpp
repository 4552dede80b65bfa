/*
 * Lays out marked-up text directly, with no canvas or frame, and checks vertices, carets, line
 * breaks and measured sizes. Everything is indexed by UTF-16 unit: each unit of the source text,
 * tags included, owns four vertices and a caret, so a position in the string leads straight to its
 * quad. Box supplies common settings, and the expected widths are mostly measured with Width
 * rather than written as numbers.
 */
#include "engine/canvas/text_layout.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"

namespace kage {
namespace {

TextSettings Box(float width, float height = 1000) {
    TextSettings settings;
    settings.fontSize = 20;
    settings.extents = {width, height};
    // Puts the origin at the top left corner: x grows to the right from 0, and lines go down into
    // negative y.
    settings.pivot = {0, 1};
    return settings;
}

Rect QuadOf(const TextLayout& layout, int unit) {
    // Vertex 3 of a quad is its least corner and vertex 1 its greatest.
    return Rect::MinMax(layout.vertices[unit * 4 + 3].position.XY(), layout.vertices[unit * 4 + 1].position.XY());
}

// The text with a "|" wherever a line begins.
std::string Lines(std::string_view text, float width) {
    const TextLayout layout = TextLayout::Of(text, Box(width));
    std::u16string marked = ToUtf16(text);
    // Runs from the back, so that an inserted mark does not shift the units still to be compared
    // with their carets. Empty text skips the loop.
    for (int unit = marked.size() - 1; unit > 0; --unit) {
        if (layout.carets[unit].y != layout.carets[unit - 1].y) marked.insert(unit, u"|");
    }
    return ToUtf8(marked);
}

// The width of 0 does not wrap or limit the result: preferred width is that of the unbroken text.
float Width(std::string_view text) { return TextLayout::PreferredWidth(text, Box(0)); }

TEST(TextLayout, HasAQuadForEachUnitAndOneMore) {
    for (const std::string_view text :
         {"", "a b", "a\n", "<color=red>忍</color>", "😀!", "<quad size=9/>", "<", "\xff"}) {
        // An empty text thus has 4 vertices, and the emoji with its "!" has 16, as the emoji takes
        // two units.
        EXPECT_EQ(TextLayout::Of(text, Box(30)).vertices.Count(), (Utf16Length(text) + 1) * 4) << text;
    }
}

TEST(TextLayout, AppliesNestedTagsAndShowsWhatIsNoTag) {
    TextSettings settings = Box(500);
    settings.color = {0, 1, 0, 0.5f};
    const std::string text = "<color=#F00>A<color=#0000ff80>B</color><size=40>C</size></color>D";
    const TextLayout layout = TextLayout::Of(text, settings);
    // Byte positions can serve as unit positions here because the text is plain ASCII.
    const auto colorOf = [&](char letter) { return layout.vertices[text.rfind(letter) * 4].color; };
    EXPECT_EQ(colorOf('A'), (Color{1, 0, 0, 0.5f}));
    // A tag's alpha is multiplied by that of the settings: 0x80 is 128, and half of it is 64. A
    // tag without alpha counts as opaque, so "A" has 0.5.
    EXPECT_EQ(colorOf('B'), (Color{0, 0, 1, 64 / 255.0f}));
    EXPECT_EQ(colorOf('C'), colorOf('A'));
    EXPECT_EQ(colorOf('D'), settings.color);
    EXPECT_GT(QuadOf(layout, text.find('C')).height, 1.7f * QuadOf(layout, text.find('D')).height);
    // Unit 3 lies inside a tag, so its quad exists but is empty.
    EXPECT_EQ(QuadOf(layout, 3).Size(), Vector2{});

    EXPECT_EQ(Width("<color=yellow>ab</color>"), Width("ab"));
    // An unknown tag, a closing tag without its opening and a lone "<" are drawn as text and take
    // up room.
    for (const auto* text : {"<x>ab", "ab</color>", "a<b"}) EXPECT_GT(Width(text), Width("ab")) << text;
}

TEST(TextLayout, PutsAPlaceholderAtItsFirstUnit) {
    const std::string text = "a<quad size=24 width=2 height=1.5/>b";
    const TextLayout layout = TextLayout::Of(text, Box(500));
    // The size multiplies both factors: 24 * 2 = 48 and 24 * 1.5 = 36. Unit 1 is the "<" of the
    // tag.
    EXPECT_EQ(QuadOf(layout, 1).Size(), (Vector2{48, 36}));
    EXPECT_EQ(layout.vertices[4].uv, Vector2{});
    EXPECT_NEAR(Width(text), Width("ab") + 48, 1);
    // The line makes room for the tall placeholder, which must not stick out above the top at 0.
    EXPECT_LE(QuadOf(layout, 1).YMax(), 0.5f);
}

TEST(TextLayout, BreaksLines) {
    // The space at the break stays on the first line and does not count towards its width.
    EXPECT_EQ(Lines("one two three", Width("one two")), "one two |three");
    EXPECT_EQ(Lines("one\n\ntwo", 500), "one\n|\n|two");
    EXPECT_EQ(Lines("mmmmm", Width("mm")), "mm|mm|m");
    // Each line takes at least one character, however narrow the box.
    EXPECT_EQ(Lines("ab", 1), "a|b");
    // Three characters of 20 would fit, but the full stop may not begin a line, so it takes the
    // one before it along.
    EXPECT_EQ(Lines("忍者村。火", 60), "忍者|村。火");
    EXPECT_EQ(Lines("<b>one</b> <i>two</i>", 60), "<b>one</b> |<i>two</i>");
}

TEST(TextLayout, MeasuresTheSameOnEveryScreenAndTruncatesWholeLines) {
    TextSettings settings = Box(Width("one two"), 30);
    const float height = TextLayout::PreferredHeight("one two three", settings);
    EXPECT_NEAR(height, 2 * TextLayout::PreferredHeight("", settings), 1);
    // A height of 30 has room for one line: the 8 units of "one two " and one more quad.
    EXPECT_EQ(TextLayout::Of("one two three", settings).vertices.Count(), 9 * 4);

    settings.pixelsPerUnit = 1.44f;
    settings.extents.y = height;
    // Extents are in units and the measured height is in pixels, so the same box still holds two
    // lines at the larger scale.
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("one two three", settings), height * 1.44f);
    EXPECT_EQ(TextLayout::Of("one two three", settings).lineCount, 2);
}

TEST(TextLayout, Aligns) {
    TextSettings settings = Box(200, 100);
    settings.alignment = Alignment::BottomRight;
    const Rect end = TextLayout::Of("ab", settings).carets.Last();
    EXPECT_NEAR(end.x, 200, 1);
    EXPECT_NEAR(end.y, -100, 1);
}

TEST(Font, ComesFromBytesAndFallsBack) {
    EXPECT_FALSE(Font::FromBytes(ToBytes("not a font")));
    EXPECT_FALSE(Font::FromBytes({}));

    TextSettings mono = Box(0);
    // The font has to be present at this path on the machine that runs the test.
    mono.font = Font::FromBytes(*ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    EXPECT_EQ(TextLayout::PreferredWidth("iii", mono), TextLayout::PreferredWidth("WWW", mono));
    // Characters that the font lacks come from another one, at 20 each.
    EXPECT_EQ(TextLayout::PreferredWidth("忍者", mono), 40);
}

}  // namespace
}  // namespace kage
