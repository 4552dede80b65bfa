// Encodes generated pictures as an MP4 film, for the films that come with the application.
#pragma once

#include <functional>

#include "base/bytes.h"
#include "base/math.h"

namespace kage::pack {

struct FilmShape {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
};

// `pixel` gives the colour at (x, y), counted from the lower left, in frame `frame` (from 0). Throws an Error if the
// film cannot be made.
Bytes WriteFilm(const FilmShape& shape, const std::function<Color(int x, int y, int frame)>& pixel);

}  // namespace kage::pack
