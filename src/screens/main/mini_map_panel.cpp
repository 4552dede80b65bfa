/*
 * Holds the panel's life cycle and the small helpers of the mini_map namespace. OnPreView looks up
 * the widgets by path into mWidgets, and OnStart then takes the icon templates from them,
 * registers the long-lived listeners, builds the first map and creates the damage grid. Two tables
 * of client events, one of server messages and a few property bindings route outside changes to
 * handler methods. One set lasts from OnStart to OnDestroy, the other, together with the taps,
 * from OnShow to OnHide. Each registration is undone with the same panel and handler pair, so the
 * adding and removing halves have to be changed together.
 */
#include "screens/main/mini_map_panel.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "net/model/custom_header.h"
#include "net/model/custom_system.h"
#include "net/model/game_client.h"
#include "net/model/game_obj.h"
#include "net/session/net_manager.h"
#include "resources/reference_holders.h"
#include "scene/game_scene_manager.h"
#include "screens/main/internal/mini_map_units.h"
#include "screens/main/team_damage_renderer.h"
#include "social/aggro_data_provider.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/smart_grid.h"
#include "ui/widgets/smart_grid_instance.h"
#include "unit/move/guide_path_line.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/local_player.h"

namespace kage {

using Events = ClientEventDefine;
using namespace mini_map;

namespace mini_map {

// Yields null while there is no net manager or no game client, so callers have to test the result
// before they query it.
Shared<GameObj> CurrentScene() {
    const Ref<NetManager> net = NetManager::Instance();
    return net && net->GameClient ? Shared<GameObj>(net->GameClient->GetCurrentScene()) : nullptr;
}

// Without a scene the answer is 0, which a caller cannot tell from a property that really holds 0.
int SceneProperty(std::string_view name) {
    const Shared<GameObj> scene = CurrentScene();
    return scene ? scene->QueryPropInt(name) : 0;
}

// The event is dropped without notice when there is no event manager.
void Raise(uint16_t event) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event);
}

void Tip(std::string text) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(Events::TipsPanel_ShowTip, Any(std::move(text)));
}

// Calls SetActive only when the state really changes, so repeated calls with the same value cost
// one comparison. A null object is ignored, which lets callers pass optional widgets and templates
// unchecked.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void SetShownC(const Ref<Component>& component, bool shown) {
    if (component) SetShown(component->Object(), shown);
}

bool IsShown(const Ref<SceneObject>& object) { return object && object->ActiveSelf(); }

bool IsShownC(const Ref<Component>& component) { return component && IsShown(component->Object()); }

// Hides by a zero scale and leaves the object active, so IsShownC still answers true for a
// component hidden this way. Showing it sets the scale to one and loses any other scale it had.
void SetScaleShown(const Ref<Component>& component, bool shown) {
    if (component) component->Transform()->SetLocalScale(shown ? Vector3::One() : Vector3{0, 0, 0});
}

}  // namespace mini_map

