// The main screen's own status block in the top-left corner (head icon, level, fighting capacity, HP, MP, will, twelve
// buffs and the clock, battery and ping strip), and the action controls at the bottom centre: the quest gathering
// controls and the wedding-drink button. The view forwards lock and selection events to the target frames.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "net/transport/obj_id.h"
#include "ui/view/i_view.h"

namespace kage {

class GameSceneObj;
class GUIImageLoader;
class GUIImageProg;
class GUITweenFill;
class IUnitObject;
class Image;
class RectTransform;
class TextLabel;
struct MarryDrink;
struct QuestCriteriaItem;

class MainPanel : public IView {
public:
    static constexpr int kBuffSlots = 12;

    void OnPreView() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // ---- The status block (main_panel_status.cpp)
    void CheckSystemState();
    void SetRoleInfo();
    void FrushMaxHpAndMp(Shared<GameSceneObj> obj);
    // A boxed id of the carrier NPC, or nothing when the link ends.
    void FrushCarrierHpAndMp(const Any& arg);
    void TakeCarrierTransVisible(bool visible);
    void OnRoleWillChange();
    void OnRoleInfoChange(const Any& data);
    void InitIcon();
    void OnRoleChange(const Any& data);
    void OnLockTarget(const Any& data);
    void OnShowOtherPlayerInfo(const Any& data);
    void SetStartLockTarget();
    void onRoleExpChanged(Shared<GameSceneObj> obj);
    // The garb worn changed: the portrait follows it.
    void onRoleClothingChanged(Shared<GameSceneObj> obj);
    void onFightingCapacity(Shared<GameSceneObj> obj);

    // ---- The buff strip (main_panel_buffs.cpp)
    void InitBuff();
    void OnRoleBuffChange(const Any& arg);
    void OnPressRoleBuff(Ref<SceneObject> icon, bool pressed);

    // ---- Gathering (main_panel_gather.cpp)
    void InitGather();
    void OnGatherUpdate();
    void CheckHaveCanGather();
    void OnClickGather(Ref<SceneObject> clicked);
    void GatherShake();
    void onTimerGather();
    void UpdateGather();
    // A boxed id of the unit whose model comes back.
    void OnTimerCreateGatherUnit(const List<Any>& args);
    void WhenQuestUpdate(const Any& arg);

    // ---- The wedding drink (main_panel_wedding.cpp)
    // A boxed scene mode.
    void OnSwitchScene(const Any& mode);
    void CheckMarryDrink();
    bool MarryDrinkBtnIsShow(Vector3 position);
    void OnClickMarryDrinkBtn(Ref<SceneObject> clicked);
    void CheckMarryNpcDrink();

    void AddEvent();
    void RemoveEvent();

    // Of the status block.
    Ref<Image> mPoewerIma;
    Ref<Image> mPowerFillIma;
    Ref<Image> mPingCellFillIma;
    Ref<TextLabel> mTimeTex;
    Ref<TextLabel> mPingTimeTex;
    Ref<GUIImageLoader> mIconIma;
    Ref<TextLabel> mRoleLevelTex;
    Ref<Image> mRoleHpFillIma;
    Ref<TextLabel> mHpTextTex;
    Ref<Image> mRoleMpFillIma;
    Ref<TextLabel> mMpTextTex;
    Ref<Image> mApFillIma;
    Ref<SceneObject> mFight;
    Ref<TextLabel> mFightTextTex;
    Ref<Image> mBuffIma;
    Ref<RectTransform> mRoleBuffDesc;
    // By slot, 0 to 11: the icon's loader, the remaining-time sweep and the stack count.
    Map<int, Ref<GUIImageLoader>> mRoleBuffArr;
    Map<int, Ref<GUITweenFill>> mRoleBuffCDArr;
    Map<int, Ref<TextLabel>> mRoleBuffLayerArr;
    // The player's unit as last seen, and the one whose head icon is shown; a new unit after a reconnect is taken
    // again because a dead Ref tests false.
    Ref<IUnitObject> mRole;
    Ref<IUnitObject> mRoleObj;
    // The bad-network warning: armed, counting checks in a row with a bad grade, then silent until a better one.
    bool mRedPingTips = true;
    int mRedPingIndex = 0;
    bool mRoleInfoInited = false;

    // Of the gathering controls.
    Ref<RectTransform> mGather;
    Ref<Image> mGatherBtn;
    Ref<GUIImageLoader> mGatherBtnIcon;
    Ref<TextLabel> mGatherCutTimeText;
    Ref<RectTransform> mGatherBtnList;
    Ref<SceneObject> mGatherTempBtn;
    Ref<Image> mGatherYaoyiyao;
    Ref<Image> mGatherBar;
    Ref<RectTransform> mGatherProgress;
    Ref<TextLabel> mGatherDesc;
    Ref<GUIImageLoader> mGatherIcon;
    Ref<Image> mMarryDrinkBtn;
    Ref<SceneObject> mMarryDrink;
    Ref<GUIImageProg> mDrinkProgress;

    Ref<IUnitObject> mGatherUnit;
    Shared<QuestCriteriaItem> mGatherSubTask;
    int mGatherIndex = -1;
    bool mShaking = false;
    List<Ref<SceneObject>> mGatherBtnListArr;
    Ref<SceneObject> mGatherRoundEffect;
    // In the criteria's time units: frames times mDelay.
    float mGatherProgressTime = 0;
    int mGatherCutTime = 3;
    // The show-again timer of a gathered unit; the unit's id follows it, so that two units hidden within its
    // five seconds each come back.
    std::string GatherTimerID = "MainPanel.OnGather";
    float mDelay = 0.03f;
    float mGatherReadyTime = 0;
    bool mIsMarryScene = false;
    bool marryDrinkState = false;
    // In frames.
    int mWeddingNPCDrinkingTime = 240;

private:
    struct GatherLatch {
        // The break-off already sent for a gather that the server started without a criteria, until the gathering
        // state changes.
        bool breakSent = false;
        int clientGathering = -1;
    };
    GatherLatch mGatherLatch;
    // The drink spots of the wedding scene, loaded on first use.
    const List<Shared<MarryDrink>>* marryDrinkList = nullptr;
    bool mRoundEffectRequested = false;

    void ShowGatherRoot();
    void StartAutoGatherTimer();
    void StopAutoGatherTimer();
    void SetProgressWidth(float width);
    void LayOutGatherRoot();
    void LayOutGatherButtons(int count);
    void ResetShakePrompt(bool play);
    void HideBuffDescription();
    void ShowHpAndMp();
    void OnDrinkComplete();
};

}  // namespace kage
