/*
 * Drives a Film from the component's frame callback and keeps the playing position itself.
 * Prepare() only marks the film as wanted; the next OnFrame() opens it, and later ones advance the
 * position, keep the sound going and show the matching picture. Sound is dropped whenever the
 * position jumps or playing pauses, and Sound() starts it again from mSeconds.
 */
#include "engine/video/video_player.h"

#include "base/files.h"
#include "engine/assets/location.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/playback.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/video/internal/film.h"

namespace kage {
namespace {

Shared<VideoClip> ReadClip(std::string_view url) {
    const std::string path = PathOfLocation(url);
    std::optional<Bytes> file = ReadFile(path);
    if (!file) throw Error("film " + path + " cannot be read");
    return MakeShared<VideoClip>(path, std::move(*file));
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Shared<VideoClip> clip) {
    Stop();
    mClip = std::move(clip);
    // Only a real clip displaces the path; setting null leaves it in place.
    if (mClip) mUrl.clear();
}

void VideoPlayer::SetUrl(std::string url) {
    Stop();
    mUrl = std::move(url);
    if (!mUrl.empty()) mClip = nullptr;
}

void VideoPlayer::Prepare() { mStage = Stage::Preparing; }

void VideoPlayer::Play() {
    if (mStage == Stage::Closed) Prepare();
    // Before the film is open its length is 0 and any position would seem past the end, so a
    // position chosen earlier is kept until then.
    if (mSeconds >= Length() && IsPrepared()) SetSeconds(0);
    mPlaying = true;
}

void VideoPlayer::Pause() {
    mPlaying = false;
    mSound = nullptr;
}

void VideoPlayer::Stop() {
    Pause();
    mFilm.reset();
    mStage = Stage::Closed;
    mSeconds = 0;
}

void VideoPlayer::SetSeconds(double seconds) {
    mSeconds = std::max(0.0, seconds);
    mSound = nullptr;
}

double VideoPlayer::Length() const { return mFilm ? mFilm->Length() : 0; }

Shared<Texture> VideoPlayer::Picture() const { return mFilm ? mFilm->Picture() : nullptr; }

void VideoPlayer::OnEnabled() {
    if (PlayOnEnable && (mClip || !mUrl.empty())) Play();
}

void VideoPlayer::OnFrame() {
    if (mStage == Stage::Preparing) {
        Open();
    } else if (mPlaying) {
        Advance();
    }
    // Tested after the events above, whose handlers may have called Stop().
    if (!mFilm) return;
    if (mPlaying) Sound();
    Present();
}

void VideoPlayer::Open() {
    // A second Prepare() on an open film keeps it and only raises the event again. If opening
    // fails, mFilm stays null and the stage still moves on.
    if (!mFilm) {
        Guarded(typeid(VideoPlayer), "Prepare",
                [this] { mFilm = std::make_unique<Film>(mClip ? mClip : ReadClip(mUrl)); });
    }
    mStage = Stage::Prepared;
    Prepared(this);
}

void VideoPlayer::Advance() {
    mSeconds = std::min(mSeconds + Time::UnscaledDelta(), Length());
    if (mSeconds < Length()) return;
    // A film without a length ends once instead of looping, which would raise Ended on every
    // frame. The position or the pause is settled before the event, so a handler may call Play()
    // or Stop().
    if (Loop && Length() > 0) {
        SetSeconds(0);
    } else {
        Pause();
    }
    Ended(this);
}

void VideoPlayer::Sound() {
    if (!mSound) mSound = Playback::Start(mFilm->Sound(), static_cast<float>(mSeconds));
    mSound->volume = !SoundOutput ? 1 : SoundOutput->Mute ? 0 : SoundOutput->Volume();
}

void VideoPlayer::Present() {
    mFilm->Show(mSeconds);
    if (TargetTexture) Graphics::Blit(mFilm->Picture(), TargetTexture);
    const Action cover{this, &VideoPlayer::CoverCamera};
    // This runs every frame, so the check keeps the camera from collecting the same callback again
    // and again.
    if (TargetCamera && !TargetCamera->afterDrawing.Contains(cover)) TargetCamera->afterDrawing.Add(cover);
}

void VideoPlayer::CoverCamera() {
    // Once the position reaches the end, the camera's own picture shows again.
    const bool showing = mFilm && mSeconds < Length();
    if (showing && TargetCamera && TargetCamera == Camera::Current())
        Graphics::Blit(Picture(), TargetCamera->targetTexture);
}

}  // namespace kage
