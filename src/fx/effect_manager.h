// Plays and pools the effects of the scene.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/math.h"
#include "engine/core/manager.h"

namespace kage {

class IUnitObject;

// Receives an effect's instance once it is placed.
using EffectCallBack = Delegate<void(Ref<SceneObject>)>;

class EffectManager : public Manager<EffectManager> {
public:
    void OnUpdate();

    void UnLoad();

    // Plays an effect row at a world point for `sender`, which `band` binds it to.
    void PlayEffect(Ref<IUnitObject> sender, Vector3 pos, int effectId, EffectCallBack callback, bool band);
    // Plays the template at `path`: at `t` raised by `offsetY` and turned to its heading, following its position and
    // rotation as `bandP` and `bandR` say, or at `pos` without `t`. It lives `pTime` seconds, or while `loop` until it
    // is pooled.
    void PlayEffect(Ref<IUnitObject> sender, Ref<SceneTransform> t, Vector3 pos, bool bandP, bool bandR,
                    std::string path, bool loop, EffectCallBack callback, float angle, float pTime, float offsetY,
                    bool isEmptyEffect, bool isSkill);
    // Plays an effect on a unit, looped when asked, and hands its object to the callback once it exists.
    void PlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, EffectCallBack callback);

    // Plays the template at `path` on the unit for 3 seconds, and remembers it in the one transfer-effect slot.
    void PlayCSEffect(Ref<IUnitObject> unit, std::string path);
};

}  // namespace kage