namespace {

// The list of rows shows this many cells, reused while it scrolls.
constexpr int kDamageCells = 5;

using Handler = void (MiniMapPanel::*)(const Any&);
// One row of an event table: the event and the method that takes it. Listen hands both to the
// event manager along with the panel.
struct Listening {
    uint16_t event;
    Handler handler;
};
// Registered from OnStart to OnDestroy, so position markers, quest icons and the group panel keep
// following events while the panel is hidden.
constexpr Listening kLongLived[] = {
    {Events::SYNC_SUBMSG_SYNC_POS, &MiniMapPanel::OnSyncPosEvent},
    {Events::SYNC_SUBMSG_SYNC_DRINK_POS, &MiniMapPanel::OnSyncDrinkPosEvent},
    {Events::SYNC_SUBMSG_CANCLE_SYNC, &MiniMapPanel::OnCancelSyncPosEvent},
    {Events::SYNC_SUBMSG_CANCLE_TYPE_SYNC, &MiniMapPanel::OnCancelTypeSyncPosEvent},
    {Events::UpdateMapTaskNpcIcon, &MiniMapPanel::OnUpdateMapTaskNpcIcon},
    {Events::GroupDataChangeEvent, &MiniMapPanel::ShowChangeGroupPanel},
};
// Registered from OnShow to OnHide. HuiTuRankEvent stands here twice because two methods take it;
// each row is added and removed by itself. OnStart does not rely on this table for the first map
// but calls OnSwitchScene directly.
constexpr Listening kShowTime[] = {
    {Events::ShowBellEventInfo, &MiniMapPanel::OnBellEventInfo},
    {Events::SwitchScene, &MiniMapPanel::OnSwitchScene},
    {Events::HuiTuRankEvent, &MiniMapPanel::OnHuiTuToDatas},
    {Events::ChangeView, &MiniMapPanel::OnClickCameraChange},
    {Events::viewAngleChange, &MiniMapPanel::SetViewAngle},
    {Events::AutoFight_False, &MiniMapPanel::OnAutoFightFalse},
    {Events::sendMyKey, &MiniMapPanel::updateMyKey},
    {Events::HuiTuRankEvent, &MiniMapPanel::UpdateDatasTable},
    {Events::RoleDeadEvent, &MiniMapPanel::OnCancelAuto},
    {Events::ChangeTo3DCamera, &MiniMapPanel::OnChange3DCamera},
    {Events::AutoFight_True, &MiniMapPanel::OnAutoFightTrue},
    {Events::AttackCancelAutoPath, &MiniMapPanel::OnCancelAuto},
    {Events::MapAggroSwapBtnEvent, &MiniMapPanel::OnDynamicSwapBtn},
};

using Message = void (MiniMapPanel::*)(const VarList&);
// Server messages arrive as a VarList where client events bring an Any, so they need a handler
// type and a table of their own.
struct Receiving {
    int message;
    Message handler;
};
constexpr Receiving kShowTimeMessages[] = {
    {CustomHeader::MSG_SERVER_CUSTOMMSG_TEAM_LOGIC_STATE_CHANGE, &MiniMapPanel::onUpdateLogicState},
    {CustomHeader::MSG_SERVER_CUSTOMMSG_SCENE_DAMAGE, &MiniMapPanel::onSceneDamageMsg},
    {CustomHeader::SERVER_CUSTOMMSG_GAMETIME, &MiniMapPanel::onGameTimeChange},
};

using Binding = void (MiniMapPanel::*)(Shared<GameSceneObj>);

// Adds or removes a whole table. Removal names the same panel and method as the adding did, so
// both calls must be given the same table. Without an event manager nothing happens in either
// direction.
void Listen(const Ref<MiniMapPanel>& panel, std::span<const Listening> table, bool on) {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    for (const Listening& listening : table) {
        if (on)
            events->AddEventListener(listening.event, {panel.Get(), listening.handler});
        else
            events->RemoveEventListener(listening.event, {panel.Get(), listening.handler});
    }
}

// Ties a property of the role to a method, or unties it. The firstCall flag is passed on when
// binding and has no effect when on is false.
void Bind(std::string_view prop, const Ref<MiniMapPanel>& panel, Binding handler, bool firstCall, bool on) {
    const Ref<RoleSafeCallbackManager> bindings = RoleSafeCallbackManager::Instance();
    if (!bindings) return;
    if (on)
        bindings->BandProp(prop, {panel.Get(), handler}, firstCall);
    else
        bindings->UnBandProp(prop, {panel.Get(), handler});
}

// Assigns the click handler instead of adding one, so a widget has a single tap handler and a
// later call replaces the earlier.
void SetTap(const Ref<Component>& component, ElementDelegate handler) {
    if (component) GUIEventListener::Get(component->Object())->onClick = std::move(handler);
}

// Looks the listener up with GetComponent and leaves the widget alone when it has none, so
// clearing a widget that was never given a tap is harmless.
void ClearTap(const Ref<Component>& component) {
    if (!component) return;
    if (const Ref<GUIEventListener> listener = component->Object()->GetComponent<GUIEventListener>())
        listener->onClick = {};
}

}  // namespace

