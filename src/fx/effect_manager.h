// Plays and pools the effects of the scene.
#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/manager.h"
#include "net/transport/obj_id.h"

namespace kage {

class IUnitObject;
struct SkillInfo;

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

    // ---- Skill steps. A cast replayed from the server starts its first step.

    NO_SCRIPT void PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, Ref<IUnitObject> enemy,
                             Vector3 pos, int64_t skillIndex);
    NO_SCRIPT void PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, List<ObjID> targets,
                             int64_t skillIndex);
    NO_SCRIPT void PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, List<Vector3> positions,
                             int64_t skillIndex);
};

}  // namespace kage
