// The combat screen: the move stick and camera pad, the attack, skill, partner, medicine, jump, roll and special
// buttons with their slots and cooldowns, the own-buff bar, and the gauges. Opened by name in every game scene.
//
// One class over many topics: its state lies in the structs below and its methods in files by topic
// (joy_stick_panel_start.cpp, _input, _layout, _slots, _press, _attack, _cooldown, ...). Outside readers (auto-battle,
// the network manager) use the fields and members named in their own comments.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "common/client_const_define.h"
#include "common/interfaces/i_joy_stick_panel.h"
#include "engine/core/routine.h"
#include "net/transport/obj_id.h"
#include "ui/view/i_view.h"

namespace kage {

class CDAdepter;
class CDFillAmount;
class CustomImageNumber;
class GameSceneObj;
class GUIImageLoader;
class GUITweenColor;
class GUITweenFill;
class IBuff;
class RoleObject;
class CanvasGroup;
class TouchButton;
class TouchJoystick;
class TouchPad;
struct ChangeRoleData;
class PointerEvent;
struct Sprite;
struct ViewItem;

// The widgets, found once at start by path under the panel's root. Only the aim stick and its cancel area may be
// missing from a template.
struct CombatScreenWidgets {
    Ref<TouchJoystick> mJoystick;
    Ref<Image> mJoyStickBg;
    Ref<Image> mJoyStickImage;
    Ref<SceneTransform> mMoveDirect;
    Ref<RectTransform> mFastRunRect;
    Ref<Image> mFastRunTrigger;
    Ref<Canvas> thumpCanvas;
    Ref<TouchPad> mPad;
    Ref<SceneObject> mAttackPanel;
    Ref<CanvasGroup> mCanvasGroup;
    Ref<TouchButton> mAttack;
    Ref<SceneTransform> mTAttack;
    Ref<Image> mAttackBg;
    Ref<TouchButton> mSkill1, mSkill2, mSkill3, mSkill4, mSkill5, mSkill6, mSkill7, mSkill8, mSkill9, mSkill10,
        mSkill11, mSkill12, mSkill13, mSkill14;
    Ref<SceneTransform> mTSkill5CD, mTSkill6, mTSkill7, mTSkill8, mTSkill9, mTSkill10, mTSkill11, mTSkill12, mTSkill13,
        mTSkill14;
    Ref<TextLabel> mSkill6NumTxt;
    Ref<Image> mSkill6CDImage;
    Ref<Image> mSkill7Add, mSkill8Add;
    Ref<SceneTransform> mAutoRecorvyPanel;
    Ref<Image> mPress1, mPress2, mAdd1, mAdd2, mCountDi1, mCountDi2;
    Ref<TextLabel> mCount1, mCount2;
    Ref<Image> mAutoDrugBtn;
    Ref<SceneTransform> mTBigSkill;
    Ref<Image> mHigh1, mHigh2, mHigh3, mHigh4;
    Ref<SceneObject> mResetCameraBtn;
    Ref<Image> mJump;
    Ref<TouchButton> mThrowBtn;
    Ref<Image> mThrowImage;
    Ref<TouchButton> mTakeOff;
    Ref<Image> mTakeOffImage;
    Ref<SceneTransform> mTTakeOff;
    Ref<Image> mSkillResume;
    Ref<SceneTransform> mTSkillResum;
    Ref<Image> mAngerImg, mAngerImgBg;
    Ref<GUIImageLoader> mAngerIcon;
    Ref<Image> mTrick, mTrickBG;
    Ref<SceneObject> mCDObj;
    Ref<RectTransform> mCDCache;
    Ref<TouchJoystick> mSkillStickJoy;
    Ref<TouchButton> mSkillStickCancel;
    Ref<RectTransform> mSkillJoy;
    Ref<RectTransform> mBuffDesc;
    Ref<Image> mExpProgress;
    Ref<RectTransform> mExpRect;
    Ref<TextLabel> mExpText;
    Ref<GUITweenColor> mBloodImage, mBloodDeadImage;
    Ref<SceneObject> mFastEffectGo, mJoyStickEffectGo;

