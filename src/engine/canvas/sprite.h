// A named part of a texture.
#pragma once

#include <string>

#include "base/annotations.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

class Texture;

// Images do not watch their sprite, so it is not to be changed once it is shown.
struct Sprite {
    // The density at which a pixel of a sprite is one unit of a canvas.
    static constexpr float kReferencePixelsPerUnit = 100;

    SAVED std::string name;
    SAVED Shared<Texture> texture;
    // In pixels, from the texture's lower left.
    SAVED Rect rect;
    SAVED Vector2 pivot{0.5f, 0.5f};
    SAVED float pixelsPerUnit = kReferencePixelsPerUnit;
    // What a sliced image does not stretch: left, bottom, right and top, in pixels.
    SAVED Vector4 border;

    static Shared<Sprite> Create(Shared<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                 float pixelsPerUnit = kReferencePixelsPerUnit, Vector4 border = {});
    static Shared<Sprite> OfWhole(Shared<Texture> texture);

    // The rectangle in texture coordinates.
    PROPERTY Rect Uv() const;
    // Canvas units for each pixel.
    PROPERTY float UnitsPerPixel() const;
    PROPERTY Vector2 NativeSize() const { return Vector2{rect.width, rect.height} * UnitsPerPixel(); }
};

}  // namespace kage
