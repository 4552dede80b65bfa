/*
 * Draws a glyph into the shared texture the first time it is asked for and keeps its place in
 * mGlyphs. Add puts it on a shelf of its height; when neither a shelf nor a new row has room,
 * StartAfresh empties everything and raises the generation, after which pictures returned earlier
 * no longer hold.
 */
#include "engine/canvas/internal/glyph_atlas.h"

#include <memory>

#include "engine/canvas/internal/font_face.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace kage::detail {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kFramesBetweenStarts = 60;
// Larger text is drawn at this size and stretched.
constexpr float kLargestGlyph = 200;
// The clear pixels around each glyph. They are part of its quad, so that filtering does not cut its edge, and they keep
// texture coordinate (0, 0) transparent.
constexpr int kMargin = 1;
constexpr int kShelfStep = 4;

// The glyphs drawn in one engine's life; the next engine starts with an empty atlas of the first size.
std::unique_ptr<GlyphAtlas> gAtlas;
const FrameSystem gForget(FramePhase::Shutdown, [] { gAtlas.reset(); });

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    if (!gAtlas) gAtlas.reset(new GlyphAtlas);
    return *gAtlas;
}

GlyphAtlas::GlyphAtlas() : mTexture(MakeShared<Texture>(kFirstSide, kFirstSide, PixelFormat::Alpha8)) {
    mTexture->name = "Glyphs";
    mTexture->wrap = TextureWrap::Clamp;
}

GlyphPicture GlyphAtlas::Find(FontFace& face, uint32_t glyph, float pixelSize, FontStyle style) {
    // Put this way round, the test turns away NaN as well as sizes that would round to 0.
    if (!(pixelSize >= 0.5f)) return {};
    const int drawnSize = static_cast<int>(std::round(std::min(pixelSize, kLargestGlyph)));
    // Style takes bits 0 and 1, the size 2 to 9, the glyph those from 10 and the face those from
    // 32. A size of at most 200 fits its 8 bits.
    const uint64_t key = uint64_t{face.Id()} << 32 | glyph << 10 | drawnSize << 2 | static_cast<int>(style);
    auto found = mGlyphs.find(key);
    // Add may clear the map, but it finishes before emplace inserts, so the new entry lands in the
    // emptied map. Empty pictures are kept too.
    if (found == mGlyphs.end()) found = mGlyphs.emplace(key, Add(face.Draw(glyph, drawnSize, style))).first;

    const auto& [area, uv] = found->second;
    const float stretch = std::max(pixelSize / kLargestGlyph, 1.0f);
    return {{area.x * stretch, area.y * stretch, area.width * stretch, area.height * stretch}, uv};
}

GlyphPicture GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
    // The limit on size makes sure that an emptied atlas has room, so the second FindShelf
    // succeeds.
    if (bitmap.width == 0 || bitmap.height == 0 || std::max(width, height) > kFirstSide) return {};
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) {
        StartAfresh();
        shelf = FindShelf(width, height);
    }
    const int x = std::exchange(shelf->used, shelf->used + width), side = mTexture->Width();
    // Texture rows run upwards and bitmap rows downwards: a glyph 10 high on the shelf at 0 goes
    // from row 10 down to row 1, with a margin row on either side.
    uint8_t* topRow = &mTexture->EditPixels()[(shelf->y + bitmap.height - 1 + kMargin) * side + x + kMargin];
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.pixels + row * bitmap.pitch, bitmap.width, topRow - row * side);
    }

    const auto scaled = [&](float left, float bottom, float unit) {
        return Rect{left * unit, bottom * unit, width * unit, height * unit};
    };
    return {scaled(bitmap.left - kMargin, bitmap.top + kMargin - height, 1), scaled(x, shelf->y, 1.0f / side)};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    const int side = mTexture->Width();
    // Rounding up lets glyphs of similar height share a shelf: 13 becomes 16.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : mShelves) {
        if (shelf.height == height && shelf.used + width <= side) return &shelf;
    }
    const int y = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
    return y + height <= side ? &mShelves.emplace_back(Shelf{y, height, 0}) : nullptr;
}

void GlyphAtlas::StartAfresh() {
    const int sinceLastStart = Time::FrameCount() - std::exchange(mFrameOfLastStart, Time::FrameCount());
    // The first restart never counts as crowded, as there is no earlier one to measure from.
    const bool crowded = mGeneration > 0 && sinceLastStart < kFramesBetweenStarts;
    const int side = std::min(mTexture->Width() * (crowded ? 2 : 1), kLargestSide);
    mTexture->Resize(side, side);
    mGlyphs.clear();
    mShelves.clear();
    ++mGeneration;
}

}  // namespace kage::detail
