/*
 * Brings the combat panel to life, wires its input and takes it down again. OnStart looks up the
 * widgets, builds the per-slot lists, fills in skills and medicines, subscribes through AddEvent
 * and finally picks the ordinary or small fight layout from the scene type in `mode`.
 * OnSwitchScene later repeats that choice for a new scene. Subscriptions come from tables and
 * helpers that take an `add` flag, so AddEvent and RemoveEvent walk the same rows. Widgets are
 * numbered from 1 in the scene paths, while lists and maps use slots from 0, so Skill5 is slot 4.
 */
#include <string>

#include "base/numbers.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "common/timer_manager.h"
#include "config/combat/skill_info_data.h"
#include "config/core/game_data.h"
#include "config/items/item_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "net/model/game_client.h"
#include "net/model/game_obj.h"
#include "net/model/game_scene.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/view/gui_manager.h"
#include "ui/view/view_item.h"
#include "ui/view/view_port_data.h"
#include "ui/view/view_port_manager.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"
#include "ui/widgets/touch_button.h"
#include "ui/widgets/touch_joystick.h"
#include "ui/widgets/touch_pad.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// Stored as int because `mode` holds the raw scene type, read from a property or an event
// argument.
constexpr int kSmallFightModes[] = {static_cast<int>(SceneMode::SmallBattPre),
                                    static_cast<int>(SceneMode::SmallBattReal)};
// The feature-unlock row of the trick switch.
constexpr int kTrickUnlockId = 3;
constexpr int kRoleBuffSlots = 12;
// RegisterBindings subscribes to and unsubscribes from exactly these names, and the changes come
// back through the on_record_ methods at the end.
constexpr std::string_view kRecords[] = {"SkillColumnRecord", "PartnerSkillColumnRecord", "cool_down_rec",
                                         "small_fight_skill_rec"};

// "RB/RB2/Skill" for the two medicine buttons, "RB/RB/Skill" for every other; `number` counts from 1.
std::string SlotRoot(int number) {
    return (number == 9 || number == 10 ? "RB/RB2/Skill" : "RB/RB/Skill") + std::to_string(number);
}

// Number 2 gives "RB/RB/Skill2/mask2/imgSkill2" and number 9 gives
// "RB/RB2/Skill9/mask9/imgSkill9"; the number occurs three times and has to match in each.
std::string SlotButtonPath(int number) {
    const std::string n = std::to_string(number);
    return SlotRoot(number) + "/mask" + n + "/imgSkill" + n;
}

// A missing key and text that does not parse both give 0, so callers cannot tell them from a real
// 0.
float ConstantFloat(std::string_view key) {
    const std::optional<std::string> text = GameData::GetGameData(key);
    return text ? TryParseFloat(*text).value_or(0) : 0;
}

int ConstantInt(std::string_view key) {
    const std::optional<std::string> text = GameData::GetGameData(key);
    return text ? TryParseInt(*text).value_or(0) : 0;
}

template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->Object()->SetActive(shown);
}

}  // namespace

JoyStickPanel::JoyStickPanel() = default;
JoyStickPanel::~JoyStickPanel() = default;

// Looked up afresh on each call and possibly null, so callers test the result before use.
Ref<RoleObject> JoyStickPanel::GetRole() const { return LocalPlayer(); }

// Null both without a role and with a role that has no data yet; callers need a single check for
// the two cases.
Shared<GameSceneObj> JoyStickPanel::PlayerData() const {
    const Ref<RoleObject> role = GetRole();
    return role ? role->DataObject : nullptr;
}

// Depends on `mode` alone, so the answer is right only after OnStart or OnSwitchScene has stored
// the current scene type.
bool JoyStickPanel::IsSmallFight() const { return mode == kSmallFightModes[0] || mode == kSmallFightModes[1]; }

void JoyStickPanel::OnPreView() { IView::OnPreView(); }

