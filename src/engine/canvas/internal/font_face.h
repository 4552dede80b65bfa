// One font file, through FreeType.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "base/bytes.h"
#include "engine/canvas/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kage::detail {

// Lengths are in ems and unhinted, so that a text measures the same on every screen.
struct GlyphMetrics {
    uint32_t index = 0;  // 0 is the face's "missing" box.
    float advance = 0;
};

// Coverage, top row first. Good until the face draws another glyph.
struct GlyphBitmap {
    const uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    int left = 0;  // From the pen.
    int top = 0;   // Above the baseline.
};

class FontFace {
public:
    static constexpr float kBoldWidening = 0.04f;

    // Null if there is no scalable font in it.
    static std::unique_ptr<FontFace> Open(const char* path);
    static std::unique_ptr<FontFace> Open(Bytes file);
    ~FontFace();

    // Never reused, unlike an address.
    uint32_t Id() const { return mId; }
    float Ascent() const;
    float Descent() const;

    GlyphMetrics Metrics(char32_t character);
    GlyphBitmap Draw(uint32_t glyph, int pixelSize, FontStyle style);

private:
    FontFace();
    bool IsUsable() const;

    uint32_t mId;
    std::shared_ptr<FT_LibraryRec_> mLibrary;
    Bytes mFile;
    FT_FaceRec_* mFace = nullptr;
    std::unordered_map<char32_t, GlyphMetrics> mMetrics;
};

constexpr bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldItalic; }
constexpr bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldItalic; }

}  // namespace kage::detail
