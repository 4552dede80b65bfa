/*
 * Draws the moving markers of the mini map from position records. A record arrives by event or
 * from the stored set in InitSyncPos and goes through PlaceMarker, which has MakeMarker build an
 * object the first time a guid is seen and afterwards only moves it. mMoveItems ties each guid to
 * its marker and is shared by the placing, cancelling and clearing paths. The record's type
 * decides picture, size and colour, and that choice is made once, when the marker is built. Datas,
 * the ranked list, should therefore arrive before the markers that depend on it.
 */
#include "config/world/map_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "net/model/game_scene_obj.h"
#include "net/session/sync_records.h"
#include "scene/map_data_provider.h"
#include "scene/switch_scene_manager.h"
#include "screens/main/internal/mini_map_units.h"
#include "screens/main/mini_map_panel.h"
#include "social/lingdang_data_provider.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

using namespace mini_map;

namespace {

constexpr float kTowerScale = 0.88f;
const Color kBossRing{1, 0.1412f, 0.1412f, 1};
const Color kConvoyRing{0.251f, 0.4588f, 0.9882f, 1};
constexpr Vector2 kKeySize{18, 20};

// The order matters: the values from FriendPlayer to Normal are used as indexes into kByKind in
// MakeMarker, so a new value in between needs a new entry there too.
enum SyncObjectType : int { Role, FriendPlayer, EnemyPlayer, Boss, EliteNpc, Normal, Key };

// Null for a null object or for one with too few children, so callers can chain lookups such as
// Child(Child(x, 0), 0) without checks of their own.
Ref<SceneObject> Child(const Ref<SceneObject>& object, int index) {
    if (!object || object->Transform()->ChildCount() <= index) return nullptr;
    return object->Transform()->GetChild(index)->Object();
}

Ref<GUISpriteName> Sprite(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<GUISpriteName>() : nullptr;
}

void SetSprite(const Ref<SceneObject>& object, std::string_view name) {
    if (const Ref<GUISpriteName> sprite = Sprite(object)) sprite->SetSpriteName(std::string(name));
}

void NaturalSize(const Ref<SceneObject>& object) {
    if (const Ref<Image> image = object ? object->GetComponent<Image>() : nullptr) image->SetNativeSize();
}

void SetSize(const Ref<SceneObject>& object, Vector2 size) {
    if (const Ref<RectTransform> rectangle = object ? object->GetComponent<RectTransform>() : nullptr)
        rectangle->SetSizeDelta(size);
}

// Returns a copy, so the caller no longer depends on the shared record. A payload of another type
// and a null record both give nullopt.
std::optional<MsgSyncPos> RecordOf(const Any& payload) {
    const Shared<MsgSyncPos> record = payload.TryAs<Shared<MsgSyncPos>>().value_or(nullptr);
    return record ? std::optional<MsgSyncPos>(*record) : std::nullopt;
}

}  // namespace

// Moves the marker in front of the first icon of mNpcItems in sibling order. With icons at 3, 4
// and 5 and the marker at 9, the marker goes to 3 and the icons shift up by one. A marker already
// ahead of them, or a map without icons, is left alone.
void MiniMapPanel::UnderPlaceNames(const Ref<SceneTransform>& marker) const {
    int first = -1;
    for (const Shared<NpcItemMini>& icon : mNpcItems) {
        // Sibling indexes can only be compared under one parent, so icons held elsewhere are
        // passed over.
        if (!icon || !icon->gameObject || icon->gameObject->Transform()->Parent() != marker->Parent()) continue;
        const int index = icon->gameObject->Transform()->SiblingIndex();
        if (first < 0 || index < first) first = index;
    }
    if (first >= 0 && first < marker->SiblingIndex()) marker->SetSiblingIndex(first);
}

void MiniMapPanel::OnSyncPosEvent(const Any& record) {
    if (const std::optional<MsgSyncPos> position = RecordOf(record)) PlaceMarker(*position);
}

void MiniMapPanel::OnSyncDrinkPosEvent(const Any& record) { OnSyncPosEvent(record); }

// Creates or moves the marker of one guid. Since an existing marker is only moved, a later record
// with another type, name or scope changes nothing but the position until the marker is removed.
// In team competition one record type alone is let through.
void MiniMapPanel::PlaceMarker(const MsgSyncPos& record) {
    if (SwitchSceneManager::sCurrentMode == SceneMode::TeamCompetition && record.type != POS_TYPE_RM_MINIMAP_NPC_PLAYER)
        return;
    Shared<NpcItemMini> marker = mMoveItems.Get(record.guid);
    // A null entry is what OnCancelSyncPosEvent leaves behind, and an entry without an object has
    // nothing to move. Both are built anew.
    if (!marker || !marker->gameObject) {
        marker = MakeMarker(record);
        if (!marker) return;
        mMoveItems.Set(record.guid, marker);
    }
    // The map's plane is the world's x and z, so world z becomes the marker's y. With posx 120 and
    // an x offset of 100 the marker stands at x 20.
    marker->gameObject->Transform()->SetLocalPosition({record.posx - mMap.mOffsetX, record.posz - mMap.mOffsetZ, 0});
}