void JoyStickPanel::OnStart(const List<Any>& args) {
    IView::OnStart(args);
    // One empty entry for each bell slot 0 to 4. The small fight handlers index this list by slot,
    // so it has to be filled before AddEvent lets record changes in.
    for (int i = 0; i < 5; ++i) mSmallFightSkills.Add(std::nullopt);
    // Comes before the rest because the setup below works on the members it fills, and because it
    // saves positions that the layout code later changes.
    FindWidgets();
    if (mSkillStickJoy) mSkillStickJoy->SetVisibleState(false);
    Show(mSkillStickCancel, false);
    if (const Ref<RoleObject> role = GetRole(); role && mTrick) {
        const Shared<UnLockItemData> unlock = UnLockData::GetUnLockItemDataByUnLockId(kTrickUnlockId);
        // With an unlock level of 20, the switch is hidden at level 19 and left as it is at 20. A
        // missing unlock row hides nothing.
        if (unlock && role->Level < unlock->level) Show(mTrick, false);
    }
    BuildSlotLists();
    // Slots count from 0, so these are the roots of Skill5 and Skill6. OnSceneStartLoading sets
    // the same state outside small fights.
    ShowSlotRoot(4, false);
    ShowSlotRoot(5, true);
    Show(mFastRunTrigger, false);
    Show(mFastRunRect, false);
    if (mMoveDirect) mMoveDirect->Object()->SetActive(false);
    ReadConstants();

    CheckLoginChangeRole();
    // The handlers below take an event argument; an empty one lets them be used for the first
    // fill, before any event has arrived.
    OnRoleUseSkillChange({});
    InitAttackData(nullptr);
    SetSkillData();
    SetPartnerSkillData();
    OnSetRedMedicine({});
    OnSetBlueMedicine({});
    // Subscribing comes after the first fill of skills and medicines, so changes land on a panel
    // whose lists and buttons are already set up.
    AddEvent();
    OnRoleBuffChange({});
    ChangeSkillAnger({});
    SetSkillCD({});
    StaminaJump = ConstantInt("StaminaJump");
    StaminaJumpTwo = ConstantInt("StaminaJumpTwo");
    StaminaFightJump = ConstantInt("StaminaFightJump");
    StaminaFightJumpTwo = ConstantInt("StaminaFightJumpTwo");
    DelaySetSkillCharge();
    // Called by hand because RegisterBindings binds "Level" with firstCall false.
    OnPlayerLevelChange(nullptr);
    SetCarrierSkill();

    // The anger icon follows job and skill genre, with 0 standing in for both when the player has
    // no data. If either lookup finds nothing, the icon keeps its current image.
    if (const Ref<RoleObject> role = GetRole(); role && mAngerIcon) {
        const Shared<SkillAnger> anger =
            SkillInfoData::GetSkillAngerInfo(PlayerData() ? PlayerData()->QueryPropInt("Job") : 0,
                                             PlayerData() ? PlayerData()->QueryPropInt("SkillGenre") : 0);
        if (anger) {
            if (const Shared<SkillInfoDataItem> info = SkillInfoData::GetSkillInfo(anger->SkillID))
                mAngerIcon->SetImagePath(info->IconPath);
        }
    }

    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const Ref<NetManager> net = NetManager::Instance();
    const Shared<GameObj> scene = net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
    // Without a connection or a scene the mode is 0. It has to be stored before IsSmallFight is
    // asked on the next line.
    mode = scene ? scene->QueryPropInt("SceneType") : 0;
    if (IsSmallFight()) {
        // The bell reset only zeroes slots 0 to 4, so ids that the setup above gave to higher
        // slots would survive without this.
        mSkillIds.Clear();
        if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("LingdangPanel");
        // Runs before the bell data is set. The reset inside SetAllLingdangSkillData hides the
        // root of slot 4 again, and a usable skill in row 0 then shows it.
        UpdateSkillOpentePanel(true);
        SetAllLingdangSkillData();
    } else {
        UpdateSkillOpentePanel(false);
    }
    PartnerBtnBySceneId(scenes ? static_cast<int>(scenes->SceneModel()) : 0);
    // A missing network manager counts as not being on the fight server, which leaves the panel
    // visible.
    if (mAutoRecorvyPanel) mAutoRecorvyPanel->Object()->SetActive(!(net && net->mbFightServer));
}

