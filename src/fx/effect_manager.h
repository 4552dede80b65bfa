// The one entry through which the client shows effects: by effect row or by path, on units, at points and on
// transforms, reusing pooled instances, within the scene's budget of live skill effects. It also plays skill
// warnings, the transfer effect and the server's line effects, and runs the skill steps.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/manager.h"
#include "engine/core/pooled_use.h"
#include "fx/i_effect.h"
#include "net/transport/obj_id.h"

namespace kage {

class Any;
class IBuff;
class ISkillEffect;
class ISkillStep;
class IUnitObject;
struct SkillEffectInfo;
struct SkillInfo;

// Receives an effect's instance once it is placed.
using EffectCallBack = Delegate<void(Ref<SceneObject>)>;

class EffectManager : public Manager<EffectManager> {
public:
    // The lifetime that a looping effect gets, in seconds: it lives until something gives it back.
    static constexpr float kLoopSeconds = 2147483648.0f;
    // The lifetime of an effect played at a point without a row's, and of the transfer effect.
    static constexpr float kShortSeconds = 3;

    // Once a frame from the main loop: the skill steps, then the server's line effects.
    void OnUpdate();
    // At a scene switch, before the transit scene loads: ends every step and line effect and drops the free lists.
    void UnLoad();

    // ---- Effects by path

    // Plays the template at `path`: at `t` raised by `offsetY`, turned to its heading and then by `angle` degrees
    // about its own vertical axis, following its position (and then with `bandR` its rotation) while `bandP`; or at
    // `pos` when there is no `t` or it is gone by the time the template has loaded. It lives `pTime` seconds, or with
    // `loop` until it is given back. The callback receives the instance once it is placed, perhaps within this call.
    void PlayEffect(Ref<IUnitObject> sender, Ref<SceneTransform> t, Vector3 pos, bool bandP, bool bandR,
                    std::string path, bool loop, EffectCallBack callback, float angle, float pTime, float offsetY,
                    bool isEmptyEffect, bool isSkill);

    // ---- Effects by row. A skill row's folder follows the unit that causes it; over the budget the effects of
    // other players, ordinary NPCs and of no unit play the empty placeholder instead.

    // At a world point for `sender`, which may be none.
    void PlayEffect(Ref<IUnitObject> sender, Vector3 pos, int effectId, EffectCallBack callback, bool band);
    // In the device's default quality, outside the budget: at the row's model point under `trans`, or at `pos`.
    void PlayEffectDeviceQuality(Vector3 pos, int effectId, Ref<SceneTransform> trans, bool loop,
                                 EffectCallBack callback);
    // At a world point for three seconds.
    void PlayEffect(Vector3 pos, int effectId);
    // At the row's model point under `trans`.
    void PlayEffect(int effectId, Ref<SceneTransform> trans, bool loop);
    void PlayEffect(Vector3 pos, int effectId, Ref<SceneTransform> trans, bool loop, EffectCallBack callback);
    // On `sender`'s transform, following it as `bandP` and `bandR` say.
    void PlayEffect(Vector3 pos, int effectId, Ref<IUnitObject> sender, bool bandP, bool bandR,
                    EffectCallBack callback);
    void PlayEffect(Vector3 pos, int effectId, Ref<IUnitObject> sender);
    // At the row's model point of the receiver's model.
    void PlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, EffectCallBack callback);
    // The same, under the name that scripts call.
    void LuaPlayEffect(Ref<IUnitObject> receiver, int effectId, bool loop, EffectCallBack callback);
    // At the row's model point of the receiver's model, turned by `angle` and raised by `offsetY`; at the world
    // origin when the receiver or its model is missing. Effect id 0 plays nothing.
    void PlayEffect(Ref<IUnitObject> receiver, int effectId, float angle, EffectCallBack callback, float offsetY);

    // ---- Warnings, the transfer effect and the server's line effects

    // A skill warning that lasts `time` seconds, or until its caster dies or, for an NPC, its cast is cancelled. The
    // plain form stands on the caster.
    void PlayWarningEffect(Ref<IUnitObject> sender, int effectId, float time);
    // On the caster, turned by `angle` degrees.
    void PlayWarningEffect(Ref<IUnitObject> sender, int effectId, float time, float angle);
    // On `target`, or on the caster without one.
    void PlayWarningEffect(Ref<IUnitObject> sender, int effectId, float time, Ref<IUnitObject> target);
    // At `vec`; with `isWarningPath` stretched from the caster to there.
    void PlayWarningEffect(Ref<IUnitObject> sender, int effectId, float time, Vector3 vec, bool isWarningPath);

    // Plays `path` on the unit for three seconds and remembers it in the one transfer slot.
    void PlayCSEffect(Ref<IUnitObject> unit, std::string path);
    // Gives the remembered transfer effect back early.
    void StopCSEffect();

    // Creates, starts and lists a line effect of the server's kind; a kind it does not know is ignored.
    void PlayServerEffect(std::string effectType, int64_t effectId, ObjID sender, ObjID reviever, int64_t effectId2);
    // Only "DESTORY_LINE_EFFECT" removes anything: the line effect of that id between the two units.
    void RemoveServerEffect(std::string effectType, int64_t effectId, ObjID sender, ObjID reviever);
    void AddSpecailEffect(Shared<IEffect> effect);
    // The last listed effect of that id between the two units, in either order.
    void RemoveSpecailEffect(int64_t effectId, ObjID sender, ObjID reciever);
    // Ends the effect; one that has already ended is left alone.
    void RemoveSpecailEffect(Shared<IEffect> effect);