// Builds a marker from the mMoveItem template under the panel's npcContent. Null means that the
// template, its parent or the new object is missing; PlaceMarker then stores nothing, so the next
// record for that guid tries again.
Shared<NpcItemMini> MiniMapPanel::MakeMarker(const MsgSyncPos& record) {
    if (!mMoveItem || !mWidgets.npcContent) return nullptr;
    const Ref<SceneObject> object = SceneObject::Instantiate(mMoveItem, mWidgets.npcContent->Transform());
    if (!object) return nullptr;
    object->SetActive(true);
    UnderPlaceNames(object->Transform());
    const Ref<SceneObject> icon = Child(object, 0);
    SetShown(icon, true);
    // Falls back to 1 because the ring size is divided by this value.
    const float view = mMap.mViewOffset > 0 ? mMap.mViewOffset : 1;
    // Turns the icon into a tinted circle as wide as the record's scope, with a second picture at
    // its centre. The width is 2 * scope / view: a scope of 40 at a view offset of 0.5 gives 160.
    // The scale set on the whole marker further down multiplies by the view offset again, so the
    // two cancel out.
    const auto ring = [&](Color colour, std::string_view inner) {
        SetSprite(icon, "guangquan");
        if (const Ref<Image> image = icon ? icon->GetComponent<Image>() : nullptr) image->SetColor(colour);
        if (icon) icon->Transform()->SetLocalScale(Vector3::One());
        SetSize(icon, {2 * record.scope / view, 2 * record.scope / view});
        if (!icon) return;
        const Ref<SceneObject> centre = SceneObject::Instantiate(icon, icon->Transform());
        if (!centre) return;
        // The copy holds the ring's own children too; only its picture matters.
        centre->Transform()->SetLocalPosition({});
        centre->Transform()->SetLocalScale(Vector3::One());
        centre->SetActive(true);
        // The copy starts with the circle's picture, size and tint, so all three are replaced. The
        // sprite has to come before the natural size, which is taken from the current picture.
        SetSprite(centre, inner);
        NaturalSize(centre);
        if (const Ref<Image> image = centre->GetComponent<Image>()) image->SetColor(Color::White());
    };
    const Ref<RoleObject> player = LocalPlayer();
    switch (record.type) {
        case POS_TYPE_TEAM:
        case POS_TYPE_GROUP_PK: {
            // Without player data the leader is 0, so a member with a nonzero guid gets the
            // ordinary picture.
            const int64_t leader = player && player->DataObject ? player->DataObject->QueryPropInt64("LeaderID") : 0;
            SetSprite(icon, record.guid == leader ? "Map_00017" : "Map_NPC");
            break;
        }
        case POS_TYPE_GUILD_DRINK:
            SetSprite(icon, "Map_00018");
            break;
        case POS_TYPE_GUILD_TOWER:
            SetSprite(icon, "zhuta");
            object->Transform()->SetLocalScale(object->Transform()->LocalScale() * kTowerScale);
            break;
        case POS_TYPE_WORLD_BOSS:
            ring(kBossRing, "BOSS");
            break;
        case POS_TYPE_CONVOY_LORD_WORLD_EVENT:
            ring(kConvoyRing, convoyLordImageName);
            break;
        case POS_TYPE_CONVOY_LORD_RIDE_LORD:
            SetSprite(icon, "daming_01");
            break;
        case POS_TYPE_WORLD_WAR_FEEL_MOUNTS:
            SetSprite(icon, "dttubiao_1");
            break;
        case POS_TYPE_WORLD_WAR_FEEL_TRAP:
            SetSprite(icon, "dttubiao_2");
            break;
        case POS_TYPE_WORLD_WAR_FEEL_PLAYER:
            SetSprite(icon, "difang");
            break;
        case POS_TYPE_SMALL_FIGHT:
            if (player && player->DataObject && player->Name == record.name)
                SetSprite(icon, LingdangDataProvider::isMyCamp(record.guid) ? "Map_NPC" : "difang");
            break;
        case POS_TYPE_RM_MINIMAP_NPC_PLAYER: {
            static constexpr std::string_view kByKind[] = {"",         "Map_Group", "Map_Group2",
                                                           "Map_boss", "Map_00017", "dttubiao_3"};
            // The range check keeps the index inside kByKind. Role and unknown values keep the
            // template's picture.
            if (record.objectType >= FriendPlayer && record.objectType <= Normal) {
                SetSprite(icon, kByKind[record.objectType]);
                NaturalSize(icon);
            } else if (record.objectType == Key) {
                SetSprite(icon, "key");
                SetSize(icon, kKeySize);
            }
            // The place in the ranked list decides whether the marker's second child shows: hidden
            // at index 0, shown from index 1 on. A guid that is not listed leaves the child as the
            // template has it.
            if ((record.objectType == FriendPlayer || record.objectType == EnemyPlayer) && Datas) {
                for (int index = 0; index < Datas->Count(); ++index) {
                    const Shared<MsgSyncPos>& ranked = (*Datas)[index];
                    if (ranked && ranked->guid == record.guid) SetShown(Child(object, 1), index >= 1);
                }
            }
            break;
        }
        case POS_TYPE_TASK_MAP_NPC_MAIN:
            SetSprite(icon, "Map_Mission02");
            break;
        case POS_TYPE_TASK_MAP_NPC_OTHER:
            SetSprite(icon, "Map_Mission03");
            break;
        default:
            break;
    }
    // These three types are left out because their sizes were already chosen above; a natural size
    // here would undo the ring's width or the key's fixed size.
    if (record.type != POS_TYPE_WORLD_BOSS && record.type != POS_TYPE_CONVOY_LORD_WORLD_EVENT &&
        record.type != POS_TYPE_RM_MINIMAP_NPC_PLAYER)
        NaturalSize(icon);
    auto marker = MakeShared<NpcItemMini>();
    marker->gameObject = object;
    marker->obj = icon;
    marker->area = record.type == POS_TYPE_WORLD_BOSS || record.type == POS_TYPE_CONVOY_LORD_WORLD_EVENT;
    if (const Ref<SceneObject> label = Child(icon, 0)) {
        marker->textLabel = label->GetComponent<TextLabel>();
        if (marker->textLabel) marker->textLabel->SetText(record.name);
    }
    if (mMap.mMapData) {
        const float scale = mMap.mViewOffset * mMap.mMapData->OriScale;
        object->Transform()->SetLocalScale({scale, scale, 1});
    }
    object->SetName(record.name);
    marker->guid = record.guid;
    marker->name = record.name;
    return marker;
}