// Resolves scene paths into members, and must run before BuildSlotLists and the layout code. Paths
// are relative to the panel, so renaming a scene object means changing its string here.
void JoyStickPanel::FindWidgets() {
    mJoystick = GetChild<TouchJoystick>("Joystick");
    mJoyStickBg = GetChildImage("Joystick");
    mJoyStickImage = GetChildImage("TouchJoystickPos");
    mMoveDirect = GetChildTransform("Joystick/Direct");
    mFastRunRect = GetChildRectTransform("Joystick/Direct/jipao");
    mFastRunTrigger = GetChildImage("Joystick/Direct/FastRunTrigger");
    if (const Ref<SceneTransform> thumb = GetChildTransform("Joystick/Thumb")) {
        // The thumb and the joystick each get an empty child object with a reset transform.
        thumpCanvas = thumb->Object()->GetComponent<Canvas>();
        mFastEffectGo = SceneObject::Create("FastEffect", thumb);
        GameTools::ResetTransform(mFastEffectGo->Transform());
    }
    if (mJoystick) {
        mJoyStickEffectGo = SceneObject::Create("JoyStickEffect", mJoystick->Transform());
        GameTools::ResetTransform(mJoyStickEffectGo->Transform());
    }
    mPad = GetChild<TouchPad>("FreeLookTouchPad");
    mAttackPanel = GetChildGameObject("RB/RB");
    mCanvasGroup = GetChild<CanvasGroup>("RB/RB");
    mAttack = GetChild<TouchButton>("RB/RB/Attack");
    mTAttack = GetChildTransform("RB/RB/Attack");
    mAttackBg = GetChildImage("RB/RB/_AttackFram");
    // An array of pointers to the members, so that the loop can assign them by number. Its order
    // must follow the numbers, and it must hold kSlotCount entries, since the loop would otherwise
    // index past its end.
    Ref<TouchButton>* buttons[] = {&mSkill1, &mSkill2, &mSkill3,  &mSkill4,  &mSkill5,  &mSkill6,  &mSkill7,
                                   &mSkill8, &mSkill9, &mSkill10, &mSkill11, &mSkill12, &mSkill13, &mSkill14};
    for (int number = 1; number <= kSlotCount; ++number)
        *buttons[number - 1] = GetChild<TouchButton>(SlotButtonPath(number));
    mTSkill5CD = GetChildTransform("RB/RB/Skill5/CD");
    // Starts at Skill6, hence the index number - 6: Skill6 goes to entry 0 and Skill14 to entry 8,
    // the last of the nine.
    Ref<SceneTransform>* roots[] = {&mTSkill6,  &mTSkill7,  &mTSkill8,  &mTSkill9, &mTSkill10,
                                    &mTSkill11, &mTSkill12, &mTSkill13, &mTSkill14};
    for (int number = 6; number <= kSlotCount; ++number) *roots[number - 6] = GetChildTransform(SlotRoot(number));
    mSkill6NumTxt = GetChildText("RB/RB/Skill56Num/Text");
    mSkill6CDImage = GetChildImage("RB/RB/Skill6/Skill56CD");
    mSkill7Add = GetChildImage("RB/RB/Skill7/jiahao");
    mSkill8Add = GetChildImage("RB/RB/Skill8/jiahao");
    mAutoRecorvyPanel = GetChildTransform("RB/RB2");
    mPress1 = GetChildImage("RB/RB2/Skill9/Press");
    mPress2 = GetChildImage("RB/RB2/Skill10/Press");
    mAdd1 = GetChildImage("RB/RB2/Skill9/Add");
    mAdd2 = GetChildImage("RB/RB2/Skill10/Add");
    mCountDi1 = GetChildImage("RB/RB2/Skill9/CountDi");
    mCountDi2 = GetChildImage("RB/RB2/Skill10/CountDi");
    mCount1 = GetChildText("RB/RB2/Skill9/CountDi/Count");
    mCount2 = GetChildText("RB/RB2/Skill10/CountDi/Count");
    mAutoDrugBtn = GetChildImage("RB/RB2/AutoBtn");
    mTBigSkill = GetChildTransform("RB/RB/Skill4/Big");
    Ref<Image>* highs[] = {&mHigh1, &mHigh2, &mHigh3, &mHigh4};
    for (int number = 1; number <= 4; ++number)
        *highs[number - 1] = GetChildImage("RB/RB/Skill" + std::to_string(number) + "/High");
    mResetCameraBtn = GetChildGameObject("RB/RB/BtnResetCamera");
    mJump = GetChildImage("RB/RB/Jump/mask3/imgSkill3");
    mThrowBtn = GetChild<TouchButton>("RB/RB/ThrowBtn");
    mThrowImage = GetChildImage("RB/RB/ThrowBtn");
    mTakeOff = GetChild<TouchButton>("RB/RB/TakeOff/mask/imgSkill");
    mTakeOffImage = GetChildImage("RB/RB/TakeOff/mask/imgSkill");
    mTTakeOff = GetChildTransform("RB/RB/TakeOff");
    mSkillResume = GetChildImage("RB/RB/SkillResum");
    mTSkillResum = GetChildTransform("RB/RB/SkillResum");
    mAngerImg = GetChildImage("RB/RB/AngerMask");
    mAngerImgBg = GetChildImage("RB/RB/_AngerBg");
    mAngerIcon = GetChild<GUIImageLoader>("RB/RB/_AngerBg/imgSkill11");
    mTrick = GetChildImage("RB/RB/Trick");
    mTrickBG = GetChildImage("RB/RB/Trick_di");
    mCDObj = GetChildGameObject("RB/CD");
    mCDCache = GetChildRectTransform("RB/CDCache");
    mSkillStickJoy = GetChild<TouchJoystick>("RB/RB/SkillStickRange");
    mSkillStickCancel = GetChild<TouchButton>("RB/StickCancel");
    mSkillJoy = GetChildRectTransform("RB/RB/SkillJoyStick");
    mBuffDesc = GetChildRectTransform("RB/RB/BuffDescBg");
    mExpProgress = GetChildImage("CB/Panel/Bg/Progress");
    mExpRect = GetChildRectTransform("CB/Panel/Bg/Exp/Di");
    mExpText = GetChildText("CB/Panel/Bg/Exp/Text");
    mBloodImage = GetChild<GUITweenColor>("Blood");
    mBloodDeadImage = GetChild<GUITweenColor>("BloodDead");

    // Both lists grow together, with null for a missing widget, so Skill1 to Skill4 end up at
    // slots 0 to 3 in each.
    for (int number = 1; number <= 4; ++number) {
        const Ref<SceneTransform> count = GetChildTransform("RB/RB/Skill" + std::to_string(number) + "/Main_BtnSkill2");
        mSmallFightSkillNumT.Add(count);
        mSmallFightSkillsNum.Add(count ? count->Object()->GetComponentInChildren<TextLabel>() : nullptr);
    }
    // Slot 4 has no counter. The null keeps both lists five long, and ShowBellCount returns early
    // on it.
    mSmallFightSkillNumT.Add(nullptr);
    mSmallFightSkillsNum.Add(nullptr);
    // Icon, cooldown and layer of one buff share an index across the three lists; BuffItem0 to
    // BuffItem11 fill 0 to 11.
    for (int i = 0; i < kRoleBuffSlots; ++i) {
        const std::string item = "RB/RB/Buff/BuffItem" + std::to_string(i);
        mRoleBuffArr.Add(GetChild<GUIImageLoader>(item + "/_Icon"));
        mRoleBuffCDArr.Add(GetChild<GUITweenFill>(item + "/_CD"));
        mRoleBuffLayerArr.Add(GetChildText(item + "/_Layer"));
    }

    // Records where the scene first places a widget; a missing one gives (0, 0).
    const auto anchored = [](const Ref<SceneTransform>& root) {
        const Ref<RectTransform> rect = root ? root->Object()->GetComponent<RectTransform>() : nullptr;
        return rect ? rect->AnchoredPosition() : Vector2{};
    };
    mSkill7AnchoredPos = anchored(mTSkill7);
    mSkill8AnchoredPos = anchored(mTSkill8);
    mSkill1AnchoredPos = anchored(GetChildTransform(SlotRoot(1)));
    mSkill2AnchoredPos = anchored(GetChildTransform(SlotRoot(2)));
    mSkill3AnchoredPos = anchored(GetChildTransform(SlotRoot(3)));
    // This is the position of the counter's parent, the object UpdateSkillOpentePanel moves away
    // in a small fight and puts back here afterwards.
    mSkill6NumAnchoredPos = anchored(mSkill6NumTxt ? mSkill6NumTxt->Transform()->Parent() : nullptr);
}

