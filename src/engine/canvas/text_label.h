// The graphic that shows text.
#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace kage {

// Its geometry is one quad for each UTF-16 unit of the text, as TextLayout tells, without the trailing one.
class TextLabel : public Graphic {
public:
    SAVED const std::string& Text() const { return mText; }
    virtual void SetText(std::string text) { Change(mText, std::move(text)); }

    // Empty for the default font.
    SAVED Shared<kage::Font> Font() const { return mStyle.font; }
    void SetFont(Shared<kage::Font> font) { Change(mStyle.font, std::move(font)); }
    SAVED int FontSize() const { return static_cast<int>(mStyle.fontSize); }
    void SetFontSize(int size) { Change(mStyle.fontSize, static_cast<float>(std::clamp(size, 0, kLargestFontSize))); }
    SAVED kage::FontStyle FontStyle() const { return mStyle.fontStyle; }
    void SetFontStyle(kage::FontStyle style) { Change(mStyle.fontStyle, style); }
    SAVED float LineSpacing() const { return mStyle.lineSpacing; }
    void SetLineSpacing(float factor) { Change(mStyle.lineSpacing, factor); }
    SAVED bool RichText() const { return mStyle.richText; }
    void SetRichText(bool rich) { Change(mStyle.richText, rich); }

    SAVED kage::Alignment Alignment() const { return mStyle.alignment; }
    void SetAlignment(kage::Alignment alignment) { Change(mStyle.alignment, alignment); }
    SAVED bool AlignByGeometry() const { return mStyle.alignByGeometry; }
    void SetAlignByGeometry(bool align) { Change(mStyle.alignByGeometry, align); }
    SAVED kage::HorizontalOverflow HorizontalOverflow() const { return mStyle.horizontalOverflow; }
    void SetHorizontalOverflow(kage::HorizontalOverflow mode) { Change(mStyle.horizontalOverflow, mode); }
    SAVED kage::VerticalOverflow VerticalOverflow() const { return mStyle.verticalOverflow; }
    void SetVerticalOverflow(kage::VerticalOverflow mode) { Change(mStyle.verticalOverflow, mode); }

    // Layout units for each local unit: glyphs are drawn at the size that they have on the screen.
    PROPERTY float PixelsPerUnit() const;
    // For laying out or measuring any text as this label would in a box of that size.
    NO_SCRIPT TextSettings SettingsFor(Vector2 extents) const;

    Shared<Texture> MainTexture() const override;
    // Both are up to date straight after a change, on an inactive object too. The height is for the present width.
    float PreferredWidth() override;
    float PreferredHeight() override;

protected:
    void BuildGeometry(CanvasGeometry& geometry) override;
    // Adds all but the trailing quad of a layout's vertices, in local units and snapped to the canvas's pixels.
    void AddLayout(CanvasGeometry& geometry, const List<CanvasVertex>& vertices) const;

private:
    static constexpr int kLargestFontSize = 10000;

    std::string mText;
    TextSettings mStyle;
};

}  // namespace kage
