// Plays and pools the effects of the scene.
#pragma once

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
    // Plays an effect on a unit, looped when asked, and hands its object to the callback once it exists.
    void PlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, EffectCallBack callback);
};

}  // namespace kage