// Gives each numbered skill one entry per list at slot number - 1. Lists take a null for a missing
// widget, since skipping it would shift every later slot by one. The maps mCDs and mEnergys are
// keyed by slot and can leave it out, so loops over them meet no nulls.
void JoyStickPanel::BuildSlotLists() {
    mCdList.Clear();
    mBanList.Clear();
    for (int number = 1; number <= kSlotCount; ++number) {
        const int slot = number - 1;
        const std::string root = SlotRoot(number);
        mBanList.Add(GetChildTransform(root + "/Ban"));
        if (const Ref<RectTransform> cd = GetChildRectTransform(root + "/CD")) mCDs.Set(slot, cd);
        mLocks.Add(GetChildImage(root + "/Lock"));
        mIcons.Add(GetChild<TouchButton>(SlotButtonPath(number)));
        // Energy marks are looked up for the first three skills only, which are slots 0 to 2.
        if (number <= 3) {
            if (const Ref<SceneTransform> energy = GetChildTransform(root + "/energy")) mEnergys.Set(slot, energy);
        }
        mBlanks.Add(GetChildImage(root + "/blankSkill" + std::to_string(number)));
    }
}

void JoyStickPanel::ReadConstants() {
    mAllSkillCDTrick = ConstantFloat("AllSkillCDTrick");
    mAllSkillCDSkill = ConstantFloat("AllSkillCDSkill");
    // The shared cooldown starts out with the skill value rather than the trick value.
    mAllSkillCD = mAllSkillCDSkill;
}

// Brings the role's look in line with its data at login. A TransfigurationModel below 1 means no
// transformation, so the role is bound to the skills of its own "Resource"; from 1 up, the number
// is handed over as text and the role is marked as changed.
void JoyStickPanel::CheckLoginChangeRole() {
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->DataObject) return;
    const int64_t form = role->DataObject->QueryPropInt64("TransfigurationModel");
    if (form < 1) {
        role->ChangeResource = false;
        role->BindModelSkill(role->DataObject->QueryPropString("Resource"));
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::CreateRole_ChangeResource, std::string());
    } else {
        role->ChangeResource = true;
        role->SetChangeRoleData(std::to_string(form));
    }
}

void JoyStickPanel::OnSortOrder() {
    // One above the panel's own order, so with the panel at 20 the effect draws at 21 and is not
    // covered by it. The effect may not exist yet, hence the check.
    if (mParSkillEffect) GameTools::SetRendererOrder(mParSkillEffect, SortOrder() + 1);
}

void JoyStickPanel::OnResume() {
    IView::OnResume();
    CarryObjOperate();
}

void JoyStickPanel::OnDestroy() {
    IView::OnDestroy();
    if (mJoyStickEff) {
        SceneObject::Destroy(mJoyStickEff);
        mJoyStickEff = nullptr;
    }
    mSmallFightSkillNumT.Clear();
    mSmallFightSkills.Clear();
    mSmallFightSkillsNum.Clear();
    // The registry is static and outlives the panel, so its ids would stay readable after the
    // panel is gone.
    GameDefine::RoleLingdangeSkill::Clear();
    // Has to run while the widget members are still set, because the hooks are removed through the
    // same buttons they were added to.
    RemoveEvent();
    mLocks.Clear();
    // Stops the cooldown widgets this panel still holds, so they do not keep running after it.
    for (const auto& [skill, widget] : mCDDic) widget->StopCD();
    // Named timers outlive the panel, and a pending one would keep the next panel's first flash from playing.
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        timers->RemoveTimerByPrefix("resetEffect");
    }
    RemoveFlashTimers();
}

// The flag makes a second call do nothing. Without it the Add calls would hook the same handlers
// again, and a single RemoveEvent might not take them all off.
void JoyStickPanel::AddEvent() {
    if (mEventsAdded) return;
    mEventsAdded = true;
    RegisterTouchHooks(true);
    RegisterClientEvents(true);
    RegisterBindings(true);
    // Only the adding side refreshes the progress display; RemoveEvent has no counterpart.
    SetProgress();
}

// Mirrors AddEvent and clears the flag, so the panel can be subscribed again later.
void JoyStickPanel::RemoveEvent() {
    if (!mEventsAdded) return;
    mEventsAdded = false;
    RegisterTouchHooks(false);
    RegisterClientEvents(false);
    RegisterBindings(false);
}

