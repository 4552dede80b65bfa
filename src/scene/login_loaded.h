// Components that the scenes of the login side carry.
#pragma once

#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

// Builds the stage on which roles are chosen, and opens the role panel once it stands and has been asked for.
class LoginLoaded : public Component {
public:
    int MaxLoadCount = 6;
    int LoadCount = 0;
    // The role panel has been asked for and not yet opened.
    bool IsCreate = false;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void LoadRootComplete(const Any& asset, const Any&);
    void LoadResourceComplete(const Any& asset, const Any& model);
    void OnLoginCreateRolePanel(const Any&);
    void OnCreateRoleCGEnd(const Any&);
    void LoadedAll();

    List<Ref<SceneObject>> mObjList;
    Ref<SceneTransform> mRole911;
    Ref<SceneTransform> mCamera911;
    bool mShowCGOnce = true;
};

// Passes the end of a login effect's clip on to a script.
class DengluEffectAnimator : public Component {
public:
    void SetFinishCall(Action func) { mFunc = std::move(func); }
    void EffectFinish() { mFunc(); }

private:
    Action mFunc;
};

}  // namespace kage
