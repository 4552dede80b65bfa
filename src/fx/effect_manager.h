// Plays and pools the effects of the scene.
#pragma once

#include "base/delegate.h"
#include "engine/core/manager.h"

namespace kage {

class IUnitObject;

class EffectManager : public Manager<EffectManager> {
public:
    void OnUpdate();

    void UnLoad();

    // Plays an effect on a unit, looped when asked, and hands its object to the callback once it exists.
    void PlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, Delegate<void(Ref<SceneObject>)> callback);
};

}  // namespace kage