// Adds or removes the handlers for buttons, listeners and the touch pad. Removal builds new
// delegates from the same object and method, so a hook has to be listed once here and serve both
// directions.
void JoyStickPanel::RegisterTouchHooks(bool add) {
    // Takes the event as a pointer to member, which lets one helper serve onDown, onUp, onDrag and
    // the rest. A missing button is skipped.
    const auto on = [add](Ref<TouchButton> button, auto TouchButton::*event, auto handler) {
        if (!button) return;
        add ? ((*button).*event).Add(handler) : ((*button).*event).Remove(handler);
    };
    using Plain = Delegate<void()>;
    using Pointer = Delegate<void(PointerEvent&)>;
    // Plain handlers get no data, while Pointer handlers receive the touch event, which the drag
    // and aim handlers take as their argument.
    on(mAttack, &TouchButton::onPressed, Plain{this, &JoyStickPanel::OnPressAttack});
    on(mSkill5, &TouchButton::onDown, Plain{this, &JoyStickPanel::OnSkill5});
    on(mSkill6, &TouchButton::onUp, Plain{this, &JoyStickPanel::OnSkill6});
    on(mSkill11, &TouchButton::onDown, Plain{this, &JoyStickPanel::OnSkill11});
    on(mSkill12, &TouchButton::onDown, Plain{this, &JoyStickPanel::OnSkill12});
    on(mAttack, &TouchButton::onUp, Plain{this, &JoyStickPanel::OnUpEventAttack});
    on(mAttack, &TouchButton::onDownEvent, Pointer{this, &JoyStickPanel::OnDownAttack});
    on(mAttack, &TouchButton::onDrag, Pointer{this, &JoyStickPanel::OnDragStickRange});
    on(mThrowBtn, &TouchButton::onUp, Plain{this, &JoyStickPanel::OnUpEventThrowBtn});
    on(mThrowBtn, &TouchButton::onDownEvent, Pointer{this, &JoyStickPanel::OnDownThrowBtn});
    on(mThrowBtn, &TouchButton::onDrag, Pointer{this, &JoyStickPanel::OnDragStickRange});
    // Ties a skill button to its own release and press handlers. Dragging is not part of the row
    // because these buttons share OnDragStickRange.
    struct Aimed {
        Ref<TouchButton> button;
        void (JoyStickPanel::*up)();
        void (JoyStickPanel::*down)(PointerEvent&);
    };
    const Aimed aimed[] = {
        {mSkill1, &JoyStickPanel::OnUpEventSkill1, &JoyStickPanel::OnDownSkill1},
        {mSkill2, &JoyStickPanel::OnUpEventSkill2, &JoyStickPanel::OnDownSkill2},
        {mSkill3, &JoyStickPanel::OnUpEventSkill3, &JoyStickPanel::OnDownSkill3},
        {mSkill4, &JoyStickPanel::OnUpEventSkill4, &JoyStickPanel::OnDownSkill4},
        {mSkill7, &JoyStickPanel::OnUpEventSkill7, &JoyStickPanel::OnDownSkill7},
        {mSkill8, &JoyStickPanel::OnUpEventSkill8, &JoyStickPanel::OnDownSkill8},
        {mSkill13, &JoyStickPanel::OnUpEventSkill13, &JoyStickPanel::OnDownSkill13},
        {mSkill14, &JoyStickPanel::OnUpEventSkill14, &JoyStickPanel::OnDownSkill14},
    };
    for (const Aimed& each : aimed) {
        on(each.button, &TouchButton::onUp, Plain{this, each.up});
        on(each.button, &TouchButton::onDownEvent, Pointer{this, each.down});
        on(each.button, &TouchButton::onDrag, Pointer{this, &JoyStickPanel::OnDragStickRange});
    }
    // A second release handler on mAttack, next to OnUpEventAttack above; both have to be added
    // and removed.
    on(mAttack, &TouchButton::onUp, Plain{this, &JoyStickPanel::OnAttackUp});
    for (const Ref<TouchButton>& button : {mSkill1, mSkill2, mSkill3, mSkill4, mSkill5, mSkill6, mSkill7, mSkill8})
        on(button, &TouchButton::onUp, Plain{this, &JoyStickPanel::OnUnlock});
    // These go on onDown, apart from the onDownEvent handlers hooked above, so pressing Skill1 to
    // Skill4 reaches two handlers, one with the touch data and one without.
    void (JoyStickPanel::*downs[])() = {&JoyStickPanel::OnDown1, &JoyStickPanel::OnDown2, &JoyStickPanel::OnDown3,
                                        &JoyStickPanel::OnDown4};
    const Ref<TouchButton> mains[] = {mSkill1, mSkill2, mSkill3, mSkill4};
    for (int i = 0; i < 4; ++i) on(mains[i], &TouchButton::onDown, Plain{this, downs[i]});
    on(mTakeOff, &TouchButton::onDown, Plain{this, &JoyStickPanel::OnDownTakeOff});
    // The cancel button tracks the finger sliding over it and off it as well as a direct press.
    on(mSkillStickCancel, &TouchButton::onEnter, Plain{this, &JoyStickPanel::InCancelPartnerSkill});
    on(mSkillStickCancel, &TouchButton::onOut, Plain{this, &JoyStickPanel::OutCancelPartnerSkill});
    on(mSkillStickCancel, &TouchButton::onDown, Plain{this, &JoyStickPanel::OnDownCanelPartnerSkill});

    // The listeners hold one callback a slot; "added" ones are combined with what the slot held.
    const auto listener = [](const auto& widget) -> Ref<GUIEventListener> {
        return widget ? GUIEventListener::Get(widget->Object()) : nullptr;
    };
    // On removal the slot is emptied only if it still holds this same object and method, so
    // another callback found there is left in place.
    const auto click = [&](const auto& widget, void (JoyStickPanel::*handler)(Ref<SceneObject>), bool added) {
        const Ref<GUIEventListener> hook = listener(widget);
        if (!hook) return;
        // Nothing else sets these slots, so an added hook takes the slot as a replacing one does.
        (void)added;
        const ElementDelegate mine{this, handler};
        if (add) {
            hook->onClick = mine;
        } else if (hook->onClick == mine) {
            hook->onClick = nullptr;
        }
    };
    // Unlike click, this empties the slot on removal without comparing what it holds.
    const auto press = [&](const auto& widget, void (JoyStickPanel::*handler)(Ref<SceneObject>, bool)) {
        if (const Ref<GUIEventListener> hook = listener(widget))
            hook->onPress = add ? ElementBoolDelegate{this, handler} : nullptr;
    };
    press(mJump, &JoyStickPanel::OnJump);
    // OnEnter takes no argument, so a lambda drops the object the listener passes. Removal simply
    // sets the slot to null and so never has to compare lambdas.
    if (const Ref<GUIEventListener> hook = listener(mFastRunTrigger))
        hook->onEnter = add ? ElementDelegate{this, [this](Ref<SceneObject>) { OnEnter(); }} : nullptr;
    click(mHigh1, &JoyStickPanel::OnClickHigh1, true);
    click(mHigh2, &JoyStickPanel::OnClickHigh2, true);
    click(mHigh3, &JoyStickPanel::OnClickHigh3, true);
    click(mHigh4, &JoyStickPanel::OnClickHigh4, true);
    // The medicine buttons use two separate listener slots, onPress here and onClick just below,
    // so neither hook replaces the other.
    press(mPress1, &JoyStickPanel::OnClickPress1);
    press(mPress2, &JoyStickPanel::OnClickPress2);
    click(mPress1, &JoyStickPanel::OnClickMedicine1, true);
    click(mPress2, &JoyStickPanel::OnClickMedicine2, true);
    press(mJoyStickImage, &JoyStickPanel::OnJoyStickDown);
    press(mJoyStickBg, &JoyStickPanel::OnJoyStickUp);
    click(mSkillResume, &JoyStickPanel::OnResumeTran, false);
    click(mTrick, &JoyStickPanel::OnClickTrick, false);
    // This member is already a scene object rather than a component, so it goes to
    // GUIEventListener directly instead of through the helper, which calls Object() first.
    if (mResetCameraBtn) {
        const Ref<GUIEventListener> hook = GUIEventListener::Get(mResetCameraBtn);
        hook->onClick = add ? ElementDelegate{this, &JoyStickPanel::onResetCamera} : nullptr;
    }
    click(mSkill7Add, &JoyStickPanel::onClickSkill7Add, false);
    click(mSkill8Add, &JoyStickPanel::onClickSkill8Add, false);
    click(mAutoDrugBtn, &JoyStickPanel::onClickAutoDrug, false);
    if (mPad) {
        // The pad's events carry different argument types, so the helper takes each event by
        // reference and leaves the delegate type to the caller. onTouchUp gets two handlers.
        const auto padEvent = [add](auto& event, auto handler) { add ? event.Add(handler) : event.Remove(handler); };
        padEvent(mPad->onTouchStart, Plain{this, &JoyStickPanel::OnPadMoveStart});
        padEvent(mPad->onMove, Delegate<void(Vector2)>{this, &JoyStickPanel::OnMove});
        padEvent(mPad->onTouchUp, Plain{this, &JoyStickPanel::OnPadMoveEnd});
        padEvent(mPad->onTouchUp, Plain{this, &JoyStickPanel::OnPadPressUp});
    }
}

