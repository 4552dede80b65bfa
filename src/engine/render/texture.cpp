/*
 * Keeps an image's pixels in memory with the bottom row first and converts them wherever another
 * order is needed. Rows from stb_image arrive top first and are flipped by Decode; RgbaTopDown
 * flips them back for the encoders and for cube faces. Sizes pass through SetSize, which clamps
 * them, and pixel edits go through EditPixels, which sets mChanged. A texture may have a size but
 * no pixels, so GetPixel, SetPixel and RgbaTopDown test for an empty mPixels first.
 */
#include "engine/render/texture.h"

#include <climits>

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/errors.h"

namespace kage {
namespace {

constexpr int kCubeFaces = 6;

// NaN gives 0.
uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

int LegalSide(int side) { return std::clamp(side, 1, Texture::kLargestSide); }

// The buffers must not overlap. With 3 rows, row 0 of `to` comes from row 2 of `from`; flipping
// twice restores the order.
void CopyFlipped(const uint8_t* from, uint8_t* to, size_t rowBytes, int rows) {
    for (int row = 0; row < rows; ++row) std::copy_n(from + (rows - 1 - row) * rowBytes, rowBytes, to + row * rowBytes);
}

// The stb writers hand the file over in pieces, so each call appends; `bytes` is the context
// pointer given to them.
void AppendBytes(void* bytes, void* data, int size) {
    std::copy_n(static_cast<const uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(bytes)));
}

// stb_image reads more formats than these two, so the signature is what limits Decode to PNG and
// JPEG.
bool IsPngOrJpeg(ByteView file) { return AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xFF\xD8"); }

}  // namespace

Texture::Texture(int width, int height, PixelFormat format) : mFormat(format) {
    if (format != PixelFormat::Rgba8 && format != PixelFormat::Alpha8)
        throw OutOfRange("there is no such pixel format");
    // In a constructor this runs Texture's own Resize, even when a derived class overrides it.
    Resize(width, height);
}
Texture::Texture(int width, int height, WithoutPixels) { SetSize(width, height); }

Shared<Texture> Texture::Decode(ByteView file) {
    // stb_image takes the length as an int.
    if (!IsPngOrJpeg(file) || file.size() > INT_MAX) return nullptr;
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0;
    // Only the header is read here, so the size can be refused before memory is spent on the
    // pixels.
    if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr)) return nullptr;
    // A side that LegalSide would change is out of range. Clamping it instead would make the
    // texture smaller than the image copied into it below.
    if (width != LegalSide(width) || height != LegalSide(height)) return nullptr;

    // The 4 makes stb_image deliver RGBA whatever the file holds, which matches the row size of
    // width * 4 used below.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, 4), &stbi_image_free);
    if (!pixels) return nullptr;
    const auto texture = MakeShared<Texture>(width, height);
    CopyFlipped(pixels.get(), texture->mPixels.data(), width * 4, height);
    return texture;
}

Shared<Texture> Texture::Cube(const List<Shared<Texture>>& faces) {
    if (faces.Count() != kCubeFaces || !faces[0]) return nullptr;
    const int side = faces[0]->Width();
    const auto cube = MakeShared<Texture>(side, side);
    cube->mCube = true;
    cube->wrap = TextureWrap::Clamp;
    // The constructor has filled one blank face, which would otherwise stay in front of the six
    // appended here.
    cube->mPixels.clear();
    for (const Shared<Texture>& face : faces) {
        if (!face || face->Width() != side || face->Height() != side) return nullptr;
        // GL reads a cube's faces from the top down.
        std::ranges::copy(face->RgbaTopDown(), std::back_inserter(cube->mPixels));
    }
    return cube;
}

Shared<Texture> Texture::Solid(Color color) {
    const auto texture = MakeShared<Texture>(1, 1);
    texture->SetPixel(0, 0, color);
    return texture;
}

Shared<Texture> Texture::White() {
    static const Shared<Texture> white = Solid({1, 1, 1, 1});
    return white;
}

Color Texture::GetPixel(int x, int y) const {
    if (mPixels.empty()) return {0, 0, 0, 0};
    // Row 0 is the bottom one, so y counts upwards: in a texture 4 wide, (1, 2) is pixel 9.
    const int index = std::clamp(y, 0, mHeight - 1) * mWidth + std::clamp(x, 0, mWidth - 1);
    const uint8_t* pixel = &mPixels[index * PixelBytes()];
    if (mFormat == PixelFormat::Alpha8) return {1, 1, 1, *pixel / 255.0f};
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (mPixels.empty() || x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    const uint8_t rgba[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // Copies the last PixelBytes() of the four: all of them for Rgba8, only the alpha for Alpha8.
    std::copy(std::end(rgba) - PixelBytes(), std::end(rgba), &EditPixels()[(y * mWidth + x) * PixelBytes()]);
}

std::span<uint8_t> Texture::EditPixels() {
    mChanged = true;
    return mPixels;
}

void Texture::SetSize(int width, int height) {
    mWidth = LegalSide(width);
    // A cube's faces stay square, so its height follows the width and the argument is ignored.
    mHeight = mCube ? mWidth : LegalSide(height);
}

void Texture::Resize(int width, int height) {
    SetSize(width, height);
    mPixels.assign(static_cast<size_t>(mWidth) * mHeight * PixelBytes() * (mCube ? kCubeFaces : 1), 0);
    mChanged = true;
}

Bytes Texture::RgbaTopDown() const {
    Bytes rgba(static_cast<size_t>(mWidth) * mHeight * 4, 0);
    if (mPixels.empty()) return rgba;
    if (mFormat == PixelFormat::Rgba8) {
        CopyFlipped(mPixels.data(), rgba.data(), mWidth * 4, mHeight);
        return rgba;
    }
    Bytes alpha(mPixels.size());
    CopyFlipped(mPixels.data(), alpha.data(), mWidth, mHeight);
    // Alpha8 widens to white with that alpha: byte 7 is the alpha of pixel 1, while bytes 4 to 6
    // are 255.
    for (size_t index = 0; index < rgba.size(); ++index) rgba[index] = index % 4 == 3 ? alpha[index / 4] : 255;
    return rgba;
}

Bytes Texture::EncodePng() const {
    Bytes file;
    // The temporary from RgbaTopDown lives until the end of this statement, so its pointer holds
    // for the whole call.
    stbi_write_png_to_func(&AppendBytes, &file, mWidth, mHeight, 4, RgbaTopDown().data(), mWidth * 4);
    return file;
}

Bytes Texture::EncodeJpeg(int quality) const {
    Bytes file;
    // JPEG has no alpha; stb skips the fourth channel.
    stbi_write_jpg_to_func(&AppendBytes, &file, mWidth, mHeight, 4, RgbaTopDown().data(), quality);
    return file;
}

}  // namespace kage
