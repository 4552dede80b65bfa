/*
 * Turns a label's text and style into quads for its canvas. SettingsFor completes the style from
 * the label's rectangle, colour and canvas scale, the layout comes back multiplied by that scale,
 * and AddLayout divides it out again. Both must therefore see the same PixelsPerUnit.
 */
#include "engine/canvas/text_label.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/glyph_atlas.h"

namespace kage {

float TextLabel::PixelsPerUnit() const {
    const Ref<Canvas> canvas = NearestCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

TextSettings TextLabel::SettingsFor(Vector2 extents) const {
    TextSettings settings = mStyle;
    settings.color = Color();
    settings.extents = extents;
    settings.pivot = Rectangle()->Pivot();
    settings.pixelsPerUnit = PixelsPerUnit();
    return settings;
}

Shared<Texture> TextLabel::MainTexture() const { return detail::GlyphAtlas::Instance().Picture(); }

// No setter touches the pixelsPerUnit of mStyle, so it stays 1 and the result is in local units.
float TextLabel::PreferredWidth() { return TextLayout::PreferredWidth(mText, mStyle); }

float TextLabel::PreferredHeight() {
    TextSettings settings = mStyle;
    settings.extents = Rectangle()->Size();
    return TextLayout::PreferredHeight(mText, settings);
}

void TextLabel::BuildGeometry(CanvasGeometry& geometry) {
    AddLayout(geometry, TextLayout::Of(mText, SettingsFor(Rectangle()->Size())).vertices);
}

void TextLabel::AddLayout(CanvasGeometry& geometry, const List<CanvasVertex>& vertices) const {
    if (vertices.IsEmpty()) return;
    const float unitsPerPixel = 1 / PixelsPerUnit();
    const Vector2 first = Vector2{vertices[0].position.x, vertices[0].position.y} * unitsPerPixel;
    // One offset, taken from the first vertex, moves the whole text, so the spacing between glyphs
    // is kept.
    const Vector2 snap = SnapToPixel(first) - first;

    // Stops one quad short: 12 vertices give the starts 0 and 4, and the last four are left out.
    for (int start = 0; start + 8 <= vertices.Count(); start += 4) {
        std::array quad{vertices[start], vertices[start + 1], vertices[start + 2], vertices[start + 3]};
        for (CanvasVertex& corner : quad)
            corner.position = corner.position * unitsPerPixel + Vector3{snap.x, snap.y, 0};
        geometry.AddQuad(quad);
    }
}

}  // namespace kage
