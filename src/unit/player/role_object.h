// The local player's unit. Beyond the base it turns the own character's properties into client events and display
// changes, reads its model's tuning from the game data, reads the keys and the stick every frame, picks the movement
// animation, and owns the lock target, the skill range indicator, the shadow circle, the air-wall probe, the team
// follow speed-up and the point that the camera looks at.
#pragma once

#include <string>

#include "base/list.h"
#include "base/map.h"
#include "unit/base/i_unit_object.h"

namespace kage {

class AirWalkRoleCollision;
class EventNpcObject;

// How the shadow circle looks at a height above the ground, in metres: its scale, and its colour's alpha from 0 to 1.
// It shrinks all the way up and begins to fade 2.2 m up.
struct NO_SCRIPT ShadowCircleLook {
    float scale = 0;
    float alpha = 0;
};
NO_SCRIPT ShadowCircleLook ShadowCircleAt(float heightAboveGround);

class RoleObject : public IUnitObject {
public:
    // ---- Lock-on tuning, read from the game data by model
    NO_SCRIPT float mLockRad = 0;
    // Degrees.
    NO_SCRIPT float mLockAngle = 0;
    NO_SCRIPT float mRangeRad = 0;
    // A pressed melee search locks in a sector when true, else in a rectangle.
    NO_SCRIPT bool mRangeType = false;
    NO_SCRIPT float mRectWidth = 0;
    NO_SCRIPT float mRectHeight = 0;
    NO_SCRIPT int mLockFrame = 0;
    NO_SCRIPT int mDisableLockFrame = 0;
    int mDisableLockIndex = 0;

    // ---- Lock target and the fight panel
    Ref<IUnitObject> mLockTarget;
    // The id last reported to the server as selected.
    ObjID mLockTargetIdent;
    PROPERTY ObjID LockPlayerIdent() const { return mLockPlayerIdent; }
    void SetLockPlayerIdent(ObjID ident) { mLockPlayerIdent = ident; }
    float mLockCurrentWill = 0;
    float mLockMaxWill = 0;
    float mLockWillRate = 0;
    bool mLockShowWill = false;

    // ---- Turning, attack and carrying
    // Turn smoothing factors, normal and while lifting.
    float mRotateLerp = 0;
    float mRotateLiftLerp = 0;
    // The server "LogicState": 1 is in fight.
    int LogicState = 0;
    // Seconds the attack button is held before the held attack.
    float mAtkUpTime = 0;
    // The turning factor while riding a carrier.
    NO_SCRIPT float mCarrierRotateSpeed = 1;
    bool mAtkPress = false;
    // Lock-on allowed; off while the camera focuses on an NPC or a player.
    bool mShowTarget = false;
    // The air-wall probe touches an air wall; for the mover, not the scripts.
    NO_SCRIPT bool IsInCollision() const { return mIsInCollision; }
    NO_SCRIPT bool mIsInCollision = false;
    int64_t mAttackId = 0;
    int64_t mRollId = 0;
    int64_t mRollBackId = 0;
    int64_t mStuntId = 0;
    int64_t mAngerId1 = 0;
    int64_t mAngerId2 = 0;
    int64_t mArtifactId = 0;
    Ref<EventNpcObject> mCarryNpcObj;
    Ref<SceneObject> mCarryObj;
    bool mIsConvoyLordState = false;
    int mGroupID = 0;
    // The unit's child "Bip001 Spine2".
    NO_SCRIPT Ref<SceneTransform> mCarryBone;
    int64_t mDashId = 0;
    bool mFirstLevelChange = true;

    // ---- Attackers
    // Recent attackers; none before creation and after teardown.
    PROPERTY Shared<List<ObjID>> HurtList() const { return mHurtList; }
    // Seconds since the list was last touched, and how long it lives.
    float mLastHurtTime = 0;
    float mMaxHurtTime = 5;

    // ---- Skill range indicator
    Ref<SceneObject> mSkillRange;
    Ref<SceneTransform> mSkillRangeArrow;
    Ref<SceneTransform> mSkillRangeCicle;
    Ref<SceneTransform> mSkillRangeCircular;
    Ref<SceneTransform> mInRange;
    Ref<SceneTransform> mOutRange;