void JoyStickPanel::RegisterClientEvents(bool add) {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    using D = ClientEventDefine;
    // One row binds an event id to a handler. A new client event needs just a row in the table,
    // which covers adding and removing alike.
    struct Row {
        uint16_t id;
        void (JoyStickPanel::*handler)(const Any&);
    };
    static constexpr Row kRows[] = {
        {D::JoyStickPanel_CanControl, &JoyStickPanel::OnCanControl},
        {D::UIMoveJoyStick, &JoyStickPanel::OnMoveJoyStick},
        {D::RoleUseSkillChange, &JoyStickPanel::OnRoleUseSkillChange},
        {D::Role_BeHurt, &JoyStickPanel::OnMainRoleBeHurt},
        {D::Role_HpHurt, &JoyStickPanel::OnMainRoleHpHurt},
        {D::MainPanel_UpdateBlood, &JoyStickPanel::OnUnitHpChange},
        {D::Role_SkillCD, &JoyStickPanel::OnMainRoleSkillCD},
        {D::VertufySkillCD, &JoyStickPanel::OnVertufySkillCD},
        {D::Role_ClearSkillCD, &JoyStickPanel::OnMainRoleClearSkillCD},
        {D::Role_SkillChargeNum, &JoyStickPanel::OnMainRoleSkillChargeNum},
        {D::Role_SkillCharge, &JoyStickPanel::OnMainRoleSkillCharge},
        {D::MainPanel_RoleBuffChange, &JoyStickPanel::OnRoleBuffChange},
        {D::SceneStartLoading, &JoyStickPanel::OnSceneStartLoading},
        {D::CancelJoyStickMove, &JoyStickPanel::OnCancelJoyStickMove},
        {D::SkillEnergy_Change, &JoyStickPanel::ChangeSkillEnergy},
        {D::SkillAnger_Change, &JoyStickPanel::ChangeSkillAnger},
        {D::ShowFastRunButton, &JoyStickPanel::OnShowFastRunButton},
        {D::SwitchFightServer, &JoyStickPanel::OnSwitchFightServer},
        {D::RoleBuff_SkillUI, &JoyStickPanel::OnShowRoleBuffSkillUI},
        {D::RoleBuff_Skill123UI, &JoyStickPanel::OnShowRoleBuffSkill123UI},
        {D::RoleRemoveBuffEvent, &JoyStickPanel::OnRoleRemoveBuff},
        {D::RoleAddBuffEvent, &JoyStickPanel::OnRoleAddBuff},
        {D::SendHandStandState, &JoyStickPanel::SetHandStandState},
        {D::MainPanel_ComboMsg, &JoyStickPanel::AddCombo},
        {D::PaiZhaoCreateJoyStickEvent, &JoyStickPanel::OnPaiZhaoCreateJoyStickEvent},
        {D::AutoFight_Skill, &JoyStickPanel::OnAutoFightSkill},
        {D::AutoFight_AttackCheck, &JoyStickPanel::OnAutoFightAttackCheck},
        {D::HideRBPanel, &JoyStickPanel::OnHideAttackPanel},
        {D::EnemySmallSkill, &JoyStickPanel::OnEnemySmallSkill},
        {D::EnemyDBM, &JoyStickPanel::OnEnemyDBM},
        {D::ServerDBM, &JoyStickPanel::OnServerDBM},
        {D::EnemyBigSkill, &JoyStickPanel::OnEnemyBigSkill},
        {D::Role_ChangeResource, &JoyStickPanel::OnRoleChangeResource},
        {D::CreateRole_ChangeResource, &JoyStickPanel::OnCreateRole_ChangeResource},
        {D::Role_Muti_Skill, &JoyStickPanel::OnRoleMutiSkill},
        {D::SwitchScene, &JoyStickPanel::OnSwitchScene},
        {D::SceneLoaded, &JoyStickPanel::SetSkillCD},
        {D::SetRedMedicine, &JoyStickPanel::OnSetRedMedicine},
        {D::SetBlueMedicine, &JoyStickPanel::OnSetBlueMedicine},
        {D::CuttingWood, &JoyStickPanel::CuttingWoodEvent},
        {D::BuffGreySkillAdd, &JoyStickPanel::OnBuffGreySkillAdd},
        {D::BuffGreySkillDel, &JoyStickPanel::OnBuffGreySkillDel},
    };
    for (const Row& row : kRows) {
        // Built anew for each call; removal passes an equal object and method pair rather than a
        // stored listener.
        const ObjectDelegate listener{this, row.handler};
        add ? events->AddEventListener(row.id, listener) : events->RemoveEventListener(row.id, listener);
    }
}

