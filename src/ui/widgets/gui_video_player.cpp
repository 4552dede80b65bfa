/*
 * Requests a film from the resource manager, and prepares and plays it when it arrives: SetClip
 * and SetUIClip both pass OnLoaded as the callback, and OnPrepared then starts the film and runs
 * mComplete. SetClip also switches the interface camera to the film's layer, which SetComplete
 * undoes. That happens by itself at the film's end only if a callback was added with
 * SetloopPointReached; otherwise the caller must do it.
 */
#include "ui/widgets/gui_video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/video/video_player.h"
#include "resources/res_manager.h"

namespace kage {

namespace {

// Layer numbers, used as bits of the culling mask: 1 << 5 is 32. The mask is replaced as a whole,
// so the camera draws just one of the two layers at a time.
constexpr int kInterfaceLayer = 5;
constexpr int kFilmLayer = 21;

}  // namespace

Ref<VideoPlayer> GUIVideoPlayer::Video() const { return GetComponent<VideoPlayer>(); }

Ref<Camera> GUIVideoPlayer::InterfaceCamera() {
    // Searched for by tag until found, then kept.
    if (mUICamera) return mUICamera;
    if (const Ref<SceneObject> object = SceneObject::FindWithTag("UICamera"))
        mUICamera = object->GetComponent<Camera>();
    return mUICamera;
}

void GUIVideoPlayer::SetClip(std::string_view path, Action completeCallback) {
    // Must come before the camera is switched, or the panels would vanish with no player to show a
    // film.
    if (!Video()) return;
    mComplete = std::move(completeCallback);
    if (const Ref<Camera> camera = InterfaceCamera()) {
        camera->cullingMask = 1 << kFilmLayer;
        Video()->TargetCamera = camera;
    }
    IResManager::Instance()->LoadVideo(path, {this, &GUIVideoPlayer::OnLoaded}, false);
}

void GUIVideoPlayer::SetUIClip(std::string_view path, Action completeCallback) {
    mComplete = std::move(completeCallback);
    IResManager::Instance()->LoadVideo(path, {this, &GUIVideoPlayer::OnLoaded}, true);
}

void GUIVideoPlayer::OnLoaded(const Any& asset, const Any& playOnEnable) {
    const Ref<VideoPlayer> video = Video();
    // When nothing was loaded, the player keeps its clip and mComplete does not run.
    if (asset.IsNull() || !video) return;
    video->SetClip(asset.As<Shared<VideoClip>>());
    video->PlayOnEnable = playOnEnable.As<bool>();
    if (const Ref<AudioSource> sound = GetComponent<AudioSource>()) video->SoundOutput = sound;
    video->Prepare();
    // Removing first keeps a single handler however many films are loaded; a second would run
    // mComplete twice for one film.
    video->Prepared.Remove({this, &GUIVideoPlayer::OnPrepared});
    video->Prepared.Add({this, &GUIVideoPlayer::OnPrepared});
}

void GUIVideoPlayer::OnPrepared(Ref<VideoPlayer> video) {
    video->Play();
    mComplete();
}

void GUIVideoPlayer::SetURL(std::string_view path) {
    if (Video()) Video()->SetUrl(IResManager::Instance()->GetVideoPath(path).value_or(""));
}

void GUIVideoPlayer::SetComplete() {
    if (const Ref<Camera> camera = InterfaceCamera()) camera->cullingMask = 1 << kInterfaceLayer;
}

void GUIVideoPlayer::SetloopPointReached(Delegate<void(Ref<VideoPlayer>)> loopPointReachedCallback, bool add) {
    // A callback is needed even to remove one, since an empty one returns here.
    if (!loopPointReachedCallback || !Video()) return;
    mloopPointReachedCallback = add ? loopPointReachedCallback : nullptr;
    Video()->Ended.Remove({this, &GUIVideoPlayer::OnEnded});
    if (add) Video()->Ended.Add({this, &GUIVideoPlayer::OnEnded});
}

void GUIVideoPlayer::OnEnded(Ref<VideoPlayer> video) {
    mloopPointReachedCallback(video);
    SetComplete();
}

void GUIVideoPlayer::Stop() {
    // Otherwise a film stopped during a pause would start again when the application resumes.
    mPlayTime.reset();
    if (Video()) Video()->Stop();
}

void GUIVideoPlayer::OnAppPause(bool paused) {
    const Ref<VideoPlayer> video = Video();
    if (!video) return;
    if (paused) {
        // A film that was not playing leaves no time behind, and so is not started on return.
        if (video->IsPlaying()) mPlayTime = video->Seconds();
    } else if (const std::optional<double> seconds = std::exchange(mPlayTime, std::nullopt)) {
        video->SetSeconds(*seconds);
        video->Play();
    }
}

}  // namespace kage
