// The one texture that holds the glyphs of every font, size and style in use.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/math.h"
#include "engine/canvas/font.h"

namespace kage {

class Texture;

namespace detail {

struct GlyphBitmap;

struct GlyphPicture {
    Rect area;  // In pixels from the pen.
    Rect uv;
};

// When it is full it starts afresh, and what was built from it must be built again. It grows only if it fills twice
// within a few frames, that is, when what is on show does not fit.
class GlyphAtlas {
public:
    static GlyphAtlas& Instance();

    GlyphPicture Find(FontFace& face, uint32_t glyph, float pixelSize, FontStyle style);
    const Shared<Texture>& Picture() const { return mTexture; }
    // Changes with every fresh start.
    uint32_t Generation() const { return mGeneration; }

private:
    GlyphAtlas();

    GlyphPicture Add(const GlyphBitmap& bitmap);
    void StartAfresh();

    // A row that takes glyphs of about one height, left to right.
    struct Shelf {
        int y, height, used;
    };
    Shelf* FindShelf(int width, int height);

    Shared<Texture> mTexture;
    std::unordered_map<uint64_t, GlyphPicture> mGlyphs;
    std::vector<Shelf> mShelves;
    uint32_t mGeneration = 0;
    int mFrameOfLastStart = 0;
};

}  // namespace detail
}  // namespace kage
