// The application's first scene: creates the object "Launch", plays the opening films, and goes on to the scene
// "Updater". Two taps skip the films.
#pragma once

#include <limits>

#include "base/list.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/video/video_player.h"

namespace kage {

class Splash : public Component {
public:
    static constexpr std::string_view kSceneName = "Splash";
    static constexpr std::string_view kLaunchObjectName = "Launch";

    // The lasting object that is to carry every manager, with the first three on it.
    NO_SCRIPT static Ref<SceneObject> CreateLaunchObject();

    void onVideoClick(Ref<SceneObject> clicked);

    // Those that are still to play.
    SAVED List<Shared<VideoClip>> videos;
    // Carries the video player, and takes the taps.
    SAVED Ref<SceneObject> mSplash;
    // Invites the second tap.
    SAVED Ref<SceneObject> mTapSkip;

private:
    void OnFirstFrame() override;
    Routine DelayStartVideo();
    void PlayNextVideo();
    void VideoPlayerLoopPointReached(Ref<VideoPlayer> source);
    void VideoPlayerErrorReceived(Ref<VideoPlayer> source);
    void VideoPlayerPrepareComplete(Ref<VideoPlayer> /*source*/) {}
    Routine HideSkip();
    void HandOver();
    Routine LoadUpdaterScene();

    Ref<VideoPlayer> mPlayer;
    int mTapCount = 0;
    // Real time.
    double mLastClickTime = -std::numeric_limits<double>::infinity();
    bool mIsPass = false;
};

}  // namespace kage
