// A film that takes over the screen.
#pragma once

#include <string>

#include "base/shared.h"
#include "engine/core/request.h"

namespace kage {

// There are no transport buttons: under every mode but Hidden, a touch or Escape ends the film.
enum class MovieControls { Full, Minimal, CancelOnInput, Hidden };
enum class MovieScaling { Fit = 1, Fill = 2 };

class FullScreenMovie {
public:
    // Covers everything with the film on black, takes all pointer input and stops game time until it has ended. Frames
    // go on meanwhile, so connections stay alive.
    static Shared<Request> Play(std::string path, MovieControls controls, MovieScaling scaling);
};

}  // namespace kage
