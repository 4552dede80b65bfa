/*
 * Loads and starts cutscene prefabs, and keeps the things inside them in step with the story's
 * pauses. CGEffect reads the pause flag from the story player on each frame, while the hiding and
 * film components are told by MovieInCGPauseEvent, whose argument is true for a pause. The line
 * component takes no part in pauses: it looks for two bones by name until both are found.
 */
#include "scene/cutscene_components.h"

#include "camera/vex_uv_dynamic_line.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/sequencer/cutscene.h"
#include "engine/video/video_player.h"
#include "resources/res_manager.h"
#include "scene/story_play_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

void ListenToPauses(ObjectDelegate listener) {
    ClientEventManager::Instance()->AddEventListener(ClientEventDefine::MovieInCGPauseEvent, std::move(listener));
}

void StopListeningToPauses(const ObjectDelegate& listener) {
    // A missing manager is passed over, since this runs while components are being disabled or
    // destroyed. Callers build the delegate anew, so it has to name the same object and method as
    // the one added.
    if (const auto events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::MovieInCGPauseEvent, listener);
}

Ref<SceneTransform> FindBone(std::string_view objectName, std::string_view path) {
    const Ref<SceneObject> object = SceneObject::Find(objectName);
    return object ? object->Transform()->Find(path) : nullptr;
}

}  // namespace

void CutsceneManager::Play(std::string_view path) {
    if (path.empty()) return;
    if (!mRoleObject) mRoleObject = LocalPlayer();
    IResManager::Instance()->LoadAsset(path, {this, &CutsceneManager::LoadCutsceneComplete}, {}, IResExtend::Prefab,
                                       true, false);
}

void CutsceneManager::LoadCutsceneComplete(const Any& asset, const Any&) {
    const auto original = asset.As<Ref<SceneObject>>();
    // The prefab itself is checked, so that one without a Cutscene leaves no instance behind.
    if (!original || !original->GetComponent<Cutscene>()) return;
    mCutscene = SceneObject::Instantiate(original)->GetComponent<Cutscene>();
    // With no player the cutscene still runs, its "Role" left unbound.
    if (mRoleObject) mCutscene->Bind("Role", mRoleObject->ModelObject);
    mCutscene->Play();
}

void CGEffect::OnFirstFrame() { ps = Object()->GetComponentsInChildren<ParticleSystem>(); }

void CGEffect::OnFrame() {
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    // mPause starts false, so a story that is already paused on the first frame counts as a change
    // and freezes the particles at once.
    if (!story || story->CGPausing == mPause) return;
    mPause = story->CGPausing;
    for (const Ref<ParticleSystem> system : ps) {
        if (system) mPause ? system->Pause() : system->Play();
    }
}

void HideObjectWhileCGPause::OnEnabled() { ListenToPauses({this, &HideObjectWhileCGPause::OnPauseChanged}); }

void HideObjectWhileCGPause::OnDisabled() {
    StopListeningToPauses({this, &HideObjectWhileCGPause::OnPauseChanged});
    // No event reaches it from here on, so what it hid is shown now. If it hid nothing, children
    // that something else turned off stay off.
    if (bHideStatus) OnPauseChanged(false);
}

void HideObjectWhileCGPause::OnPauseChanged(const Any& paused) {
    bHideStatus = paused.As<bool>();
    for (const Ref<Component> child : children.Snapshot()) {
        if (child) child->Object()->SetActive(!bHideStatus);
    }
}

void PlayMovieInCG::OnCreated() {
    player = GetComponent<VideoPlayer>();
    mAction = Object()->GetComponentInChildren<Animator>();
    // Listening starts before the film is prepared, so a pause in the meantime is kept in
    // bSetPause for OnPrepared to apply.
    ListenToPauses({this, &PlayMovieInCG::OnPauseChanged});
}

void PlayMovieInCG::OnFirstFrame() {
    if (!player) return;
    player->SetUrl(IResManager::Instance()->GetVideoPath(movieName).value_or(""));
    // Added before Prepare is called, so that the end of the preparation cannot be missed.
    player->Prepared.Add({this, &PlayMovieInCG::OnPrepared});
    player->Prepare();
}

void PlayMovieInCG::OnDestroyed() {
    StopListeningToPauses({this, &PlayMovieInCG::OnPauseChanged});
    if (!player) return;
    player->Stop();
    player->Prepared.Remove({this, &PlayMovieInCG::OnPrepared});
}

void PlayMovieInCG::OnPrepared(Ref<VideoPlayer>) {
    bMovieReady = true;
    FollowPause();
}

void PlayMovieInCG::OnPauseChanged(const Any& paused) {
    bSetPause = paused.As<bool>();
    FollowPause();
}

// A film that becomes ready during a pause is paused here at once, and starts with the event that
// ends the pause.
void PlayMovieInCG::FollowPause() const {
    if (!bMovieReady || !player) return;
    bSetPause ? player->Pause() : player->Play();
    if (mAction) mAction->speed = bSetPause ? 0 : 1;
}

void CGDanymicLine::OnFirstFrame() {
    line = GetComponent<VexUVDynamicLine>();
    // The countdown runs whether or not the bones are ever found.
    SceneObject::Destroy(Object(), DestroyTime);
}

void CGDanymicLine::OnFrame() {
    if (!CGGOStartTrans) CGGOStartTrans = FindBone(CGGOStartName, CGGOStartTransName);
    if (!CGGOEndTrans) CGGOEndTrans = FindBone(CGGOEndName, CGGOEndTransName);
    if (!line || !CGGOStartTrans || !CGGOEndTrans) return;
    // Neither end is set until both bones are known, and an end that already has a value keeps it.
    if (!line->start) line->start = CGGOStartTrans;
    if (!line->end) line->end = CGGOEndTrans;
}

}  // namespace kage