void JoyStickPanel::RegisterBindings(bool add) {
    const Ref<RoleSafeCallbackManager> safe = RoleSafeCallbackManager::Instance();
    if (!safe) return;
    // firstCall is handed to BandProp when binding and plays no part in unbinding. "SkillGenre"
    // and "Tricks" share one handler, so they need a row each.
    struct Row {
        std::string_view prop;
        bool firstCall;
        void (JoyStickPanel::*handler)(Shared<GameSceneObj>);
    };
    static constexpr Row kRows[] = {
        {"PlayerExp", true, &JoyStickPanel::OnPlayerExpChange},
        {"SkillGenre", false, &JoyStickPanel::OnPlayerTricksChange},
        {"Tricks", false, &JoyStickPanel::OnPlayerTricksChange},
        {"PartnerFormation", false, &JoyStickPanel::OnPlayerFormatChange},
        {"Level", false, &JoyStickPanel::OnPlayerLevelChange},
        {"CarryObject", false, &JoyStickPanel::OnCarryObjChange},
        {"WorldWarSquadType", true, &JoyStickPanel::WorldWarSquadTypeChange},
    };
    for (const Row& row : kRows) {
        const BindCallBackDelelage callback{this, row.handler};
        add ? safe->BandProp(row.prop, callback, row.firstCall) : safe->UnBandProp(row.prop, callback);
    }
    // The panel itself is the listener for records; one registration per name routes every kind of
    // change to the on_record_ methods below.
    for (const std::string_view record : kRecords) {
        add ? safe->RegisterRecord(record, Listener<IRecord>(this))
            : safe->UnRegisterRecord(record, Listener<IRecord>(this));
    }
    // Tool box changes arrive in OnToolBoxCallBack, which keeps the medicine buttons current.
    if (const Ref<ViewPortManager> views = ViewPortManager::Instance()) {
        const ViewPortManager::OnViewCallBack callback{this, &JoyStickPanel::OnToolBoxCallBack};
        add ? views->AddViewCallBack(ClientConstDefine::VIEWPORT_TOOL_BOX, callback, false, false)
            : views->RemoveViewCallBack(ClientConstDefine::VIEWPORT_TOOL_BOX, callback);
    }
}

