// Turns SDL's events into input and into the application's pauses, focus and end.
#pragma once

#include <SDL.h>

namespace kage {

// The window's size is in the units of the mouse's positions.
void HandleEvent(const SDL_Event& event, int windowWidth, int windowHeight);

}  // namespace kage
