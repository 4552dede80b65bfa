/*
 * Measures text and lays it out as quads and carets. A Paragraph does most of the work in its
 * constructor: it reads the text into units, gives each a Shape and cuts them into lines. The
 * measuring functions read the size of those lines, while Of goes on to Place, which may drop
 * lines before it emits the quads. Sizes stay in local units until PlaceLine and PictureOf
 * multiply them by pixelsPerUnit. mUnits and mShapes share their indices, and a line is a range of
 * them.
 */
#include "engine/canvas/text_layout.h"

#include "engine/canvas/internal/font_face.h"
#include "engine/canvas/internal/glyph_atlas.h"
#include "engine/canvas/internal/markup.h"

namespace kage {
namespace {

using detail::FontFace;
using detail::StyledUnit;
using Kind = StyledUnit::Kind;

// A box that was sized from a measurement must hold the text, though the size has been through a few float sums.
constexpr float kFitTolerance = 0.01f;
constexpr int kSpacesInTab = 4;
// The share of a placeholder that hangs below the baseline, which centres it on letters of its own size.
constexpr float kPlaceholderDescent = 0.2f;

bool IsBlank(char32_t character) { return character == ' ' || character == '\t' || character == U'\u3000'; }

// Tabs and line feeds count too, being below the space.
bool IsInvisible(char32_t character) {
    return character < ' ' || (character >= 0x200B && character <= 0x200F) || character == 0xFE0F ||
           character == 0xFEFF;
}

// Scripts without spaces, which may break between any two characters.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || character >= 0x1F000;
}

// The order of the tests matters. A blank or placeholder allows a break even before a comma, while
// the punctuation rules must come before the ideographic test, or a full-width stop could begin a
// line.
bool MayBreakBetween(const StyledUnit& before, const StyledUnit& after) {
    constexpr std::u32string_view kNeverFirst = U",.!?:;)]}%，。、！？：；）】》」』”’…";
    constexpr std::u32string_view kNeverLast = U"([{（【《「『“‘";
    if (IsBlank(before.character) || before.kind == Kind::Placeholder || after.kind == Kind::Placeholder) return true;
    if (kNeverFirst.find(after.character) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before.character) != kNeverLast.npos) return false;
    return before.character == '-' || IsIdeographic(before.character) || IsIdeographic(after.character);
}

// How much room a unit takes, in local units.
struct Shape {
    FontFace* face = nullptr;  // Null if there is nothing to draw.
    uint32_t glyph = 0;
    float advance = 0;
    float ascent = 0;
    float descent = 0;
};

// The units from begin up to, but not including, end. A line feed belongs to the line that it
// ends.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // Without the blanks at which it wrapped.
    float ascent = 0;
    float descent = 0;
    float top = 0;  // Below that of the first line.

    float Bottom() const { return top + ascent + descent; }
};

// A text broken into lines. It works in local units, so lines break at the same places on every screen.
class Paragraph {
public:
    // Keeps a reference to the settings, so they must outlive the paragraph.
    Paragraph(std::string_view text, const TextSettings& settings, bool wrap)
        : mSettings(settings),
          mFont(settings.font ? settings.font : Font::Default()),
          mUnits(detail::ReadStyledText(text, {settings.color, settings.fontSize, settings.fontStyle},
                                        settings.richText)) {
        mShapes.reserve(mUnits.size());
        for (const StyledUnit& unit : mUnits) mShapes.push_back(ShapeOf(unit));
        const bool wraps = wrap && settings.horizontalOverflow == HorizontalOverflow::Wrap && settings.extents.x > 0;
        // With an infinite limit no width is too large, and lines end at line feeds alone.
        BreakLines(wraps ? settings.extents.x + kFitTolerance : INFINITY);
    }

    // Needs at least one line, as does Height; BreakLines sees to that even for an empty text.
    float Width() const { return std::ranges::max(mLines, {}, &Line::width).width; }
    float Height() const { return mLines.back().Bottom(); }

    TextLayout Place() {
        // Must come before placing, since PlaceLine aligns by the Height of the lines that are
        // left. With three lines of 20 units in a box of 50, the last ends at 60 and is dropped,
        // which leaves 40.
        if (mSettings.verticalOverflow == VerticalOverflow::Truncate) {
            while (mLines.size() > 1 && Height() > mSettings.extents.y + kFitTolerance) mLines.pop_back();
        }
        TextLayout layout;
        layout.lineCount = static_cast<int>(mLines.size());
        layout.vertices.Reserve(static_cast<int>(mLines.back().end + 1) * 4);
        for (const Line& line : mLines) PlaceLine(line, layout);
        return layout;
    }

private:
    // Gives the height of the label's font at that size, without any width. With no font it is all
    // zero.
    Shape EmptyShape(float size) const {
        if (!mFont) return {};
        return {.ascent = mFont->Face().Ascent() * size, .descent = mFont->Face().Descent() * size};
    }

