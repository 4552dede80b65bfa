/*
 * Sets up and drives the main screen's status block and bottom action controls. OnPreView finds
 * the widgets by path, fills the first state and then subscribes; OnUpdate polls what no event
 * reports, at different frame intervals; OnDestroy undoes the subscriptions. Two constant tables
 * pair events and properties with member functions, and both AddEvent and RemoveEvent walk them.
 * The handlers work on the widgets found in OnPreView and on mRole, the player's unit as last
 * seen.
 */
#include "screens/main/main_panel.h"

#include <array>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "config/core/game_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "screens/main/internal/main_panel_units.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/progress_widgets.h"
#include "unit/player/role_safe_callback_manager.h"

namespace kage {

using Events = ClientEventDefine;
using namespace main_panel;

namespace {

// The system strip and the drink button are checked on every so many frames, the will bar on every fifth.
constexpr int kSystemCheckFrames = 20;
// On frame 15 only the will bar is refreshed; on frame 20 the system strip and the drink button
// are due as well.
constexpr int kWillFrames = 5;
// The table gives the NPC drinking interval in seconds of thirty frames.
constexpr int kFramesPerSecond = 30;

using Handler = void (MainPanel::*)(const Any&);
struct Listening {
    uint16_t event;
    Handler handler;
};
// RemoveEvent goes through the whole table, but AddEvent passes over Role_ChangeResource and adds
// it separately, so that entry has to stay here for its removal. The array size is written out and
// must grow with the entries.
constexpr std::array<Listening, 8> kListening = {{
    {Events::MainPanel_LockTarget, &MainPanel::OnLockTarget},
    {Events::CarrierMainHpAndMpEvent, &MainPanel::FrushCarrierHpAndMp},
    {Events::MainPanel_RoleInfoMsg, &MainPanel::OnRoleInfoChange},
    {Events::MainPanel_RoleBuffChange, &MainPanel::OnRoleBuffChange},
    {Events::ShowOtherPlayerInfo, &MainPanel::OnShowOtherPlayerInfo},
    {Events::QuestMainLeftRefresh, &MainPanel::WhenQuestUpdate},
    {Events::SwitchScene, &MainPanel::OnSwitchScene},
    {Events::Role_ChangeResource, &MainPanel::OnRoleChange},
}};

using Binding = void (MainPanel::*)(Shared<GameSceneObj>);
struct Bound {
    std::string_view prop;
    Binding handler;
};
// Each property reaches the view by one way. HP, MP and their maxima, the level and the fighting capacity's text come
// as event 39, which the player's unit raises for each of them, so they have no binding here: a second one would
// fill the bars twice for one change.
constexpr std::array<Bound, 3> kBindings = {{
    {"PlayerExp", &MainPanel::onRoleExpChanged},
    {"FightingCapacity", &MainPanel::onFightingCapacity},
    {"clothing", &MainPanel::onRoleClothingChanged},
}};

// Assigns rather than adds, so an object has one click handler and a second call replaces the
// first. A null object is skipped, which lets a widget be absent from the layout.
void SetClick(const Ref<SceneObject>& object, ElementDelegate handler) {
    if (object) GUIEventListener::Get(object)->onClick = std::move(handler);
}

// Looks for an existing listener with GetComponent, so an object that has none is left as it is.
void ClearClick(const Ref<SceneObject>& object) {
    if (!object) return;
    if (const Ref<GUIEventListener> listener = object->GetComponent<GUIEventListener>()) listener->onClick = {};
}

// Passes a missing component on as a null object, which SetClick and ClearClick accept; the calls
// below therefore need no tests.
template <class T>
Ref<SceneObject> ObjectOf(const Ref<T>& component) {
    return component ? component->Object() : nullptr;
}

}  // namespace

// The order matters: the widgets are looked up first, because the Init calls, the first fill and
// the click handlers in AddEvent all use the fields set here.
void MainPanel::OnPreView() {
    IView::OnPreView();
    constexpr std::string_view system = "content/LT/System/";
    constexpr std::string_view role = "content/LT/Role/";
    const auto image = [this](std::string_view folder, std::string_view path) {
        return GetChildImage(std::string(folder) + std::string(path));
    };
    const auto text = [this](std::string_view folder, std::string_view path) {
        return GetChildText(std::string(folder) + std::string(path));
    };
    mPoewerIma = image(system, "Poewer");
    mPowerFillIma = image(system, "Poewer/PowerFill");
    mPingCellFillIma = image(system, "Ping/PingCell/PingCellFill");
    mTimeTex = text(system, "Time");
    mPingTimeTex = text(system, "PingTime");
    mIconIma = GetChild<GUIImageLoader>(std::string(role) + "Icon");
    mRoleLevelTex = text(role, "RoleLevel");
    mRoleHpFillIma = image(role, "Hp/RoleHpFill");
    mHpTextTex = text(role, "Hp/HpText");
    mRoleMpFillIma = image(role, "Mp/RoleMpFill");
    mMpTextTex = text(role, "Mp/MpText");
    mApFillIma = image(role, "Ap/RoleApFill");
    mFight = GetChildGameObject(std::string(role) + "Fight");
    mFightTextTex = text(role, "Fight/FightText");
    mBuffIma = image(role, "Buff");
    mRoleBuffDesc = GetChildRectTransform("content/LT/RoleBuffDescBg");

    constexpr std::string_view gather = "content/CB/Gather/";
    mGather = GetChildRectTransform("content/CB/Gather");
    mGatherBtn = image(gather, "GatherBtn");
    mGatherBtnIcon = GetChild<GUIImageLoader>(std::string(gather) + "GatherBtn/BtnIcon");
    mGatherCutTimeText = text(gather, "GatherBtn/cutTime");
    mGatherBtnList = GetChildRectTransform(std::string(gather) + "GatherBtnList");
    mGatherTempBtn = GetChildGameObject(std::string(gather) + "GatherBtnList/TempBtn");
    mGatherYaoyiyao = image(gather, "YaoyiyaoDi");
    mGatherBar = image(gather, "GatherBar");
    mGatherProgress = GetChildRectTransform(std::string(gather) + "GatherBar/GatherProgress");
    mGatherDesc = text(gather, "GatherBar/_Text_PickUp01");
    mGatherIcon = GetChild<GUIImageLoader>(std::string(gather) + "GatherBar/GatherIcon/Icon");
    mMarryDrinkBtn = GetChildImage("content/CC/MarryDrinkBtn");
    mMarryDrink = GetChildGameObject("content/CB/MarryDrink");
    mDrinkProgress = GetChild<GUIImageProg>("content/CB/MarryDrink/CgBar/CgProgress");

    const std::optional<std::string> drinking = GameData::GetGameData("WeddingNPCDrinkingTime");
    // Converted once into frames: a table value of 8 gives 8 * 30 = 240. With no table entry the
    // result is 0, which replaces the member's initial 240.
    mWeddingNPCDrinkingTime = (drinking ? GameTools::IntParse(*drinking) : 0) * kFramesPerSecond;

    InitBuff();
    InitIcon();
    // Fills the strip at once instead of waiting for the first buff event. The argument is unused,
    // so an empty one will do. It comes after InitBuff, which stores the slot widgets it reads.
    OnRoleBuffChange({});
    CheckSystemState();
    InitGather();
    AddEvent();
    SetStartLockTarget();
}

// Does nothing beyond the base update until the player's unit exists. The frame number is read
// once, so all the interval tests in one pass agree.
void MainPanel::OnUpdate() {
    IView::OnUpdate();
    const Ref<IUnitObject> player = Player();
    if (!player) return;
    const int frame = Time::FrameCount();
    if (frame % kSystemCheckFrames == 0) CheckSystemState();
    // Taking the unit and filling its info happen on separate frames: the first pass stores mRole,
    // and later ones call SetRoleInfo for as long as mRoleInfoInited is false. If OnRoleBuffChange
    // has already stored the unit, the info is filled on the first pass.
    if (!mRole) {
        mRole = player;
    } else if (!mRoleInfoInited) {
        SetRoleInfo();
    }
    if (frame % kWillFrames == 0) OnRoleWillChange();
    if (frame % kSystemCheckFrames == 0) CheckMarryDrink();
    // On every frame: its own interval is no multiple of the drink button's.
    CheckMarryNpcDrink();
    OnGatherUpdate();
}

void MainPanel::OnDestroy() {
    IView::OnDestroy();
    RemoveEvent();
}

void MainPanel::AddEvent() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        for (const Listening& listening : kListening) {
            // Left out here and added after the property bindings below, so this listener is
            // registered last.
            if (listening.event == Events::Role_ChangeResource) continue;
            events->AddEventListener(listening.event, {this, listening.handler});
        }
    }
    if (const Ref<RoleSafeCallbackManager> bindings = RoleSafeCallbackManager::Instance())
        for (const Bound& bound : kBindings) bindings->BandProp(bound.prop, {this, bound.handler}, false);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->AddEventListener(Events::Role_ChangeResource, {this, &MainPanel::OnRoleChange});
    // The gather button and the shake picture share one handler.
    SetClick(ObjectOf(mGatherBtn), {this, &MainPanel::OnClickGather});
    SetClick(ObjectOf(mGatherYaoyiyao), {this, &MainPanel::OnClickGather});
    SetClick(ObjectOf(mMarryDrinkBtn), {this, &MainPanel::OnClickMarryDrinkBtn});
}

// Mirrors AddEvent: the delegates are built again from the same object and the same table entries,
// so a new entry in either table is both added and removed without further code. The click
// handlers are not in a table and need their own line in both functions.
void MainPanel::RemoveEvent() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        for (const Listening& listening : kListening)
            events->RemoveEventListener(listening.event, {this, listening.handler});
    if (const Ref<RoleSafeCallbackManager> bindings = RoleSafeCallbackManager::Instance())
        for (const Bound& bound : kBindings) bindings->UnBandProp(bound.prop, {this, bound.handler});
    ClearClick(ObjectOf(mGatherBtn));
    ClearClick(ObjectOf(mGatherYaoyiyao));
    ClearClick(ObjectOf(mMarryDrinkBtn));
    // The repeating countdown and the shake callback would outlive the view, and a dead timer keeps its key taken.
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(kAutoGatherTimer, true);
    // The shake delegate is one shared slot. It is released only while it still holds this view's
    // callback, so a registration made by someone else in the meantime survives.
    if (GameTools::mShakeDeviceDelegate == ShakeDeviceDelegate{this, &MainPanel::GatherShake})
        GameTools::UnregisterShakeDevice();
}

}  // namespace kage