// View angle 1 is at index 0, so the index is the angle less one. Each string has ten fields
// separated by commas; the second and third strings differ in the fifth field alone.
const std::array<std::string, 3> MiniMapPanel::CameraDefaultSet = {"0,1,0,1,0,1,1,1,0,1", "1,1,1,1,2,1,1,1,1,1",
                                                                   "1,1,1,1,0,1,1,1,1,1"};

// The paths must match the layout's object names. A widget that is not found may be left null,
// which is why the later methods test widgets before they use them.
void MiniMapPanel::OnPreView() {
    IView::OnPreView();
    constexpr std::string_view map = "content/RT/MiniMap/";
    const auto image = [this](std::string_view path) { return GetChildImage(path); };
    // Joins a folder and a relative path into one string: at(map, "Mask/Bg") gives
    // "content/RT/MiniMap/Mask/Bg". The folders therefore have to end with a slash.
    const auto at = [](std::string_view folder, std::string_view path) {
        return std::string(folder) + std::string(path);
    };
    Widgets& w = mWidgets;
    w.content = GetChildGameObject("content/RT");
    w.miniMap = GetChildGameObject("content/RT/MiniMap");
    w.damageAggro = GetChildGameObject("content/RT/DamageAggro");
    w.mask = image(at(map, "Mask"));
    w.bg = image(at(map, "Mask/Bg"));
    w.map = image(at(map, "Mask/Bg/Map"));
    w.npcContent = image(at(map, "Mask/Bg/Map/NpcContent"));
    w.role = image(at(map, "Mask/Role"));
    w.rolePic = image(at(map, "Mask/Role/_pic"));
    w.mapName = GetChildText(at(map, "Mask/MapName"));
    w.groupImage = image(at(map, "Mask/GroupImage"));
    w.groupText = GetChildText(at(map, "Mask/GroupImage/Grouptext"));
    w.rolePos = image(at(map, "RolePos"));
    w.m_TextXPos = GetChildText(at(map, "RolePos/RolePosLabX"));
    w.m_TextZPos = GetChildText(at(map, "RolePos/RolePosLabZ"));
    // Found by its type below the icon layer and not by a path, so it may sit at any depth there.
    // Without the layer there is no route.
    w.route = w.npcContent ? w.npcContent->Object()->GetComponentInChildren<GuidePathLine>(true) : nullptr;

    constexpr std::string_view buttons = "content/RT/Btns/";
    w.btnCamera = image(at(buttons, "BtnCamera"));
    w.mode1 = image(at(buttons, "BtnCamera/_Mode1"));
    w.mode2 = image(at(buttons, "BtnCamera/_Mode2"));
    w.mode3 = image(at(buttons, "BtnCamera/_Mode3"));
    w.btnResetCamera = image(at(buttons, "BtnResetCamera"));
    w.btnAuto = image(at(buttons, "BtnAuto"));
    w.btnDay = image(at(buttons, "BtnDay"));
    w.dayPicture = GetChild<GUISpriteName>(at(buttons, "BtnDay/pic"));
    w.btnSwap = image(at(buttons, "BtnSwap"));

    constexpr std::string_view list = "content/RT/DamageAggro/Frm_Bg/";
    // This frame is more than a picture: OnStart reads the template of the list's rows from its
    // PrefabsCollector.
    w.damageFrame = image("content/RT/DamageAggro/Frm_Bg");
    w.damageTab = GetChild<Toggle>(at(list, "Tab/Toggle_damage"));
    w.aggroTab = GetChild<Toggle>(at(list, "Tab/Toggle_aggro"));
    w.damageTabLabel = GetChildText(at(list, "Tab/Toggle_damage/Background/Label"));
    w.aggroTabLabel = GetChildText(at(list, "Tab/Toggle_aggro/Background/Label"));
    w.mGrid = GetChild<SmartGridEx>(at(list, "ScrollView/Viewport/Content"));
}