    // ---- Looking, the fight panel and indoor volumes
    // The upper-spine bone, when the look-at event found it.
    Ref<SceneTransform> spine2Bone;
    // Whose details the fight panel shows.
    PROPERTY ObjID LookIdent() const { return mLookIdent; }
    void SetLookIdent(ObjID ident) { mLookIdent = ident; }
    // Inside an indoor trigger volume.
    PROPERTY bool InDoor() const { return mInDoor; }
    void SetInDoor(bool inDoor) { mInDoor = inDoor; }
    NO_SCRIPT int64_t mRoleLeaderID = 0;
    // 4 is QTE walking, whose direction is -1 left, 0 forward, 1 right.
    NO_SCRIPT int mQteType = 0;
    NO_SCRIPT int mQteRunState = 0;
    // Shown in place of a real shadow: a disc on the ground that shrinks and fades in the air.
    Ref<SceneObject> CircleShadow;
    // The scene modes that ask before leaving, filled on first use.
    Shared<List<int>> mPromptSceneMode;
    NO_SCRIPT bool IsPrompted = false;
    // The role guid of the team member followed; 0 for none.
    PROPERTY int64_t CaptainID() const { return mCaptainID; }
    void SetCaptainID(int64_t captain) { mCaptainID = captain; }
    Ref<AirWalkRoleCollision> mCollision;
    // Skill buttons need a visibility refresh.
    bool CheckSkillVisble = false;
    // The quest-flow NPC being followed.
    bool mIsFlowQuestNpc = false;
    int mFlowQuestNpcScene = 0;
    Ref<IUnitObject> mFlowQuestNpc;
    Vector3 mFlowQuestNpcPos;
    // The air-wall probe object.
    Ref<SceneTransform> mCollider;
    // Frame ticks counted before lock-on updates start.
    int mUpdateLockIndex = 0;
    int mUpdateLockMax = 5;
    // This frame's axes: x, y the keys; z, w the stick.
    Vector4 mOffset;
    bool mIsPress = false;
    // Scratch of the lock-on angle search.
    Vector2 temp1;
    Vector2 temp2;
    // The highest elevation of a lock target, in degrees.
    float mDegree = 35;
    // 1 circle, 2 arrow, 3 sector.
    int mSkillRangeType = 0;
    float mSkillRangeValue = 0;
    float mSkillRangeCustomValue = 0;
    float mSmallRangeValue = 0;
    bool mIsShowSkillRange = false;

    // The animator is in its run or fight-run state.
    PROPERTY bool isRunOrFightRun() const;

    // ---- Lifecycle (the base's virtual operations)

    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void AddHud(const std::string& name, int hp, int maxHp) override;
    void FreeHUD() override;
    void ShowModel(bool show) override;
    void OnUpdate() override;
    void DestroyObject() override;
    // The mover's listener: picks the movement animation as moving starts or stops.
    void MoveState(bool move) override;
    void UpdateShadowCircleScale() override;
    void SetShadowCirleStatus(bool flag) override;

    // ---- The model's tuning

    void SetRotateLerpData(const std::string& modelId);
    void SetAtkUpTimeData(const std::string& modelId);
    // Leaves the ids as they are for a model without a list of at least eight.
    void BindModelSkill(const std::string& modelId);
    void SetLockData(const std::string& modelId);
    int64_t GetAngerId() const;
    // -1 without a weapon component.
    int64_t GetWeaponFmId() const;
    // The templates that its job and skills need.
    Shared<List<std::string>> GetRolePreloadRes() const;
    // The current scene asks before the player leaves it.
    bool ManulSwitchScenePrompt();
    bool NeedShowPrompt();
    void CheckColorGray();

    // ---- Its own property handlers: they take the property's name

    void OnRoleLevelChange(const std::string& prop);
    void OnAppTrack_LevelUp(const std::string& prop);
    void OnChargeChange(const std::string& prop);
    void OnLogicState(const std::string& prop);
    void OnSkillStarChange(const std::string& prop);
    void OnAngerChange(const std::string& prop);
    void OnFollowHeader(const std::string& prop);
    void OnFightStateChange(const std::string& prop);
    void OnBeAttackStateChange(const std::string& prop);
    void OnGroupIDChange(const std::string& prop);
    void OnChaseChange(const std::string& prop);
    void OnMirethaneChange(const std::string& prop);
    void OnNatureEnergyChange(const std::string& prop);
    void OnZLLevelChange(const std::string& prop);
    void OnZLExpChange(const std::string& prop);
    void OnZLSeasonChange(const std::string& prop);
    void OnContSignChange(const std::string& prop);
    void OnShootDiceChange(const std::string& prop);

    // ---- Its global bindings: they take its server object. Handlers of their own, not the base's.

    void OnRoleInfoChange(Shared<GameSceneObj> sceneObj);
    void OnRoleMpChanged(Shared<GameSceneObj> sceneObj);
    void OnRoleCantUseSkillChange(Shared<GameSceneObj> sceneObj);
    void OnRoleCantUseSkillChangeAdd(Shared<GameSceneObj> sceneObj);
    void OnRoleHideChange(Shared<GameSceneObj> sceneObj);
    void OnPKModelChange(Shared<GameSceneObj> sceneObj);
    void OnUpdateGuildHostile(Shared<GameSceneObj> sceneObj);
    void OnSitDownChange(Shared<GameSceneObj> sceneObj);

    // ---- Lock-on (role_object_lock.cpp; the searches in role_object_lock_search.cpp)

