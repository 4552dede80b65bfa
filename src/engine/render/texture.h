// An image that shaders sample.
#pragma once

#include <optional>
#include <string>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/render/gpu_object.h"

namespace kage {

// Alpha8 has one byte a pixel and samples as white with that alpha.
enum class PixelFormat { Rgba8, Alpha8 };
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp, Mirror };

// Pixel (0, 0) and uv (0, 0) are the lower left corner, and rows are stored from the bottom up. Edits reach the GPU
// when the texture is next drawn.
class Texture {
public:
    static constexpr int kLargestSide = 8192;

    // All transparent black. Sides are held between 1 and kLargestSide.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba8);
    virtual ~Texture() = default;

    // From PNG or JPEG; nothing if the bytes are neither, or damaged. Any thread may call it.
    static Shared<Texture> Decode(ByteView file);
    // A cube map from six equal squares (+x, -x, +y, -y, +z, -z), each upright as seen from inside; else nothing.
    static Shared<Texture> Cube(const List<Shared<Texture>>& faces);
    static Shared<Texture> Solid(Color color);
    PROPERTY static Shared<Texture> White();

    PROPERTY int Width() const { return mWidth; }
    PROPERTY int Height() const { return mHeight; }
    PROPERTY PixelFormat Format() const { return mFormat; }
    PROPERTY bool IsCube() const { return mCube; }

    // Positions outside are clamped when read and ignored when written.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    NO_SCRIPT ByteView Pixels() const { return mPixels; }
    // Ask again for each edit: asking is what marks the texture as changed.
    NO_SCRIPT std::span<uint8_t> EditPixels();
    // Changes the size and clears the pixels.
    virtual void Resize(int width, int height);

    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality = 75) const;

    std::string name;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = false;

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);
    void SetSize(int width, int height);

private:
    friend class Gpu;
    friend class RenderTexture;

    struct Sampling {
        TextureFilter filter;
        TextureWrap wrap;
        bool mipmaps;
        bool operator==(const Sampling&) const = default;
    };

    int PixelBytes() const { return mFormat == PixelFormat::Rgba8 ? 4 : 1; }
    Bytes RgbaTopDown() const;

    int mWidth = 1;
    int mHeight = 1;
    PixelFormat mFormat = PixelFormat::Rgba8;
    bool mCube = false;
    Bytes mPixels;

    GpuObject mImage;
    bool mChanged = true;
    // The settings that the GPU's copy has.
    std::optional<Sampling> mSampling;
};

}  // namespace kage
