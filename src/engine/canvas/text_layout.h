// Breaks a text into lines and places its glyphs. Results are in layout units: local units times pixelsPerUnit.
#pragma once

#include <string_view>

#include "base/shared.h"
#include "engine/canvas/alignment.h"
#include "engine/canvas/canvas_geometry.h"
#include "engine/canvas/font.h"

namespace kage {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct NO_SCRIPT TextSettings {
    Shared<Font> font;  // The default font if empty.
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color{1, 1, 1, 1};
    float lineSpacing = 1;
    bool richText = true;
    Alignment alignment = Alignment::TopLeft;
    bool alignByGeometry = false;  // Lines are aligned sideways by their ink, not by their advances.
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    Vector2 extents;  // In local units. A width of 0 or less never wraps.
    Vector2 pivot;    // The point of the extents that is the origin.
    float pixelsPerUnit = 1;
};

struct NO_SCRIPT TextLayout {
    // Four vertices (top left, top right, bottom right, bottom left) for each UTF-16 unit of the text, then four more.
    // Markup, blanks and the last four are points on the baseline, at the pen; a quad tag's blank is at its "<".
    // Truncation leaves out whole lines, though never the first. Texture coordinate (0, 0) is transparent.
    List<CanvasVertex> vertices;
    // For each quad, the line-high rectangle of no width where a caret in front of it stands.
    List<Rect> carets;
    int lineCount = 0;

    static TextLayout Of(std::string_view text, const TextSettings& settings);
    // Of the longest line, without wrapping.
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    // Of all lines, without truncation.
    static float PreferredHeight(std::string_view text, const TextSettings& settings);
};

}  // namespace kage