    Shape ShapeOf(const StyledUnit& unit) const {
        if (unit.kind == Kind::Placeholder) {
            const Vector2 size = unit.placeholderSize;
            // A placeholder of 10 by 20 gets an advance of 10, an ascent of 16 and a descent of 4.
            return {nullptr, 0, size.x, size.y * (1 - kPlaceholderDescent), size.y * kPlaceholderDescent};
        }
        if (unit.kind != Kind::Character || !mFont) return {};

        const float size = unit.style.size;
        // The height comes from the label's own font even if another face supplies the glyph, so a
        // borrowed character does not change the line's height.
        Shape shape = EmptyShape(size);
        // Has to be set before the next test, which returns early for a tab. A space of 0.25 at
        // size 20 makes a tab of 0.25 * 20 * 4 = 20 units.
        if (unit.character == '\t') shape.advance = mFont->Face().Metrics(' ').advance * size * kSpacesInTab;
        if (IsInvisible(unit.character)) return shape;

        FontFace& face = FaceFor(unit.character);
        const detail::GlyphMetrics metrics = face.Metrics(unit.character);
        // A blank keeps its advance but has no face, which tells PictureOf to draw nothing.
        shape.face = IsBlank(unit.character) ? nullptr : &face;
        shape.glyph = metrics.index;
        shape.advance = (metrics.advance + (detail::IsBold(unit.style.font) ? FontFace::kBoldWidening : 0)) * size;
        return shape;
    }

    // Glyph index 0 means that a face lacks the character. The label's font is asked first, then
    // the default and the fallback; if none has it, the label's font draws its glyph 0.
    FontFace& FaceFor(char32_t character) const {
        if (mFont->Face().Metrics(character).index) return mFont->Face();
        for (const auto open : {&Font::Default, &Font::Fallback}) {
            if (const Shared<Font> font = open(); font && font->Face().Metrics(character).index) return font->Face();
        }
        return mFont->Face();
    }

    // Adds at least one line: an empty text yields the line from 0 to 0. Each later line begins
    // where the one before it ended, so no unit is lost or used twice.
    void BreakLines(float maxWidth) {
        for (size_t begin = 0;;) {
            const auto [end, wrapped] = FindLineEnd(begin, maxWidth);
            AddLine(begin, end, wrapped);
            // A final line feed opens one more, empty, line.
            if (end == mUnits.size() && (end == begin || mUnits.back().character != '\n')) return;
            begin = end;
        }
    }

    // Returns the end of the line and whether it was cut for lack of room. With 10 units a
    // character and a limit of 35, "ab cd" reaches 40 at the c; the blank before it allows a break
    // there, so the line ends at index 3.
    std::pair<size_t, bool> FindLineEnd(size_t begin, float maxWidth) const {
        float width = 0;
        std::optional<size_t> previous, lastBreak;
        for (size_t index = begin; index < mUnits.size(); ++index) {
            const StyledUnit& unit = mUnits[index];
            // Units without width must not become previous, or the break rules would compare a
            // character with markup.
            if (unit.kind == Kind::Silent || unit.kind == Kind::OpeningTag) continue;
            if (unit.character == '\n') return {index + 1, false};

            width += mShapes[index].advance;
            // A blank does not trigger a wrap, so blanks may hang over the edge. Asking for a
            // previous unit puts at least one on every wrapped line, however narrow the box, and
            // so keeps BreakLines moving on.
            if (previous && !IsBlank(unit.character)) {
                const size_t start = StartOfMarkupBefore(index);
                // Noted before the width is tested, so that a break right before the unit that
                // does not fit still counts.
                if (MayBreakBetween(mUnits[*previous], unit)) lastBreak = start;
                // A word wider than the box has no earlier break and is cut before the character
                // that does not fit.
                if (width > maxWidth) return {lastBreak.value_or(start), true};
            }
            previous = index;
        }
        return {mUnits.size(), false};
    }

    // Opening tags move to the next line with the character after them, so that a link starts where its first letter
    // does.
    size_t StartOfMarkupBefore(size_t index) const {
        while (mUnits[index - 1].kind == Kind::OpeningTag) --index;
        return index;
    }

    void AddLine(size_t begin, size_t end, bool wrapped) {
        Line line{begin, end};
        float pen = 0;
        for (size_t index = begin; index < end; ++index) {
            const Shape& shape = mShapes[index];
            pen += shape.advance;
            // Trailing blanks are left out on wrapped lines only. For "ab " at 10 units a
            // character the width is 20 if the line wrapped, and 30 if the text or a line feed
            // ended it.
            if (!wrapped || (shape.advance > 0 && !IsBlank(mUnits[index].character))) line.width = pen;
            line.ascent = std::max(line.ascent, shape.ascent);
            line.descent = std::max(line.descent, shape.descent);
        }
        // A line with nothing that has height, such as that of an empty text, takes the height of
        // the label's font, so that it keeps its room and its caret.
        if (line.ascent == 0) {
            const Shape empty = EmptyShape(mSettings.fontSize);
            line.ascent = empty.ascent;
            line.descent = empty.descent;
        }
        if (!mLines.empty()) {
            const Line& above = mLines.back();
            // The factor scales the distance between tops, not the height of a line: 20 units at a
            // spacing of 1.5 put the next top at 30.
            line.top = above.top + (above.ascent + above.descent) * mSettings.lineSpacing;
        }
        mLines.push_back(line);
    }

