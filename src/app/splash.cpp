/*
 * Creates the launch object, plays the films one after another, and loads the scene "Updater". The
 * last film's end, a film without length, a second tap and a lack of films all lead to HandOver,
 * where mIsPass lets only the first of them through.
 */
#include "app/splash.h"

#include "common/add_components.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/assets/built_in_assets.h"
#include "engine/core/time.h"
#include "platform/plugins_manager.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {
namespace {

constexpr double kShortestTapGapSeconds = 0.3;
constexpr double kHintSeconds = 2;
constexpr int kFramesBeforeUpdater = 3;

}  // namespace

Ref<SceneObject> Splash::CreateLaunchObject() {
    const Ref<SceneObject> launch = SceneObject::Create(std::string(kLaunchObjectName));
    launch->KeepAcrossScenes();
    AddComponents<PluginsManager, PlayerPrefsManager, ClientEventManager>(*launch);
    // Init needs the manager that the line above adds.
    PluginsManager::Instance()->Init(launch->Name());
    return launch;
}

void Splash::OnFirstFrame() {
    CreateLaunchObject();
    DelayStartVideo();
}

Routine Splash::DelayStartVideo() {
    co_await EndOfFrame{};
    if (mSplash) mPlayer = mSplash->GetComponent<VideoPlayer>();
    // Without a player or films, no handler is attached and the scene is left directly.
    if (!mPlayer || videos.IsEmpty()) co_return HandOver();

    GUIEventListener::Get(mSplash)->onClick = {this, &Splash::onVideoClick};
    mPlayer->Prepared.Add({this, &Splash::VideoPlayerPrepareComplete});
    mPlayer->Ended.Add({this, &Splash::VideoPlayerLoopPointReached});
    PlayNextVideo();
}

void Splash::PlayNextVideo() {
    // Takes the clip out of the list, which must not be empty: both callers test that first.
    mPlayer->SetClip(videos.RemoveAt(0));
    mPlayer->Play();
}

void Splash::VideoPlayerLoopPointReached(Ref<VideoPlayer> source) {
    // A film that cannot be played ends at once, with no length.
    if (source->Length() <= 0) return VideoPlayerErrorReceived(source);
    if (videos.IsEmpty()) return HandOver();
    PlayNextVideo();
}

void Splash::VideoPlayerErrorReceived(Ref<VideoPlayer>) { HandOver(); }

void Splash::onVideoClick(Ref<SceneObject>) {
    // Taps at 10.0, 10.2 and 10.5: the second is ignored and leaves mLastClickTime at 10.0, so the
    // third, 0.5 later, counts and hands over.
    if (mIsPass || Time::RealNow() - mLastClickTime < kShortestTapGapSeconds) return;
    mLastClickTime = Time::RealNow();
    if (++mTapCount > 1) return HandOver();

    if (mTapSkip) mTapSkip->SetActive(true);
    HideSkip();
}

Routine Splash::HideSkip() {
    // The first tap lapses with the hint: after a tap at 10.0, one at 12.5 counts as a first tap
    // again.
    co_await Seconds{kHintSeconds};
    if (mIsPass) co_return;
    mTapCount = 0;
    if (mTapSkip) mTapSkip->SetActive(false);
}

void Splash::HandOver() {
    if (std::exchange(mIsPass, true)) return;
    mTapCount = 0;
    if (mPlayer) {
        // mPlayer is only ever taken from mSplash, so mSplash was set if there is a player.
        GUIEventListener::Get(mSplash)->onClick = nullptr;
        mPlayer->Stop();
    }
    LoadUpdaterScene();
}

Routine Splash::LoadUpdaterScene() {
    for (int frame = 0; frame < kFramesBeforeUpdater; ++frame) co_await EndOfFrame{};
    BuiltInAssets::LoadScene("Updater");
}

}  // namespace kage