void JoyStickPanel::OnCanControl(const Any& argument) {
    // An argument that is not a bool leaves the current setting untouched, where the two handlers
    // below fall back to false.
    if (const std::optional<bool> can = argument.TryAs<bool>()) mCanControl = *can;
}

void JoyStickPanel::OnHideAttackPanel(const Any& argument) {
    // The argument goes straight to SetActive: true shows the attack panel, and false or a value
    // of another type hides it.
    if (mAttackPanel) mAttackPanel->SetActive(argument.TryAs<bool>().value_or(false));
}

void JoyStickPanel::OnSwitchFightServer(const Any& argument) {
    // The flag is inverted: true hides the recovery panel, the same rule OnStart applies through
    // mbFightServer.
    if (mAutoRecorvyPanel) mAutoRecorvyPanel->Object()->SetActive(!argument.TryAs<bool>().value_or(false));
}

void JoyStickPanel::OnSceneStartLoading(const Any&) {
    // In a small fight slot 4 carries the bell skill of row 0, so its root is left as it is there.
    if (!IsSmallFight()) ShowSlotRoot(4, false);
    ShowSlotRoot(5, true);
}

// Clears leftovers of the old scene, stores the new mode and then rebuilds the slots for it. The
// mode has to be set first, since IsSmallFight reads it.
void JoyStickPanel::OnSwitchScene(const Any& argument) {
    if (mMoveDirect) {
        Show(mFastRunTrigger, false);
        Show(mFastRunRect, false);
        mMoveDirect->Object()->SetActive(false);
    }
    // Attack and throw go back to their default, with attack showing. They are switched as a pair,
    // so a lone button is not touched.
    if (mAttack && mThrowBtn) {
        Show(mAttack, true);
        Show(mThrowBtn, false);
    }
    HideStickRange();
    mode = argument.TryAs<int>().value_or(0);
    if (!IsSmallFight()) {
        // The reset has to come before the two Set calls: it blanks sprites and ids in slots 0 to
        // 4, and would wipe out what they put there.
        ResetLingdangSkillIcon(true);
        UpdateSkillOpentePanel(false);
        SetPartnerSkillData();
        SetSkillData();
    } else {
        // Emptied first, because SetAllLingdangSkillData starts by replaying this cache and would
        // otherwise bring back the skills of the previous small fight.
        for (int i = 0; i < mSmallFightSkills.Count(); ++i) mSmallFightSkills[i] = std::nullopt;
        // Cleared here as well, since SetAllLingdangSkillData returns before its own Clear when
        // the role or record is missing.
        GameDefine::RoleLingdangeSkill::Clear();
        ResetLingdangSkillIcon(false);
        if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("LingdangPanel");
        mSkillIds.Clear();
        SetAllLingdangSkillData();
        // Comes after the bell data, whose reset hides the root of slot 4; this call switches that
        // root on again.
        UpdateSkillOpentePanel(true);
    }
    PartnerBtnBySceneId(mode);
}

void JoyStickPanel::OnToolBoxCallBack(int eventType, const std::string& objIndex, const std::string&,
                                      const std::string&) {
    // Looks the item up at the moment it is called, so the answer depends on the view's current
    // content. Text that is no number, or an index without an item, counts as not a medicine.
    const auto isMedicine = [&] {
        const Ref<ViewPortManager> views = ViewPortManager::Instance();
        const std::optional<int> index = TryParseInt(objIndex);
        const Shared<ViewItem> item =
            views && index ? views->GetViewItemData(ClientConstDefine::VIEWPORT_TOOL_BOX, *index) : nullptr;
        return item && ItemData::IsMedicineItem(item->itemId);
    };
    switch (eventType) {
        case ViewEventType::ADD:
            if (isMedicine()) OnSetRedMedicine({}), OnSetBlueMedicine({});
            break;
        case ViewEventType::REMOVE_BEFORE:
            // The answer is kept for the REMOVE event that follows, when the item can no longer be
            // looked up by its index. For a removed potion this stores true, and REMOVE then
            // refreshes both buttons.
            mIsMedRemove = isMedicine();
            break;
        case ViewEventType::REMOVE:
            if (mIsMedRemove) OnSetRedMedicine({}), OnSetBlueMedicine({});
            break;
        case ViewEventType::CHANGE:
            // A change to an existing medicine refreshes only the data of both buttons, whereas
            // adding or removing one runs the full setup handlers.
            if (isMedicine()) SetRedMedicineData(), SetBlueMedicineData();
            break;
        default:
            break;
    }
}

// The on_record_ methods are the names the record listener interface calls. They pass their
// arguments on unchanged, so a row or column number here is the one the record reported.
void JoyStickPanel::on_record_grid(const std::string& name, int count) { OnRecordGrid(name, count); }
void JoyStickPanel::on_record_single_grid(const std::string& name, int row, int col) {
    OnRecordGridChange(name, row, col);
}
void JoyStickPanel::on_record_add_row(const std::string& name, int row, int rows) { OnRecordAddRow(name, row, rows); }
void JoyStickPanel::on_record_remove_row_before(const std::string& name, int row) {
    OnRecordBeforeRemoveRow(name, row);
}
void JoyStickPanel::on_record_remove_row(const std::string& name, int row) { OnRecordRemoveRow(name, row); }
void JoyStickPanel::on_record_clear(const std::string& name) { OnRecordClear(name); }

}  // namespace kage