    // Slot k = button k + 1, for slots 0 to 13.
    List<Ref<SceneTransform>> mBanList;
    List<Ref<Image>> mLocks;
    List<Ref<TouchButton>> mIcons;
    List<Ref<Image>> mBlanks;
    Map<int, Ref<SceneTransform>> mEnergys;
    // The small fight's use counts over slots 0 to 3; the fifth entry, for slot 4, stays empty.
    List<Ref<SceneTransform>> mSmallFightSkillNumT;
    List<Ref<TextLabel>> mSmallFightSkillsNum;
    List<Ref<GUIImageLoader>> mRoleBuffArr;
    List<Ref<GUITweenFill>> mRoleBuffCDArr;
    List<Ref<TextLabel>> mRoleBuffLayerArr;

    Vector2 mSkill1AnchoredPos, mSkill2AnchoredPos, mSkill3AnchoredPos, mSkill7AnchoredPos, mSkill8AnchoredPos;
    // Where the template puts the roll's charge count, which a small fight moves out of sight.
    Vector2 mSkill6NumAnchoredPos;
};

// The slot model: which skill each button casts. Auto-battle walks mSkillIds in insertion order as its priority.
struct CombatScreenSlots {
    // Slot index to skill id, 0 for an empty slot. Set or added, never erased one by one; cleared only on entering a
    // small fight, so that its order stays the order in which the slots were first set.
    Map<int, int64_t> mSkillIds;
    List<int64_t> mAutoFightSkillIds;
    Map<int64_t, int> mSkillLevels;
    bool mAngerLock = true;
    bool mAngerEquip = false;
    Shared<Sprite> mEscapeIcon;
    Map<int64_t, int64_t> mMutiSkillId;
    ObjID mMutiIdent;
    // The partner skills of slots 6 and 7, and whether each is banned in this scene.
    int64_t mFormatSkillId1 = -1;
    int64_t mFormatSkillId2 = -1;
    bool mBanPartner1 = false;
    bool mBanPartner2 = false;
    int mSelectSkill = -1;
    bool mIsChangeRole = false;
    // The player has taken on a form since the resume button was last put away. Only the end of a form puts it away:
    // a garb's model is no form, and the change of model that a change of garb makes leaves the button as it was.
    bool mInForm = false;
    bool isNoRollBtn = false;
    // The small fight's bell skills on slots 0 to 4; an empty entry for a slot without one.
    List<std::optional<ClientConstDefine::SmallFightSkillData>> mSmallFightSkills;
};

// The cooldown widgets, one per skill id, and the roll's charges.
struct CombatScreenCooldowns {
    Map<int64_t, Shared<CDAdepter>> mCDDic;
    Map<int, Ref<RectTransform>> mCDs;
    // The end flash held for each slot, loaded on first use.
    Map<int, Ref<SceneObject>> mCdList;
    // Seconds.
    float mAllSkillCD = 1;
    float mAllSkillCDTrick = 3;
    float mAllSkillCDSkill = 1;
    Shared<CDFillAmount> mSkill6CD;
    int mSkill6Num = 3;
};

// The controls' own state.
struct CombatScreenControl {
    bool mCanControl = true;
    bool mOnJoyStickMove = false;
    bool mOnKeyPress = false;
    bool mIsMoving = false;
    bool mPadMove = false;
    Vector3 mLastPos;
    Vector2 oldPosition1, oldPosition2;
    float distance = 0.1f;
    int mode = 0;
    int StaminaJump = 0;
    int StaminaJumpTwo = 0;
    int StaminaFightJump = 0;
    int StaminaFightJumpTwo = 0;
    float mResumeTime = 1.5f;
    bool HandStandBool = false;
    bool mIsMedRemove = false;
    // An aim drag lies in the cancel area.
    bool mIsCancelSkill = false;
    // Real seconds since start-up: the last partner press past the rate limit, and the last partner press.
    double mLastPartnerSkillTime = -1;
    double mLastFormatSkillTime = -1;
    // Non-zero while button 14 holds a skill that a buff gave.
    uint8_t mBuffSkillType = 0;
    // Auto-battle asked for an attack while an attack step still played.
    bool mAutoFightAttack = false;
    // Game seconds since start-up when the carrying tip was last raised by the attack button.
    double mLastPressAttackTime = -1;
    // Unscaled seconds since start-up of the last jump press past the rate limit; negative before the first, since
    // the clock may read 0 on the first frame.
    double mJumpExecuteInterval = -1;
    int applyStaminaJump = 0;
    int applyStaminaJumpTwo = 0;
    // The throw skill of the carried object.
    int64_t mSpecialSkillId = 0;
    // Seconds since the attack button was last pressed.
    float mAtkUpIndex = 0;
    // Two fingers were down last frame, so that oldPosition1 and oldPosition2 belong to this pinch.
    bool mPinching = false;
};

// What the carried object's throw is.
enum class SpecialSkillType { None = 0, ThrowSkill = 1 };

// The forms, the special slots, the trick switch and the follow-up prompts.
struct CombatScreenForms {
    SpecialSkillType mSpecialSkillType = SpecialSkillType::None;
    // Real seconds since start-up of the last accepted trick touch; negative before the first.
    double mLastTrickTime = -1;
    // The target of each follow-up offer, by base skill, so that a prompt casts at its own offer's target.
    Map<int64_t, ObjID> mMutiTargets;
    // Counts the prompts shown over buttons 1 to 4, so that only the newest hiding routine of a prompt hides it.
    std::array<int, 4> mHighShows{};
    // The partner skills whose resources were last preloaded.
    int64_t mPreloadedPartner1 = 0;
    int64_t mPreloadedPartner2 = 0;
};

// The effects the panel keeps between uses.
struct CombatScreenEffects {
    // The per-skill decoration of each skill, and the buff decoration on slots 0 to 2 with its template's name.
    Map<int64_t, Ref<SceneObject>> mSkillUIEffectDic;
    Map<int, Ref<SceneObject>> mSkillUIBuffEffectDic;
    Map<int, std::string> mSkillUIBuffEffectNames;
    // The anger-ready effects, loaded once and then only shown and hidden.
    Ref<SceneObject> mSkill11Effect1, mSkill11Effect2;
};

// The names of the button effects.
struct CombatScreenEffectNames {
    std::string mAttackUIEffect = "UI_ZJM_Attackbuttonclick";
    std::string mSkill1UIEffect = "UI_ZJM_Skillbuttonclick";
    std::string mSkill2UIEffect = "UI_ZJM_Skillbuttonclick";
    std::string mSkill3UIEffect = "UI_ZJM_Skillbuttonclick";
    std::string mSkill4UIEffect = "UI_ZJM_Skillbuttonclick";
    std::string mSkill5UIEffect = "UI_skill_cos";
    std::string mSkill6UIEffect = "UI_ZJM_Skillbuttonclick";
    std::string mSkill11UIEffect = "UI_ZJM_Skillbuttonclick";
    std::string mSkill12UIEffect = "UI_ZJM_Skillbuttonclick";
    std::string mSkill13UIEffect = "UI_ZJM_Skillbuttonclick";
    std::string mResetCameraEffect = "UI_ZJM_buttonclick_shanbi";
    std::string mSkillResumeUIEffect = "UI_ZJM_Dodgebuttonclick";
    std::string mJumpUIEffect = "UI_ZJM_buttonclick_jump";
    std::string mFastRunEffect1 = "UI_FastRun_02";
    std::string mFastRunEffect2 = "UI_FastRun_01";
    std::string mUI_ZJM_NuqiOn = "UI_ZJM_NuqiOn";
    std::string mUI_ZJM_NuqiOn_loop = "UI_ZJM_NuqiOn_loop";
    std::string UI_ZJM_timecd_shanbi = "UI_ZJM_timecd_shanbi";
    std::string mUIdefalutClickEffect = "UI_defalutClick_01";
    std::string mSpecialEffectName = "UI_ZJM_button_main_001";
    Ref<SceneObject> mJoyStickEff;
    Ref<SceneObject> mJoyStickEff2;
    Ref<SceneObject> mSpecialEffect;
    Ref<SceneObject> mParSkillEffect;
};

// The medicine buttons' chosen bag entries; the skill buttons' buff decorations are the effects' own.
struct CombatScreenMedicineAndBuffs {
    // None while the button shows its add marker.
    Shared<ViewItem> mRedItemData;
    Shared<ViewItem> mBlueItemData;
};

class JoyStickPanel : public IView,
                      public CombatScreenWidgets,
                      public CombatScreenSlots,
                      public CombatScreenCooldowns,
                      public CombatScreenControl,
                      public CombatScreenEffectNames,
                      public CombatScreenForms,
                      public CombatScreenEffects,
                      public CombatScreenMedicineAndBuffs,
                      public IJoyStickPanel {
public:
    // The pseudo skill ids of the red and blue medicine buttons, slots 8 and 9.
    static constexpr int64_t kRedMedicineId = 9999998;
    static constexpr int64_t kBlueMedicineId = 9999999;
    static constexpr int kSlotCount = 14;

    // From a press of the fast-run button until the stick is next pressed or released.
    static inline bool sPressedFastRunBtn = false;

    JoyStickPanel();
    ~JoyStickPanel() override;

    NO_SCRIPT Map<int, int64_t> SlotSkillIds() const override { return mSkillIds; }
    NO_SCRIPT bool IsBannedPartnerSkill(int64_t skillId) const override {
        return (mBanPartner1 && skillId == mFormatSkillId1) || (mBanPartner2 && skillId == mFormatSkillId2);
    }
    NO_SCRIPT bool PressedFastRunBtn() const override { return sPressedFastRunBtn; }

    // Lifecycle.
    void OnPreView() override;
    void OnStart(const List<Any>& args) override;
    void OnSortOrder() override;
    void OnResume() override;
    void OnDestroy() override;

    Ref<RoleObject> GetRole() const;
    void AddEvent();
    void RemoveEvent();
    void CheckLoginChangeRole();
    void OnCanControl(const Any& argument);
    void OnHideAttackPanel(const Any& argument);
    void OnSwitchFightServer(const Any& argument);
    void OnSceneStartLoading(const Any& argument);
    void OnSwitchScene(const Any& argument);
    void OnToolBoxCallBack(int eventType, const std::string& objIndex, const std::string& name,
                           const std::string& viewId);

    // Slots.
    void SetSkillData();
    void InitAttackData(Shared<ChangeRoleData> form);
    void SetSkillLevel(int64_t skillId);
    int GetSkillLevel(int64_t skillId) const override;
    int64_t GetSkillIdByIndex(int index) const;
    int GetIndexBySkillId(int64_t skillId) const;
    bool CheckIsLock(int index) const override;
    int GetSkillRangeType(int64_t skillId) const;
    Ref<SceneObject> GetSkillBuffTransByIndex(int index) const;
    static void GetPassiveSkill(int64_t skillId, List<int64_t>& skills);
    void SkillIconLoadOver(const Any& asset, const Any& user);
    void SetSkillIcon(int index, Shared<Sprite> sprite);
    void OnRecordGrid(const std::string& recordName, int rows);
    void OnRecordGridChange(const std::string& recordName, int row, int col);
    void OnRecordAddRow(const std::string& recordName, int row, int rows);
    void OnRecordBeforeRemoveRow(const std::string& recordName, int row);
    void OnRecordRemoveRow(const std::string& recordName, int row);
    void OnRecordClear(const std::string& recordName);
    void OnSkillViewCallBack(int eventType, const std::string& objIndex, const std::string& name,
                             const std::string& viewId);
    void OnPlayerLevelChange(Shared<GameSceneObj> changed);
    void OnPlayerExpChange(Shared<GameSceneObj> changed);
    void OnRoleUseSkillChange(const Any& argument);
    void OnRoleMutiSkill(const Any& argument);
    void OnUnlock();

    // Cooldowns.
    void SetSkillCD(const Any& argument);
    void OnMainRoleSkillCD(const Any& argument);
    void OnVertufySkillCD(const Any& argument);
    void OnMainRoleClearSkillCD(const Any& argument);
    void ResetAllSkillCD();
    void VertifyCD();
    void CheckCD();
    bool CheckSkillInCD(int index) const override;
    bool HasCDObj(int64_t skillId) const;
    void CreateCD(int64_t skillId);
    void StartCD(int64_t skillId, float current, float end, float full);
    void Recovery(CDAdepter& widget);
    void RecoveryAll();
    void OnCoolEnd(int64_t skillId);
    void OnCoolEndReSet(const List<Any>& args);
    void OnCoolEndReSet(int index);
    void OnMainRoleSkillChargeNum(const Any& argument);
    void OnMainRoleSkillCharge(const Any& argument);
    void SetSkill6Resume(int64_t milliseconds);
    void FillAmountComplete();

    // Presses of the skill buttons; each differs from the others as its SkillButton says.
    struct SkillButton;
    void OnSkill1();
    void OnSkill2();
    void OnSkill3();
    void OnSkill4();
    void OnSkill13();
    void OnSkill14();
    void OnLingdangSkill1();
    void OnUpSkill7();
    void OnUpSkill8();
    void OnSkill8();
    bool CheckSkillState(int index);
    bool CheckStamina(int64_t skillId);
    bool CheckFlyState() const;
    void TestReleaseSkill(int64_t skillId, int index, Vector3 aim, bool cancelAutoPath);
    void PlaySkill1(Vector3 aim, bool cancelAutoPath);
    void PlaySkill2(Vector3 aim, bool cancelAutoPath);
    void PlaySkill3(Vector3 aim, bool cancelAutoPath);
    void PlaySkill4(Vector3 aim, bool cancelAutoPath);
    void PlaySkill5(Vector3 aim, bool cancelAutoPath);
    void PlaySkill6(Vector3 aim, bool cancelAutoPath);
    void PlaySkill11(Vector3 aim, bool cancelAutoPath);
    void PlaySkill12(Vector3 aim, bool cancelAutoPath);
    void PlaySkill13(Vector3 aim, bool cancelAutoPath);
    void PlaySkill14(Vector3 aim, bool cancelAutoPath);
    void PlayLingdangSkill(Vector3 aim, bool cancelAutoPath);
    void PlaySkill7();
    void PlaySkill8();
    void CheckReleaseSpecailSkill(int index);
    // The aim range type of the skill on a slot; 0 for a slot without an entry, and while the player carries,
    // embraces, is embraced, flies, hangs or stands on the hands.
    int GetSkillRangeTypeBySlot(int index) const;
    // Whether the skill is exempt from "cannot use skills"; nothing asks it while that state refuses every press.
    bool GetSkillIgnoreControl(int64_t skillId) const;

    // The frame routine.
    void OnUpdate() override;

    // The stick and the camera pad.
    void MoveDirect(float angle);
    void CollectJoystickEff();
    void CollectJoystickEff2();
    static bool isEnlarge(Vector2 oldP1, Vector2 oldP2, Vector2 newP1, Vector2 newP2);
    void ClickPoint();
    void onOkBtn(const Any& argument);
    // Keys bound to the buttons in code; the desktop keys are the buttons' own key axes, so nothing calls it.
    void TestButton();
    // Presses the stunt every 5 s without end; nothing starts it.
    Routine test();
    void OnAttack();
    void TestReleaseAttack(int64_t skillId, bool cancelAutoPath);
    bool GetAttackPressTime();
    void OnThrow();
    void PlayAttackEffect();
    void PlayJumpEffect();
    void SetSpecialSkill(bool shown, SpecialSkillType type, int64_t skillId);
    void FreeSpecialEffect();
    // The layout by form and scene, run when the player's unit asks for it; whether it finished, which it cannot
    // while a carrier's linked unit is missing.
    bool CheckSkillLayout();
    void SetPosition(bool change, bool isPanter, bool isQuitCR, bool isNature, uint8_t showSkillCount);
    void SetSkillPos(uint8_t count);
    void CheckSkillVisible(Shared<ChangeRoleData> row);
    void HideGuideNoUsePanel();
    void CheckLockPartnerSKill();

    // Which way the camera's smart side rotation goes for a stick angle in degrees (0 up, +90 left).
    enum class SideRotation { Off, Left, Right };
    static SideRotation SideRotationFor(float angle);
    // A pad touch that moved less than this many pixels is a tap.
    static constexpr float kTapPixels = 5;

    // Handlers of the other topics, which this panel registers at start.
    void OnPressAttack();
    void OnSkill5();
    void OnSkill6();
    void OnSkill11();
    void OnSkill12();
    void OnJump(Ref<SceneObject> element, bool down);
    void OnEnter();
    void OnUpEventAttack();
    void OnUpEventThrowBtn();
    void OnDownAttack(PointerEvent& event);
    void OnDownThrowBtn(PointerEvent& event);
    void OnDragStickRange(PointerEvent& event);
    void OnUpEventSkill1();
    void OnUpEventSkill2();
    void OnUpEventSkill3();
    void OnUpEventSkill4();
    void OnUpEventSkill7();
    void OnUpEventSkill8();
    void OnUpEventSkill13();
    void OnUpEventSkill14();
    void OnDownSkill1(PointerEvent& event);
    void OnDownSkill2(PointerEvent& event);
    void OnDownSkill3(PointerEvent& event);
    void OnDownSkill4(PointerEvent& event);
    void OnDownSkill7(PointerEvent& event);
    void OnDownSkill8(PointerEvent& event);
    void OnDownSkill13(PointerEvent& event);
    void OnDownSkill14(PointerEvent& event);
    void OnAttackUp();
    void OnDown1();
    void OnDown2();
    void OnDown3();
    void OnDown4();
    void OnDownTakeOff();
    void InCancelPartnerSkill();
    void OutCancelPartnerSkill();
    void OnDownCanelPartnerSkill();
    void OnClickHigh1(Ref<SceneObject> element);
    void OnClickHigh2(Ref<SceneObject> element);
    void OnClickHigh3(Ref<SceneObject> element);
    void OnClickHigh4(Ref<SceneObject> element);
    void OnClickPress1(Ref<SceneObject> element, bool down);
    void OnClickPress2(Ref<SceneObject> element, bool down);
    void OnClickMedicine1(Ref<SceneObject> element);
    void OnClickMedicine2(Ref<SceneObject> element);
    void OnJoyStickDown(Ref<SceneObject> element, bool down);
    void OnJoyStickUp(Ref<SceneObject> element, bool down);
    void OnResumeTran(Ref<SceneObject> element);
    void OnClickTrick(Ref<SceneObject> element);
    void onResetCamera(Ref<SceneObject> element);
    void onClickSkill7Add(Ref<SceneObject> element);
    void onClickSkill8Add(Ref<SceneObject> element);
    void onClickAutoDrug(Ref<SceneObject> element);
    void OnPadMoveStart();
    void OnMove(Vector2 delta);
    void OnPadMoveEnd();
    void OnPadPressUp();

    void OnMoveJoyStick(const Any& argument);
    void OnMainRoleBeHurt(const Any& argument);
    void OnMainRoleHpHurt(const Any& argument);
    // A unit's HP has changed (its ident): the low-health overlay, which a template may make last, goes at once when
    // the local player's health is no longer low, as when he is healed or raised whole.
    void OnUnitHpChange(const Any& argument);
    void OnRoleBuffChange(const Any& argument);
    void OnCancelJoyStickMove(const Any& argument);
    void ChangeSkillEnergy(const Any& argument);
    void ChangeSkillAnger(const Any& argument);
    void OnShowFastRunButton(const Any& argument);
    void OnShowRoleBuffSkillUI(const Any& argument);
    void OnShowRoleBuffSkill123UI(const Any& argument);
    void OnRoleRemoveBuff(const Any& argument);
    void OnRoleAddBuff(const Any& argument);
    void SetHandStandState(const Any& argument);
    void AddCombo(const Any& argument);
    void OnPaiZhaoCreateJoyStickEvent(const Any& argument);
    void OnAutoFightSkill(const Any& argument);
    void OnAutoFightAttackCheck(const Any& argument);
    void OnEnemySmallSkill(const Any& argument);
    void OnEnemyDBM(const Any& argument);
    void OnServerDBM(const Any& argument);
    void OnEnemyBigSkill(const Any& argument);
    void OnRoleChangeResource(const Any& argument);
    void OnCreateRole_ChangeResource(const Any& argument);
    void OnSetRedMedicine(const Any& argument);
    void OnSetBlueMedicine(const Any& argument);
    void CuttingWoodEvent(const Any& argument);
    void OnBuffGreySkillAdd(const Any& argument);
    void OnBuffGreySkillDel(const Any& argument);
    void OnPlayerTricksChange(Shared<GameSceneObj> changed);
    void OnPlayerFormatChange(Shared<GameSceneObj> changed);
    void OnCarryObjChange(Shared<GameSceneObj> changed);
    void WorldWarSquadTypeChange(Shared<GameSceneObj> changed);

    // Called from the topics of other files.
    void SetPartnerSkillData();
    void SetRedMedicineData();
    void SetBlueMedicineData();
    void UpdateSkillOpentePanel(bool smallFight);
    void SetAllLingdangSkillData();
    void ResetLingdangSkillIcon(bool normal);
    void PartnerBtnBySceneId(int sceneMode);
    void SetProgress();
    void SetCarrierSkill();
    void HideStickRange();
    void SetStickState(PointerEvent& event, int index);
    int GetPartnerRangeType(int64_t skillId) const;
    void OpenPartnerStick(PointerEvent& event, int number);
    void PlayAttack(Vector3 aim, bool cancelAutoPath);
    void SetSkill14AndAttack(bool showSkill14);
    void PlayDefaultUIEffect(Ref<SceneTransform> button);
    // The click flash of a button by its number; PlaySkill1Effect is button 1's.
    void PlayButtonEffect(int number);
    void PlaySkill1Effect();
    void PlayLingdangEffect();
    void DestroyPartnerSkillEffect();
    void ShowBuffProgress();
    void PlaySkill9Effect();
    void PlaySkill10Effect();
    void PlayResetCameraEffect();
    void CheckEnergy();
    Routine DelayPlaySkill11AppearEffect();
    void SetSkillHigh(int64_t skillId);
    void SetPartnerBtnVisible();
    void UnLockMedicine();
    void CarryObjOperate();
    void PlaySkillChargeEffect();
    bool SetPartnerBanStatus(int slot) const;
    void OnDisConnectBuffClear() override;

    // Partner slots 6 and 7.
    static bool PartnerSkillTypeStatus(const List<std::string>& types, int partnerType);
    // Whether a scene's lock text lists the skill; its numbers are the runs of digits, compared whole.
    static bool PartnerLockListsSkill(std::string_view lock, int64_t skillId);
    void PreLoadPartnerRes();
    // Requests one path a frame.
    Routine DelayLoadPartnerRes(List<std::string> paths);

    // The small fight's bell skills.
    void InitSmallSkillData();
    void LoadSkillIcon(const ClientConstDefine::SmallFightSkillData& entry);
    // `user` is a list of the slot index and the icon's path.
    void SkillIconLoadEnd(const Any& asset, const Any& user);

    // Forms, carriers, the throw and the special slots 12 and 13.
    enum class CarrierOperateType { GetOn = 0, GetOff = 1 };
    // Waits 0.3 s of game time.
    Routine DelaySetSkillData(std::string text);
    // Hides the resume button, once a form that the player took on is over.
    void PutResumeAway();
    void SetPartnerSkillSelect(Shared<ChangeRoleData> form);
    void SetTakeOffSkillImage(Shared<ChangeRoleData> form);
    void SendGetOffCarMsg();
    bool CheckGetOffCarrier(int64_t skillId) const;
    void SetSkill13Icon(int64_t skillId);
    void SetSkill14Icon(int64_t skillId);

    // The trick switch: the next trick the player's level allows, or `trick` itself when there is none.
    int GetNextTrick(int genre, int trick) const;

    // The aim stick. Positions are local to the stick's parent.
    enum class STICK_SKILL_TYPE { NORMAL_SKILL = 0, PARTNER_SKILL = 1, SPECIAL_SKILL = 2, ATTACK_SKILL = 3 };
    void SetStickRange(Vector3 position, int index, STICK_SKILL_TYPE skillType);
    void SetStickRangeInfomation(int rangeType, Vector3 position);
    // The aim direction of a drag offset in screen units, no longer than 1; `beyond` tells that it was longer than
    // `length`. A zero offset aims nowhere.
    static Vector2 StickDirection(Vector2 offset, float length, bool& beyond);

    // Follow-up prompts over buttons 1 to 4.
    Ref<SceneTransform> GetSkillHigh(int64_t skillId) const;
    void HideSkillHigh(int64_t skillId);
    // Hides the prompt after 3 s of game time, unless it was shown again since `shown`.
    Routine DelayHideHigh(Ref<SceneTransform> prompt, int slot, int shown);

    // Button effects.
    void PlaySkill2Effect();
    void PlaySkill3Effect();
    void PlaySkill4Effect();
    void PlaySkill5Effect();
    void PlaySkill6Effect();
    void PlaySkill7Effect();
    void PlaySkill8Effect();
    void PlaySkill11Effect();
    void PlaySkill12Effect();
    void PlaySkill13Effect();
    void PlaySkill14Effect();
    void PlaySkillResumeEffect();
    // Nothing in the panel plays these two; scripts may.
    void PlaySkill16ResumeEffect();
    void PlaySkill5Effect1();
    void PlaySkill11AppearEffect(bool show);
    // `time` in game seconds; 0.5 or less keeps the decoration until it is replaced.
    void PlaySkillUIEffect(int64_t skillId, float time);
    void ShowBuffUIEffect(bool show);
    void PlaySkillBuffUIEffect(std::string name);
    void ClearSkill123BuffUIEffect();
    // `seconds` is a float: how long the effect lives.
    void LoadSkill6CDEffectComplete(Ref<SceneObject> effect, const Any& seconds);
    void PlayGetSkillUIEffect(int index, std::string iconPath);
    void PlayPartnerSkillEffect();
    void LoadSpecialEffectComplete(Ref<SceneObject> effect);
    Routine DelayDestroyUIEffect(int64_t skillId, float time, Ref<SceneObject> effect);
    Routine DelayDestroySkill6CDEffect(float seconds, Ref<SceneObject> effect);
    // Forgets every pending flash timer; they are named process-wide and would outlive the panel.
    static void RemoveFlashTimers();

    // Gauges, medicine, the own-buff bar and hurt reactions.
    // What tells the red button from the blue one.
    struct MedicineSide;
    // The frame sprite of a medicine of that quality.
    static std::string GetItemDi(int colorLevel);
    void SetMedicineCD(bool isRed, int64_t itemId);
    void OnPressBuff(Ref<SceneObject> element, bool pressed);
    void AddBuffSkill(Shared<IBuff> buff);
    void RemoveBuffSkill(Shared<IBuff> buff);
    // Transformations grey no skill here; kept as the hook scripts may call.
    void ChangeResourceGreySkill(Shared<ChangeRoleData> row);

    // IView's record callbacks, routed to the handlers above.
    void on_record_grid(const std::string& strRecordName, int nCount) override;
    void on_record_single_grid(const std::string& strRecordName, int nRow, int nCol) override;
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row_before(const std::string& strRecordName, int nRow) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_clear(const std::string& strRecordName) override;

private:
    void FindWidgets();
    void BuildSlotLists();
    void ReadConstants();
    void RegisterClientEvents(bool add);
    void RegisterTouchHooks(bool add);
    void RegisterBindings(bool add);
    Shared<GameSceneObj> PlayerData() const;
    bool IsSmallFight() const;
    void LoadSkillIcon(int index, int64_t skillId);
    void ShowSlotButton(int slot, bool shown);
    void ShowSlotRoot(int slot, bool shown);
    void SetSlotLock(int slot, int level, bool& unlocked);
    void UpdateTrickVisible();
    // The small fight's record, row by row.
    void OnSmallFightCellChange(int row, int col);
    void OnSmallFightRowAdded(int row, int rows);
    void OnSmallFightRowRemoving(int row);
    void PressSkill(const SkillButton& button);
    void CastSlot(const SkillButton& button, Vector3 aim, bool cancelAutoPath);
    void PressPartner(int number);
    Ref<SceneTransform> SlotRootTransform(int slot) const;
    void ShowNormalOnlySet(bool shown);
    bool HasArtifact() const;
    Routine DelaySetSkillCD();
    Routine DelaySetSkillCharge();
    static void LogUnknownSkill(int64_t skillId, int slot);
    void ClickHigh(int slot);
    // Shows the slot's use counter with the count, or hides and empties it.
    void ShowBellCount(int slot, std::optional<int> uses);
    bool RootOfSlotShown(int slot) const;
    void PlayFlash(int row, Ref<SceneTransform> parent);
    void OnFlashLoaded(Ref<SceneObject> effect, const Any& row);
    void OnFlashFreed(const List<Any>& args);
    void LoadSkillUIEffectComplete(Ref<SceneObject> effect, const Any& user);
    void LoadSkillBuffUIEffectComplete(Ref<SceneObject> effect, const Any& slot);
    void LoadSkill9EffectComplete(Ref<SceneObject> effect);
    void UpLoadSkill9Effect(const List<Any>& args);
    void LoadSkill10EffectComplete(Ref<SceneObject> effect);
    void ChooseMedicine(const MedicineSide& side);
    void RefreshMedicine(const MedicineSide& side);
    void UseMedicine(const MedicineSide& side);
    // The long press: the choice of medicine for that side (1 red, 2 blue).
    void OpenMedicinePanel(int side);

    bool mEventsAdded = false;
};

}  // namespace kage
