// Plays full-screen films, during which the connection's watchdog is kept quiet.
#pragma once

#include <string>

#include "engine/core/manager.h"
#include "engine/core/routine.h"

namespace kage {

class Request;

enum class MovieFullScreenMovieControlMode : int { Full, Minimal, CancelOnInput, Hidden };

using MoviePlayComplete = Action;

class MoviePlayerManager : public Manager<MoviePlayerManager> {
public:
    // Ignores a number that is no mode.
    void PlayMovie(std::string movieName, MovieFullScreenMovieControlMode control, MoviePlayComplete cb = nullptr);
    // Follows a film that is still showing, and takes the place of its request, whose callback is then never called.
    void PlayMovieMP4(std::string movieName, MovieFullScreenMovieControlMode control, MoviePlayComplete cb = nullptr);

private:
    Routine Show(std::string movieName, MovieFullScreenMovieControlMode control, MoviePlayComplete complete);

    Routine mShowing;
    Shared<Request> mFilm;
};

}  // namespace kage
