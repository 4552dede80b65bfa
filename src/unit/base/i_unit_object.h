// The component that every unit in a scene carries: another player, an NPC or monster, or the local player's character,
// bound to one server object. It lives on a holder from the holder pool, with its model hanging under the holder.
// The kinds (RoleObject, PlayerObject, NpcObject and its kinds) override the virtual operations; a kind's handler of
// the same name as a base handler (OnChangeSFCamp, OnPKModelChange, LoadModelComplete) is a
// handler of its own, not an override.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "engine/core/scene_transform.h"
#include "net/model/listeners.h"
#include "net/transport/obj_id.h"
#include "unit/base/unit_appearance.h"
#include "unit/base/unit_bone_points.h"
#include "unit/base/unit_components.h"
#include "unit/base/unit_effects.h"
#include "unit/base/unit_identity.h"
#include "unit/base/unit_kind_flags.h"
#include "unit/base/unit_link_state.h"
#include "unit/base/unit_model_state.h"
#include "unit/base/unit_motion_state.h"
#include "unit/base/unit_npc_row_copy.h"
#include "unit/base/unit_server_cache.h"

namespace kage {

class DropJumpOut;
class GameSceneObj;
class Material;
class WeaponAwatar;
struct ChangeRoleData;
struct FashionJewelrysItem;
struct NpcItem;

class IUnitObject : public Component,
                    public IRecord,
                    public UnitModelState,
                    public UnitIdentity,
                    public UnitNpcRowCopy,
                    public UnitKindFlags,
                    public UnitServerCache,
                    public UnitComponents,
                    public UnitBonePoints,
                    public UnitMotionState,
                    public UnitLinkState,
                    public UnitAppearance,
                    public UnitEffects {
public:
    // Takes the name of the changed property; its value is read from DataObject.
    using OnPropChange = Delegate<void(const std::string&)>;
    // Takes the unit's data object.
    using BindCallBack = Delegate<void(Shared<GameSceneObj>)>;

    // The step of a gradual turn towards the facing of a carrier's rider.
    static constexpr float RotateXZLerpValue = 0.05f;
    // The skill-effect ids of the bell for camp 0 and camp 1, from the game data "SmallBellEffect" when the first
    // bell is shown.
    inline static List<std::string> mSuperMenEffectID;

    // ---- State read through properties

    // No data object, or the server says dead.
    PROPERTY bool IsDead() const;
    // The world position of the holder; (0, 0, 0) without one. Writing it on the local player also brings the
    // joystick-lock pivot along.
    PROPERTY Vector3 Position() const;
    void SetPosition(Vector3 position);
    PROPERTY Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // The model's local scale; (0, 0, 0) without a model.
    PROPERTY Vector3 Scale() const;
    void SetScale(Vector3 scale);
    // The holder's transform, set by the registry when it binds the holder and none after teardown.
    PROPERTY Ref<SceneTransform> Transform() const { return mTransform; }
    void SetTransform(Ref<SceneTransform> transform) { mTransform = transform; }
    // 0 the local player, 1 another player, 2 any other unit.
    PROPERTY int UnitType() const;
    // The server "ConfigID". Setting it on an NPC also looks its table row up, once a row is found.
    PROPERTY int64_t ConfigId() const { return mConfig; }
    void SetConfigId(int64_t configId);
    // The NPC table row of ConfigId; NPC units only.
    PROPERTY Shared<NpcItem> npcConfigData() const { return mNpcConfigData; }
    // The first parabola range for "SkillGenre" 0 or 1, else the second.
    PROPERTY float mParabolaDistance() const;
    PROPERTY bool IsMoving() const { return mIsMoving; }
    // Starting to move clears the local player's in-collision flag.
    void SetIsMoving(bool moving);
    PROPERTY bool IsFindingPath() const { return mIsFindingPath; }
    // A change tells the server (custom message 406), whichever unit it is written on.
    void SetIsFindingPath(bool finding);
    // Starting to embrace, to be embraced or to carry brings a capped player's real model back.
    PROPERTY bool mIsEmbrace() const { return mEmbrace; }
    void SetmIsEmbrace(bool embrace);
    PROPERTY bool mIsBeEmbrace() const { return mBeEmbrace; }
    void SetmIsBeEmbrace(bool embraced);
    PROPERTY bool isCarryState() const { return mIsCarryState; }
    void SetisCarryState(bool carrying);
    // The unit's or its scene's fight state shows the will bar.
    PROPERTY bool PlayerStateShowWill() const;
    // The server "Script", fetched at the first read once there is a data object, and kept.
    PROPERTY std::string Script() const { return ScriptText(); }
    // The same without a copy, for code that asks for it per unit and frame.
    NO_SCRIPT const std::string& ScriptText() const;
    void SetScript(std::string script) { mScript = std::move(script); }
    PROPERTY Ref<SceneTransform> JoyLockTrans() const;
    PROPERTY bool AutoFight() const;
    PROPERTY bool IsShowSpeakUI() const { return mShowSpeakUI; }
    PROPERTY Ref<SceneTransform> RealLookPoint() const { return mLookAt; }
    // 0: cannot channel now, ask again shortly; 1: may channel at once; 2: busy with another action.
    PROPERTY uint8_t CanTransfer() const;
    // For scripts; the client keeps its paths in the mover.
    PROPERTY const List<Vector3>& FindingPaths() const { return mFindingPaths; }
    // The local player's position cut to whole metres, for the mini map.
    PROPERTY int MiniPositionX() const { return mMiniPositionX; }
    PROPERTY int MiniPositionZ() const { return mMiniPositionZ; }

    // ---- Record callbacks: the base follows "fight_back_rec" to grey a player's plate

    void on_record_table(int nRecordCount) override;
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_remove_row_before(const std::string& strRecordName, int nRow) override;
    void on_record_grid(const std::string& strRecordName, int nCount) override;
    void on_record_single_grid(const std::string& strRecordName, int nRow, int nCol) override;
    void on_record_clear(const std::string& strRecordName) override;

    // ---- Operations that the kinds override

    // Once, after the registry has bound the holder and filled the identity: reads the base properties, registers
    // the base handlers and starts the model load.
    virtual void CreateObject();
    // Sets up a model instance that now belongs to this unit.
    virtual void InstantiateComplete(Ref<SceneObject> go);
    virtual void AddHud(const std::string& name, int hp, int maxHp);
    virtual void FreeHUD();
    virtual void ShowModel(bool show);
    virtual void UpdateTaskInfo(const std::string& taskFlag);
    virtual void UpdateName();
    // Every frame, for every live unit.
    virtual void OnUpdate();
    // Tears the unit down; the object stays valid until the call returns.
    virtual void DestroyObject();
    // Calls the unit's own handlers of the property, each guarded.
    virtual void OnObjectPropertyChange(const std::string& propName);
    virtual void OnMoving();
    virtual void OnLocation();
    virtual void ShowBloodNumber(int num, int type);
    // The mover's listener: true when moving starts, false when it ends.
    virtual void MoveState(bool move);
    // Radians.
    virtual void OnLocation(Vector3 target, float orient);
    virtual void OnVisiable();
    virtual void OnInvisiable();
    virtual void PlayDeadEffect();
    virtual void UpdateShadowCircleScale();
    virtual void SetShadowCirleStatus(bool flag);
    // Whether the unit's plate fades while it would lie over the local player's body or plate: a prop's label hangs low
    // over a small thing, and would write its name across him as he stands by it or sits on it.
    virtual bool PlateGivesWayToPlayer() const { return false; }

    // ---- Lifecycle: the model

    // Takes the model from the model pool under its key, or starts loading it.
    void LoadModel();
    // "" for a kind without a model.
    std::string GetResPath();
    // The role-folder path of a model name, honouring the fashion model unless the unit is transformed.
    std::string GetModelLoadPath(const std::string& modelResource, bool InChangeModel);
    // `o` is the loaded template or nothing, `obj` the pool key that went with the request.
    void LoadModelComplete(const Any& o, const Any& obj);
    // Binds the model to the unit, adds the animator and applies the server scale. `changeRsource` changes nothing.
    void SetCompleteInfo(Ref<SceneObject> go, bool changeRsource);
    // Releases the components and returns the model to the model pool; `freeHud` false keeps the mover, the buffs
    // and the display, for a model swap.
    void DestroyComponent(bool freeHud);

    // ---- Lifecycle: display

    // `layerType` 1 puts a shown model on the player layer, 2 on the NPC layer, any other leaves its layer.
    void SetModelActive(bool state, int layerType);
    void SetModelLayer();
    // Switches the outline pass of the model's shared materials, so every model using them follows.
    void ChangeOutline(bool showOutline);
    void SetShadowCastingMode(Ref<SceneObject> go);

    // ---- Lifecycle: small steps of creation

    void SetIsArrow();
    void SetParabolaDistanceData(const std::string& modelId);
    void SetNpcItemInfo();
    // The local player is the master of this unit's server object.
    bool MasterRole() const;
    // A player already dead when its model is set up lies on the ground.
    void CheckPlayerBornDead();
    void OnCreateCallback();

    // ---- Components

    void AddAnimator();
    void AddSkillBase();
    void AddFightBase();
    void AddMoveBase();
    void AddWeaponBase();
    void AddFSMBase() { AddFSMBase(true); }
    // Without `takeUpMotion` the unit keeps where it stands rather than replay its server object's motion.
    NO_SCRIPT void AddFSMBase(bool takeUpMotion);
    void AddLiveBase();
    void AddAutoFightBase();
    void AddScriptAnimBase();
    void AddAttachmentBase();
    void AddArrowAIMIKBase();
    void AddBuffBase();
    // Only the local player's model listens.
    void AddAudioListener();
    // False saves the controller's centre and radius and applies the row's; true restores them.
    void SetCharacterCtrl(bool status, Shared<ChangeRoleData> data);
    void SetCharacterCtrl(bool status, float radius);

    // ---- Property changes

    // Adds the handler once; with `first` calls it at once, even when it was already there.
    void RegistPropChange(const std::string& strPropName, OnPropChange onPropChange, bool first);
    void UnRegistPropChange(const std::string& strPropName, const OnPropChange& onPropChange);
    // A global binding under this unit's ident.
    void BindProp(const std::string& propName, BindCallBack callBack, bool firstCall);
    // Removes every global binding under this unit's ident.
    void UnBindProp();

    // ---- Head and hand points

    // (0, 0, 0) when the model has no head point.
    Vector3 GetHeadPosition();
    Ref<SceneTransform> GetRightHindPos();
    Ref<SceneTransform> GetLiftHindPos();
    Ref<SceneTransform> GetEmbraceHindPos();

    // ---- Transfer, carrying, links, social actions and embracing

    void IsOperateLiftState();
    void OnCarryObjChange(Shared<GameSceneObj> sceneObj);
    void RemoveLinkData();
    void OnSocialActionChange(Shared<GameSceneObj> sceneObj);
    void OnSocialActionObjChange(Shared<GameSceneObj> sceneObj);
    // The server ends a social action; `statusId` is not used.
    void StopSocialAction(int statusId);

    // ---- World war

    void WorldWarSquadTypeChange(Shared<GameSceneObj> sceneObj);
    void WorldWarSealTargetChange(Shared<GameSceneObj> sceneObj);
    void WorldWarChargeTargetChange(Shared<GameSceneObj> sceneObj);
    void WorldWarMedicneCountChange(Shared<GameSceneObj> sceneObj);
    void WorldFlagPkFlagChange(Shared<GameSceneObj> sceneObj);
    void OnWorldWarCampChange(Shared<GameSceneObj> sceneObj);
    // Starts (true) or gives back the seal and charge effect over the unit.
    void SealAndChargeEffect(bool status);
    // The effect service's completion of the seal and charge effect.
    void LoadSealEffect(Ref<SceneObject> obj);
    // The seal value of a server "SEAL_EFFECT" aimed at the local player, for the screen.
    void OnBossSealChange(int sealValue);

    // ---- Speech bubbles, emoji and will

    // A positive `duringtime` closes a shown bubble after that many seconds.
    void ShowSpeakUI(bool show, std::string content, float duringtime);
    void ShowEmoji(bool show, std::string content);
    // Counts a timed bubble down by the frame's time; called by the unit's tick.
    void OnShowSpeakUITimer();
    // A random line of the talk row, for the row's time; nothing without the row.
    void SetSpeak(int id);
    // Hands a chat line to the plate's current bubble.
    void CurrentSpeakUI(std::string tx);
    // Another player's adversary mark, shown when its name is an adversary's.
    void ChangeAdversaryIma();
    void RemoveAdversatyIma();
    void WillAdd();
    void OnNpcWillChange(Shared<GameSceneObj> sceneObj);

    // ---- Automatic potions and the player's HP and MP

    void OnPlayerHpRatioChanged(Shared<GameSceneObj> sceneObj);
    void OnPlayerMpRatioChanged(Shared<GameSceneObj> sceneObj);
    void OnPlayerHPChanged(Shared<GameSceneObj> sceneObj);
    void OnPlayerMPChanged(Shared<GameSceneObj> sceneObj);
    // Asks the server for a potion when the ratio is under the player's threshold and the cooldown has passed; also
    // run every 20th frame.
    void SetAutoRedDrug();
    void SetAutoBlueDrug();
    // The ends of the wait timers that follow each request.
    void WaitRedCallback(const List<Any>& args);
    void WaitBlueCallback(const List<Any>& args);
    // Cleared while an automatic potion's use request waits.
    bool waitRedCDCallback = true;
    bool waitBlueCDCallback = true;

    // ---- Motion and location

    // Replays a motion as the server sent it: `imode` a MOTION_MODE, `orient` radians, `speed` and `jumpSpeed` metres a
    // second. The mover hands its queued motions here.
    void OnMoving(int imode, float orient, Vector3 vecDest, float speed, float jumpSpeed);
    // The motion mode of a move while it carries, embraces or neither.
    void SetCurMoveMotion();
    // A straight move on the mover; nothing without one.
    void Move(Vector3 target, float speed, bool bPlayMove, bool bChangeOrient);
    void Move() {}
    void Stop();
    // Stops as a skill ends: the mode and the path, but neither the move type nor the guards of Stop.
    void SkillStop();
    // A carrying unit puts its load down.
    void BreakCarryAction();
    void StopAutoMove(bool stop, bool callPathEnd);
    void StopAutoMoveAndClearData(bool stop, bool callPathEnd);
    void FindPathMove(Vector3 pTarget, float speed, bool sysInvoke);
    void SetFindPathMove(Vector3 pTarget, float speed, bool sysInvoke, bool stopLast, bool includeFindPath);
    // Stops a unit whose run plays while it stands still, unless its move began since the mover's last frame; checked
    // on every 10th frame.
    void VertifyMove();
    // An NPC takes up the motion that its server object already has, once it has an animator and a mover.
    void CheckFirstMove();
    void SetMoveAni(std::string ani) { MoveAni = std::move(ani); }
    // A story copy walks to CopyMovePos and fades out as it arrives.
    void UpdateStoryCopyNpc();

    // ---- Rotation

    // Turns to a server facing in radians, at once or over the next ticks.
    void RotateAroundY(float orient, bool immediately);
    // The tick of a gradual turn: 14 steps of a fifth of what is left, then held on the target.
    void Rotate();
    // Sets the holder's local rotation.
    void Rotate(Quaternion q);
    // The tick of a carrier's gradual turn, at the server's rotate speed.
    void CarrierRotate();
    void Turn2Target(Vector3 pos);
    void Turn2Target(Ref<SceneTransform> t);
    void Turn2Target(Ref<IUnitObject> obj);
    // A carrier turns its back to a point behind it; nothing while the server gives it no rotate speed.
    void CarrierTurn2Target(Vector3 pos);
    // Faces against the other unit's forward direction.
    void Turn2Forward(Ref<IUnitObject> obj);
    // Turns at once to the stick's direction relative to the camera; nothing without a camera.
    void RotationXZ(float x, float z);
    void JoyLockRotate(float x, float z);
    void RotateLerp(Quaternion q) { SetRotation(q); }
    // Radians: of the rotation for a carrier, of the target facing for any other unit.
    float GetForwardAngle();
    // Tells the server the local player's facing toward a point (custom message 301); the unit does not turn.
    void SendRotate2Server(Vector3 pos);

    // ---- Movement limits, climbing and hanging

    // Each limit is a server counter and its addition summed; a unit without a data object is limited.
    bool CantMove();
    bool CanBeMove();
    bool CantRotate();
    bool CantUseSkill();
    bool CantUseItem();
    // No run speed at all.
    bool CantMoveSpeed();
    void OnCantMove(Shared<GameSceneObj> sceneObj);
    void OnCantMoveAdd(Shared<GameSceneObj> sceneObj);
    void OnCanBeMove(Shared<GameSceneObj> /*sceneObj*/) {}
    void OnCanBeMoveAdd(Shared<GameSceneObj> /*sceneObj*/) {}
    // Applies the move limit after it changes.
    void CheckCantMove();
    void OnChangeMoveType(Shared<GameSceneObj> sceneObj);
    bool IsClimbing();
    // Reads "MoveType" again first.
    bool QuickGetCompClimbing();
    bool IsClimbOff();
    bool IsClimbingOff();
    // Puts the animator into the handstand while the server says so.
    void IsHandStand();
    // Mirrors the head and look-at points that the hang turns head down, so that they stay above the hanging unit.
    void SetHangStatus(bool val);
    // A random line in the unit's bubble as it starts down a tree.
    void ShowRandomClimbTalk();

    // ---- PK, camp, team and guild

    void OnGroupPKCampChange(const std::string& propName);
    void OnTeamPKCampChange(const std::string& propName);
    void OnPKModelChange(const std::string& propName);
    void OnPKOpponentChange(const std::string& propName);
    void OnRGuidChange(const std::string& propName);
    // An NPC's plate recolours its name by its force.
    void OnForceChange(const std::string& propName);
    void OnTeamProtectChange(const std::string& propName);
    void OnTeamIDChange(const std::string& propName);
    void OnGuildProtectChange(const std::string& propName);
    void OnGuildGuidChange(const std::string& propName);
    // Another player's plate rebuilds its text, or is looked for again every half second until it exists.
    void OnPKStatusChange(const std::string& propName);
    void OnChangeSFCamp(const std::string& propName);
    void OnChangeGuildName(Shared<GameSceneObj> sceneObj);
    void OnChangeGuildPosition(Shared<GameSceneObj> sceneObj);
    // The plate's look by duel and by team.
    void OnPkOpponent(Shared<GameSceneObj> sceneObj);
    void OnLeaderChanged(Shared<GameSceneObj> sceneObj);
    void OnPKModelChange(Shared<GameSceneObj> sceneObj);
    // A player's team, guild or protection changed: the PK marks, and the leader flags once it has no team.
    void OnPKStatusChange(Shared<GameSceneObj> sceneObj);
    void OnEvilValueChange(Shared<GameSceneObj> sceneObj);
    // Whatever `flag` is, the plate takes the enemy-player look.
    void SetPKFlag(bool flag);
    // The camps that group and team PK compare, as they were when the unit was made.
    void SetgroupPKCampFlag(int camp) { groupPKCamp = camp; }
    void SetTeamPKCampFlag(int camp) { teamPKCamp = camp; }
    void IsLeader(bool val);
    // 0 for a player, any other value for a team-mate.
    void ChangeTeam(int type);
    void FightRelationChange(int state);
    // 1 another team or none, 2 the local player's team, 3 its leader; `isLeader` is set where that is known.
    int TeamPlayerType(Ref<IUnitObject> targetUnit, bool& isLeader);
    // Reads the teammate that the unit follows.
    void GetGuid();

    // ---- Relations to the local player

    // All false without the local player or its data object.
    bool IsMyTeacherStudent();
    bool IsMyLover();
    bool IsMyComradeTeamGuid();
    bool IsMyEnemy();
    bool IsMyFriend();
    bool IsMyPKEnemy();
    bool IsMyTeam();
    bool IsMyChaseTarget();
    void OnNameChange(const std::string& propName);
    // These may change who is drawn in full under the display cap.
    void OnStudentNameChange(const std::string& propName);
    void OnMarryNameChange(const std::string& propName);
    void OnComradeTeamGuidChange(const std::string& propName);
    void OnForceStateChange(const std::string& propName);
    void OnLinkStateChange(const std::string& propName);
    void OnInChaseChange(const std::string& propName);
    void OnBannerChange(const std::string& propName);
    // Registered by the kinds; the local player's level also goes to the analytics.
    void OnLevelChange(const std::string& propName);
    void OnOtherPlayerInfoChange(Shared<GameSceneObj> sceneObj);
    void OnOtherPlayerLevelChange(Shared<GameSceneObj> sceneObj);
    void OnRoleTitleChange(Shared<GameSceneObj> sceneObj);
    void OnAdventureBookChange(Shared<GameSceneObj> sceneObj);
    // A team competition's side sets another player's plate look.
    void OnRMForceChange(Shared<GameSceneObj> sceneObj);
    void OnRealSexChange(Shared<GameSceneObj> sceneObj);

    // ---- Links (unit_object_links.cpp)

    // Hangs the unit on the target at the offset, facing `orient` radians; waits for the target to enter the
    // registry and for this unit's model, without a time limit.
    void StartLink(ObjID target, Vector3 offset, float orient);
    // Ends this unit's own link and restores both sides; nothing without one.
    void UnLink();
    void LinkSuccess();
    // Target side: takes the record onto bLinkNpcList, or onto cacheLinkNpcList until this unit's model exists.
    void BLinkTo(Shared<LinkNpcManager> record);
    // Target side: takes the record off both lists.
    void BUnLink(Shared<LinkNpcManager> record);
    NO_SCRIPT void BUnLink(const LinkNpcManager& record);
    void OnLinkCallBack();
    void OnLinkToCallBack();
    // The registry's callback for every unit added or removed: the target leaving or coming back.
    void ObjAddOrRemove(Ref<IUnitObject> unit, bool added);
    // The server says the unit is linked, or it is linked to a target, or a unit is linked to it.
    bool IsLinked();
    // The first record of bLinkNpcList whose linked unit is that id.
    Shared<LinkNpcManager> GetLinkObj(ObjID ident);
    // The first record of bLinkNpcList whose target is that id; with the unit's own id, the first unit linked to it.
    Shared<LinkNpcManager> GetTargetLinkObj(ObjID ident);
    // Pass a move, a turn or a placement on to every unit linked to this one, in the order they joined.
    void BLinkObjMove(Vector3 nextPos, float speed, bool bPlayMove, bool bChangeOrient);
    void BLinkObjRotation(Quaternion rotation);
    // Radians.
    void BLinkObjOnLocation(Vector3 vecDest, float orient);
    // The server "LastObject"; the zero id without a data object.
    ObjID GetLastObject();

    // ---- Carrying (unit_object_carry.cpp)

    // Starts or ends a carry from "CarryObject".
    void CarryObjOperate();
    void CarryObj();
    void LiftObject();
    // At the grab point of the pick-up: the carried NPC takes the carry point.
    void SetPickUpObj();
    // At the put-down point: the first carry record linked to this unit ends.
    void SetPubDown();
    void PutDownCarryObj();
    // 1 smashes: an NPC of the config id in "Smash" ("radius,configId") stands within the radius; else 0.
    int JudgePutDownActionType();
    void ThrowObject();
    void ToHandstand();
    void PlayPickUpAction();
    bool GetCarryState() const { return mIsCarryState; }
    bool GetLiftState() const { return isLiftState; }
    bool GetMoveBoxState() const { return isMoveBox; }
    // A carry or lift pose plays.
    bool CheckPlayWorldAction();
    // Holds the carried NPC in this model's hand and shows the held pose, standing or walking, once its link record is
    // here; false when the unit holds nothing in its hands. What the animator shows may lag a frame behind what was
    // asked of it, so the pose is asked for again whenever the unit stops, walks or gets a new model.
    bool ShowCarryPose(bool walking);

    // ---- Embracing (unit_object_embrace.cpp)

    void SetEmbraceLink();
    // This unit is the embraced one.
    void EmbraceLink(Ref<IUnitObject> partner);
    // The partner is the embraced one, when it has no link record at all.
    void ConfimEmbraceLink(Ref<IUnitObject> partner);
    void StartEmbrace();
    void PlayEmbreceAction(Ref<IUnitObject> otherRole, std::string name);
    // The embrace animation has taken the partner: it now follows the embrace bone.
    void EmbranceActionCallBack();
    // Unlinks the embraced partner.
    void EndEmbrace();
    // The embraced unit's timer: `args` holds the timer's name.
    void ReSetEmbrace(const List<Any>& args);
    // Out of the embrace's poses: a living unit to its idle, a dead one onto the ground where it is.
    void RestAfterEmbrace();
    // The embraced partner walks (true) or idles with this unit.
    void PlayBEmbraceMoceStatus(bool move);
    void SetEmbraceStatus(bool flag, bool bFlag);
    void NoticeChatShowStopBtn(bool status);
    bool CheckEmbraceStatus();
    bool CheckBEmbraceStatus();
    // True when nobody is linked to this unit, else whether both are of one sex.
    bool CheckEmbraceSexStatus();

    // ---- Transfer channelling (unit_object_transfer.cpp)

    PROPERTY bool IsTransfer() const { return mIsTransfer; }
    // True starts the channel when the unit may channel; false ends it. Every call that gets past the checks
    // breaks a running progress bar.
    void SetIsTransfer(bool transfer);
    // Channels, then runs the callback, once the unit is free; the quest driver's request.
    void SetRoleTransfer(Delegate<void()> callback);
    void ContinueTransfer(Delegate<void()> callback);
    // The confirmation box's OK; the callback waits in the interface data "CSMessageBoxOkArg".
    void DirectSetRoleTransfer(const Any& o);
    void TimerContinueTransfer(const List<Any>& args);
    void CancelCS();

    // ---- Social actions, seats and gathering

    void OnGatheringChange(const std::string& propName);
    void OnChuangongChange(const std::string& propName);
    void OnSocialActionChange(const std::string& propName);
    // A timer's end of a social action: `timerName` is removed and the unit plays `state`.
    void OnChangeRoleState(const std::string& timerName, const std::string& state);
    // An embrace, a held or a sit-on-the-ground pose plays.
    bool CheckPlaySocialAction();
    // Keeps the social action's effect once it is placed.
    void SaEffectComplete(Ref<SceneObject> go);
    // The local player asks the server to start, or to break, its transfer action; other units send nothing.
    void Send2ServerCS();
    void Send2ServerCancelCS();
    // Taking and leaving a seat; `sceneObj` is the unit's server object.
    void OnSitDownObjChange(Shared<GameSceneObj> sceneObj);
    // Shows the model's stone-skin child when it has one.
    void ShowStornEffect();
    // Keeps the power-passing effect; one that arrives after the passing ended goes straight back.
    void CgEffectComplete(Ref<SceneObject> go);
    void OnWorldWarTrapVisual(Shared<GameSceneObj> sceneObj);

    // ---- Will, fixed-position and bell effects

    // Takes the gauge from the server object and, with `recoverTime` milliseconds of at least 1, prepares its refill.
    void SetWillInfo(int recoverTime);
    // Shows or hides an NPC's refill effect on its spine.
    void SetWillLoopEffect(bool show);
    void WillLoopEffectLoadOver(const Any& asset, const Any& userData);
    // Finds the model's children "1", "2" and "3" once.
    void CheckFixedPosEffect();
    // Index 1 to 3; any other does nothing.
    void PlayNpcFixedPosEffectByIndex(int index);
    void EndPlayNpcFixedPosEffect();
    // The bell of camp 0 or 1; any other camp shows nothing.
    void ShowSupman(uint8_t camp);
    // `userData` is the path that was asked for.
    void OnLoadSupermanEffect(const Any& asset, const Any& userData);
    void HideSupman();

    // ---- Model change

    // "TransfigurationModel": a transformation, or 0 for the unit's own model.
    void OnModelChange(const std::string& propName);
    // "0" is the unit's own model.
    void OnResourceChange(const std::string& resource);
    // The carry, lift and embrace points are found again on the next model.
    void ResetBindModelPoint();
    // Replaces the model with the one of the first argument, a resource name, from the pool or loaded.
    void LoadIUnitModel(const List<Any>& args);
    // `obj` is the list (pool key, resource).
    void LoadIUnitModelChangeComplete(const Any& o, const Any& obj);
    void LoadIUnitModelComplete(Ref<SceneObject> go, const std::string& resource);
    // The local player's control data and basic skills for a shape, for a ridden carrier, and for its own model.
    void SetChangeRoleData(const std::string& res);
    void SetCarrierRoleData(const std::string& res);
    void SetChangeRoleBack(const std::string& modelId);
    void RoleAutoFightChangeResourceComplete(const List<Any>& args);

    // ---- Fashion, jewelry and weapon display

    // A new suit reloads the model 0.3 s later, once for any number of changes in that time.
    void OnPutOnClothes(Shared<GameSceneObj> sceneObj);
    void OnJewelry(Shared<GameSceneObj> sceneObj);
    void OnCutClothes(Shared<GameSceneObj> sceneObj);
    void OnWeaponClothing(Shared<GameSceneObj> sceneObj);
    void OnIsMarriageMarch(Shared<GameSceneObj> sceneObj);
    void OnWeaponChange(const std::string& propName);
    // True when the model must be reloaded for the costume.
    bool UpdateFashionID();
    void UpdateFashionParts();
    // Hides the trimmed pieces of the costume; an empty list shows them all.
    void SetFashionCutParts(const List<int>& parts);
    void SetFashionPartsVisible(const std::string& fashionPath, bool val);
    void LoadFashionColor();
    void OnLoadFashionColor(const Any& o, const Any& obj);
    // The colour path of the costume worn, or ModelId without one.
    std::string UpdateFashionColor();
    void ChangeFashionColor(Shared<Material> newMat);
    void SetNewMaterial(const std::string& path, Shared<Material> newMat);
    // The jewelry to put on; `putOffParts` receives the jewelry to take off.
    List<int> UpdateJewlryParts(List<int>& putOffParts);
    void LoadJewelry();
    // `obj` is the list (resource, jewelry row).
    void OnLoadJewelryComplete(const Any& o, const Any& obj);
    void PutOnJewelry(Ref<SceneObject> model, Shared<FashionJewelrysItem> item);
    // The bone of the unit's model that carries a jewelry slot of its job, or none.
    Ref<SceneTransform> FindSelfBone(int part);
    void ClearJewelry();
    void UpdateWeaponClothing();

    // ---- Run, foot and jump-speed effects

    // The fast-run look is on while "MoveSpeed" is exactly 7 and the unit does not fly.
    void OnMoveSpeedChange(const std::string& propName);
    void OnDelayFastRun(const List<Any>& args);
    void PlayFeetEffect();
    // Hangs the trails on the feet, or collects every run effect when they should not show.
    void SetFootEffect();
    void OnLoadEffComplete(const Any& o, const Any& obj);
    void StopFeetEffect();
    void CollectQuickRunEffect();
    // For quest-flow NPCs, whatever their speed.
    void PlayFastRunEffect();
    void RemoveFastRunEffect() { CollectQuickRunEffect(); }
    void OnQuickRunLoopEffLoadComplete(Ref<SceneObject> go) { quickrunEff1 = go; }
    void OnQuickRunLoopComplete(Ref<SceneObject> go) { quickrunEff1 = go; }
    void OnJumpStep1Speed(Shared<GameSceneObj> sceneObj);
    void OnJumpStep1SpeedAdd(Shared<GameSceneObj> sceneObj);
    void OnJumpStep2Speed(Shared<GameSceneObj> sceneObj);
    void OnJumpStep2SpeedAdd(Shared<GameSceneObj> sceneObj);
    void OnJumpSpeed(Shared<GameSceneObj> sceneObj);
    void OnJumpSpeedAdd(Shared<GameSceneObj> sceneObj);

    // ---- Death and destruction effects

    // "Dead": stops the unit, greys the local player's screen and releases a dead NPC's plate.
    void OnDeadChange(Shared<GameSceneObj> sceneObj);
    // An NPC's removal effect, on quality "High".
    void PlayDestroyEffect();
    void OnHpChange(const std::string& propName);

protected:
    Ref<SceneTransform> mTransform;
    // Set once the model's completion applied the server scale.
    bool mServerScaled = false;
    // The weapon models of the model.
    Shared<WeaponAwatar> mWeaponAwatar;
    // The ground height has been sampled once after creation.
    bool mLoadSampled = false;

    int64_t mConfig = 0;
    Shared<NpcItem> mNpcConfigData;
    // Fetched from the data object at the first read.
    mutable std::string mScript;

    bool mIsDead = false;

    // The holder's own child "LookAtPoint", for players and the local player.
    Ref<SceneTransform> mLookAt;
    // The local player's joystick-lock pivot; it follows the unit and turns with the stick.
    Ref<SceneObject> mJoyLockGo;
    // Foot bones for the fast-run effects.
    Ref<SceneTransform> mLFootPoint;
    Ref<SceneTransform> mRFootPoint;

    int mMiniPositionX = 0;
    int mMiniPositionZ = 0;
    bool mIsMoving = false;
    bool mIsFindingPath = false;
    List<Vector3> mFindingPaths;
    // The stick's angle, in degrees.
    float angel = 0;
    // A gradual turn: 0 starts one, each tick below mRotateFrame turns a step, 15 is none in progress.
    int mRotate = 15;
    int mRotateFrame = 14;
    // Where the run-without-moving watchdog saw the unit last.
    Vector3 mVertifyLastPos;

    bool mEmbrace = false;
    bool mBeEmbrace = false;
    bool mIsCarryState = false;
    bool mIsTransfer = false;
    Ref<SceneObject> mCgEffect;
    Ref<SceneObject> mSaEffect;
    // The carried NPC's Smash column, which decides how it is put down.
    std::string mPutSmashId;

    // A talk bubble is shown, its count-down runs, and seconds are left of it.
    bool mShowSpeakUI = false;
    bool mStartCloseSpeakUI = false;
    float mShowSpeakLeftTime = 0;
    Ref<SceneObject> mWillLoopEffect;

    // Wears the enemy-player look for a PK.
    bool pkFlag = false;
    // The bell effect over the unit for its camp, and its load path.
    Ref<SceneTransform> mSuperEffect;
    std::string mSuperEffectPath;

    Ref<DropJumpOut> dropJumpOutCom;
    Ref<SceneObject> quickrunEff1;
    Ref<SceneObject> quickrunLEff;
    Ref<SceneObject> quickrunREff;
    // An NPC's fixed-position effects, switched by index 1 to 3.
    std::array<Ref<SceneTransform>, 3> npcFixedPosEffect;
    // npcFixedPosEffect has been looked up on the model of the time.
    bool mFixedPosEffectsFound = false;
    // What the last SetWillLoopEffect asked for, which a refill effect that arrives later follows.
    bool mWillLoopWanted = false;
    // A seal or charge is running, so that an effect that arrives after its end goes straight back.
    bool mSealEffectWanted = false;

    // The unit's own handlers by property name; a handler is in a list at most once, and an emptied list is removed.
    Map<std::string, List<OnPropChange>> mPropChangeDicts;

    // The pool key of the model load in flight; a completion under another key, or after teardown, is dropped.
    std::string mLoadingModelKey;
    // It listens to "fight_back_rec" under its ident, until teardown.
    bool mRecordListened = false;

private:
    void PlayBornEffect();
    // A drop unit moves out from its master, or a wedding gift from its giver, to where it stands.
    void StartDropJumpOut();
    // Takes the host's component of that class, or adds one, and gives it this unit; none without a host.
    template <class T>
    Ref<T> TakeComponent(Ref<T>& slot, Ref<SceneObject> host);

    // Both foot trails from the pool, or loaded, and hung on the feet.
    void TakeFootTrails();
    // The key of the delayed reload that a costume change starts.
    std::string ReloadTimerKey() const;
    // The local player, other players and arena NPCs wear costumes, jewelry and weapon fashions.
    bool Dresses() const;

    void PlaceWillLoopEffect();
    // The twin handlers of the seal and the charge target.
    void WorldWarTargetChange(std::string_view property, uint16_t endEvent);
    // The waiting timers of a transfer request, gone once it starts or is abandoned.
    void RemoveTransferTimers();
    void DelayTransfer(Delegate<void()> callback);

    // Counts model changes, so that a load that a later change has superseded is dropped.
    int mModelChangeSerial = 0;
};

}  // namespace kage
