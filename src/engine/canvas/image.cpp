/*
 * Builds the geometry of sprites and raw textures. Image gathers the area, colour, texture
 * coordinates and borders into a patch, which the helper for its type turns into triangles; a
 * simple image is a single rectangle. RawImage draws one rectangle with its own texture
 * coordinates. A new sprite rebuilds the geometry, while a new raw texture only marks the look as
 * changed.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/internal/image_geometry.h"
#include "engine/render/texture.h"

namespace kage {
namespace {

void SetFixedSize(RectTransform& rectangle, Vector2 size) {
    // With both anchors at one point the parent's size no longer counts, so the size delta is the
    // size itself.
    rectangle.SetAnchorMax(rectangle.AnchorMin());
    rectangle.SetSizeDelta(size);
}

}  // namespace

void Image::SetNativeSize() {
    if (const Shared<kage::Sprite> sprite = OverrideSprite()) SetFixedSize(*Rectangle(), sprite->NativeSize());
}

Shared<Texture> Image::MainTexture() const {
    const kage::Sprite* sprite = mOverrideSprite ? mOverrideSprite.Get() : mSprite.Get();
    return sprite ? sprite->texture : nullptr;
}

Vector2 Image::NaturalSize() const {
    const Shared<kage::Sprite> sprite = OverrideSprite();
    if (!sprite) return {};
    // The middle of a sliced or tiled image can take any size, so only its borders count: 10 left
    // and 12 right ask for 22 pixels, converted to units.
    if (mType != ImageType::Sliced && mType != ImageType::Tiled) return sprite->NativeSize();
    const Vector4 border = sprite->border;
    return Vector2{border.x + border.z, border.y + border.w} * sprite->UnitsPerPixel();
}

void Image::BuildGeometry(CanvasGeometry& geometry) {
    detail::ImagePatch patch;
    patch.area = Rectangle()->LocalRect();
    patch.color = Color();
    // Without a usable sprite the rectangle counts as its own native size, so preserving the
    // aspect changes nothing.
    Vector2 nativeSize = Rectangle()->Size();
    // A sprite with no area is treated as none, which keeps the divisions below from dividing by
    // zero.
    if (const Shared<kage::Sprite> sprite = OverrideSprite(); sprite && sprite->rect.width * sprite->rect.height > 0) {
        const Vector4 border = sprite->border;
        patch.uv = sprite->Uv();
        // Texture coordinates per sprite pixel: a sprite 50 pixels wide that covers 0.25 of its
        // texture gives 0.005, so a border of 10 pixels becomes 0.05.
        const float u = patch.uv.width / sprite->rect.width, v = patch.uv.height / sprite->rect.height;
        patch.uvBorder = {border.x * u, border.y * v, border.z * u, border.w * v};
        patch.border = border * sprite->UnitsPerPixel();
        nativeSize = sprite->NativeSize();
    }

    if (mType == ImageType::Sliced) return detail::AddSliced(geometry, patch, mFillCenter);
    if (mType == ImageType::Tiled) return detail::AddTiled(geometry, patch, nativeSize);
    if (mPreserveAspect) patch.area = detail::FitAspect(patch.area, nativeSize, Rectangle()->Pivot());
    if (mType == ImageType::Filled) {
        return detail::AddFilled(geometry, patch, mFillMethod, mFillOrigin, mFillClockwise, mFillAmount);
    }
    geometry.AddRect(patch.area, patch.uv, patch.color);
}

void RawImage::SetTexture(Shared<kage::Texture> texture) {
    if (mTexture == texture) return;
    mTexture = std::move(texture);
    // The rectangle and its coordinates do not depend on the texture, so nothing is rebuilt.
    NoteOwnChange();
}

void RawImage::SetNativeSize() {
    // Counts only the part shown: a texture 256 wide with a UV width of 0.5 gives 128.
    if (mTexture) SetFixedSize(*Rectangle(), {mTexture->Width() * mUvRect.width, mTexture->Height() * mUvRect.height});
}

void RawImage::BuildGeometry(CanvasGeometry& geometry) { geometry.AddRect(Rectangle()->LocalRect(), mUvRect, Color()); }

}  // namespace kage
