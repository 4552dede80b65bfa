// A unit's combat feedback: the hit flash of NPCs, hit numbers and events, the death effect, the stone look, the fade
// of the outer garment and the duel overlay. It keeps the materials every skinned renderer had when first seen, so that
// each change of material can be undone.
#pragma once

#include <optional>
#include <string>

#include "base/list.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"

namespace kage {

class Any;
class GameSceneObj;
class IUnitObject;
class Material;
class SceneTransform;
class SkinnedMeshRenderer;

class FightComponent : public Component, public PooledUse {
public:
    // A renderer and the materials it had when it was recorded.
    struct NO_SCRIPT RendererMaterials {
        Ref<SkinnedMeshRenderer> renderer;
        List<Shared<Material>> materials;
    };

    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;

    // Records the renderers, puts the flash and garment state back to rest and follows the quality option.
    void Init();
    // Records the renderers of the unit's kind once: NPCs in one map, players in the other.
    void InitRenderer();
    void OnGameOptionChange(const Any& obj);
    // Records a player's renderers afresh, after a change of costume.
    void InitRoleRendererOnPutCloth();

    // A damage (negative `damage`) or heal of the skill-stage effect `type` from `sender`, of the server's category
    // `damageCate`: flash, numbers and events.
    void Hurt(Ref<IUnitObject> sender, int damage, int damageCate, int type);
    void ChangeHp(Ref<IUnitObject> sender, int changeHp, int damageCate, int type);
    // Whether a player with `hp` is near death: below a twentieth of its full HP. Before its maximum has arrived the
    // share means nothing, and it is not.
    NO_SCRIPT static bool IsNearDeath(const GameSceneObj& player, int hp);

    // ---- The hit flash of NPCs: full for 0.3 s, then fading a step a frame.
    void BeHurtRim();
    void FadeRim();
    void SetRimValue(bool rim);
    void BeHurtRimComplete(const List<Any>& args);
    // An NPC's rim back to rest; nothing for other units.
    void ResetRim();

    void PlayDeadEffect();

    // Puts the stone material into the first slot of every player renderer, or takes it off.
    void SetEffectStone(bool stone);
    void LoadStoneMatComplate(const Any& o, const Any& obj);
    // Puts back the recorded materials.
    void ResetMat();

    // ---- The outer garment (the model's "WaiyiModel" child): fading in and out.
    void OnShowWYEffect();
    void OnPlayWYEffect();
    void OnUpdateWYShow();
    void OnUpdateWYHide();
    void ResetWaiyi();

    void PlayDuelEffect();
    void LoadDuelEffectComplete(Ref<SceneObject> go);
    void DestroyDuelEffect();

    // Kept for the callers; it changes nothing.
    void SetInvisible(bool visible);

    // Stops listening, gives back the overlay, puts the looks back and unbinds the unit. The renderer maps stay.
    void Clear();

    NO_SCRIPT std::optional<List<RendererMaterials>> mNpcRenderers;
    NO_SCRIPT std::optional<List<RendererMaterials>> mRoleRenderers;
    float mRimIntensity = 0;
    float mRimIntensityMax = 4.5f;
    float mRimIntensityIndex = 0.48f;
    float mRimPower = 0.6f;
    float mRimPowerMax = 2.5f;
    float mRimPowerIndex = 0.15f;
    bool mRimFading = false;
    Ref<SkinnedMeshRenderer> mWaiyiSmr;
    Shared<Material> mWeiyi_mat;
    bool mWeiyi_Playing = false;
    bool mWeiyi_Showing = false;
    float mWeiyi_Speed = 0.015f;
    float mWeiyi_Alpha = 0;
    float mWeiyi_AlphaShow = 0;
    Ref<SceneTransform> mwyTrans;
    Ref<SceneObject> mDuelEffect;

protected:
    void OnFrame() override;

private:
    std::string RimTimerKey() const;
    Ref<SceneTransform> FindGarmentModel() const;
    void TakeGarment(Ref<SceneTransform> model);
    void ResetRimState();
};

}  // namespace kage