    void PlaceLine(const Line& line, TextLayout& layout) const {
        const float scale = mSettings.pixelsPerUnit;
        const Vector2 extents = mSettings.extents;
        const Vector2 share = LeadingShare(mSettings.alignment);
        const float left = -mSettings.pivot.x * extents.x;
        // Here y points up. In a box 100 high with the pivot at 0.5, a text of 40 with a share of
        // 0.5 starts at 50 - 30 = 20 and so reaches down to -20.
        const float top = (1 - mSettings.pivot.y) * extents.y - (extents.y - Height()) * share.y - line.top;
        const float baseline = std::round((top - line.ascent) * scale);
        const int firstVertex = layout.vertices.Count();

        float pen = (left + (extents.x - line.width) * share.x) * scale;
        // The last line that was kept gets one more quad, for the caret behind the text. Its index
        // may lie past the end of mUnits, so the loop must not look up a unit for it.
        const size_t end = line.end + (&line == &mLines.back() ? 1 : 0);
        for (size_t index = line.begin; index < end; ++index) {
            // The pen itself stays unrounded, so errors do not add up: advances of 10.4 from 0 put
            // the origins at 0, 10, 21 and 31.
            const Vector2 origin{std::round(pen), baseline};
            layout.carets.Add({origin.x, baseline - line.descent * scale, 0, (line.ascent + line.descent) * scale});
            if (index == line.end) {
                AddQuad(layout, origin, {}, mSettings.color);
            } else {
                AddQuad(layout, origin, PictureOf(index), mUnits[index].style.color);
                pen += mShapes[index].advance * scale;
            }
        }
        if (mSettings.alignByGeometry) {
            AlignInk({layout.vertices.begin() + firstVertex, layout.vertices.end()}, left * scale, extents.x * scale);
        }
    }

    detail::GlyphPicture PictureOf(size_t index) const {
        const StyledUnit& unit = mUnits[index];
        const Shape& shape = mShapes[index];
        const float scale = mSettings.pixelsPerUnit;
        if (unit.kind == Kind::Placeholder) {
            return {{0, -shape.descent * scale, shape.advance * scale, unit.placeholderSize.y * scale}, {}};
        }
        if (!shape.face) return {};
        // Asked for at the scaled size, so the glyph is not stretched from a smaller one.
        return detail::GlyphAtlas::Instance().Find(*shape.face, shape.glyph, unit.style.size * scale, unit.style.font);
    }

    // An empty picture puts all four corners on the origin, so a unit with nothing to draw still
    // has its quad. AlignInk relies on that and on the order of the corners.
    static void AddQuad(TextLayout& layout, Vector2 origin, const detail::GlyphPicture& picture, const Color& color) {
        const auto& [area, uv] = picture;
        for (const auto& [x, y] : {std::pair{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
            layout.vertices.Add({{origin.x + area.x + x * area.width, origin.y + area.y + y * area.height, 0},
                                 color,
                                 {uv.x + x * uv.width, uv.y + y * uv.height}});
        }
    }

    // Shifts one line so that its drawn part, not its advances, is aligned. Ink from 3 to 43 in a
    // width of 100 with a share of 0.5 moves by 30 - 3 = 27, to 30 to 70.
    void AlignInk(std::span<CanvasVertex> line, float left, float width) const {
        float first = INFINITY, last = -INFINITY;
        for (size_t quad = 0; quad < line.size(); quad += 4) {
            // Quads without width hold no ink and would otherwise stretch the range to the pen.
            if (line[quad].position.x == line[quad + 1].position.x) continue;
            first = std::min(first, line[quad].position.x);
            last = std::max(last, line[quad + 1].position.x);
        }
        // Nothing was drawn, so both ends are still infinite and would give no usable shift.
        if (first > last) return;
        // A whole shift keeps the glyphs on the whole positions that PlaceLine gave them.
        const float shift = std::round(left + (width - (last - first)) * LeadingShare(mSettings.alignment).x - first);
        for (CanvasVertex& vertex : line) vertex.position.x += shift;
    }

    const TextSettings& mSettings;
    Shared<Font> mFont;
    std::vector<StyledUnit> mUnits;
    std::vector<Shape> mShapes;
    std::vector<Line> mLines;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextSettings& settings) {
    return Paragraph(text, settings, true).Place();
}

// Whole local units, so that a size kept in an integer still holds the text.
float TextLayout::PreferredWidth(std::string_view text, const TextSettings& settings) {
    // Rounded up before scaling: 41.2 local units at a pixelsPerUnit of 2 become 42, then 84.
    return std::ceil(Paragraph(text, settings, false).Width()) * settings.pixelsPerUnit;
}

// Wraps at the width of the extents. Truncation happens in Place, which is not called here.
float TextLayout::PreferredHeight(std::string_view text, const TextSettings& settings) {
    return std::ceil(Paragraph(text, settings, true).Height()) * settings.pixelsPerUnit;
}

}  // namespace kage
