// The main screen's mini map: a north-up window of the scene around the player with the map tables' fixed icons, the
// moving markers that the server and the scripts report, a timed bell circle, the coordinates and the scene name.
// Beside it sit the camera, auto-fight and day buttons, and in some instances a damage and aggro list takes the
// map's place.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "ui/view/i_view.h"

namespace kage {

class GameSceneObj;
class GuidePathLine;
class GUISpriteName;
class Image;
class RectTransform;
class SceneTransform;
class SmartGridEx;
class TeamDamageRenderer;
class TextLabel;
class Toggle;
class VarList;
struct BellBornEventItem;
struct DamageItem;
struct MapPrperty;
struct MsgSyncPos;
struct SceneIdComparision;
struct SceneSimpleNpcData;
template <class TRenderer, class TData>
class SmartGridInstance;

// One icon or marker of the mini map; the panel's lists own it.
struct NpcItemMini {
    // The table row; fixed icons only.
    Shared<SceneSimpleNpcData> data;
    Ref<SceneObject> gameObject;
    Ref<SceneObject> obj;
    Ref<TextLabel> textLabel;
    // Where the template puts the name under its icon; the window may slide it from there to show it whole.
    Vector2 labelHome;
    // Markers only.
    int64_t guid = 0;
    std::string name;
    // A marker that stands for an area about a point, a ring, rather than for a unit at it: the places' names may read
    // over it, as over the map.
    bool area = false;
};

// What scripted panels hear of the auto modes (client event 287): 1 is auto fight.
struct SetAutoTypeData {
    int type = 0;
    bool show = false;
};

class MiniMapPanel : public IView {
public:
    // Default camera options of view angles 1, 2 and 3.
    static const std::array<std::string, 3> CameraDefaultSet;

    void OnPreView() override;
    void OnStart(const List<Any>& args) override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnResume() override;
    void OnDestroy() override;

    // ---- The map and its fixed icons (mini_map_panel_geometry.cpp)
    void GetSubMsgSync(const VarList& args);
    void OnSwitchScene(const Any& mode);
    void ShowChangeGroupPanel(const Any& text);
    void onBrisolaTrialGroupIDChanged(Shared<GameSceneObj> obj);
    void onGroupIdChange(Shared<GameSceneObj> obj);
    void updateMyKey(const Any& flag);
    void OnClickMap(Ref<SceneObject> clicked);
    void OnClickMapNpc(Ref<SceneObject> icon);
    void GroupBtnClickEvent(Ref<SceneObject> clicked);
    void TeamCreateCall();
    void TeamFirstSetDataCall();
    void SetMapGeometry(std::string_view mapId);
    void SetStaticIcons(std::string_view sceneId);
    void SetGroupSuffix();
    // Slides the place names that the window's edges would cut inside it, clear of the other names, steps those that
    // the player's pin or a unit's marker would lie on aside from it, after each scroll of the map, and shows the names
    // of those places only whose marks show. The walk's route leaves its dots out of the words of the names shown.
    void KeepNamesWhole();

    // ---- The buttons (mini_map_panel_controls.cpp)
    void SetViewAngle(const Any& angle);
    void OnClickCameraChange(const Any& arg);
    void OnChange3DCamera(const Any& arg);
    void onResetCamera(Ref<SceneObject> clicked);
    void OnClickAutoFight(Ref<SceneObject> clicked);
    void OnAutoFightTrue(const Any& arg);
    void OnAutoFightFalse(const Any& arg);
    void OnCancelAuto(const Any& arg);
    void onAutoFight(Shared<GameSceneObj> obj);
    bool FirbidAutoFight(bool tip);
    void onClickDay(Ref<SceneObject> clicked);
    void onGameTimeChange(const VarList& args);
    // The day button's picture for the last game time received.
    void RefreshDayPicture();
    NO_SCRIPT void ApplyCameraOptions(int angle, std::optional<bool> reset);

    // ---- The damage and aggro list (mini_map_panel_damage.cpp)
    void OnDynamicSwapBtn(const Any& arg);
    void SetTabType();
    void OnClickSwap(Ref<SceneObject> clicked);
    void OnDamage(Ref<SceneObject> clicked);
    void OnAggro(Ref<SceneObject> clicked);
    void onSceneDamageMsg(const VarList& args);
    void onUpdateLogicState(const VarList& args);
    void updatePlayerDamage(std::string_view name, int64_t damage);
    static void ListSort(List<Shared<DamageItem>>& list);

