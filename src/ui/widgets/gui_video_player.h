// Loads films into the video player beside it.
#pragma once

#include "base/delegate.h"
#include "engine/core/component.h"

namespace kage {

class Camera;
class VideoPlayer;

class GUIVideoPlayer : public Component {
public:
    // Plays over the interface camera, which shows no panels until SetComplete. The callback runs as the film starts.
    void SetClip(std::string_view path, Action completeCallback = {});
    // Plays wherever the player is set to.
    void SetUIClip(std::string_view path, Action completeCallback = {});
    void SetURL(std::string_view path);
    void SetComplete();
    // The callback runs at the film's end, and is followed by SetComplete.
    void SetloopPointReached(Delegate<void(Ref<VideoPlayer>)> loopPointReachedCallback, bool add);
    void Stop();

private:
    void OnAppPause(bool paused) override;

    Ref<VideoPlayer> Video() const;
    Ref<Camera> InterfaceCamera();
    void OnLoaded(const Any& asset, const Any& playOnEnable);
    void OnPrepared(Ref<VideoPlayer> video);
    void OnEnded(Ref<VideoPlayer> video);

    Action mComplete;
    Delegate<void(Ref<VideoPlayer>)> mloopPointReachedCallback;
    Ref<Camera> mUICamera;
    // Where the film was, if it was playing when the application paused.
    std::optional<double> mPlayTime;
};

}  // namespace kage
