/*
 * Hands out interface effects taken from UIEffectPool and prepares each one before the caller sees
 * it. The GetUIEffect forms end in one of two full forms, which pack the arguments into a Request
 * and capture it by value for the pool's completion. When the object arrives, Place parents it,
 * resets its local scale and position, restarts it and sets up its depth component, and only then
 * does the caller's delegate run. Nothing is kept here between calls, so giving the effect back
 * through DestoryEffect is up to whoever received it.
 */
#include "fx/ui_effect_manager.h"

#include "common/log_manager.h"
#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "game_tools/game_tools.h"
#include "ui/view/ui_depth.h"

namespace kage {
namespace {

constexpr int kDefaultOrderOffset = 1;
constexpr int kResetAndResume = 1;
constexpr int kResetOnly = 2;
constexpr int kResumeOnly = 3;

// One GetUIEffect call, as its completion finds it.
struct Request {
    std::string name;
    // Keeps its id after the transform is destroyed, which lets Place tell a parent that has gone
    // from one that was never given.
    Ref<SceneTransform> parent;
    Ref<Image> gra;
    int renderQoffect = kDefaultOrderOffset;
    int retEnum = kResetAndResume;
    bool isMask = false;
    bool isOnlyOnce = false;
};

// The full forms of both completions ask alike.
Request RequestOf(std::string name, Ref<SceneTransform> parent, Ref<Image> gra, int renderQoffect, int retEnum,
                  bool isMask, bool isOnlyOnce) {
    return {.name = std::move(name),
            .parent = parent,
            .gra = gra,
            .renderQoffect = renderQoffect,
            .retEnum = retEnum,
            .isMask = isMask,
            .isOnlyOnce = isOnlyOnce};
}

// The rewind comes before the replay, so with 1 the tree starts again from its rewound state. A
// value such as 0 passes neither test and leaves the effect as the pool delivered it.
void Restart(const Ref<SceneObject>& effect, int retEnum) {
    if (retEnum == kResetAndResume || retEnum == kResetOnly) GameTools::ResetAuthoredEffect(effect, false);
    if (retEnum == kResetAndResume || retEnum == kResumeOnly) GameTools::ResumeEffect(effect->Transform());
}

void SetDepth(const Ref<SceneObject>& effect, const Request& request) {
    // A masking depth component is a depth component too, so a plain request keeps one that is there.
    Ref<UIDepthBaseOn> depth =
        request.isMask ? effect->GetComponent<UIDepthWithMask>() : effect->GetComponent<UIDepthBaseOn>();
    if (!depth) {
        depth = request.isMask ? Ref<UIDepthBaseOn>(effect->AddComponent<UIDepthWithMask>())
                               : effect->AddComponent<UIDepthBaseOn>();
    } else {
        // An effect from the pool can come back with the depth component of an earlier use, so
        // that one is reset and filled in again instead of a second one being added.
        depth->ReSet();
    }
    if (request.gra) {
        // Target and panel are filled in before Init runs. Without `gra` neither is touched here.
        depth->Target = request.gra;
        depth->Panel = request.gra->NearestCanvas();
    }
    depth->Init();
    depth->runOnlyOnce = request.isOnlyOnce;
    depth->rendererQOffset = request.renderQoffect;
}

// False when nobody is left to take the effect, which then goes back to the pool.
bool Place(const Ref<SceneObject>& effect, const Request& request, bool callerLives) {
    if (!effect) {
        LogManager::LogError("GetUIEffect Get Effect Name Is Null", request.name);
        return false;
    }
    // Three cases: a live parent takes the effect; a parent that was given but has died, with a
    // dead caller, sends it back to the pool; anything else is logged and carries on without a new
    // parent. So a caller that is still alive gets its effect even when the parent died during the
    // load.
    if (request.parent) {
        effect->Transform()->SetParent(request.parent);
    } else if (request.parent.Id() && !callerLives) {
        // Its panel closed while the template loaded, and the caller with it.
        UIEffectPool::Instance()->AddPool(effect);
        return false;
    } else {
        LogManager::Log("GetUIEffect name = ", request.name);
    }
    // Scale and position are local values, so they are set after the parent; for an effect with a
    // live parent this puts it at the parent's origin in the parent's own size.
    effect->Transform()->SetLocalScale(Vector3::One());
    effect->Transform()->SetLocalPosition(Vector3::Zero());
    Restart(effect, request.retEnum);
    SetDepth(effect, request);
    return true;
}

void Get(Request request, SceneObjectDelegate cb, bool async) {
    // A copy, because the completion captures the whole request and still needs the name for its
    // log lines.
    std::string name = request.name;
    UIEffectPool::Instance()->GetPool(std::move(name), async, [request, cb](Ref<SceneObject> effect) {
        // `cb` is tested when the effect arrives, not when it was asked for, since with `async`
        // the caller may have gone in between. If Place returns false the delegate is not called.
        if (Place(effect, request, static_cast<bool>(cb))) cb(effect);
    });
}

void Get(Request request, UIEffectManager::GetUIEffectDelegate cb, Any obj, bool async) {
    std::string name = request.name;
    UIEffectPool::Instance()->GetPool(std::move(name), async, [request, cb, obj](Ref<SceneObject> effect) {
        if (Place(effect, request, static_cast<bool>(cb))) cb(effect, obj);
    });
}

}  // namespace

// The short forms only fill in defaults and pass everything on, so a change in behaviour belongs
// in Place or the helpers it calls, where it reaches both delegate types.
void UIEffectManager::GetUIEffect(std::string name, SceneObjectDelegate cb, Ref<SceneTransform> parent, bool isMask,
                                  bool async) {
    GetUIEffect(std::move(name), std::move(cb), parent, nullptr, kDefaultOrderOffset, kResetAndResume, isMask, false,
                async);
}

void UIEffectManager::GetUIEffect(std::string name, SceneObjectDelegate cb, Ref<SceneTransform> parent, bool isMask,
                                  bool isOnlyOnce, bool async) {
    GetUIEffect(std::move(name), std::move(cb), parent, nullptr, kDefaultOrderOffset, kResetAndResume, isMask,
                isOnlyOnce, async);
}

void UIEffectManager::GetUIEffect(std::string name, GetUIEffectDelegate cb, Ref<SceneTransform> parent, bool isMask,
                                  Any obj, bool async) {
    GetUIEffect(std::move(name), std::move(cb), parent, nullptr, kDefaultOrderOffset, kResetAndResume, isMask, false,
                std::move(obj), async);
}

void UIEffectManager::GetUIEffect(std::string name, GetUIEffectDelegate cb, Ref<SceneTransform> parent, bool isMask,
                                  bool isOnlyOnce, Any obj, bool async) {
    GetUIEffect(std::move(name), std::move(cb), parent, nullptr, kDefaultOrderOffset, kResetAndResume, isMask,
                isOnlyOnce, std::move(obj), async);
}

void UIEffectManager::GetUIEffect(std::string name, SceneObjectDelegate cb, Ref<SceneTransform> parent, Ref<Image> gra,
                                  int renderQoffect, bool isMask, bool async) {
    GetUIEffect(std::move(name), std::move(cb), parent, gra, renderQoffect, kResetAndResume, isMask, false, async);
}

void UIEffectManager::GetUIEffect(std::string name, GetUIEffectDelegate cb, Ref<SceneTransform> parent, Ref<Image> gra,
                                  int renderQoffect, bool isMask, Any obj, bool async) {
    GetUIEffect(std::move(name), std::move(cb), parent, gra, renderQoffect, kResetAndResume, isMask, false,
                std::move(obj), async);
}

void UIEffectManager::GetUIEffect(std::string name, SceneObjectDelegate cb, Ref<SceneTransform> parent, Ref<Image> gra,
                                  int renderQoffect, int retEnum, bool isMask, bool isOnlyOnce, bool async) {
    Get(RequestOf(std::move(name), parent, gra, renderQoffect, retEnum, isMask, isOnlyOnce), std::move(cb), async);
}

void UIEffectManager::GetUIEffect(std::string name, GetUIEffectDelegate cb, Ref<SceneTransform> parent, Ref<Image> gra,
                                  int renderQoffect, int retEnum, bool isMask, bool isOnlyOnce, Any obj, bool async) {
    Get(RequestOf(std::move(name), parent, gra, renderQoffect, retEnum, isMask, isOnlyOnce), std::move(cb),
        std::move(obj), async);
}

// The pool files the effect under its object name, so an effect that was renamed while in use
// would land in another list than the one it came from.
void UIEffectManager::DestoryEffect(Ref<SceneObject> effect) { UIEffectPool::Instance()->AddPool(effect); }

}  // namespace kage
