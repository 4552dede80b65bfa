/*
 * Reads one font through FreeType: measures as fractions of the em, cached per character, and
 * bitmaps in pixels, rendered anew for each Draw. Both Open functions leave failures to IsUsable,
 * since mFace then stays null.
 */
#include "engine/canvas/internal/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace kage::detail {
namespace {

constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};

// Each face holds the library, which must outlive it whatever the order of static destruction.
std::shared_ptr<FT_LibraryRec_> Library() {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return std::shared_ptr<FT_LibraryRec_>(created, FT_Done_FreeType);
    }();
    return library;
}

}  // namespace

FontFace::FontFace() : mLibrary(Library()) {
    static uint32_t lastId = 0;
    mId = ++lastId;
}

// Runs before the members are destroyed, so the library and the file bytes still exist when the
// face is closed.
FontFace::~FontFace() { FT_Done_Face(mFace); }

std::unique_ptr<FontFace> FontFace::Open(const char* path) {
    std::unique_ptr<FontFace> face(new FontFace);
    FT_New_Face(face->mLibrary.get(), path, 0, &face->mFace);
    return face->IsUsable() ? std::move(face) : nullptr;
}

std::unique_ptr<FontFace> FontFace::Open(Bytes file) {
    std::unique_ptr<FontFace> face(new FontFace);
    // FreeType reads from this memory for as long as the face is open, so the object must own it
    // before the face is made.
    face->mFile = std::move(file);
    FT_New_Memory_Face(face->mLibrary.get(), face->mFile.data(), face->mFile.size(), 0, &face->mFace);
    return face->IsUsable() ? std::move(face) : nullptr;
}

bool FontFace::IsUsable() const { return mFace && FT_IS_SCALABLE(mFace) && mFace->units_per_EM > 0; }

float FontFace::Ascent() const { return static_cast<float>(mFace->ascender) / mFace->units_per_EM; }
// FreeType counts the descender as negative below the baseline; -200 of 1000 units becomes 0.2.
float FontFace::Descent() const { return static_cast<float>(-mFace->descender) / mFace->units_per_EM; }

GlyphMetrics FontFace::Metrics(char32_t character) {
    const auto [entry, isNew] = mMetrics.try_emplace(character);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(mFace, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(mFace, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<float>(advance) / mFace->units_per_EM};
    }
    return entry->second;
}

GlyphBitmap FontFace::Draw(uint32_t glyph, int pixelSize, FontStyle style) {
    if (FT_Set_Pixel_Sizes(mFace, 0, pixelSize)) return {};
    // An embedded bitmap would have no outline to widen or slant.
    if (FT_Load_Glyph(mFace, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};

    const FT_GlyphSlot slot = mFace->glyph;
    // Outline units are 64ths of a pixel: at size 50 the glyph widens by about 128 of them, 2
    // pixels, in x only.
    if (IsBold(style)) FT_Outline_EmboldenXY(&slot->outline, static_cast<FT_Pos>(pixelSize * 64 * kBoldWidening), 0);
    if (IsItalic(style)) FT_Outline_Transform(&slot->outline, &kItalicShear);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    return {bitmap.buffer,     bitmap.pitch,    static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
            slot->bitmap_left, slot->bitmap_top};
}

}  // namespace kage::detail