// Needs the widgets that OnPreView has found. The templates and listeners are set up before the
// first map is built, and the base's start comes last.
void MiniMapPanel::OnStart(const List<Any>& args) {
    mMap.mMapData = nullptr;
    mMap.mNpcDatas = nullptr;
    // A player whose PlayerTemp is 2 gets no day button. For other values, or while there is no
    // player data, the button stays as the layout has it.
    const Ref<RoleObject> player = LocalPlayer();
    if (player && player->DataObject && player->DataObject->QueryPropInt("PlayerTemp") == 2)
        SetShownC(mWidgets.btnDay, false);
    if (mWidgets.damageTabLabel) mWidgets.damageTabLabel->SetText(TextData::GetText("UI_Damage_01"));
    if (mWidgets.aggroTabLabel) mWidgets.aggroTabLabel->SetText(TextData::GetText("UI_Damage_02"));
    // The templates are taken by position, so the order of the layer's first two children in the
    // layout matters. They are hidden because they serve as patterns to copy and are not icons
    // themselves. With one child mMoveItem is not set, and the bell event then makes no items.
    if (mWidgets.npcContent) {
        const Ref<SceneTransform> layer = mWidgets.npcContent->Transform();
        if (layer->ChildCount() > 0) mNpcItem = layer->GetChild(0)->Object();
        if (layer->ChildCount() > 1) mMoveItem = layer->GetChild(1)->Object();
        SetShown(mNpcItem, false);
        SetShown(mMoveItem, false);
    }
    // Without stored preferences the panel starts in view angle 3.
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    SetViewAngle(Any(prefs ? prefs->ViewAngle() : 3));
    AddLongLivedListeners();
    // Called by hand with no object, so the handler has to accept null.
    onBrisolaTrialGroupIDChanged(nullptr);
    OnSwitchScene(Any(0));
    InitSyncPos();
    // The grid is created only if the grid widget, the frame and a first prefab in its collector
    // are all there. Otherwise gridIns stays as it was, and code that uses it must test it first.
    if (mWidgets.mGrid && mWidgets.damageFrame) {
        const Ref<PrefabsCollector> templates = mWidgets.damageFrame->Object()->GetComponent<PrefabsCollector>();
        const Ref<SceneObject> cell = templates && !templates->prefabs.IsEmpty() ? templates->prefabs[0] : nullptr;
        if (cell)
            gridIns = SmartGridUtil<TeamDamageRenderer, Shared<DamageItem>>::create(mWidgets.mGrid, kDamageCells, cell);
    }
    // The list starts hidden; the handler of the swap button's event then runs once with an empty
    // argument, without waiting for the event.
    SetShown(mWidgets.damageAggro, false);
    OnDynamicSwapBtn({});
    IView::OnStart(args);
}

// Both bindings ask for a first call, unlike the AutoFightFlag binding in OnShow. Whatever is
// added here needs its counterpart in RemoveLongLivedListeners.
void MiniMapPanel::AddLongLivedListeners() {
    CustomSystem::RegistCustomCallback(CustomHeader::SERVER_CUSTOM_MEMBER_POSITION,
                                       {this, &MiniMapPanel::GetSubMsgSync});
    Listen(this, kLongLived, true);
    Bind("BrisolaTrialGroupID", this, &MiniMapPanel::onBrisolaTrialGroupIDChanged, true, true);
    Bind("GroupID", this, &MiniMapPanel::onGroupIdChange, true, true);
}

void MiniMapPanel::RemoveLongLivedListeners() {
    CustomSystem::UnRegistCustomCallback(CustomHeader::SERVER_CUSTOM_MEMBER_POSITION,
                                         {this, &MiniMapPanel::GetSubMsgSync});
    Listen(this, kLongLived, false);
    Bind("BrisolaTrialGroupID", this, &MiniMapPanel::onBrisolaTrialGroupIDChanged, true, false);
    Bind("GroupID", this, &MiniMapPanel::onGroupIdChange, true, false);
}

