// The graphics that show pictures.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/image_fill.h"
#include "engine/canvas/sprite.h"

namespace kage {

enum class ImageType { Simple, Sliced, Tiled, Filled };

// Shows a sprite, or its plain colour if it has none.
class Image : public Graphic {
public:
    SAVED Shared<kage::Sprite> Sprite() const { return mSprite; }
    void SetSprite(Shared<kage::Sprite> sprite) { Change(mSprite, std::move(sprite)); }
    // What is shown: the override while one is set, else the sprite.
    PROPERTY Shared<kage::Sprite> OverrideSprite() const { return mOverrideSprite ? mOverrideSprite : mSprite; }
    void SetOverrideSprite(Shared<kage::Sprite> sprite) { Change(mOverrideSprite, std::move(sprite)); }

    SAVED ImageType Type() const { return mType; }
    void SetType(ImageType type) { Change(mType, type); }
    // Of a simple or filled image.
    SAVED bool PreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(mPreserveAspect, preserve); }
    // Of a sliced image.
    SAVED bool FillCenter() const { return mFillCenter; }
    void SetFillCenter(bool fill) { Change(mFillCenter, fill); }

    SAVED kage::FillMethod FillMethod() const { return mFillMethod; }
    void SetFillMethod(kage::FillMethod method) { Change(mFillMethod, method); }
    SAVED kage::FillOrigin FillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(kage::FillOrigin origin) { Change(mFillOrigin, origin); }
    SAVED bool FillClockwise() const { return mFillClockwise; }
    void SetFillClockwise(bool clockwise) { Change(mFillClockwise, clockwise); }
    // Clamped to 0..1; the NaN of a bar at 0 of 0 counts as 0.
    SAVED float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { Change(mFillAmount, Math::Clamp01(amount)); }

    // Gives the rectangle the size of the sprite shown, and stops it from stretching.
    void SetNativeSize();

    Shared<Texture> MainTexture() const override;
    float PreferredWidth() override { return NaturalSize().x; }
    float PreferredHeight() override { return NaturalSize().y; }

protected:
    void BuildGeometry(CanvasGeometry& geometry) override;

private:
    Vector2 NaturalSize() const;

    Shared<kage::Sprite> mSprite;
    Shared<kage::Sprite> mOverrideSprite;
    ImageType mType = ImageType::Simple;
    kage::FillMethod mFillMethod = kage::FillMethod::Radial;
    kage::FillOrigin mFillOrigin = kage::FillOrigin::Bottom;
    float mFillAmount = 1;
    bool mPreserveAspect = false;
    bool mFillCenter = true;
    bool mFillClockwise = true;
};

// Shows any texture, such as one that a camera renders into.
class RawImage : public Graphic {
public:
    SAVED Shared<kage::Texture> Texture() const { return mTexture; }
    void SetTexture(Shared<kage::Texture> texture);
    SAVED Rect UvRect() const { return mUvRect; }
    void SetUvRect(Rect uv) { Change(mUvRect, uv); }

    void SetNativeSize();
    Shared<kage::Texture> MainTexture() const override { return mTexture; }

protected:
    void BuildGeometry(CanvasGeometry& geometry) override;

private:
    Shared<kage::Texture> mTexture;
    Rect mUvRect{0, 0, 1, 1};
};

}  // namespace kage
