/*
 * Builds sprites and converts their pixel measures into texture coordinates and canvas units.
 */
#include "engine/canvas/sprite.h"

#include "engine/render/texture.h"

namespace kage {

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    return MakeShared<Sprite>(Sprite{{}, std::move(texture), rect, pivot, pixelsPerUnit, border});
}

Shared<Sprite> Sprite::OfWhole(Shared<Texture> texture) {
    const Shared<Sprite> sprite =
        Create(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    sprite->name = texture->name;
    return sprite;
}

Rect Sprite::Uv() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
    const float width = texture->Width(), height = texture->Height();
    // A rectangle 64 wide at x 32 in a texture 128 wide gives x 0.25 and width 0.5.
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

// A density of 50 gives 2 units; zero or less falls back to 1 instead of dividing.
float Sprite::UnitsPerPixel() const { return pixelsPerUnit > 0 ? kReferencePixelsPerUnit / pixelsPerUnit : 1; }

}  // namespace kage
