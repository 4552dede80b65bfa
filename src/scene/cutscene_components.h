// What cutscenes use besides the story player.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "engine/core/manager.h"

namespace kage {

class Animator;
class Cutscene;
class ParticleSystem;
class RoleObject;
class VexUVDynamicLine;
class VideoPlayer;

// Plays a cutscene by its path, with the player's model as its actor "Role".
class CutsceneManager : public Manager<CutsceneManager> {
public:
    void Play(std::string_view path);

    SAVED Ref<SceneObject> cube2;

private:
    void LoadCutsceneComplete(const Any& asset, const Any&);

    Ref<Cutscene> mCutscene;
    Ref<RoleObject> mRoleObject;
};

// Freezes the particles below it while the story is paused.
class CGEffect : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    List<Ref<ParticleSystem>> ps;
    bool mPause = false;
};

// Hides the objects of its children while the story is paused; disabled, it leaves them shown.
class HideObjectWhileCGPause : public Component {
public:
    SAVED List<Ref<Component>> children;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPauseChanged(const Any& paused);

    bool bHideStatus = false;
};

// Plays a film on the video player of its object, and pauses it with the story.
class PlayMovieInCG : public Component {
public:
    SAVED std::string movieName;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnPrepared(Ref<VideoPlayer>);
    void OnPauseChanged(const Any& paused);
    void FollowPause() const;

    Ref<VideoPlayer> player;
    Ref<Animator> mAction;
    bool bSetPause = false;
    bool bMovieReady = false;
};

// Stretches the line of its object between the bones of two effects, as soon as both have appeared.
class CGDanymicLine : public Component {
public:
    SAVED std::string CGGOStartName = "66042002(Clone)";
    SAVED std::string CGGOEndName = "66043002(Clone)";
    SAVED std::string CGGOStartTransName = "Bip001 L Hand";
    SAVED std::string CGGOEndTransName = "Bip001 Spine";
    SAVED Ref<SceneTransform> CGGOStartTrans;
    SAVED Ref<SceneTransform> CGGOEndTrans;
    // The life of the object, in seconds.
    SAVED float DestroyTime = 3;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<VexUVDynamicLine> line;
};

}  // namespace kage
