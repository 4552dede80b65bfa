// Plays a film into a texture, or over a camera's picture.
#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/delegate.h"
#include "engine/core/component.h"

namespace kage {

class AudioSource;
class Camera;
class Film;
class Playback;
class RenderTexture;
class Texture;

// A film's file, still encoded.
struct VideoClip {
    std::string name;
    NO_SCRIPT Bytes file;
};

// It runs on unscaled time. A film that is missing or cannot be played is logged, and then counts as prepared and as
// having no length, so that whoever waits for its end is never left waiting.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // The film is whichever of these two was set last. Setting one stops what plays.
    SAVED Shared<VideoClip> Clip() const { return mClip; }
    void SetClip(Shared<VideoClip> clip);
    // A path, with or without "file://" or "jar:file://".
    SAVED const std::string& Url() const { return mUrl; }
    void SetUrl(std::string url);

    SAVED bool PlayOnEnable = false;
    SAVED bool Loop = false;
    SAVED Shared<RenderTexture> TargetTexture;
    SAVED Ref<Camera> TargetCamera;
    // If set, the film sounds at that source's volume.
    SAVED Ref<AudioSource> SoundOutput;

    // Opens the film in the next frame, and raises Prepared.
    void Prepare();
    // Prepares first if need be.
    void Play();
    void Pause();
    // Lets go of the film.
    void Stop();

    PROPERTY bool IsPrepared() const { return mStage == Stage::Prepared; }
    PROPERTY bool IsPlaying() const { return mPlaying; }
    PROPERTY double Seconds() const { return mSeconds; }
    void SetSeconds(double seconds);
    PROPERTY double Length() const;
    // The present frame; nothing unless a film is open.
    PROPERTY Shared<Texture> Picture() const;

    Event<void(Ref<VideoPlayer>)> Prepared;
    // Also at the end of each pass of a loop.
    Event<void(Ref<VideoPlayer>)> Ended;

private:
    enum class Stage { Closed, Preparing, Prepared };

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }
    void Open();
    void Advance();
    void Sound();
    void Present();
    void CoverCamera();

    Shared<VideoClip> mClip;
    std::string mUrl;
    std::unique_ptr<Film> mFilm;
    Shared<Playback> mSound;
    Stage mStage = Stage::Closed;
    bool mPlaying = false;
    double mSeconds = 0;
};

}  // namespace kage