    // ---- Skill steps and the free lists of steps and buffs. A class is named as scripts name it
    // ("Common_Skill_AOE1", "IBuff"); one outside the class table by its typeid.

    // The first step of a cast that the server confirmed, on one target or at one point, on listed units, or at
    // listed points. The lists are copied into the step's own.
    void PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, Ref<IUnitObject> enemy, Vector3 pos,
                   int64_t skillIndex);
    void PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, List<ObjID> targets,
                   int64_t skillIndex);
    void PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, List<Vector3> positions,
                   int64_t skillIndex);
    void AddSkillStep(Shared<ISkillStep> iss);
    void RemoveSkillStep(Shared<ISkillStep> iss);
    void ChangeSkillState(int64_t uuid);
    // The local player's newest running step; none without a local player.
    Shared<ISkillStep> GetRoleCurrentSkill();
    bool HasSkillStep(std::string_view type);
    // Begins a new use of the oldest free step of that class; none if there is none.
    Shared<ISkillStep> GetSkillStep(std::string_view type);
    bool HasIBuff(std::string_view type);
    // Begins a new use of the oldest released buff of that class; none if there is none.
    Shared<IBuff> GetIBuff(std::string_view type);
    // Ends the buff's use, running its OnDestroy once, and keeps it for the next buff of its class.
    void PoolIBuff(Shared<IBuff> buff);
    // The name of a class in the free lists.
    NO_SCRIPT static std::string_view PoolKey(const std::type_info& type);
    // How many released buffs wait in the free lists, for tests.
    NO_SCRIPT int PooledBuffCount() const;

    // The running steps in the order they were added, so that a test can tell that nothing is left behind.
    NO_SCRIPT const List<Shared<ISkillStep>>& SkillSteps() const { return mSkillSteps; }
    // The running line effects, so that a test can tell that nothing is left behind.
    NO_SCRIPT const List<Shared<IEffect>>& ServerEffects() const { return mEffects; }
    NO_SCRIPT Ref<SceneObject> CSEffect() const { return mCSEffect; }

private:
    struct PlayRequest;
    struct RowPlay;
    struct WarningRequest;
    using LoadCompletion = void (EffectManager::*)(const Any& asset, const Any& userObject);

    // The core's work, with the path only read: a play from the pool makes no copy of it.
    void PlayPath(Ref<IUnitObject> sender, Ref<SceneTransform> t, Vector3 pos, bool bandP, bool bandR,
                  const std::string& path, bool loop, EffectCallBack callback, float angle, float pTime, float offsetY,
                  bool isEmptyEffect, bool isSkill);
    void PlayRow(const SkillEffectInfo& row, RowPlay play);
    // The forms that play on a receiver unit, where it has a model and where it has none.
    void PlayOnReceiver(const SkillEffectInfo& row, const Ref<IUnitObject>& receiver, RowPlay play);
    void LoadEffectISkillEffectComplete(const Any& asset, const Any& userObject);
    void LoadWarningEffectComplete1(const Any& asset, const Any& userObject);
    void LoadWarningEffectComplete3(const Any& asset, const Any& userObject);
    void LoadWarningEffectComplete2(const Any& asset, const Any& userObject);
    void PlayWarning(WarningRequest request, int effectId, LoadCompletion complete);
    static void StartWarning(ISkillEffect& effect, const WarningRequest& request);
    static void PlaceWarning(SceneObject& instance, const WarningRequest& request);
    void CompleteWarning(const Any& asset, const Any& userObject, bool needsPlacement);
    void SetWarningEffectTime(Ref<SceneTransform> t, float time);
    void PlayCSEffectLoadComplete(Ref<SceneObject> instance);
    void UpdateEffect();

    Shared<ISkillStep> GetSkill(int64_t uuid);
    // Whether a cast of another player is dropped while the scene hides hit effects and enough of theirs run.
    bool OverOtherLimit(const Ref<IUnitObject>& sender);
    // The running steps of other players' units; the count stops once it reaches `enough`.
    int GetCurrentOtherSkillStep(int enough = std::numeric_limits<int>::max());
    void UpdateSkill();
    // Ends every running step and empties the free lists of steps and buffs.
    void ClearSkillSteps();

    List<Shared<IEffect>> mEffects;
    // The running steps, and the free steps by concrete class, oldest first.
    List<Shared<ISkillStep>> mSkillSteps;
    Map<std::string, List<Shared<ISkillStep>>> mSkillDics;
    // The position that UpdateSkill visits, or -1 outside a pass.
    int mUpdateCursor = -1;
    // Released buffs by concrete class, the oldest first.
    Map<std::string, List<Shared<IBuff>>> mBuffPool;
    // One slot for the whole client. It keeps naming the instance after that returned by itself, but acts on it only
    // during the use it was played for.
    Ref<SceneObject> mCSEffect;
    UseRef<ISkillEffect> mCSEffectUse;
};

}  // namespace kage