// Removes one marker. A payload that is not an int64_t or an id that was never stored is ignored.
// The entry stays with a null value, which PlaceMarker takes as a marker still to be made.
void MiniMapPanel::OnCancelSyncPosEvent(const Any& guid) {
    const std::optional<int64_t> id = guid.TryAs<int64_t>();
    if (!id) return;
    const Shared<NpcItemMini> marker = mMoveItems.Get(*id);
    if (!mMoveItems.Contains(*id)) return;
    if (marker && marker->gameObject) SceneObject::Destroy(marker->gameObject);
    mMoveItems.Set(*id, nullptr);
}

void MiniMapPanel::OnCancelTypeSyncPosEvent(const Any&) {
    // Whatever type was cancelled, every marker and the bell event go: the ones still wanted come back with their next
    // position record, and the quest givers' when the map data announces them at the next scene.
    ClearMarkers();
}

// Destroys the scene objects before dropping the entries that refer to them, then puts the bell
// event back to its idle state.
void MiniMapPanel::ClearMarkers() {
    for (const auto& [guid, marker] : mMoveItems)
        if (marker && marker->gameObject) SceneObject::Destroy(marker->gameObject);
    mMoveItems.Clear();
    for (Shared<NpcItemMini>* item : {&mBell.arrow, &mBell.circle}) {
        if (*item && (*item)->gameObject) SceneObject::Destroy((*item)->gameObject);
        *item = nullptr;
    }
    mBell.runCloseBellEvent = false;
    mBell.mloadBellArrowEff = false;
    mBell.bellData = nullptr;
    // Raised and not reset, so a generation number noted before the clear no longer matches
    // afterwards.
    ++mBell.generation;
    IView::ClearUIData(kWholeMap);
}

// Replaces the whole list; a payload of another type empties it. Markers already on the map are
// not touched, as MakeMarker reads the list only while building.
void MiniMapPanel::OnHuiTuToDatas(const Any& list) {
    Datas = list.TryAs<Shared<List<Shared<MsgSyncPos>>>>().value_or(nullptr);
}

void MiniMapPanel::UpdateDatasTable(const Any& list) { OnHuiTuToDatas(list); }

void MiniMapPanel::InitSyncPos() {
    const Shared<MapDataProvider::Markers> stored = MapDataProvider::GetSyncPosData();
    if (!stored) return;
    // The loop runs over a copy of the container, so a change to the stored one while markers are
    // being placed cannot upset the iteration.
    for (const auto& [guid, record] : MapDataProvider::Markers(*stored))
        if (record) PlaceMarker(*record);
}

}  // namespace kage
