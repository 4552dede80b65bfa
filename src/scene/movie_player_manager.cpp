/*
 * Runs each film as a routine that waits for the screen, plays, calls back and then restarts the
 * watchdog. A new request stops the routine before it but not the film, whose request stays in
 * mFilm for the next routine to wait on.
 */
#include "scene/movie_player_manager.h"

#include "base/text.h"
#include "common/global_data.h"
#include "engine/core/request.h"
#include "engine/video/full_screen_movie.h"
#include "game_tools/game_tools.h"
#include "net/session/net_manager.h"
#include "net/transport/game_command.h"

namespace kage {
namespace {

constexpr int kWatchdogOff = -1;
constexpr int kWatchdogRestarted = 0;

void SetBeatDuration(int duration) {
    if (const Ref<NetManager> net = NetManager::Instance()) net->BeatDuration = duration;
}

}  // namespace

void MoviePlayerManager::PlayMovie(std::string movieName, MovieFullScreenMovieControlMode control,
                                   MoviePlayComplete cb) {
    using enum MovieFullScreenMovieControlMode;
    if (control >= Full && control <= Hidden) PlayMovieMP4(std::move(movieName), control, std::move(cb));
}

void MoviePlayerManager::PlayMovieMP4(std::string movieName, MovieFullScreenMovieControlMode control,
                                      MoviePlayComplete cb) {
    // Leaves before anything is touched, so an empty name neither stops a waiting routine nor
    // silences the watchdog.
    if (movieName.empty()) return;
    SetBeatDuration(kWatchdogOff);
    // A stopped routine no longer restarts the watchdog; its successor does so at its own end.
    mShowing.Stop();
    mShowing = Show(std::move(movieName), control, std::move(cb));
}

Routine MoviePlayerManager::Show(std::string movieName, MovieFullScreenMovieControlMode control,
                                 MoviePlayComplete complete) {
    // The screen shows one film at a time.
    if (const Shared<Request> earlier = mFilm; earlier && !earlier->IsDone()) co_await earlier;
    // The mode is passed on by number, so the order of its enumerators matters.
    const Shared<Request> film = mFilm =
        FullScreenMovie::Play(GameTools::PlayerCGByXCode(movieName), static_cast<MovieControls>(control),
                              GlobalData::isiPhoneX() ? MovieScaling::Fill : MovieScaling::Fit);
    co_await film;
    // The callback waits for three frame ends after the film, and the watchdog for two more.
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame{};
    complete();
    if (Contains(movieName, "CG_DurBattle") || Contains(movieName, "CG_PreBattle")) GameCommand::SendGuideBeginAI();
    for (int frame = 0; frame < 2; ++frame) co_await EndOfFrame{};
    SetBeatDuration(kWatchdogRestarted);
}

}  // namespace kage
