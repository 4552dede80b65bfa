/*
 * Draws text as a QR code in two ways: Encode returns the pixels and leaves the texture to its
 * caller, while GenerateEnc fills a texture itself and shows it on mRawIma.
 */
#include "platform/qr_tools.h"

#include "engine/canvas/image.h"
#include "engine/render/texture.h"
#include "host/qr_matrix.h"

namespace kage {

List<Color32> QRTools::Encode(std::string_view text, int width, int height) {
    const QrMatrix code(text, width, height);
    List<Color32> pixels;
    pixels.Reserve(code.Width() * code.Height());
    // Counting down puts the bottom row first: a code 3 rows high is written as rows 2, 1, 0.
    for (int row = code.Height() - 1; row >= 0; --row) {
        for (int column = 0; column < code.Width(); ++column) {
            pixels.Add(code.IsSet(column, row) ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255});
        }
    }
    return pixels;
}

void BarcodeCam::GenerateEnc(std::string_view name) {
    constexpr int kSide = 120;
    const QrMatrix code(name, kSide, kSide);
    encoded = MakeShared<Texture>(code.Width(), code.Height());
    // A texture's rows run upwards, which mirrors the code; transposing mirrors it back, turned by a quarter.
    for (int i = 0; i < code.Width(); ++i) {
        // Both loops run to the width, which relies on the code being square.
        for (int j = 0; j < code.Width(); ++j)
            encoded->SetPixel(j, i, code.IsSet(i, j) ? Color{0, 0, 0, 1} : Color{1, 1, 1, 0});
    }
    mRawIma->SetTexture(encoded);
}

}  // namespace kage
