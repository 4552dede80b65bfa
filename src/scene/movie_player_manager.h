// Plays full-screen films.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class MoviePlayerManager : public Manager<MoviePlayerManager> {};

}  // namespace kage