// Sets or clears the taps of nine widgets. The two lists must name the same widgets: one missing
// from the first would keep its handler after the panel is hidden.
void MiniMapPanel::SetTaps(bool on) {
    if (!on) {
        // The widgets are of different types, so the list names Ref<Component> as the type they
        // share.
        for (const Ref<Component>& tap : std::initializer_list<Ref<Component>>{
                 mWidgets.mask, mWidgets.btnResetCamera, mWidgets.btnAuto, mWidgets.btnCamera, mWidgets.btnDay,
                 mWidgets.groupText, mWidgets.btnSwap, mWidgets.damageTab, mWidgets.aggroTab})
            ClearTap(tap);
        return;
    }
    const Ref<MiniMapPanel> self = this;
    SetTap(mWidgets.mask, {this, &MiniMapPanel::OnClickMap});
    SetTap(mWidgets.btnResetCamera, {this, &MiniMapPanel::onResetCamera});
    SetTap(mWidgets.btnAuto, {this, &MiniMapPanel::OnClickAutoFight});
    // OnClickCameraChange also listens to ChangeView and so takes an Any, not the tapped object.
    // The lambda drops the object and passes an empty argument.
    SetTap(mWidgets.btnCamera, [self](Ref<SceneObject>) {
        if (self) self->OnClickCameraChange({});
    });
    SetTap(mWidgets.btnDay, {this, &MiniMapPanel::onClickDay});
    SetTap(mWidgets.groupText, {this, &MiniMapPanel::GroupBtnClickEvent});
    SetTap(mWidgets.btnSwap, {this, &MiniMapPanel::OnClickSwap});
    SetTap(mWidgets.damageTab, {this, &MiniMapPanel::OnDamage});
    SetTap(mWidgets.aggroTab, {this, &MiniMapPanel::OnAggro});
}

// Every registration made here is taken back in OnHide, so the two methods have to be called in
// turn.
void MiniMapPanel::OnShow() {
    Listen(this, kShowTime, true);
    Bind("AutoFightFlag", this, &MiniMapPanel::onAutoFight, false, true);
    for (const Receiving& receiving : kShowTimeMessages)
        CustomSystem::RegistCustomCallback(receiving.message, {this, receiving.handler});
    if (const Ref<RoleSafeCallbackManager> safe = RoleSafeCallbackManager::Instance())
        safe->RegisterRecord(JoinGroupRecord, Listener<IRecord>(this));
    SetTaps(true);
    IView::OnShow();
}

void MiniMapPanel::OnHide() {
    Listen(this, kShowTime, false);
    Bind("AutoFightFlag", this, &MiniMapPanel::onAutoFight, false, false);
    for (const Receiving& receiving : kShowTimeMessages)
        CustomSystem::UnRegistCustomCallback(receiving.message, {this, receiving.handler});
    // JoinGroupRecord is an ordinary member that can be changed, yet it must hold the same name
    // here as it did in OnShow, or the removal would name another record.
    if (const Ref<RoleSafeCallbackManager> safe = RoleSafeCallbackManager::Instance())
        safe->UnRegisterRecord(JoinGroupRecord, Listener<IRecord>(this));
    SetTaps(false);
    IView::OnHide();
}

// The long-lived listeners go first, so that no event reaches a panel whose markers and icons are
// already being taken down. The show-time tables are left to OnHide.
void MiniMapPanel::OnDestroy() {
    RemoveLongLivedListeners();
    ClearTap(mWidgets.mask);
    ClearMarkers();
    // A removed marker leaves its key behind with nothing under it, so the map itself is emptied
    // as well.
    mMoveItems.Clear();
    DestroyStaticIcons();
    mMap.mNpcDatas = nullptr;
    mMap.mMapData = nullptr;
    // The grid is told to destroy itself before the reference is dropped. It is null when OnStart
    // found no row template.
    if (gridIns) gridIns->destroy();
    gridIns = nullptr;
    TabVisType = 0;
    // The base's destroy runs as for every view, so that the panel's script hears of it too.
    IView::OnDestroy();
}

}  // namespace kage
