// The unit of another player in the current scene. Beyond the base it shows a shared placeholder model while too
// many players are shown, lays a shadow disc, carries a target marker while the local player has it locked, blocks
// the walkable cells under it, walks on its hands, and chooses its plate's kind and colour for every team and
// combat mode.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "ui/hud/hud_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {

class MeshRenderer;

class PlayerObject : public IUnitObject {
public:
    // Ticks before a switch to the placeholder model takes effect.
    static constexpr int kEmptyResFrames = 60;

    PROPERTY Ref<SceneObject> TargetEffect() const { return mTargetEffect; }
    PROPERTY Vector3 TargetOffset() const { return mTargetOffset; }
    // The marker's own local scale: a player's is not sized by a row.
    PROPERTY static float TargetScale() { return 1; }

    // ---- Life

    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void OnUpdate() override;
    void DestroyObject() override;

    // ---- The placeholder model

    // The registry's new decision on IsEmptyRes: the real model comes back at once, the placeholder after a while.
    void SetEmptyRes(bool empty);
    void OnEmptyResChange();
    void CheckEmptyRes() {}
    NO_SCRIPT void InstantiateEmptyComplete(Ref<SceneObject> go);
    NO_SCRIPT void OnEmptyResLoaded(const Any& o, const Any& obj);

    // ---- Plate

    void AddHud(const std::string& name, int hp, int maxHp) override;
    void FreeHUD() override;
    void SetChaseHud();
    void SetQueltoBattleHud();
    void SetPVPHud();
    void SetTeamPVPHud();
    void SetTeamCompetitionHud();
    void SetPkHud();

    // ---- Shadow disc and target marker

    void UpdateShadowCircleScale() override;
    void SetShadowCirleStatus(bool flag) override;
    void SetCircleShadowVisible(bool flag);
    // True hides the model.
    void SetInvisible(bool visible);
    // The locked unit's id.
    void OnLockTarget(const Any& obj);
    void HideEffect(const Any& obj);
    NO_SCRIPT void OnCircleShadowComplete(const Any& o, const Any& obj);
    NO_SCRIPT void OnTargetEffectComplete(const Any& o, const Any& obj);

    // ---- Motion and property handlers

    void MoveState(bool move) override;
    // Ends the stop of a player who follows its leader.
    void DelayStand();
    void OnChangeSFCamp(const std::string& propName);
    void OnFightStateChange(const std::string& propName);
    void OnHandstandChange(const std::string& propName);
    void OnRoleHideChange(Shared<GameSceneObj> sceneObj);
    void OnUpdateGuildHostile(Shared<GameSceneObj> sceneObj);
    void OnSitDownChange(Shared<GameSceneObj> sceneObj);

    Ref<SceneObject> CircleShadow;
    Ref<MeshRenderer> mCircleShadowMeshRenderer;
    Ref<SceneObject> mTargetEffect;
    Vector3 mTargetOffset;
    // Once found in the other camp of a small-battle scene; never cleared.
    bool mIsSFCampEnemy = false;
    bool mIsSetHud = false;
    bool mEmptyResChange = false;
    int mEmptyResIndex = 0;
    int mEmptyResMax = kEmptyResFrames;
    Shared<List<int>> mCurrentGrids;
    Shared<List<int>> mLastGrids;

private:
    void LoadEmptyRes();
    void SetUpTargetEffect();
    void OnTargetEffect(Ref<SceneObject> marker);
    void SetUpCircleShadow();
    void OnShadowDisc(Ref<SceneObject> disc);
    void PlaceShadow();
    // `keep` leaves an enemy plate an enemy plate.
    void ChangeTeam(HUDManager::HUDType kind, bool keep);
    void RemoveListeners();

    bool mListensForLock = false;
};

}  // namespace kage
