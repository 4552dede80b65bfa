// The unit of every server object that is not a player: townsfolk, quest givers, monsters, bosses, summons, doors,
// gathering points and the other kinds named by "Script". It chooses its combat components and its plate, names
// itself, hides and shows with quests and chapter copies, lays a shadow disc, blocks the walkable cells under it,
// frames the camera on a boss, talks to a player who comes near, and reacts to the server's AI state. The special
// kinds derive from it.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/math.h"
#include "common/game_define.h"
#include "config/core/rows.h"
#include "ui/hud/hud_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {

struct FuncNpcOptionItem;
struct MultiDataItem;

class NpcObject : public IUnitObject {
public:
    NpcObject();

    // The lock-on marker, none until loaded, and its rest position under the unit.
    PROPERTY Ref<SceneObject> TargetEffect() const { return mTargetEffect; }
    PROPERTY Vector3 TargetOffset() const { return mTargetOffset; }
    // The marker's own local scale, from the NPC's row.
    PROPERTY float TargetScale() const { return mTargetScale; }
    // Whether the marker may show while the NPC is the locked target.
    PROPERTY bool TargetEffectShow() const { return mTargetEffectShow; }
    void SetTargetEffectShow(bool show);

    // ---- Life

    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void OnUpdate() override;
    void DestroyObject() override;
    using IUnitObject::OnLocation;
    void OnLocation(Vector3 target, float orient) override;
    void SetShadowCirleStatus(bool flag) override;
    void SetRotateLerpData(const std::string& modelId);
    // Releases the cells blocked in the last tick and keeps this tick's as the last.
    void CancelOldGrid();

    // ---- Plate

    void AddHud(const std::string& name, int hp, int maxHp) override;
    void FreeHUD() override;
    void UpdateTaskInfo(const std::string& taskFlag) override;
    void UpdateName() override;
    void AddNpcHud(const std::string& npcName, int quality);
    void AddNormalHud(const std::string& name, int hp, int maxHp, HUDManager::HUDType type);
    void AddPlayerHud(const std::string& name, int hp, int maxHp, HUDManager::HUDType type);
    void AddGuildWorldWarNpcHud(const std::string& guildName, int64_t title, const std::string& name);

    // ---- Visibility

    void CheckNpcVisible();
    void CheckMultNpcVisible();
    void CheckTaskVisible();
    void CheckTeamTaskVisible();
    void SetNoQuestChapterDoorVisible(const List<int64_t>& chapterIDs);
    void SetMultiDoorVisible(const RowList<MultiDataItem>& chapterIDs);
    // True hides.
    void SetInvisible(bool b);
    void OnTaskChanged(const Any& arg);
    void OnCheckTeamEntryValidated(const Any& arg);

    // ---- Shadow disc

    void SetCircleShadowEffect();
    void OnCircleShadowComplete(const Any& o, const Any& obj);

    // ---- Property handlers

    void OnHpColorChange(const std::string& propName);
    void OnNpcTypeChange(const std::string& propName);
    void OnRoleHideChange(const std::string& propName);
    void OnExclusiveNameChange(const std::string& propName);
    void OnNpcHpChange(Shared<GameSceneObj> sceneObj);
    void OnNpcHideChange(Shared<GameSceneObj> sceneObj);

    // ---- Talk

    void StarCheckRangeTalk();
    // Every tenth frame.
    void UpdateRangeTalk();
    void StartShowTextAndAction();
    void TalkActionOver(const Any& obj);
    // The local player's chat text.
    void TalkFontDetection(const Any& talkText);

    // ---- Actions and state

    // Plays an animator state of the model by name.
    void PlayAction(const std::string& animName);
    void ForcePlayAction(const std::string& animName);
    void SetTalkIdleState(bool state);
    void CheckNpcBorn();
    void MoveState(bool move) override;
    // Every third frame.
    void CheckNpcState();
    void OnCurStateChange(Shared<GameSceneObj> sceneObj);
    void SetAlertEffect(bool show);
    void AlertEffectLoadOver(const Any& res, const Any& args);
    void OnChangeShowingState(const std::string& propName);
    void OnShowingState(Shared<GameSceneObj> sceneObj);
    void OnHelpSkillCDBegin(Shared<GameSceneObj> sceneObj);

    // ---- Marks, world-war bindings and the owner's look