    // ---- Markers (mini_map_panel_markers.cpp)
    void OnSyncPosEvent(const Any& record);
    void OnSyncDrinkPosEvent(const Any& record);
    void OnCancelSyncPosEvent(const Any& guid);
    void OnCancelTypeSyncPosEvent(const Any& cancelled);
    // The quest NPCs that wait for the player have changed: the map data provider marks them anew.
    void OnUpdateMapTaskNpcIcon(const Any& unused);
    void OnHuiTuToDatas(const Any& list);
    void UpdateDatasTable(const Any& list);
    void InitSyncPos();
    void PlaceMarker(const MsgSyncPos& record);
    void ClearMarkers();

    // ---- The bell event (mini_map_panel_bell.cpp)
    void OnBellEventInfo(const Any& record);
    void UpdateArrow();
    void CheckBellExpiry();

    // The map, as built for the present scene.
    struct MapState {
        std::string curMapId = "0";
        std::string curSceneId = "-999";
        // The map row's MapViewSize: how many world units one unit of the picture stands for.
        float mViewOffset = 0;
        float mOffsetX = 0;
        float mOffsetZ = 0;
        Shared<MapPrperty> mMapData;
        Shared<SceneIdComparision> mNpcDatas;
        float mTime = 0;
        int maxX = 1024;
        int maxY = 576;
        int m_RolePosX = 9999;
        int m_RolePosZ = 9999;
    };
    MapState mMap;
    Ref<SceneObject> mNpcItem;
    List<Shared<NpcItemMini>> mNpcItems;
    std::string JoinGroupRecord = "team_rec";

    struct Widgets {
        Ref<SceneObject> content, miniMap, damageAggro;
        Ref<Image> mask, bg, map, npcContent, role, rolePic, groupImage, rolePos;
        Ref<TextLabel> mapName, groupText, m_TextXPos, m_TextZPos;
        Ref<Image> btnCamera, btnResetCamera, btnAuto, btnDay, btnSwap;
        Ref<Image> mode1, mode2, mode3;
        Ref<GUISpriteName> dayPicture;
        Ref<Image> damageFrame;
        Ref<Toggle> damageTab, aggroTab;
        Ref<TextLabel> damageTabLabel, aggroTabLabel;
        Ref<SmartGridEx> mGrid;
        // The route of the player's walk, a line of dots that the scripts draw in the icon layer, where the layout of
        // the names leaves its dots out of their words.
        Ref<GuidePathLine> route;
    };
    Widgets mWidgets;

    // The buttons.
    bool autoFightState = false;
    // The last game time received, seconds since 1970.
    int64_t time = 0;

    // The damage list.
    List<Shared<DamageItem>> damageList;
    int TabVisType = 0;
    bool CurrTabVisType = false;
    NO_SCRIPT Shared<SmartGridInstance<TeamDamageRenderer, Shared<DamageItem>>> gridIns;

    // The markers, by guid; a removed marker leaves its key with nothing under it.
    Ref<SceneObject> mMoveItem;
    Map<int64_t, Shared<NpcItemMini>> mMoveItems;
    std::string convoyLordImageName = "daming";
    Shared<List<Shared<MsgSyncPos>>> Datas;

    // The bell event: its two items, which are also the markers 1 (arrow) and 2 (circle).
    struct Bell {
        Shared<NpcItemMini> arrow;
        Shared<NpcItemMini> circle;
        Shared<BellBornEventItem> bellData;
        bool runCloseBellEvent = false;
        int64_t bellEventEndTime = 0;
        bool mloadBellArrowEff = false;
        // Counts the clears, so that an arrow effect that arrives after one is dropped.
        int generation = 0;
    };
    Bell mBell;

private:
    void AddLongLivedListeners();
    void RemoveLongLivedListeners();
    void SetTaps(bool on);
    void ShowModePicture(int angle);
    void SetAutoLook(bool on);
    void ShowRows(bool damage);
    Shared<NpcItemMini> MakeMarker(const MsgSyncPos& record);
    // Moves a new marker under the place marks, so that the places' names read over a team mate who stands on them.
    void UnderPlaceNames(const Ref<SceneTransform>& marker) const;
    void DestroyStaticIcons();
};

}  // namespace kage