    // Drops the lock target with events 37 and 38 for the zero id; nothing without one. The next report withdraws
    // the selection from the server.
    void LockTargetClear();
    // Chooses, keeps or drops the lock target, once a frame, and reports it to the server.
    void UpdateLockEnemyRemote();
    // A melee policy that nothing in the client runs; kept for scripts.
    void UpdateLockEnemyMalee();
    // The nearest candidate in the lock circle, or along the facing in the lock sector.
    Ref<IUnitObject> GetNearestEnemyInRange(bool circle);
    // The nearest candidate in the rectangle from the unit along `t`'s forward direction.
    Ref<IUnitObject> GetNearestEnemyInRect(Ref<SceneTransform> t, float width, float length);
    // In the lock sector: a personal enemy, else the candidate least turned from the facing.
    Ref<IUnitObject> GetAngleNestEnemyInRange();
    // The first other player of the list that the local player's "EnemyRecord" names.
    Ref<IUnitObject> CheckIsHaveAdversary(const List<Ref<IUnitObject>>& list);
    static bool CheckIsAdversaryByName(Ref<IUnitObject> unit);
    // The unit's elevation seen from this one, degrees; 0 when they stand at one point.
    float GetLockDegree(Ref<IUnitObject> unit);
    // Events 37 and 38 with the lock target's id.
    void SetLockTargetUI();
    void JudgeTargetIsPlayer(Ref<IUnitObject> target);
    // Drops a lock target that may not be attacked, unless it fights.
    void CheckHideLockUI();
    // The panels follow the events instead.
    void ShowTargetUI(bool shown);
    // An NPC that hurt the player; under auto-battle the list is emptied instead.
    void AddHurtList(ObjID attacker);
    // Without a lock target, and with auto-battle off, locks the nearest recent attacker within the lock circle.
    void CheckHurtTarget();

    // ---- The range indicator
    // The ground indicator of a skill aimed with the second stick: rings for its reach and its minimum distance and
    // a marker (circle, arrow or sector) that follows the stick. It keeps turned with the camera, so that the stick's
    // up points away from it. Before its template has loaded every operation does nothing.

    // Shows the indicator of the stick-range row; without the row it stays hidden.
    void SetSkillRangeStickStart(int id);
    // `dir` is the stick's offset: x, y and 0, at most 1 long.
    void UpdateSkillRangeState(Vector3 dir);
    // Hides the indicator and gives its aim point; the local player's position before the template has loaded.
    Vector3 SetSkillRangeStickOver();
    // The tints of the stick's cancel area and of the normal aim. They change the shared materials.
    void SetSkillRangeCancel();
    void CancelSkillRangeCancel();
    // Each frame while shown.
    void UpdateSkillRange();
    void FirstSetSkillRangeState(Vector3 dir, Vector3 origin);
    void SetSkillRangeRotation();
    // Ignores its numbers: flattens the circle marker and gives its local position.
    Vector3 SetVector3(float x, float y, float z, Vector3 vector);
    void LoadSkillRange();
    void OnSkillRangeComplete(const Any& asset, const Any& userData);

    // ---- Shadow circle, air-wall probe, follow and look-at

    void SetCircleShadow();
    void OnCircleShadowComplete(const Any& asset, const Any& userData);
    void CreateAirWallCollider();
    // The probe's template has loaded.
    void LoadModelComplete(const Any& asset, const Any& userData);
    void EnableAirWalkRoleCollision(bool enabled);
    // Asks the server for fast running when the followed member runs fast more than 3 m away.
    void CheckFollowSpeed();
    // True looks at the upper spine, false (or a model without it) at the default point.
    void ChangeLookAt(bool bonePoint);
    // None looks at the default point.
    void ChangeLookAt(Ref<SceneTransform> target);
    void SetLookAtPostion(Vector3 localPosition);
    void ResetCameraActionToNormal(const List<Any>& args);

private:
    // The common filter of every lock search.
    bool IsLockCandidate(const Ref<IUnitObject>& unit);
    bool InLockElevation(const Ref<IUnitObject>& unit);
    // The nearest candidate of mLockCandidates; the first met of two as near.
    Ref<IUnitObject> NearestLockCandidate();
    // The search of a melee unit being steered: its sector or its stick-aligned rectangle.
    Ref<IUnitObject> SteeringMeleeSearch();
    // A target found while another was locked, and one found while none was.
    void AnnounceSwitchedLock(Ref<IUnitObject> target);
    void AnnounceNewLock(Ref<IUnitObject> target);
    void ReportLock();
    void UpdateJoy();
    void UpdateTile();
    void ParseSceneMode();
    void PlaceCircleShadow(Ref<SceneObject> circle);

    ObjID mLockPlayerIdent;
    ObjID mLookIdent;
    bool mInDoor = false;
    int64_t mCaptainID = 0;
    Shared<List<ObjID>> mHurtList;
    // What the last area query of a lock search found; reused so that a search allocates nothing.
    List<Ref<IUnitObject>> mLockCandidates;
};

}  // namespace kage