    void SetTargetEffect();
    void OnLockTarget(const Any& obj);
    void ClearSealEffect();
    void OnConvoyWERideRatioChange(const std::string& propName);
    void OnNpcSealPointsChange(Shared<GameSceneObj> sceneObj);
    void OnChargePointChange(Shared<GameSceneObj> sceneObj);
    void WorldChargeStatus(Shared<GameSceneObj> sceneObj);
    void OnNpcStateChange(Shared<GameSceneObj> sceneObj);
    void OnSummonStateChanged(Shared<GameSceneObj> sceneObj);
    void OnGuildWorldWarModelChange(Shared<GameSceneObj> sceneObj);
    void OnGuildWorldWarPropChange(Shared<GameSceneObj> sceneObj);
    void OnWarCampValueChange(Shared<GameSceneObj> sceneObj);
    void TargetEffectLoadOver(const Any& res, const Any& args);
    // The seal stages, read once from the constant "SealBoosData".
    void GetSealGameData();
    void LoadEffectCallBack(Ref<SceneObject> obj);
    void WorldOperateNumberChangeRec(const std::string& strRecordName);
    void OnConvoyFastRunEffectComplete(Ref<SceneObject> go);
    void EventNpcRecChange(const std::string& strRecordName);
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_grid(const std::string& strRecordName, int nCount) override;

    // ---- The statue's copy of its owner's look ("MasterID"), for scripts

    void UpdateOwnerFashionParts();
    void LoadOwnerFashionColor();
    void OnLoadOwnerFashionColor(const Any& o, const Any& args);
    // The parts to put on; `putOffParts` gets the parts to take off.
    List<int> UpdateOwnerJewlryParts(List<int>& putOffParts);
    void LoadOwnerJewelry();
    void OnLoadOwnerJewelryComplete(const Any& o, const Any& args);

    // A combat NPC: it checks its AI state and blocks cells in the tick.
    bool mIsNormalNpc = false;
    // Created for combat NPCs that have a row, and released at teardown.
    Shared<List<int>> mCurrentGrids;
    Shared<List<int>> mLastGrids;
    // The model's child at whose height the camera frames a boss; its presence makes the NPC the camera's boss.
    Ref<SceneTransform> CameraPoint;
    Ref<SceneObject> mTargetEffect;
    bool mTargetEffectShow = true;
    Vector3 mTargetOffset;
    float mTargetScale = 1;
    Ref<SceneObject> mAlertEffect;
    // The boss camera action has been applied for this NPC.
    bool mBossZoomOut = false;
    bool mIsBoss = false;
    // The chapter or team-copy ids that now make a function NPC visible.
    List<int64_t> mUnionDIs;
    bool mIsFuncNpc = false;
    // The function NPC is an entrance to chapter copies.
    bool mSingleCopyUse = false;
    // The share of the way to its target facing that the NPC turns in a frame.
    float mRotateLerp = 0;
    Ref<SceneObject> ConvoyLordFastRunEffect;
    List<Ref<SceneObject>> mSealEffectList;
    List<GameDefine::SealBoosItem> mSealData;
    // Where a side-walking NPC walks to; scripts set it.
    Vector3 TargetDest{9999, 9999, 9999};
    // Volume of its talk sounds.
    float mNpcTalkV = 0;
    Ref<SceneObject> CircleShadow;
    bool isCheckTalk = false;
    // The local player left the bubble range since the last bubble.
    bool isTalkLeave = false;
    // Seconds, counted down on the frames that run the talk step.
    float mRealTalkCd = 0;
    float mRealTalkRandomCd = 0;
    Shared<FuncNpcOptionItem> funNpcItem;
    std::string mTalkActionIdent;

protected:
    // The plate step of combat NPCs, and what follows it.
    void SetUpCombat();
    void SetUpService();
    // "NpcName", or the character text of the config id, or the config id.
    std::string BuildName(bool translateMercenary) const;
    // The model on `layer`, and the disc with it.
    void ApplyLoadVisibility();
    void RemoveListeners();

private:
    void OnShadowDisc(Ref<SceneObject> disc);
    void PlaceTargetEffect(const NpcItem& row);
    Ref<IUnitObject> StatueOwner() const;
    // The convoy lord's fast-run effect, inactive until the ride ratio first rises above 1.
    void PlayConvoyFastRunEffect();
    // The world-war member records, which the record system reports to the unit by its ident.
    void ListenToWorldWarRecords(bool listen);

    bool mListensForTasks = false;
    bool mListensForChat = false;
    bool mListensForWorldWarRecords = false;
};

}  // namespace kage
