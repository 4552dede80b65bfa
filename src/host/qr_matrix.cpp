/*
 * Encodes text as a QR code with libqrencode and paints it into a row-by-row grid of cells, where
 * true is a dark module.
 */
#include "host/qr_matrix.h"

#include <algorithm>
#include <memory>

#include <qrencode.h>

#include "base/bytes.h"
#include "base/errors.h"
#include "engine/render/texture.h"

namespace kage {

QrMatrix::QrMatrix(std::string_view text, int width, int height) {
    constexpr int kQuietModules = 4;
    if (std::min(width, height) < 0 || std::max(width, height) > Texture::kLargestSide) {
        throw Error("a QR code cannot have that size");
    }
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), AsBytes(text).data(), 0, QR_ECLEVEL_L), &QRcode_free);
    if (!code) throw Error("the text of a QR code is empty or too long");

    const int least = code->width + 2 * kQuietModules;
    mWidth = std::max(width, least);
    mHeight = std::max(height, least);
    mCells.resize(mWidth * mHeight);

    // A symbol of 21 modules makes least 29, so a grid of 100 by 100 gets scale 3, side 63 and its
    // corner at cell 18 * 100 + 18 = 1818.
    const int scale = std::min(mWidth, mHeight) / least;
    const int side = code->width * scale;
    const int corner = (mHeight - side) / 2 * mWidth + (mWidth - side) / 2;
    for (int y = 0; y < side; ++y) {
        // Dividing by the scale repeats each module; only the lowest bit of its byte is the
        // colour.
        for (int x = 0; x < side; ++x)
            mCells[corner + y * mWidth + x] = code->data[y / scale * code->width + x / scale] & 1;
    }
}

}  // namespace kage
