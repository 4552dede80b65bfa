// Encodes generated pictures as an MP4 film, for the films that come with the application.
#pragma once

#include <functional>
#include <vector>

#include "base/bytes.h"
#include "base/math.h"

namespace kage::pack {

struct FilmShape {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
};

// The colour at (x, y), counted from the lower left, in frame `frame` (from 0). Colours go from 0 to 1.
using FilmPixel = std::function<Color(int x, int y, int frame)>;

// Throws an Error if the film cannot be made.
Bytes WriteFilm(const FilmShape& shape, const FilmPixel& pixel);

// One frame, row by row from the top. So that a script can draw a film at the size of a screen, `pixel` is asked for
// the corners and the middle of blocks of kFilmBlock pixels: a block whose middle matches the blend of its corners, and
// whose corners are close, is filled with that blend, and any other is split in four, down to single pixels. Edges and
// gradients are kept; a detail that touches neither the corners nor the middle of a block, at any split, is lost.
inline constexpr int kFilmBlock = 16;
std::vector<Color> DrawFilmFrame(const FilmShape& shape, int frame, const FilmPixel& pixel);

}  // namespace kage::pack
